/*
 * Turns the running system's version numbers into a short Windows name, returning an empty string
 * on any other system.
 */
#include "preview/windowsversion.h"

#include <QOperatingSystemVersion>

namespace vesk {

QString WindowsVersionName()
{
    const QOperatingSystemVersion os = QOperatingSystemVersion::current();
    if (os.type() != QOperatingSystemVersion::Windows)
        return {};
    // Qt runs on the NT line only.
    const int major = os.majorVersion(), minor = os.minorVersion();
    if (major <= 4)
        return QStringLiteral("NT");
    if (major == 5 && minor == 0)
        return QStringLiteral("2000");
    if (major == 5 && minor == 1)
        return QStringLiteral("XP");
    // Both 5.2 and 6.0 give "Vista"; 6.1 and anything newer give "NT?".
    if ((major == 5 && minor == 2) || (major == 6 && minor == 0))
        return QStringLiteral("Vista");
    return QStringLiteral("NT?");
}

} // namespace vesk
