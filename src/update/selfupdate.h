#pragma once

#include "text/version.h"
#include "update/updatetimer.h"
#include "update/versioncheck.h"

#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <memory>

class QNetworkReply;

namespace vesk::update {

class ProgramStartWatch;

// The main window's update machinery: the check timers, the downloader (`GETVersiyon`), the
// installation and the start of the new program. The window shows the progress and quits when
// asked; everything else is here.
class SelfUpdate : public QObject
{
    Q_OBJECT
public:
    struct Options
    {
        QByteArray server;      // the update server, "http://host"
        QString folder;         // the program folder
        QString executableName; // the running executable's file name
        bool replaceable = true;
        QByteArray publicKey; // the key packages must be signed with
        VersionNumbers running;
        QStringList restartArguments;
        int startLimitMs = 60000; // how long the new program has to reach its main window
    };

    SelfUpdate(Options options, std::function<CheckFacts()> facts, QObject *parent = nullptr);
    ~SelfUpdate() override;

    // Enables the check timer: the first check one second later.
    void start();
    VersionCheck &check() { return m_check; }
    // Whether a request of the downloader is running.
    bool busy() const { return !m_reply.isNull(); }

    static QByteArray AgentText() { return QByteArrayLiteral("DERODURAREREVIR"); }
    // The update server of the settings ("UpdateServer"), without a trailing '/'.
    static QByteArray ConfiguredServer();

Q_SIGNALS:
    // A download runs: bytes read of `total` (the progress panel's gauge).
    void downloadProgress(qint64 read, qint64 total);
    void downloadEnded();
    // The new program is running: end this one without the close handler.
    void quitRequested();
    // An installation attempt is over (installed and started, or refused, failed or rolled back).
    void installationEnded(bool installed);

private:
    QNetworkReply *get(const QByteArray &address);
    void sendCheck(const QByteArray &address);
    void startDownload(const QByteArray &address);
    void packageArrived(const QByteArray &address, const QByteArray &package);
    void install(const QByteArray &package, const QByteArray &signature);
    void giveUp(const QString &message);

    Options m_options;
    QtUpdateTimer m_verCont;
    QtUpdateTimer m_mVersiyon;
    VersionCheck m_check;
    QNetworkAccessManager m_network;
    QPointer<QNetworkReply> m_reply;
    ProgramStartWatch *m_watch = nullptr;
};

} // namespace vesk::update
