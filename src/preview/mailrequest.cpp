/*
 * Builds the parts of an e-mail post: the endpoint chosen by the recipient's domain, the ordered
 * form fields with their MD5 signature, the urlencoded body, and the failure text. Hosts and
 * digest constants are read from the VeskWEB settings group on every call, with built-in
 * fallbacks, so a changed setting applies to the next post.
 */
#include "preview/mailrequest.h"

#include "platform/settings.h"
#include "text/cp1254.h"
#include "text/md5.h"

#include <QNetworkReply>

namespace vesk {

namespace {

QByteArray setting(const char *name, const char *fallback)
{
    const QVariant value = Settings::value(QStringLiteral("VeskWEB"), QString::fromLatin1(name));
    // An empty stored string counts as unset and gives the default; otherwise the text is sent as
    // code page 1254 bytes.
    return value.isValid() && !value.toString().isEmpty() ? ToCp1254(value.toString()) : QByteArray(fallback);
}

} // namespace

QByteArray MailRequest::host()
{
    return setting("MailHost", "http://posta.veskweb.com.tr");
}

QByteArray MailRequest::alternativeHost()
{
    return setting("MailHostAlt", "http://posta2.veskweb.com.tr");
}

QByteArray MailRequest::digestPrefix()
{
    return setting("MailDigestPrefix", "VsPosta");
}

QByteArray MailRequest::digestSuffix()
{
    return setting("MailDigestSuffix", "gBt7");
}

QByteArray MailRequest::endpoint(QByteArrayView recipient)
{
    const bool alternative =
        recipient.contains(QByteArrayView("@hotmail.")) || recipient.contains(QByteArrayView("@mynet."));
    QByteArray base = alternative ? alternativeHost() : host();
    // Trailing slashes are removed so that a host set with a slash still gives a single slash
    // before eposta.php.
    while (base.endsWith('/'))
        base.chop(1);
    return base + "/eposta.php";
}

QString MailRequest::failureText(int networkError, bool serverAnswered, const QString &detail)
{
    QString reason;
    switch (QNetworkReply::NetworkError(networkError)) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::UnknownNetworkError:
        reason = QStringLiteral("Posta sunucusuna ulaşılamadı. İnternet bağlantınızı ve Ayarlar'daki posta "
                                "sunucusu adresini denetleyiniz.");
        break;
    case QNetworkReply::TimeoutError:
    case QNetworkReply::OperationCanceledError:
        reason = QStringLiteral("Posta sunucusu zamanında yanıt vermedi. Biraz sonra yeniden deneyiniz.");
        break;
    case QNetworkReply::RemoteHostClosedError:
        reason = QStringLiteral("Posta sunucusu bağlantıyı yanıt vermeden kapattı.");
        break;
    default:
        // For other errors, the wording depends on whether the server sent an answer.
        reason = serverAnswered ? QStringLiteral("Posta sunucusu e-postayı kabul etmedi.")
                                : QStringLiteral("E-posta sunucuya iletilemedi.");
        break;
    }
    // The CR puts the bracketed transport detail on its own line.
    return QStringLiteral("E-posta gönderilemedi. ") + reason + QStringLiteral("\r(") + detail +
           QStringLiteral(")");
}

QByteArray MailRequest::trimmed(QByteArrayView text)
{
    qsizetype begin = 0, end = text.size();
    // Bytes 0..32 are stripped from both ends. Bytes above 127 stay, so code page 1254 letters at
    // the edges are kept.
    while (begin < end && static_cast<unsigned char>(text[begin]) <= ' ')
        ++begin;
    while (end > begin && static_cast<unsigned char>(text[end - 1]) <= ' ')
        --end;
    return text.sliced(begin, end - begin).toByteArray();
}

MailRequest::Fields MailRequest::fields(QByteArrayView sender, QByteArrayView senderName,
                                        QByteArrayView recipient, QByteArrayView recipientName,
                                        QByteArrayView subject, QByteArrayView message)
{
    QByteArray name = senderName.toByteArray();
    // Only CR LF pairs are removed. A lone CR or LF inside the name stays, since trimming strips
    // only the ends.
    name.replace("\r\n", "");
    const QByteArray from = trimmed(sender);
    const QByteArray to = trimmed(recipient);
    // The signature covers the trimmed recipient and sender, in that order, so it matches only the
    // exact values sent. The field order here is the order of the body.
    return {
        {"kimden", from},
        {"kimdenisim", trimmed(name)},
        {"kime", to},
        {"kimeisim", trimmed(recipientName)},
        {"baslik", trimmed(subject)},
        {"md5", MD5Hex(digestPrefix() + to + from + digestSuffix())},
        {"mesaj", trimmed(message)},
    };
}

QByteArray MailRequest::formBody(const Fields &fields)
{
    const auto encode = [](const QByteArray &bytes) {
        QByteArray out;
        out.reserve(bytes.size() * 3);
        for (const char c : bytes) {
            const auto b = static_cast<unsigned char>(c);
            // Every other byte is written as % and two uppercase hex digits, and a blank as '+':
            // "a b&c" becomes "a+b%26c".
            if ((b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9') || b == '*' ||
                b == '-' || b == '.' || b == '_') {
                out += c;
            } else if (b == ' ') {
                out += '+';
            } else {
                out += '%';
                out += "0123456789ABCDEF"[b >> 4];
                out += "0123456789ABCDEF"[b & 15];
            }
        }
        return out;
    };
    QByteArray body;
    for (const auto &[name, value] : fields) {
        // Pairs are joined by '&', with no separator before the first.
        if (!body.isEmpty())
            body += '&';
        body += encode(name) + '=' + encode(value);
    }
    return body;
}

} // namespace vesk
