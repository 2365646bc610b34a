#pragma once

#include "platform/userinterface.h"

namespace vesk::render {

// The renderer has no windows: messages go to standard error, questions are answered "no".
class ConsoleUserInterface : public UserInterface
{
public:
    Button message(const Message &message, QWidget *parent = nullptr) override;
    std::optional<QString> askText(const QString &caption, const QString &prompt, const QString &initial,
                                   QWidget *parent = nullptr) override;
    std::optional<FileAnswer> saveFile(const FileRequest &request, QWidget *parent = nullptr) override;
    std::optional<FileAnswer> openFile(const FileRequest &request, QWidget *parent = nullptr) override;
};

// Writes one line to standard error.
void PrintError(const QString &text);

} // namespace vesk::render
