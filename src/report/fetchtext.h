#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include "report/httpclient.h"

namespace vesk::report {

class HttpClient;

// The report channel's process-wide context, set once by the main window at start:
// - the shared client every fetch goes through (not owned; when none is set, or it has been
//   destroyed, a client parented to the application object is made on first use);
// - the start mode, the first command-line argument ("BENIM", "BIZ", "YAZAN" or anything else).
void setSharedClient(HttpClient *client);
HttpClient &sharedClient();
void setStartMode(const QString &mode);
QString startMode();

// The text shown when a fetch fails.
QString FetchFailedMessage();

// Blocking GET of a complete address (code page 1254 bytes) through the shared client; the reply
// as bytes, inflated when the server marks it "ZIP". Blanks and control characters around the
// address are ignored. With `trace` in start mode "YAZAN" the address (one line per "&"-joined
// part) and the reply are shown. Every failure is shown as FetchFailedMessage() and gives the
// empty text; nothing is thrown.
QByteArray FetchText(QByteArrayView address, bool trace);

// What a fetch brought, and why it failed when it did.
struct FetchResult
{
    QByteArray text;
    bool failed = false;
    QString cause; // in Turkish, e.g. "sunucu HTTP 500 durumuyla yanıt verdi"; empty unless failed
};

// FetchText that also tells a failure from an empty reply, with its cause (the renderer prints it
// after the message). Shows the same messages; nothing is thrown.
FetchResult FetchTextWithCause(QByteArrayView address, bool trace);

// The same transfer (tray animation, inflate) without trace or message, for a caller that reports
// a failure its own way: the reply, or an exception (TransportError, a corrupt compressed body,
// memory) when there is none.
QByteArray FetchTextOrThrow(QByteArrayView address,
                            HttpClient::AddressForm form = HttpClient::AddressForm::PlainText);

} // namespace vesk::report
