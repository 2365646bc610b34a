#pragma once

#include <QString>

namespace vesk {

// Where a file dialog opens: the folder last chosen in a dialog of the same kind (prepared reports,
// exports, ...), while that folder still exists; otherwise the user's documents folder.
QString FileDialogFolder(const QString &kind);
// Remembers the folder of `chosenPath` for dialogs of `kind` (kept in the settings).
void RememberFileDialogFolder(const QString &kind, const QString &chosenPath);

} // namespace vesk
