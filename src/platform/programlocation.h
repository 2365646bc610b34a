#pragma once

#include <QString>

namespace vesk {

// The running executable as the self-update sees it.
struct ProgramLocation
{
    QString folder;         // with a trailing '/'
    QString executableName; // "VeskWEBPro" ("VeskWEBPro.exe" on Windows)
    // Whether the program may replace its own file: a portable folder the user can write. A copy
    // installed by the system's package manager is updated by it instead.
    bool replaceable = false;
};

ProgramLocation RunningProgram();

} // namespace vesk
