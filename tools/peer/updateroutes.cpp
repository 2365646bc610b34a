/*
 * Plays the application's update server. A GET of the version page returns a scripted answer with
 * "{peer}" replaced by this server's address. A POST of the same page decodes a multipart upload
 * and records its parts in the script. "/program/paket/<name>" serves scripted package bytes. All
 * three handlers share one UpdateScript through a shared_ptr, so a test can change the answer or
 * packages between requests and read the recorded uploads afterwards.
 */
#include "updateroutes.h"

#include "peer.h"

namespace vesk::peer {

namespace {

// Matches a piece that starts with exactly "name=", case-sensitively, so "filename=" never matches
// "name". Surrounding quotes are stripped from the value.
QByteArray HeaderParameter(const QByteArray &header, const QByteArray &name)
{
    for (QByteArray piece : header.split(';')) {
        piece = piece.trimmed();
        if (!piece.startsWith(name + '='))
            continue;
        QByteArray value = piece.mid(name.size() + 1);
        if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
            value = value.mid(1, value.size() - 2);
        return value;
    }
    return {};
}

} // namespace

// Does not check the content type. When the body ends early or breaks off, it returns the parts
// read so far.
QList<FormPart> DecodeMultipart(const QByteArray &contentType, const QByteArray &body)
{
    QList<FormPart> parts;
    const QByteArray boundary = HeaderParameter(contentType, "boundary");
    if (boundary.isEmpty())
        return parts;
    const QByteArray delimiter = "--" + boundary;
    qsizetype at = body.indexOf(delimiter);
    while (at >= 0) {
        at += delimiter.size();
        if (body.mid(at, 2) == "--")
            break;
        at += 2; // CR LF after the delimiter
        const qsizetype headersEnd = body.indexOf("\r\n\r\n", at);
        const qsizetype next = body.indexOf("\r\n" + delimiter, at);
        if (headersEnd < 0 || next < 0 || headersEnd > next)
            break;
        FormPart part;
        for (const QByteArray &line : body.mid(at, headersEnd - at).split('\n')) {
            const QByteArray header = line.trimmed();
            if (header.toLower().startsWith("content-disposition:")) {
                part.name = HeaderParameter(header, "name");
                part.fileName = HeaderParameter(header, "filename");
            } else if (header.toLower().startsWith("content-type:")) {
                // 13 is the length of "content-type:", so what follows it is the value.
                part.contentType = header.mid(13).trimmed();
            }
        }
        // The body runs from after the blank line up to the CRLF before the next delimiter.
        part.content = body.mid(headersEnd + 4, next - headersEnd - 4);
        parts.append(part);
        at = next + 2;
    }
    return parts;
}

void registerUpdateRoutes(Peer &peer, std::shared_ptr<UpdateScript> script)
{
    Peer *self = &peer;
    peer.route("GET", "/program/versiyonpro.php", [script, self](const PeerRequest &) {
        QByteArray answer = script->answer;
        // The placeholder lets scripted answers point links at this server, whatever port it
        // bound.
        answer.replace("{peer}", self->address());
        return PeerReply::text(answer);
    });
    peer.route("POST", "/program/versiyonpro.php", [script](const PeerRequest &request) {
        const QList<FormPart> parts = DecodeMultipart(request.header("Content-Type"), request.body);
        // Every POST is recorded, including ones that end in 400, so a test can inspect what was
        // sent.
        script->uploads.append(parts);
        for (const FormPart &part : parts) {
            // The first non-empty "versiyon" part decides success, and the reply reports its size
            // in bytes.
            if (part.name == "versiyon" && !part.content.isEmpty())
                return PeerReply::text("Versiyon kaydedildi: " + QByteArray::number(part.content.size()) +
                                       " bayt");
        }
        return PeerReply::error(400, QByteArrayLiteral("versiyon eksik"));
    });
    peer.route("GET", "/program/paket/", [script](const PeerRequest &request) {
        // sizeof counts the terminating NUL, hence the - 1. "/program/paket/a.zip" gives the name
        // "a.zip".
        const QByteArray name = request.path.mid(int(sizeof("/program/paket/")) - 1);
        const auto found = script->packages.constFind(name);
        if (found == script->packages.constEnd())
            return PeerReply::error(404);
        return PeerReply::text(*found, QByteArrayLiteral("application/octet-stream"));
    });
}

} // namespace vesk::peer
