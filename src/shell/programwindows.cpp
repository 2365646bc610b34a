#include "shell/programwindows.h"

#include "preview/preview.h"
#include "report/windowhooks.h"
#include "scan/scannerwindow.h"

namespace vesk {

void InstallProgramWindows()
{
    report::WindowHooks &hooks = report::InstalledWindows();
    hooks.preview = [](engine::Report &report, QWidget *parent) { PreviewReport(report, parent); };
    hooks.scanner = [](const report::Route &, const Envelope &envelope, QWidget *parent) {
        scan::OpenScannerForCurrentRequest(envelope, parent);
    };
}

} // namespace vesk
