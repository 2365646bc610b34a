#pragma once

namespace vesk {

// Installs the system's scanner for the rest of the run: SANE where it exists, WIA on Windows.
// Made by the scanner library of this room (platform/sane or platform/wia).
void InstallSystemScanner();

} // namespace vesk
