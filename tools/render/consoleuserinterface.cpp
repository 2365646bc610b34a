#include "consoleuserinterface.h"

#include <cstdio>

namespace vesk::render {

void PrintError(const QString &text)
{
    const QByteArray line = text.toUtf8() + '\n';
    std::fwrite(line.constData(), 1, std::size_t(line.size()), stderr);
    std::fflush(stderr);
}

UserInterface::Button ConsoleUserInterface::message(const Message &message, QWidget *)
{
    PrintError(message.text);
    return Button::Ok;
}

std::optional<QString> ConsoleUserInterface::askText(const QString &, const QString &, const QString &,
                                                     QWidget *)
{
    return std::nullopt;
}

std::optional<UserInterface::FileAnswer> ConsoleUserInterface::saveFile(const FileRequest &, QWidget *)
{
    return std::nullopt;
}

std::optional<UserInterface::FileAnswer> ConsoleUserInterface::openFile(const FileRequest &, QWidget *)
{
    return std::nullopt;
}

} // namespace vesk::render
