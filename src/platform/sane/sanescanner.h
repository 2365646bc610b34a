#pragma once

#include "platform/scanner.h"

namespace vesk {

// Scanners through SANE. Every SANE call runs on a worker thread while the caller's event loop
// goes on; the library is started on first use and stopped when the process ends, so the
// configuration it reads at start (SANE_CONFIG_DIR) holds for the whole run.
class SaneScanner : public Scanner
{
public:
    SaneScanner();
    ~SaneScanner() override;
    SaneScanner(const SaneScanner &) = delete;
    SaneScanner &operator=(const SaneScanner &) = delete;

    QList<Device> devices() override;
    QImage acquire(const QString &device, const std::function<bool(int percent)> &progress) override;

private:
    static void start();
};

} // namespace vesk
