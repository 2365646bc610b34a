#pragma once

#include "text/errors.h"

#include <QImage>
#include <QList>
#include <QString>
#include <functional>

namespace vesk {

// A scanner could not be reached or stopped in the middle of a page; the message is Turkish.
class ScanError : public VeskError
{
public:
    using VeskError::VeskError;
};

// The seam to the system's scanners (SANE here, WIA on Windows). Every call blocks its caller but
// keeps the event loop running, so windows paint and timers fire while a device works.
class Scanner
{
public:
    struct Device
    {
        QString name;        // the system's name, kept as the user's choice: "test:0"
        QString description; // "Noname frontend-tester virtual device"
    };

    virtual ~Scanner() = default;

    // The devices attached now; empty when there are none. Throws ScanError when the scanner
    // service itself cannot be started.
    virtual QList<Device> devices() = 0;
    // One page from `device`. `progress` receives 0..100 as the page comes in and returns false to
    // stop the scan (a ScanError then tells so). Throws ScanError on any failure.
    virtual QImage acquire(const QString &device, const std::function<bool(int percent)> &progress) = 0;
};

// The installed scanner; until the program installs the system's one, a scanner without devices.
Scanner &scanner();
// Installs `replacement` (not owned) and returns the previous one; nullptr restores the default.
Scanner *setScanner(Scanner *replacement);

// Texts shown when scanning cannot go on.
QString NoScannerMessage();

} // namespace vesk
