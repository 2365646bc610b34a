// Windows keeps the same seam; acquisition through WIA is not written yet, so the program lists no
// scanners there and says so instead of failing.
#include "platform/scanner.h"
#include "platform/systemscanner.h"

#ifdef Q_OS_WIN

namespace vesk {

namespace {

class WiaScanner : public Scanner
{
public:
    QList<Device> devices() override { return {}; }
    QImage acquire(const QString &, const std::function<bool(int)> &) override
    {
        throw ScanError(NoScannerMessage());
    }
};

} // namespace

void InstallSystemScanner()
{
    static WiaScanner system;
    setScanner(&system);
}

} // namespace vesk

#endif
