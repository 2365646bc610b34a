/*
 * Serves GET /p requests from fixture files. Leading "@name=value/" modifiers set compression,
 * content type, status, delays, failure behaviour, an inline body or extra headers; the remaining
 * target is percent-decoded into the request text. The body comes from an inline modifier or from
 * a file found by readFixture: first the name listed in requests.txt, then the sanitised request
 * text, then that name plus ".txt". Each candidate must be a plain name whose canonical path lies
 * inside the folder.
 */
#include "fixtureroutes.h"

#include "bodycompression.h"
#include "peer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <optional>

namespace vesk::peer {

namespace {

// A request text as a file name: every byte other than a letter, digit, '.', '_' or '-' becomes
// '_'. A name that would start with '.' names no fixture, so nothing outside the folder is reached.
QByteArray fileNameOf(const QByteArray &requestText)
{
    QByteArray name = requestText;
    // For example "a/b?c" becomes "a_b_c"; '.' is kept, which is why isPlainName rejects a leading
    // dot.
    for (char &c : name) {
        const bool safe = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                          c == '.' || c == '_' || c == '-';
        if (!safe)
            c = '_';
    }
    return name;
}

bool isPlainName(const QByteArray &name)
{
    // Names from requests.txt skip the sanitising above, so separators are rejected here as well.
    return !name.isEmpty() && !name.startsWith('.') && !name.contains('/') && !name.contains('\\');
}

// "requests.txt": lines of request text, TAB, file name; lines starting with '#' are comments.
std::optional<QByteArray> indexedName(const QDir &folder, const QByteArray &requestText)
{
    QFile index(folder.filePath(QStringLiteral("requests.txt")));
    if (!index.open(QIODevice::ReadOnly))
        return std::nullopt;
    // The first matching line wins; the request text must match exactly up to the TAB, while the
    // file name is trimmed.
    for (QByteArray line : index.readAll().split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.startsWith('#'))
            continue;
        const qsizetype tab = line.indexOf('\t');
        if (tab >= 0 && line.left(tab) == requestText)
            return line.mid(tab + 1).trimmed();
    }
    return std::nullopt;
}

std::optional<QByteArray> readFixture(const QString &folderPath, const QByteArray &requestText)
{
    // With no folder configured there is never a fixture, so every request without an inline body
    // gets 404.
    if (folderPath.isEmpty())
        return std::nullopt;
    const QDir folder(folderPath);
    QList<QByteArray> candidates;
    if (auto name = indexedName(folder, requestText))
        candidates.append(*name);
    const QByteArray derived = fileNameOf(requestText);
    candidates.append(derived);
    candidates.append(derived + ".txt");
    // The trailing '/' stops a sibling folder that shares the name prefix from passing the
    // startsWith check; canonical paths also resolve links.
    const QString root = QFileInfo(folderPath).canonicalFilePath() + QLatin1Char('/');
    for (const QByteArray &name : candidates) {
        if (!isPlainName(name))
            continue;
        const QFileInfo info(folder.filePath(QString::fromLatin1(name)));
        // The file must exist and, once links are resolved, still lie under the folder root.
        if (!info.isFile() || !info.canonicalFilePath().startsWith(root))
            continue;
        QFile file(info.filePath());
        if (file.open(QIODevice::ReadOnly))
            return file.readAll();
    }
    return std::nullopt;
}

PeerReply answer(const QString &folder, const PeerRequest &request)
{
    // The route's target begins with "/p", which is dropped.
    QByteArray rest = request.target.mid(2); // after "/p"
    std::optional<DeflateWrapper> wrapper;
    std::optional<QByteArray> contentType, inlineBody;
    PeerReply reply;
    // For example "@gzip/@status=500/abc" sets gzip and status 500 and leaves "abc"; a segment
    // with no following '/' ends the loop and stays in the request text.
    while (rest.startsWith('@')) {
        const qsizetype slash = rest.indexOf('/');
        if (slash < 0)
            break;
        const QByteArray segment = rest.mid(1, slash - 1);
        rest = rest.mid(slash + 1);
        const qsizetype equals = segment.indexOf('=');
        const QByteArray name = equals < 0 ? segment : segment.left(equals);
        // Only the value is percent-decoded; the name must match literally.
        const QByteArray value =
            equals < 0 ? QByteArray() : QByteArray::fromPercentEncoding(segment.mid(equals + 1));
        if (name == "zlib")
            wrapper = DeflateWrapper::Zlib;
        else if (name == "gzip")
            wrapper = DeflateWrapper::Gzip;
        else if (name == "deflate")
            wrapper = DeflateWrapper::Raw;
        else if (name == "type")
            contentType = value;
        else if (name == "status")
            reply.status = value.toInt();
        else if (name == "delay")
            reply.delayMs = value.toInt();
        else if (name == "trickle")
            reply.trickleMs = value.toInt();
        else if (name == "hang")
            reply.behaviour = PeerReply::Behaviour::NeverAnswer;
        else if (name == "close")
            reply.behaviour = PeerReply::Behaviour::CloseWithoutAnswer;
        else if (name == "text")
            inlineBody = value;
        else if (name == "empty")
            inlineBody = QByteArray();
        else if (name == "header" && value.contains(':'))
            reply.headers.append(
                {value.left(value.indexOf(':')), value.mid(value.indexOf(':') + 1).trimmed()});
        else
            return PeerReply::error(400, "unknown modifier @" + name);
    }
    // hang and close return before any body lookup, so they need no fixture.
    if (reply.behaviour != PeerReply::Behaviour::Answer)
        return reply;

    const QByteArray requestText = QByteArray::fromPercentEncoding(rest);
    if (inlineBody) {
        reply.body = *inlineBody;
    } else if (auto fixture = readFixture(folder, requestText)) {
        reply.body = *fixture;
    } else {
        return PeerReply::error(404, "no fixture for request: " + requestText);
    }
    // Compression sets the ZIP type first, so an explicit @type modifier still overrides it.
    if (wrapper) {
        reply.body = Deflate(reply.body, *wrapper);
        reply.contentType = QByteArrayLiteral("ZIP");
    }
    if (contentType)
        reply.contentType = *contentType;
    // A missing or non-numeric status leaves 0, which is replaced by 200, as is any value outside
    // 100 to 999.
    if (reply.status < 100 || reply.status > 999)
        reply.status = 200;
    return reply;
}

} // namespace

void registerFixtureRoutes(Peer &peer, const QString &folder)
{
    peer.route("GET", "/p", [folder](const PeerRequest &request) { return answer(folder, request); });
}

} // namespace vesk::peer
