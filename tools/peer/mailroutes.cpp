/*
 * Decodes form-encoded bodies and serves the mail route. The route decodes the post, takes the
 * first occurrence of each field it needs, checks the "md5" field against a digest built from
 * fixed prefix and suffix strings around kime and kimden, and answers with 400, 403 or "Tamam".
 */
#include "mailroutes.h"

#include "peer.h"
#include "text/md5.h"

#include <optional>

namespace vesk::peer {

FormFields DecodeForm(QByteArrayView body)
{
    FormFields fields;
    // An empty body gives no fields, rather than the single empty pair that split would produce.
    if (body.isEmpty())
        return fields;
    const auto decode = [](QByteArray text) {
        text.replace('+', ' ');
        return QByteArray::fromPercentEncoding(text);
    };
    // "a=1&b" gives ("a", "1") and ("b", ""); '+' becomes a blank before percent-decoding.
    for (const QByteArray &pair : body.toByteArray().split('&')) {
        const qsizetype equals = pair.indexOf('=');
        fields.append({decode(equals < 0 ? pair : pair.left(equals)),
                       equals < 0 ? QByteArray() : decode(pair.mid(equals + 1))});
    }
    return fields;
}

void registerMailRoutes(Peer &peer, const QByteArray &digestPrefix, const QByteArray &digestSuffix)
{
    peer.route("POST", "/eposta.php", [digestPrefix, digestSuffix](const PeerRequest &request) {
        const FormFields fields = DecodeForm(request.body);
        // With a duplicated field name, the first occurrence wins.
        const auto value = [&fields](QByteArrayView name) -> std::optional<QByteArray> {
            for (const auto &[key, text] : fields) {
                if (key == name)
                    return text;
            }
            return std::nullopt;
        };
        const auto to = value("kime"), from = value("kimden"), signature = value("md5");
        // A missing field, or an empty kime, gets 400; only a wrong signature gets 403.
        if (!to || !from || !signature || to->isEmpty())
            return PeerReply::error(400, QByteArrayLiteral("eksik alan"));
        if (*signature != MD5Hex(digestPrefix + *to + *from + digestSuffix))
            return PeerReply::error(403, QByteArrayLiteral("imza hatali"));
        return PeerReply::text(QByteArrayLiteral("Tamam"));
    });
}

} // namespace vesk::peer
