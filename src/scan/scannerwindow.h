#pragma once

#include "text/envelope.h"

#include <QByteArray>

class QWidget;

namespace vesk::scan {

// What the scanner window of one "RESIM" request is given.
struct ScannerRequest
{
    QByteArray pictureId;      // fixed field 1; empty when the record has no picture yet
    QByteArray recordId;       // fixed field 2
    QByteArray pictureAddress; // application address + "/" + the data rows, trimmed
    QByteArray uploadTarget;   // see PictureUpload::target

    static ScannerRequest From(const Envelope &envelope, const QByteArray &applicationAddress,
                               const QByteArray &request);
};

// The "RESIM" window of a request: downloads the stored picture when the record has one, shows
// TfrmResim modally with it and frees it; a failed download is told after the window closes.
void OpenScanner(const ScannerRequest &request, QWidget *parent);
// The same for the request the dispatcher is serving (its address and request text).
void OpenScannerForCurrentRequest(const Envelope &envelope, QWidget *parent);

} // namespace vesk::scan
