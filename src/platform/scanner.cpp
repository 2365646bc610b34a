/*
 * Gives the program one scanner at a time: scanner() returns the one installed with setScanner,
 * or, while none is installed, a built-in scanner that lists no devices and whose acquire throws
 * ScanError with NoScannerMessage().
 */
#include "platform/scanner.h"

namespace vesk {

namespace {

class NoScanner : public Scanner
{
public:
    QList<Device> devices() override { return {}; }
    QImage acquire(const QString &, const std::function<bool(int)> &) override
    {
        throw ScanError(NoScannerMessage());
    }
};

NoScanner g_noScanner;
Scanner *g_scanner = nullptr;

} // namespace

Scanner &scanner()
{
    return g_scanner ? *g_scanner : g_noScanner;
}

Scanner *setScanner(Scanner *replacement)
{
    Scanner *previous = g_scanner;
    g_scanner = replacement;
    return previous;
}

QString NoScannerMessage()
{
    return QStringLiteral("Bu bilgisayara bağlı bir tarayıcı bulunamadı.\r"
                          "Tarayıcının açık ve bağlı olduğundan emin olup yeniden deneyiniz.");
}

} // namespace vesk
