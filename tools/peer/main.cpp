#include "demoroutes.h"
#include "fixtureroutes.h"
#include "labelroutes.h"
#include "mailroutes.h"
#include "notifyroutes.h"
#include "peer.h"
#include "pictureroutes.h"
#include "updateroutes.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>

using namespace vesk::peer;

// Every route of the peer. Each area of the web application registers its routes from its own
// file; add the call for a new one here.
static void registerAllRoutes(Peer &peer, const QString &fixtures)
{
    registerFixtureRoutes(peer, fixtures);
    registerDemoRoutes(peer);
    registerMailRoutes(peer);
    // The demo's user has news waiting: vouchers, messages and a period duty, shown at the first
    // poll after logging in; the start page's buttons bring more.
    auto polls = std::make_shared<PollScript>();
    // One queued poll reply built from these counts is the news the first poll after login
    // receives.
    polls->tifNews = 1;
    polls->messageNews = 1;
    polls->periodDuty = true;
    polls->enqueueText(PollScript::SampleReply(polls->tifNews, polls->messageNews, polls->periodDuty));
    registerNotifyRoutes(peer, polls);
    registerPictureRoutes(peer, fixtures);
    // Registered here without a script object, unlike the publish test, which passes its own to
    // read uploads.
    registerUpdateRoutes(peer);
    registerLabelRoutes(peer);
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("envopro-peer"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Loopback stand-in for the web application's server."));
    parser.addHelpOption();
    const QCommandLineOption portOption(QStringLiteral("port"),
                                        QStringLiteral("Port to bind (0: a free one)."), QStringLiteral("N"),
                                        QStringLiteral("0"));
    const QCommandLineOption fixturesOption(QStringLiteral("fixtures"),
                                            QStringLiteral("Folder of the replies to /p requests."),
                                            QStringLiteral("DIR"));
    const QCommandLineOption logOption(QStringLiteral("log"),
                                       QStringLiteral("Append every request to FILE as JSON lines."),
                                       QStringLiteral("FILE"));
    parser.addOptions({portOption, fixturesOption, logOption});
    parser.process(app);

    bool ok = false;
    // toUInt fails on a non-number, and values above 65535 are rejected before the quint16 cast
    // could wrap them.
    const uint port = parser.value(portOption).toUInt(&ok);
    if (!ok || port > 65535) {
        std::fprintf(stderr, "envopro-peer: invalid port\n");
        return 2;
    }

    Peer peer;
    registerAllRoutes(peer, parser.value(fixturesOption));
    // The log file is set before listening, so even the first request is recorded.
    if (parser.isSet(logOption) && !peer.setLogFile(parser.value(logOption))) {
        std::fprintf(stderr, "envopro-peer: cannot write the log file\n");
        return 2;
    }
    if (!peer.listen(quint16(port))) {
        std::fprintf(stderr, "envopro-peer: cannot listen on 127.0.0.1:%u\n", port);
        return 1;
    }
    // Prints the port actually bound, which differs from the requested one when 0 was asked; the
    // flush lets a parent reading the pipe see the line at once.
    std::printf("envopro-peer listening on 127.0.0.1:%u\n", unsigned(peer.port()));
    std::fflush(stdout);
    return app.exec();
}
