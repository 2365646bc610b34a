#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <memory>

namespace vesk::peer {

class Peer;

// One part of a multipart/form-data body.
struct FormPart
{
    QByteArray name;
    QByteArray fileName;
    QByteArray contentType;
    QByteArray content;
};
QList<FormPart> DecodeMultipart(const QByteArray &contentType, const QByteArray &body);

// What the update server says and serves; a test changes it between requests.
struct UpdateScript
{
    // The answer to "/program/versiyonpro.php"; "{peer}" is replaced by the peer's own address, so
    // "DOWNLOAD|{peer}/program/paket/iyi.gz|" points at a package served here.
    QByteArray answer = QByteArrayLiteral("YOK");
    // "/program/paket/<name>": packages and their ".sig" files by name; a missing name is 404.
    QMap<QByteArray, QByteArray> packages;
    // Every publication post, its parts in order.
    QList<QList<FormPart>> uploads;
};

// The update server: the version check (GET), the publication upload (POST, parts recorded) and
// the package downloads.
void registerUpdateRoutes(Peer &peer,
                          std::shared_ptr<UpdateScript> script = std::make_shared<UpdateScript>());

} // namespace vesk::peer
