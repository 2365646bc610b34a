#pragma once

#include <QString>
#include <QVariant>

namespace vesk {

// Registry-like settings of the user ("Software\VeskWEB" on Windows, an INI file under the user's
// config folder elsewhere). Tests point it at a private file with setSettingsFile().
class Settings
{
public:
    // `group` is a key path such as "VeskWEB" or "Microsoft/Keyboard".
    static QVariant value(const QString &group, const QString &name, const QVariant &fallback = {});
    static void setValue(const QString &group, const QString &name, const QVariant &value);
    static bool contains(const QString &group, const QString &name);
    // Whether the store can be read and written at all (the registry may be unavailable).
    static bool usable();

    // Program settings with documented defaults (group "VeskWEB").
    static int fetchTimeoutMs();       // "FetchTimeoutMs", 60000: the longest silence of a fetch
    static int fetchTotalTimeoutMs();  // "FetchTotalTimeoutMs", 600000: the longest whole fetch
    static qint64 inflateLimitBytes(); // "InflateLimitBytes", 512 MiB
    // The four-character constant that signs requests storing data on the server (label design,
    // count, picture upload), shared with the server; "RequestDigestKey", "VsKb". Code page 1254.
    static QByteArray requestDigestKey();

    static void setSettingsFile(const QString &iniPath); // empty restores the default store
};

// The executable's folder when writable, else the per-user data folder; with a trailing '/'.
QString ProgramFolder();
void setProgramFolderForTests(const QString &folder);

} // namespace vesk
