/*
 * Maps a route kind to its installed special-window hook and holds the single process-wide
 * WindowHooks instance.
 */
#include "report/windowhooks.h"

namespace vesk::report {

const WindowHooks::SpecialWindow &WindowHooks::special(Route::Kind kind) const
{
    // Report forms have no special hook and get a shared empty function, which callers can test
    // for emptiness.
    static const SpecialWindow none;
    switch (kind) {
    case Route::Kind::LabelWindow:
        return labelWindow;
    case Route::Kind::Scanner:
        return scanner;
    case Route::Kind::HandheldTerminal:
        return handheldTerminal;
    case Route::Kind::ReportForm:
        break;
    }
    return none;
}

WindowHooks &InstalledWindows()
{
    static WindowHooks hooks;
    return hooks;
}

} // namespace vesk::report
