#pragma once

#include <QString>

namespace vesk {

// The short name of the running Windows version ("XP", "Vista", "NT?", ...); empty on any other
// operating system.
QString WindowsVersionName();

} // namespace vesk
