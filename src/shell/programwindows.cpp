#include "shell/programwindows.h"

#include "preview/preview.h"
#include "report/windowhooks.h"

namespace vesk {

void InstallProgramWindows()
{
    report::WindowHooks &hooks = report::InstalledWindows();
    hooks.preview = [](engine::Report &report, QWidget *parent) { PreviewReport(report, parent); };
}

} // namespace vesk
