/*
 * Implements the renderer's windowless user interface. Each message is printed to standard error
 * and answered Ok, and each text or file question returns nullopt, the same as a cancelled dialog.
 */
#include "consoleuserinterface.h"

#include <cstdio>

namespace vesk::render {

void PrintError(const QString &text)
{
    // Messages meant for a message box break lines with a lone CR, which a console would overprint.
    QString lines = text;
    // CRLF is replaced first so that it becomes one newline. For example, "a\r\nb" becomes "a\nb",
    // while the reverse order would give "a\n\nb".
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    const QByteArray line = lines.toUtf8() + '\n';
    std::fwrite(line.constData(), 1, std::size_t(line.size()), stderr);
    // Flushed so the line shows up before the process exits.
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
