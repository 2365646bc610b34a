#pragma once

#include <QByteArray>

namespace vesk::peer {

class Peer;

// The label design script "/yazdire/barkod.php": for "barkod=kaydet" it checks "sifre" against
// MD5Hex(VERI + key + DizinID) and answers as the server does, "Etiket ayarları kaydedildi." (or
// "Şifre hatalı." when the signature is wrong). The request, with the design as sent, is in the
// peer's record. "/bozuk/yazdire/barkod.php" drops the connection, for an application address
// whose server fails.
void registerLabelRoutes(Peer &peer, const QByteArray &key = QByteArrayLiteral("VsKb"));

} // namespace vesk::peer
