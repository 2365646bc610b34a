#pragma once

#include "report/routetable.h"
#include "text/envelope.h"

#include <functional>

class QWidget;

namespace vesk::engine {
class Report;
}

namespace vesk::report {

// The windows a request opens live above this room; the program installs them at start. A window
// that is not installed shows the "not available" message instead.
struct WindowHooks
{
    // Shows the report modally and returns when its window is closed.
    std::function<void(engine::Report &report, QWidget *parent)> preview;
    // The label window ("BARKOD"), the scanner ("RESIM"), the handheld terminal ("BARKODOKU"):
    // each gets the route and the envelope and returns when its window is closed.
    using SpecialWindow = std::function<void(const Route &route, const Envelope &envelope, QWidget *parent)>;
    SpecialWindow labelWindow;
    SpecialWindow scanner;
    SpecialWindow handheldTerminal;

    // The hook of a special route's kind (empty for report forms).
    const SpecialWindow &special(Route::Kind kind) const;
};

// The process-wide hooks, filled by the program.
WindowHooks &InstalledWindows();

} // namespace vesk::report
