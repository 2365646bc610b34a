/*
 * Builds version strings from the numbers compiled in by the build: dotted text, the digits run
 * together and cut to 15, and an instance mutex name cut to 26.
 */
#include "text/version.h"

#include "text/versionconfig.h"

namespace vesk {

VersionNumbers ProgramVersion()
{
    return {VESK_VERSION_MAJOR, VESK_VERSION_MINOR, VESK_VERSION_PATCH, VESK_VERSION_TWEAK};
}

QByteArray VersionText(const VersionNumbers &v)
{
    return QByteArray::number(v.major) + '.' + QByteArray::number(v.minor) + '.' +
           QByteArray::number(v.release) + '.' + QByteArray::number(v.build);
}

QByteArray VersionDigits(const VersionNumbers &v)
{
    const QByteArray digits = QByteArray::number(v.major) + QByteArray::number(v.minor) +
                              QByteArray::number(v.release) + QByteArray::number(v.build);
    return digits.left(15);
}

QByteArray InstanceMutexName(const VersionNumbers &v)
{
    // The prefix has 11 characters, so the 26-character cut still keeps all 15 digits.
    return (QByteArrayLiteral("TfrmVESKWEB") + VersionDigits(v)).left(26);
}

} // namespace vesk
