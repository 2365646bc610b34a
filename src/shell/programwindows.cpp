/*
 * Connects the report channel's window hooks to the preview, scanner and label windows, each hook
 * a lambda that forwards its envelope and parent; the route argument goes unused. The label window
 * receives ApplicationAddress as a function, so the address box is read each time the label window
 * asks, not when the hooks are installed.
 */
#include "shell/programwindows.h"

#include "barcode/untBarkod.h"
#include "preview/preview.h"
#include "report/windowhooks.h"
#include "scan/scannerwindow.h"
#include "shell/untANA.h"
#include "text/cp1254.h"

#include <QApplication>

namespace vesk {

namespace {

// The application address: the main window's address box as it stands when asked.
QByteArray ApplicationAddress()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *main = qobject_cast<TfrmANA *>(window))
            return ToCp1254(main->addressText());
    }
    // Empty bytes when no top-level widget is the main window class.
    return {};
}

} // namespace

void InstallProgramWindows()
{
    report::WindowHooks &hooks = report::InstalledWindows();
    hooks.preview = [](engine::Report &report, QWidget *parent) { PreviewReport(report, parent); };
    hooks.scanner = [](const report::Route &, const Envelope &envelope, QWidget *parent) {
        scan::OpenScannerForCurrentRequest(envelope, parent);
    };
    hooks.labelWindow = [](const report::Route &, const Envelope &envelope, QWidget *parent) {
        barcode::OpenLabelWindow(envelope, ApplicationAddress, parent);
    };
}

} // namespace vesk
