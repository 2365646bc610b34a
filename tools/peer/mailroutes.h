#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QPair>

namespace vesk::peer {

class Peer;

using FormFields = QList<QPair<QByteArray, QByteArray>>;

// An application/x-www-form-urlencoded body as its fields in order ("+" is a blank, %XX a byte).
FormFields DecodeForm(QByteArrayView body);

// The mail script "/eposta.php": takes the e-mail post, checks its "md5" field against
// MD5Hex(prefix + kime + kimden + suffix) and answers "Tamam", or 403 when the signature is wrong
// or a field is missing. Every post is recorded by the peer as it arrived.
void registerMailRoutes(Peer &peer, const QByteArray &digestPrefix = QByteArrayLiteral("VsPosta"),
                        const QByteArray &digestSuffix = QByteArrayLiteral("gBt7"));

} // namespace vesk::peer
