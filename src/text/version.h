#pragma once

#include <QByteArray>

namespace vesk {

// Version numbers compiled in from the build's project version.
struct VersionNumbers
{
    int major = 0, minor = 0, release = 0, build = 0;
};
VersionNumbers ProgramVersion();
// "10.0.7.0"
QByteArray VersionText(const VersionNumbers &v = ProgramVersion());
// "10070", cut to 15 characters
QByteArray VersionDigits(const VersionNumbers &v = ProgramVersion());
// "TfrmVESKWEB" + version digits, cut to 26 characters
QByteArray InstanceMutexName(const VersionNumbers &v = ProgramVersion());

} // namespace vesk
