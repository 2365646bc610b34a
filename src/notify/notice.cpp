/*
 * Turns a Notice into what its window shows and where a click on it leads. Headings and texts stay
 * in code page 1254 bytes until shown; heading and text pick item `index` from the "~" lists with
 * FieldAt and pass it through Shown. TargetFor builds each kind's page address from the trimmed,
 * encoded application address, the percent-encoded identifiers and a nonce from FreshNonce.
 */
#include "notify/notice.h"

#include "report/httpclient.h"
#include "text/cp1254.h"
#include "text/fields.h"
#include "text/md5.h"

#include <QTime>

namespace vesk::notify {

namespace {

// Texts from the server end their lines with a carriage return alone.
QString Shown(const QByteArray &bytes)
{
    QString text = FromCp1254(bytes);
    // Pairs go first so that each one becomes a single break: "a\r\nb\rc" gives "a\nb\nc", where
    // replacing lone carriage returns first would give two breaks for the pair.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

} // namespace

QByteArray Notice::kindName() const
{
    switch (kind) {
    case NoticeKind::Mesaj:
        return QByteArrayLiteral("mesaj");
    case NoticeKind::UrunDizin:
        return QByteArrayLiteral("urundizin");
    case NoticeKind::Liste8:
        return QByteArrayLiteral("liste8");
    }
    // Reached only for a value outside the enum; the same holds for the fallbacks of the other
    // switches.
    return {};
}

QColor Notice::colour() const
{
    switch (kind) {
    case NoticeKind::Mesaj:
        return QColor(128, 0, 0);
    case NoticeKind::UrunDizin:
        return QColor(0, 128, 128);
    case NoticeKind::Liste8:
        return QColor(255, 128, 0);
    }
    return {};
}

QString Notice::heading(int index) const
{
    switch (kind) {
    case NoticeKind::Mesaj:
        // Only the voucher kind adds a label before its date, and the period duty ignores `index`
        // because it holds one heading whole.
        return Shown(FieldAt(headings, "~", index));
    case NoticeKind::UrunDizin:
        return QStringLiteral("TİF Tarihi: ") + Shown(FieldAt(headings, "~", index));
    case NoticeKind::Liste8:
        return Shown(headings);
    }
    return {};
}

QString Notice::text(int index) const
{
    switch (kind) {
    case NoticeKind::Mesaj:
        return Shown(FieldAt(texts, "~", index));
    case NoticeKind::UrunDizin:
        // A blank line separates the voucher's own text from the hint that follows it.
        return Shown(FieldAt(texts, "~", index)) + QStringLiteral("\n\n") + TifHint();
    case NoticeKind::Liste8:
        return Shown(texts);
    }
    return {};
}

QString Notice::TifHint()
{
    return QStringLiteral("Burayı tıklayarak, gelen pencereden gönderilmiş olan 'Taşınır İşlem Fişini' "
                          "kabul edip, 'Giriş Taşınır İşlem Fişi' oluşturabilirsiniz. Daha önce elle "
                          "girdiyseniz [Eşitle] seçeneğini kullanınız.");
}

QByteArray Notice::PeriodDutyText(const QByteArray &date)
{
    // The date appears twice, and "\r\r" becomes an empty line between the two sentences once
    // Shown turns each carriage return into a break.
    return date + ToCp1254(u" tarihinden önceki döneme ait onaylanmamış çıkışlarınız bulunmaktadır.") +
           "\r\r" + ToCp1254(u"Lütfen Çıkan Taşınır listesinden ") + date +
           ToCp1254(u" tarihi itibari ile onaylama yapınız. Daha sonra liste alarak bu listeyi muhasebeye "
                    u"vermelisiniz.");
}

QByteArray EncodedBase(const QByteArray &applicationAddress)
{
    // Trimming comes before encoding, so spaces typed around the address are dropped rather than
    // sent as "%20".
    return report::HttpClient::EncodeAddress(TrimBytes(applicationAddress));
}

QByteArray QueryValue(const QByteArray &value)
{
    return value.toPercentEncoding();
}

NoticeTarget TargetFor(NoticeKind kind, const QByteArray &applicationAddress, const QByteArray &kulId,
                       const QByteArray &did, const QByteArray &nonce)
{
    const QByteArray base = EncodedBase(applicationAddress);
    switch (kind) {
    case NoticeKind::Mesaj:
        // A "&" inside an identifier stays part of its value: kulId "a&b" gives "KulID=a%26b".
        // Only the voucher page sets withQuery.
        return {base + "/mesaj.php?KulID=" + QueryValue(kulId) + "&DID=" + QueryValue(did), false};
    case NoticeKind::UrunDizin:
        // The nonce is appended as its own query part, unencoded, between the fixed parameters and
        // the identifiers.
        return {base + "/urundizin.php" + "?FisTip=1&" + nonce + "&KulID=" + QueryValue(kulId) +
                    "&DID=" + QueryValue(did),
                true};
    case NoticeKind::Liste8:
        // Here `did` travels as DizinID, and no user identifier is sent.
        return {base + "/liste/liste8.php?DizinID=" + QueryValue(did) + "&LstT=1&" + nonce, false};
    }
    return {};
}

QByteArray FreshNonce()
{
    // The time of day goes to the millisecond, so two calls in the same millisecond give the same
    // nonce.
    return MD5Hex(QTime::currentTime().toString(QStringLiteral("HH:mm:ss.zzz")).toLatin1());
}

} // namespace vesk::notify
