#pragma once

namespace vesk {

// Installs the windows a report request opens (the preview; the label, scanner and handheld
// terminal windows as they exist) into the report channel, which cannot include them itself.
void InstallProgramWindows();

} // namespace vesk
