/*
 * Registers the label design route, which checks the request's MD5 signature and answers in code
 * page 1254 text, plus a fixed reply on the broken path that closes the connection without
 * answering.
 */
#include "labelroutes.h"

#include "peer.h"
#include "text/cp1254.h"
#include "text/md5.h"

namespace vesk::peer {

void registerLabelRoutes(Peer &peer, const QByteArray &key)
{
    peer.route("GET", "/yazdire/barkod.php", [key](const PeerRequest &request) {
        // Without "barkod=kaydet" the request is refused with 400.
        if (request.queryValue("barkod") != "kaydet")
            return PeerReply::error(400, QByteArrayLiteral("eksik alan"));
        const QByteArray design = request.queryValue("VERI");
        const QByteArray directory = request.queryValue("DizinID");
        // The digest covers design, key and directory in that order; a wrong signature still gets
        // a normal text reply.
        if (request.queryValue("sifre") != MD5Hex(design + key + directory))
            return PeerReply::text(ToCp1254(u"Şifre hatalı."));
        return PeerReply::text(ToCp1254(u"Etiket ayarları kaydedildi."));
    });
    PeerReply broken;
    broken.behaviour = PeerReply::Behaviour::CloseWithoutAnswer;
    // A fixed reply rather than a handler, because the answer never depends on the request.
    peer.reply("GET", "/bozuk/yazdire/barkod.php", broken);
}

} // namespace vesk::peer
