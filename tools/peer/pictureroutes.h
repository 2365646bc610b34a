#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QPair>
#include <QString>

namespace vesk::peer {

class Peer;

// One part of a multipart/form-data body, as it arrived.
struct MultipartPart
{
    QByteArray name;        // from Content-Disposition
    QByteArray fileName;    // empty for a plain field
    QByteArray contentType; // empty when the part has none
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
};

// The parts of a multipart/form-data body in order; empty when `contentType` names no boundary or
// the body does not follow it.
QList<MultipartPart> DecodeMultipart(QByteArrayView contentType, QByteArrayView body);

// The picture store of the application:
// - POST "/rgonder.php" (movable property) and "/tasinmaz/rgonder.php" (real estate): takes the
//   parts "resim" (a file), "tid", "rid" and "md5" in this order, checks md5 against
//   MD5Hex(rid + key + tid) and answers "1|<message>|", or status 400/403 with "0|<reason>|".
//   The pictures received stay in memory and are served under "/resimler/yuklenen-<tid>.jpg".
// - The same under "/hata/": status 500, for a server that fails.
// - GET "/resimler/<name>": the stored picture, from the "resimler" folder of `fixtures` (404
//   when there is none).
void registerPictureRoutes(Peer &peer, const QString &fixtures,
                           const QByteArray &digestKey = QByteArrayLiteral("VsKb"));

} // namespace vesk::peer
