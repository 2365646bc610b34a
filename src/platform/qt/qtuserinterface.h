#pragma once

#include "platform/userinterface.h"

namespace vesk {

// The user interface with Qt's message boxes, file dialogs and the program's prompt dialog. The
// program installs it at start; without a widget application it writes messages to the error
// output and answers every question as if cancelled.
UserInterface &QtInterface();
void InstallQtUserInterface();

// The program's own one-line prompt dialog, which lives above this room; askText uses it once the
// program registers it (a plain input dialog until then).
using TextPromptFunction = std::optional<QString> (*)(const QString &caption, const QString &prompt,
                                                      const QString &initial, QWidget *parent);
void setTextPromptDialog(TextPromptFunction prompt);

} // namespace vesk
