/*
 * Drives one self-update cycle end to end: VersionCheck decides when to ask the server and whether
 * to download, and the hooks built in the constructor send its requests through the one
 * QNetworkAccessManager here. A download's bytes are followed by a second request for the ".sig"
 * beside them; both then go to UpdateInstaller, and a ProgramStartWatch launches the swapped-in
 * executable. The window learns the outcome only from the signals: downloadEnded, then
 * installationEnded and, on success, quitRequested. m_reply always points at the latest request,
 * so busy() covers checks, downloads and signature fetches alike.
 */
#include "update/selfupdate.h"

#include "platform/settings.h"
#include "platform/userinterface.h"
#include "update/programstartwatch.h"
#include "update/updateinstaller.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace vesk::update {

// m_check keeps references to both timers, so they must be declared, and so constructed, before
// it. m_verCont repeats; m_mVersiyon is single-shot at 1 ms, so the download decision runs just
// after the answer handler returns.
SelfUpdate::SelfUpdate(Options options, std::function<CheckFacts()> facts, QObject *parent)
    : QObject(parent)
    , m_options(std::move(options))
    , m_verCont(QStringLiteral("TVerCont"), VersionCheck::FirstIntervalMs, false, this)
    , m_mVersiyon(QStringLiteral("TMVersiyon"), 1, true, this)
    , m_check(m_verCont, m_mVersiyon, m_options.server,
              VersionCheck::Hooks{
                  std::move(facts),
                  [this] { return busy(); },
                  [this](const QByteArray &address) { sendCheck(address); },
                  [this](const QByteArray &address) { startDownload(address); },
                  [this] { return m_options.replaceable; },
              })
{
    // Later paths are built as folder + executableName, so the separator must be there.
    if (!m_options.folder.endsWith(u'/'))
        m_options.folder += u'/';
    // Ticks are wired only now, once m_check exists to receive them.
    m_verCont.onTick([this] { m_check.TVerContTimer(); });
    m_mVersiyon.onTick([this] { m_check.TMVersiyonTimer(); });
}

SelfUpdate::~SelfUpdate()
{
    if (m_reply)
        m_reply->abort();
}

void SelfUpdate::start()
{
    m_check.start();
}

QByteArray SelfUpdate::ConfiguredServer()
{
    QByteArray server = Settings::value(QStringLiteral("VeskWEB"), QStringLiteral("UpdateServer"),
                                        QStringLiteral("http://www.veskweb.com.tr"))
                            .toString()
                            .trimmed()
                            .toUtf8();
    while (server.endsWith('/'))
        server.chop(1);
    return server;
}

QNetworkReply *SelfUpdate::get(const QByteArray &address)
{
    QNetworkRequest request(QUrl::fromEncoded(address, QUrl::TolerantMode));
    request.setRawHeader("Accept", "*/*");
    request.setRawHeader("Cache-Control", "no-cache");
    request.setRawHeader("Pragma", "no-cache");
    request.setHeader(QNetworkRequest::UserAgentHeader, AgentText());
    // AlwaysNetwork and the no-cache headers keep a cached answer from hiding a new release; the
    // redirect policy refuses redirects from https to http.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setTransferTimeout(Settings::fetchTimeoutMs());
    // The QPointer clears itself once the reply is deleted, which is what ends busy().
    m_reply = m_network.get(request);
    return m_reply;
}

void SelfUpdate::sendCheck(const QByteArray &address)
{
    QNetworkReply *reply = get(address);
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        // deleteLater takes effect only after this handler returns, so reading the reply below is
        // still valid.
        reply->deleteLater();
        const bool ok = reply->error() == QNetworkReply::NoError;
        const QByteArray answer = reply->readAll();
        if (ok)
            m_check.GETVersiyonDoneString(answer);
        else
            m_check.checkFailed();
    });
}

void SelfUpdate::startDownload(const QByteArray &address)
{
    QNetworkReply *reply = get(address);
    connect(reply, &QNetworkReply::downloadProgress, this, &SelfUpdate::downloadProgress);
    connect(reply, &QNetworkReply::finished, this, [this, reply, address] {
        reply->deleteLater();
        // Emitted on success and failure alike, before the outcome, so the progress panel always
        // closes.
        Q_EMIT downloadEnded();
        if (reply->error() != QNetworkReply::NoError) {
            // Silent, as a check the server does not answer; checks go on.
            m_check.downloadFailed();
            Q_EMIT installationEnded(false);
            return;
        }
        packageArrived(address, reply->readAll());
    });
}

void SelfUpdate::packageArrived(const QByteArray &address, const QByteArray &package)
{
    // m_reply now tracks the signature request, so no new check starts until it ends; the package
    // travels in the lambda's capture.
    QNetworkReply *reply = get(address + ".sig");
    connect(reply, &QNetworkReply::finished, this, [this, reply, package] {
        reply->deleteLater();
        // A missing signature is refused by the installer like a wrong one.
        const QByteArray signature =
            reply->error() == QNetworkReply::NoError ? reply->readAll() : QByteArray();
        install(package, signature);
    });
}

void SelfUpdate::install(const QByteArray &package, const QByteArray &signature)
{
    UpdateInstaller::Request request;
    request.folder = m_options.folder;
    request.executableName = m_options.executableName;
    request.package = package;
    request.signature = signature;
    request.publicKey = m_options.publicKey;
    request.running = m_options.running;
    request.now = QDateTime::currentDateTime();
    // The installer runs synchronously and leaves the folder unchanged whenever it refuses.
    const UpdateInstaller::Result result = UpdateInstaller::install(request);
    if (!result.installed) {
        giveUp(result.message);
        return;
    }

    // A watch left from an earlier attempt is discarded before a new one is made.
    delete m_watch;
    m_watch = new ProgramStartWatch(this);
    // Captured by value, since the rollback needs the name after this function returns.
    const QString backup = result.backupName;
    connect(m_watch, &ProgramStartWatch::cameUp, this, [this] {
        Q_EMIT installationEnded(true);
        Q_EMIT quitRequested();
    });
    connect(m_watch, &ProgramStartWatch::failed, this, [this, backup] {
        // This copy is the previous version and still runs: it goes on once its file is back.
        UpdateInstaller::rollBack(m_options.folder, m_options.executableName, backup);
        giveUp(UpdateInstaller::RolledBackMessage());
    });
    m_watch->start(m_options.folder + m_options.executableName, m_options.restartArguments,
                   m_options.startLimitMs);
}

void SelfUpdate::giveUp(const QString &message)
{
    // After the warning, checks resume on the ten-minute interval and the window is told the
    // attempt failed.
    ui().message({message, VersionCheck::QuestionCaption(), int(UserInterface::Button::Ok),
                  UserInterface::Icon::Warning});
    m_check.downloadFailed();
    Q_EMIT installationEnded(false);
}

} // namespace vesk::update
