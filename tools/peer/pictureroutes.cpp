/*
 * Plays the application's picture store. The upload handlers decode a multipart/form-data body,
 * check its four fields and a digest over them, and keep accepted pictures in a hash shared with
 * the GET handler that serves them back. Answers use the pipe form: "1|message|" on success, or
 * "0|reason|" with an error status. All message text is converted to code page 1254. A GET first
 * looks for an uploaded picture by record number, then for a file in the fixtures folder.
 */
#include "pictureroutes.h"

#include "peer.h"
#include "text/cp1254.h"
#include "text/md5.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <memory>

namespace vesk::peer {

namespace {

// A parameter of a header value: `boundary=...` or `name="..."`.
QByteArray HeaderParameter(QByteArrayView value, QByteArrayView parameter)
{
    // Parameter names are lowercased before comparing, so `parameter` must be passed in lowercase.
    // Pieces without '=', such as "form-data", are skipped, and surrounding quotes are stripped
    // from the value.
    for (QByteArray piece : value.toByteArray().split(';')) {
        piece = piece.trimmed();
        const qsizetype equals = piece.indexOf('=');
        if (equals < 0 || piece.left(equals).trimmed().toLower() != parameter)
            continue;
        QByteArray text = piece.mid(equals + 1).trimmed();
        if (text.size() >= 2 && text.startsWith('"') && text.endsWith('"'))
            text = text.mid(1, text.size() - 2);
        return text;
    }
    return {};
}

QByteArray Text(const char *utf8)
{
    // Converts a UTF-8 literal to code page 1254, the encoding of every message these routes send.
    return ToCp1254(QString::fromUtf8(utf8));
}

PeerReply Refuse(int status, const char *reason)
{
    // Wraps the reason in the failure form "0|<reason>|", sent with the given status.
    return PeerReply::error(status, "0|" + Text(reason) + "|");
}

} // namespace

QList<MultipartPart> DecodeMultipart(QByteArrayView contentType, QByteArrayView body)
{
    const QByteArray boundary = HeaderParameter(contentType, "boundary");
    // A content type other than multipart/form-data, or one with no boundary, yields no parts.
    if (boundary.isEmpty() || !contentType.toByteArray().toLower().startsWith("multipart/form-data"))
        return {};
    const QByteArray delimiter = "--" + boundary;
    const QByteArray data = body.toByteArray();
    QList<MultipartPart> parts;
    // Anything before the first delimiter, such as a preamble, is skipped.
    qsizetype at = data.indexOf(delimiter);
    while (at >= 0) {
        at += delimiter.size();
        if (data.mid(at, 2) == "--")
            return parts; // the closing delimiter
        // After a delimiter only CRLF or the closing "--" is accepted; anything else discards all
        // parts.
        if (data.mid(at, 2) != "\r\n")
            return {};
        at += 2;
        const qsizetype headersEnd = data.indexOf("\r\n\r\n", at);
        // A body ends at CRLF plus the delimiter, so that CRLF is not part of the body. For
        // boundary "b", the body in "--b\r\nH: v\r\n\r\nabc\r\n--b--" is "abc".
        const qsizetype next = data.indexOf("\r\n" + delimiter, at);
        // If a header block runs past the next delimiter, or no delimiter follows a body, the
        // whole body is rejected.
        if (headersEnd < 0 || next < 0 || headersEnd > next)
            return {};
        MultipartPart part;
        for (const QByteArray &line : data.mid(at, headersEnd - at).split('\n')) {
            const QByteArray header = line.trimmed();
            const qsizetype colon = header.indexOf(':');
            if (colon <= 0)
                continue;
            const QByteArray name = header.left(colon).trimmed(), value = header.mid(colon + 1).trimmed();
            part.headers.append({name, value});
            if (name.toLower() == "content-disposition") {
                part.name = HeaderParameter(value, "name");
                part.fileName = HeaderParameter(value, "filename");
            } else if (name.toLower() == "content-type") {
                part.contentType = value;
            }
        }
        part.body = data.mid(headersEnd + 4, next - headersEnd - 4);
        parts.append(part);
        // Skips the CRLF so that `at` lands on the next delimiter itself.
        at = next + 2;
    }
    // Running out of delimiters without the closing "--" is also treated as malformed.
    return {};
}

void registerPictureRoutes(Peer &peer, const QString &fixtures, const QByteArray &digestKey)
{
    auto uploaded = std::make_shared<QHash<QByteArray, QByteArray>>();
    // Both upload paths share this handler. It holds the key by value and the hash by shared
    // pointer, so uploads through either path land in the store served below.
    const auto store = [digestKey, uploaded](const PeerRequest &request) {
        const QList<MultipartPart> parts = DecodeMultipart(request.header("Content-Type"), request.body);
        QList<QByteArray> names;
        for (const MultipartPart &part : parts)
            names << part.name;
        // Exactly these four fields must appear, in this order and with no others, and the first
        // must carry a filename.
        if (names != QList<QByteArray>{"resim", "tid", "rid", "md5"} || parts[0].fileName.isEmpty())
            return Refuse(400, "Eksik ya da sırası bozuk alanlar");
        const QByteArray &tid = parts[1].body, &rid = parts[2].body;
        if (tid.isEmpty())
            return Refuse(400, "Kayıt numarası yok");
        // The expected digest is MD5Hex over rid, key and tid concatenated with no separators,
        // compared byte for byte. A missing tid is reported before a bad signature, and an empty
        // picture only after the signature passes.
        if (parts[3].body != MD5Hex(rid + digestKey + tid))
            return Refuse(403, "İmza hatalı");
        if (parts[0].body.isEmpty())
            return Refuse(400, "Resim boş");
        // A second upload for the same tid replaces the first.
        uploaded->insert(tid, parts[0].body);
        const char *where = request.path.startsWith("/tasinmaz/") ? "taşınmaz" : "taşınır";
        return PeerReply::text("1|" +
                               Text("Resim %1 kaydına eklendi (%2 bayt).")
                                   .replace("%1", tid + ' ' + Text(where))
                                   .replace("%2", QByteArray::number(parts[0].body.size())) +
                               "|");
    };
    peer.route("POST", "/rgonder.php", store);
    peer.route("POST", "/tasinmaz/rgonder.php", store);
    // Any method on any path under "/hata/" fails with 500 in the same pipe form, without reading
    // the request.
    peer.route("*", "/hata/", [](const PeerRequest &) { return Refuse(500, "Sunucu hatası"); });

    const QString folder = QDir(fixtures).filePath(QStringLiteral("resimler"));
    peer.route("GET", "/resimler/", [folder, uploaded](const PeerRequest &request) {
        const QByteArray name = request.path.mid(int(qstrlen("/resimler/")));
        if (name.startsWith("yuklenen-") && name.endsWith(".jpg")) {
            // Cuts off the 9-byte "yuklenen-" prefix and the 4-byte ".jpg" suffix, so
            // "yuklenen-42.jpg" gives tid "42". An unknown tid falls through to the folder.
            const QByteArray tid = name.mid(9, name.size() - 13);
            if (uploaded->contains(tid))
                return PeerReply::text(uploaded->value(tid), QByteArrayLiteral("image/jpeg"));
        }
        // Plain names in the folder only.
        if (name.isEmpty() || name.startsWith('.') || name.contains('/') || name.contains('\\') ||
            folder.isEmpty())
            return PeerReply::error(404);
        QFile file(QDir(folder).filePath(QString::fromLatin1(name)));
        // Directories and unreadable files give 404, the same as missing ones.
        if (!QFileInfo(file).isFile() || !file.open(QIODevice::ReadOnly))
            return PeerReply::error(404);
        // Only ".png" names are sent as PNG; every other name is sent as JPEG.
        const QByteArray type = name.endsWith(".png") ? "image/png" : "image/jpeg";
        return PeerReply::text(file.readAll(), type);
    });
}

} // namespace vesk::peer
