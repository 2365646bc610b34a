#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QPair>
#include <QString>

namespace vesk {

// The e-mail post to the vendor's mail script: which host, which fields in which order, and the
// signature the script checks. Every text is code page 1254 bytes.
class MailRequest
{
public:
    using Fields = QList<QPair<QByteArray, QByteArray>>;

    // Settings (group "VeskWEB") with their defaults; the digest constants are shared with the
    // mail script and never shown or logged.
    static QByteArray host();            // "MailHost"
    static QByteArray alternativeHost(); // "MailHostAlt", for @hotmail. and @mynet. recipients
    static QByteArray digestPrefix();    // "MailDigestPrefix", seven characters
    static QByteArray digestSuffix();    // "MailDigestSuffix", four characters

    // The endpoint for a recipient: "@hotmail." or "@mynet." (exact case) go to the alternative host.
    static QByteArray endpoint(QByteArrayView recipient);

    // kimden, kimdenisim, kime, kimeisim, baslik, md5, mesaj: trimmed, CR LF pairs removed from the
    // sender's name, md5 over prefix + recipient + sender + suffix.
    static Fields fields(QByteArrayView sender, QByteArrayView senderName, QByteArrayView recipient,
                         QByteArrayView recipientName, QByteArrayView subject, QByteArrayView message);

    // application/x-www-form-urlencoded as an HTML form sends it: bytes other than letters, digits
    // and "*-._" as %XX, the blank as "+".
    static QByteArray formBody(const Fields &fields);

    // What the user reads when a post fails: a Turkish reason for the network error (a
    // QNetworkReply::NetworkError), then the transport's own words in brackets.
    static QString failureText(int networkError, bool serverAnswered, const QString &detail);

    // Removes leading and trailing bytes up to the blank (control characters included).
    static QByteArray trimmed(QByteArrayView text);
};

} // namespace vesk
