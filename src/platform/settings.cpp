/*
 * Reads and writes user settings through a QSettings store opened anew for each call. The store is
 * an INI file set with setSettingsFile, otherwise the registry under HKEY_CURRENT_USER\Software on
 * Windows or a per-user INI file elsewhere. Keys join a group path and a name. The program's own
 * values fall back to built-in defaults when they are missing, unparsable or not positive.
 * ProgramFolder picks a writable folder for the program's files.
 */
#include "platform/settings.h"

#include "text/cp1254.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <memory>

namespace vesk {

namespace {

QString g_settingsFile;
QString g_programFolderForTests;

// Opened per call: QSettings is cheap and this keeps every reader in step with every writer.
std::unique_ptr<QSettings> openStore()
{
    if (!g_settingsFile.isEmpty())
        return std::make_unique<QSettings>(g_settingsFile, QSettings::IniFormat);
#ifdef Q_OS_WIN
    return std::make_unique<QSettings>(QStringLiteral("HKEY_CURRENT_USER\\Software"),
                                       QSettings::NativeFormat);
#else
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("VeskWEB"),
                                       QStringLiteral("VeskWEB"));
#endif
}

// Backslashes in the group become slashes, and one slash separates group and name: group
// "Microsoft\Keyboard" with name "Delay" gives "Microsoft/Keyboard/Delay". An empty group gives
// just the name.
QString keyOf(const QString &group, const QString &name)
{
    QString key = group;
    key.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!key.isEmpty() && !key.endsWith(QLatin1Char('/')))
        key += QLatin1Char('/');
    return key + name;
}

const QString programGroup = QStringLiteral("VeskWEB");

} // namespace

QVariant Settings::value(const QString &group, const QString &name, const QVariant &fallback)
{
    return openStore()->value(keyOf(group, name), fallback);
}

void Settings::setValue(const QString &group, const QString &name, const QVariant &value)
{
    auto store = openStore();
    store->setValue(keyOf(group, name), value);
    // Written through at once, because the next call opens a fresh store and must see the value.
    store->sync();
}

bool Settings::contains(const QString &group, const QString &name)
{
    return openStore()->contains(keyOf(group, name));
}

bool Settings::usable()
{
    auto store = openStore();
    return store->status() == QSettings::NoError && store->isWritable();
}

int Settings::fetchTimeoutMs()
{
    bool ok = false;
    const int ms = value(programGroup, QStringLiteral("FetchTimeoutMs"), 60000).toInt(&ok);
    // A stored "abc", 0 or -5 all give 60000, as does a missing key.
    return ok && ms > 0 ? ms : 60000;
}

int Settings::fetchTotalTimeoutMs()
{
    constexpr int fallback = 600000;
    bool ok = false;
    const int ms = value(programGroup, QStringLiteral("FetchTotalTimeoutMs"), fallback).toInt(&ok);
    return ok && ms > 0 ? ms : fallback;
}

QByteArray Settings::requestDigestKey()
{
    const QString key = value(programGroup, QStringLiteral("RequestDigestKey")).toString();
    // A missing or empty value falls back to the built-in constant; otherwise the text is
    // converted to code page 1254 bytes.
    return key.isEmpty() ? QByteArrayLiteral("VsKb") : ToCp1254(key);
}

qint64 Settings::inflateLimitBytes()
{
    constexpr qint64 fallback = qint64(512) * 1024 * 1024;
    bool ok = false;
    const qint64 bytes = value(programGroup, QStringLiteral("InflateLimitBytes"), fallback).toLongLong(&ok);
    return ok && bytes > 0 ? bytes : fallback;
}

void Settings::setSettingsFile(const QString &iniPath)
{
    g_settingsFile = iniPath;
}

QString ProgramFolder()
{
    auto withSlash = [](QString folder) {
        if (!folder.endsWith(QLatin1Char('/')))
            folder += QLatin1Char('/');
        return folder;
    };
    // A folder set for tests takes precedence over both real locations.
    if (!g_programFolderForTests.isEmpty())
        return withSlash(g_programFolderForTests);
    const QString executableFolder = QCoreApplication::applicationDirPath();
    if (!executableFolder.isEmpty() && QFileInfo(executableFolder).isWritable())
        return withSlash(executableFolder);
    // Installed under a read-only folder: the per-user data folder takes its place.
    const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // The folder is created first so callers can write files into it at once.
    QDir().mkpath(dataFolder);
    return withSlash(dataFolder);
}

// An empty folder restores the real lookup.
void setProgramFolderForTests(const QString &folder)
{
    g_programFolderForTests = folder;
}

} // namespace vesk
