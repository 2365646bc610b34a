#pragma once

#include "text/version.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>

namespace vesk::update {

// Old executables kept beside the program for going back by hand.
inline constexpr int KeptBackups = 2;

// Installs a downloaded release package beside the running executable. Nothing in the program
// folder is touched before the package's signature holds and the unpacked program has answered
// `--version` with a newer version; a refused or failed package leaves the folder as it was.
class UpdateInstaller
{
public:
    struct Request
    {
        QString folder;         // the program folder, with or without a trailing '/'
        QString executableName; // the running executable's file name in it
        QByteArray package;     // the package as downloaded
        QByteArray signature;   // its ".sig" file; empty when there was none
        QByteArray publicKey;   // the key the signature must hold under
        VersionNumbers running; // the new program must be newer than this
        QDateTime now;          // names the backup
        int versionTimeoutMs = 15000;
    };

    struct Result
    {
        bool installed = false;
        QString message;    // for the user when not installed
        QString backupName; // the previous executable's name in the folder
        QByteArray newVersion;
    };

    static Result install(const Request &request);

    // Puts the previous executable back after the new one failed to come up.
    static bool rollBack(const QString &folder, const QString &executableName, const QString &backupName);

    // Old executables beyond the newest `keep` are removed; returns the names removed.
    static QStringList pruneBackups(const QString &folder, int keep = KeptBackups);

    // "10.0.7.0" -> numbers; nullopt unless four decimal numbers.
    static std::optional<VersionNumbers> ParseVersion(const QByteArray &text);
    static bool Newer(const VersionNumbers &candidate, const VersionNumbers &running);

    // The messages the user sees.
    static QString NoKeyMessage();
    static QString SignatureMessage();
    static QString UnpackMessage();
    static QString ProgramCheckMessage();
    static QString SwapMessage();
    static QString RolledBackMessage();
};

} // namespace vesk::update
