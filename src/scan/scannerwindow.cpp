/*
 * Turns the envelope of a "RESIM" request into the ids and addresses the picture window needs,
 * then opens that window. It first downloads the stored picture when the record has one. It then
 * runs TfrmResim modally, and reports any failed download only after the window closes.
 */
#include "scan/scannerwindow.h"

#include "platform/userinterface.h"
#include "report/envelopestate.h"
#include "report/fetchtext.h"
#include "report/httpclient.h"
#include "scan/pictureupload.h"
#include "scan/untResim.h"
#include "text/cp1254.h"
#include "text/errors.h"
#include "text/fields.h"

#include <QImage>
#include <memory>

namespace vesk::scan {

ScannerRequest ScannerRequest::From(const Envelope &envelope, const QByteArray &applicationAddress,
                                    const QByteArray &request)
{
    QByteArray rows;
    // Every row, the last one included, gets a CRLF before the whole text is trimmed and appended
    // to the address.
    for (const QByteArray &row : envelope.rows)
        rows += row + "\r\n";
    ScannerRequest result;
    result.pictureId = envelope.fixedField(1);
    result.recordId = envelope.fixedField(2);
    result.pictureAddress = applicationAddress + '/' + TrimBytes(rows);
    result.uploadTarget = PictureUpload::target(applicationAddress, request);
    return result;
}

void OpenScanner(const ScannerRequest &request, QWidget *parent)
{
    // A record without a picture has nothing to fetch, and nothing to complain about.
    QImage stored;
    QString failure;
    if (!request.pictureId.isEmpty()) {
        try {
            // `get` may throw TransportError. A body that does not decode as an image leaves
            // `stored` null.
            const report::HttpReply reply = report::sharedClient().get(request.pictureAddress);
            if (!stored.loadFromData(reply.body))
                failure = QStringLiteral("Sunucudan gelen veri bir resim değil.");
        } catch (const TransportError &) {
            // The transport's own wording is not the user's language; the address says enough.
            failure = QStringLiteral("Sunucu resmi vermedi.");
        }
    }
    {
        // The unique_ptr frees the window when this block ends, before any error message is shown.
        const std::unique_ptr<TfrmResim> window(
            new TfrmResim(request.pictureId, request.recordId, request.uploadTarget, parent));
        // With no picture id, or after a failed download, the window opens without a picture.
        if (!stored.isNull())
            window->setPicture(stored);
        window->exec();
    }
    // The address is converted from code page 1254 for display. The message appears only after the
    // modal window has closed.
    if (!failure.isEmpty()) {
        ui().message({QStringLiteral("Kayıtlı resim indirilemedi.\r%1\rAdres: %2")
                          .arg(failure, FromCp1254(request.pictureAddress)),
                      QString(), int(UserInterface::Button::Ok), UserInterface::Icon::Critical},
                     parent);
    }
}

void OpenScannerForCurrentRequest(const Envelope &envelope, QWidget *parent)
{
    const report::EnvelopeState &state = report::EnvelopeState::current();
    // The address and request text come from the request currently being served.
    OpenScanner(ScannerRequest::From(envelope, state.applicationAddress(), state.request()), parent);
}

} // namespace vesk::scan
