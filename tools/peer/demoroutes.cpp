#include "demoroutes.h"

#include "peer.h"

#include <QDir>
#include <QFile>

namespace vesk::peer {

namespace {

// Every page declares UTF-8: a page without a charset turns Turkish titles into mojibake.
PeerReply Page(const QString &folder, const QString &name)
{
    QFile file(QDir(folder).filePath(name));
    if (!file.open(QIODevice::ReadOnly))
        return PeerReply::error(404);
    return PeerReply::text(file.readAll(), QByteArrayLiteral("text/html; charset=utf-8"));
}

} // namespace

QString DefaultDemoFolder()
{
    const QString fromEnvironment = qEnvironmentVariable("VESK_PEER_DEMO_DIR");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    // The source folder's demo pages, named by the build (a compiler's __FILE__ may be relative).
    return QStringLiteral(VESK_PEER_DEMO_FOLDER);
}

void registerDemoRoutes(Peer &peer, const QString &folder)
{
    const QString pages = folder.isEmpty() ? DefaultDemoFolder() : folder;
    // The program opens the start page with a form post and its query marker, and logs out with
    // "cikis=1" in the query.
    peer.route("*", "/", [pages](const PeerRequest &request) {
        if (request.path != "/" && request.path != "/index.php")
            return PeerReply::error(404);
        if (request.query.contains("cikis=1"))
            return Page(pages, QStringLiteral("cikis.html"));
        return Page(pages, QStringLiteral("index.html"));
    });
    // The vendor's directory of institutions: name, TAB, address without "http://", one a line.
    // The demo lists itself twice, under 127.0.0.1 and under "localhost", whichever name the
    // directory was asked by (the demo's directory server is "localhost", so that a caption on
    // 127.0.0.1 is not read as one on the vendor's own domain).
    peer.route("GET", "/program/dizin.php", [](const PeerRequest &request) {
        const QByteArray host = request.header("Host");
        const QByteArray port = host.mid(host.lastIndexOf(':') + 1);
        return PeerReply::text("Deneme Harcama Birimi\t127.0.0.1:" + port +
                                   "\r\nDeneme Birimi (localhost)\tlocalhost:" + port + "\r\n",
                               QByteArrayLiteral("text/plain"));
    });
    peer.route("*", "/liste.php",
               [pages](const PeerRequest &) { return Page(pages, QStringLiteral("liste.html")); });
    peer.route("*", "/pencere.php",
               [pages](const PeerRequest &) { return Page(pages, QStringLiteral("pencere.html")); });
}

} // namespace vesk::peer
