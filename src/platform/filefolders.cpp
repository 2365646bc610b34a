/*
 * Remembers, for each kind of file dialog, the last folder chosen and offers it again, falling
 * back to the documents folder and then to home. Folders are stored in the settings under one
 * group, keyed by the kind, and an empty kind is stored as "Genel".
 */
#include "platform/filefolders.h"

#include "platform/settings.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace vesk {

namespace {

const QString Group = QStringLiteral("VeskWEB/Klasorler");

QString kindKey(const QString &kind)
{
    return kind.isEmpty() ? QStringLiteral("Genel") : kind;
}

} // namespace

QString FileDialogFolder(const QString &kind)
{
    const QString last = Settings::value(Group, kindKey(kind)).toString();
    // A remembered folder that has been deleted, or is now a file, is ignored.
    if (!last.isEmpty() && QFileInfo(last).isDir())
        return last;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

void RememberFileDialogFolder(const QString &kind, const QString &chosenPath)
{
    if (chosenPath.isEmpty())
        return;
    // The containing folder is stored, not the file: "/home/a/x.htm" stores "/home/a".
    Settings::setValue(Group, kindKey(kind), QFileInfo(chosenPath).absolutePath());
}

} // namespace vesk
