/*
 * Sends every report fetch through one shared HttpClient, making one parented to the application
 * object when none is set or the set one is gone. Each fetch trims the address and runs a blocking
 * GET inside an AnimationScope, so the tray animation stops on any exit. Bodies marked "ZIP" are
 * inflated within the configured limit. FetchTextWithCause turns any exception into an empty text,
 * a Turkish cause and the shared failure message, while FetchTextOrThrow lets exceptions pass.
 */
#include "report/fetchtext.h"

#include "platform/settings.h"
#include "platform/userinterface.h"
#include "report/httpclient.h"
#include "text/compress.h"
#include "text/cp1254.h"
#include "text/errors.h"

#include <QCoreApplication>
#include <QPointer>
#include <new>

namespace vesk::report {

namespace {

// QPointer becomes null when the client is destroyed, so sharedClient makes a new client instead
// of using a dangling pointer.
QPointer<HttpClient> g_client;
QString g_startMode;

// Blanks and control characters (codes 0 to 32) around the address.
QByteArrayView trimmedAddress(QByteArrayView address)
{
    // Casting to unsigned char keeps bytes above 127 (code page 1254 letters) from counting as
    // blanks, as they would if char were signed.
    auto blank = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    while (!address.isEmpty() && blank(address.front()))
        address = address.sliced(1);
    while (!address.isEmpty() && blank(address.back()))
        address.chop(1);
    return address;
}

// Stops the tray animation however the fetch ends.
class AnimationScope
{
public:
    explicit AnimationScope(HttpClient &client)
        : m_client(&client)
    {
        m_client->startAnimation();
    }
    ~AnimationScope()
    {
        // Skips the signal when the client was destroyed while the fetch waited.
        if (m_client)
            m_client->stopAnimation();
    }
    AnimationScope(const AnimationScope &) = delete;
    AnimationScope &operator=(const AnimationScope &) = delete;

private:
    QPointer<HttpClient> m_client;
};

} // namespace

void setSharedClient(HttpClient *client)
{
    g_client = client;
}

HttpClient &sharedClient()
{
    if (!g_client)
        g_client = new HttpClient(QCoreApplication::instance());
    return *g_client;
}

void setStartMode(const QString &mode)
{
    g_startMode = mode;
}

QString startMode()
{
    return g_startMode;
}

QString FetchFailedMessage()
{
    return QStringLiteral("Rapor alınamıyor lütfen sistem yöneticinizle irtibat kurunuz...");
}

namespace {

QByteArray Transfer(HttpClient &client, QByteArrayView address, HttpClient::AddressForm form)
{
    HttpReply reply = client.get(trimmedAddress(address), form);
    // A reply of length zero is no data rather than a corrupt compressed body.
    if (reply.contentType == "ZIP" && !reply.body.isEmpty())
        return Inflate(reply.body, Settings::inflateLimitBytes());
    return std::move(reply.body);
}

} // namespace

QByteArray FetchTextOrThrow(QByteArrayView address, HttpClient::AddressForm form)
{
    HttpClient &client = sharedClient();
    AnimationScope animation(client);
    return Transfer(client, address, form);
}

QByteArray FetchText(QByteArrayView address, bool trace)
{
    return FetchTextWithCause(address, trace).text;
}

FetchResult FetchTextWithCause(QByteArrayView address, bool trace)
{
    HttpClient &client = sharedClient();
    AnimationScope animation(client);
    FetchResult result;
    try {
        result.text = Transfer(client, address, HttpClient::AddressForm::PlainText);
        if (trace && g_startMode == u"YAZAN") {
            QByteArray shown = address.toByteArray();
            // Each "&" becomes a line break, so "a?x=1&y=2" shows as "a?x=1" and "y=2", with the
            // reply on the following line.
            shown.replace('&', '\r');
            shown += '\r';
            shown += result.text;
            ui().inform(FromCp1254(shown));
        }
    } catch (const std::exception &error) {
        // Transport and inflate failures, and a body too large for memory: the caller learns of
        // them from the empty text, the user from the message.
        result.text.clear();
        result.failed = true;
        // Only errors of the program's own type carry a cause worth showing; anything else gets a
        // generic Turkish cause.
        if (const auto *known = dynamic_cast<const VeskError *>(&error))
            result.cause = known->message();
        else if (dynamic_cast<const std::bad_alloc *>(&error))
            result.cause = QStringLiteral("yanıt için bellek yetmedi");
        else
            result.cause = QStringLiteral("beklenmeyen hata");
        ui().inform(FetchFailedMessage());
    }
    return result;
}

} // namespace vesk::report
