/*
 * Describes the running executable's folder and name, and decides whether the self-update may
 * overwrite the file in place.
 */
#include "platform/programlocation.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace vesk {

ProgramLocation RunningProgram()
{
    const QFileInfo executable(QCoreApplication::applicationFilePath());
    ProgramLocation location;
    location.folder = executable.absolutePath() + u'/';
    location.executableName = executable.fileName();
    const QFileInfo folder(executable.absolutePath());
    bool systemFolder = false;
#ifndef Q_OS_WIN
    // Outside Windows, anything under /usr/ or /opt/ is never replaceable, even when its folder
    // and file are writable.
    systemFolder = location.folder.startsWith(u"/usr/") || location.folder.startsWith(u"/opt/");
#endif
    // Both the folder and the file itself must be writable.
    location.replaceable = !systemFolder && folder.isWritable() && executable.isWritable();
    return location;
}

} // namespace vesk
