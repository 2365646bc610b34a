/*
 * Builds the server request that stores a label design and sends it, turning the result into reply
 * text or a Turkish failure message. DesignStoreAddress signs the request with an MD5 digest and
 * assembles the query. StoreDesign passes that address to the shared client marked as already
 * encoded.
 */
#include "barcode/designstore.h"

#include "report/fetchtext.h"
#include "report/httpclient.h"
#include "text/cp1254.h"
#include "text/errors.h"
#include "text/md5.h"

namespace vesk::barcode {

using namespace Qt::StringLiterals;

QByteArray DesignStoreAddress(const QByteArray &applicationAddress, const QByteArray &design,
                              const QByteArray &directoryId, const QByteArray &key)
{
    // The concatenation order design, key, directory id is part of the signature: the same parts
    // in another order give a different digest.
    const QByteArray digest = MD5Hex(design + key + directoryId);
    const QByteArray base =
        report::HttpClient::EncodeAddress(applicationAddress.trimmed() + "/yazdire/barkod.php");
    // The query is built outside EncodeAddress from values percent-encoded one by one, so the '&'
    // and '=' added here are the only separators; the hex digest needs no encoding.
    const QByteArray query = "sifre=" + digest + "&barkod=kaydet&DizinID=" + directoryId.toPercentEncoding() +
                             "&VERI=" + design.toPercentEncoding();
    return base + '?' + query;
}

StoreOutcome StoreDesign(const QByteArray &applicationAddress, const QByteArray &design,
                         const QByteArray &directoryId, const QByteArray &key)
{
    StoreOutcome outcome;
    try {
        const report::HttpReply reply =
            report::sharedClient().get(DesignStoreAddress(applicationAddress, design, directoryId, key),
                                       report::HttpClient::AddressForm::Encoded);
        // Any reply that arrives counts as stored. Only TransportError becomes a failure text;
        // other exceptions go up to the caller.
        outcome.stored = true;
        outcome.reply = FromCp1254(reply.body);
    } catch (const TransportError &error) {
        outcome.failure = u"Etiket ayarları kaydedilemedi; sunucuya ulaşılamadı:\n%1\n"
                          u"Ayarlar bu pencerede duruyor; bağlantıyı kontrol edip yeniden deneyiniz."_s.arg(
                              error.message());
    }
    return outcome;
}

} // namespace vesk::barcode
