/*
 * Holds the process-wide UserInterface. ui() returns the one installed with setUserInterface, or
 * before that a console fallback made on first use that prints messages to stderr and cancels
 * every question. notice() turns its three kinds of dialog into a plain message box and maps the
 * pressed button to the dialog's numeric result.
 */
#include "platform/userinterface.h"

#include <cstdio>

namespace vesk {

namespace {

// Until the program installs its dialogs (and in headless tools), messages go to the error output
// with their CR line breaks as lines, and every question is answered as if cancelled.
class ConsoleUserInterface final : public UserInterface
{
public:
    Button message(const Message &message, QWidget *) override
    {
        QString text = message.text;
        // CR LF is turned into LF first so it does not become two line breaks; bare CRs then
        // become LF.
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
        // Gives the button a dismissed box would give: Cancel if offered, else No, else Ok.
        return (message.buttons & int(Button::Cancel)) ? Button::Cancel
               : (message.buttons & int(Button::No))   ? Button::No
                                                       : Button::Ok;
    }
    std::optional<QString> askText(const QString &, const QString &, const QString &, QWidget *) override
    {
        return std::nullopt;
    }
    std::optional<FileAnswer> saveFile(const FileRequest &, QWidget *) override { return std::nullopt; }
    std::optional<FileAnswer> openFile(const FileRequest &, QWidget *) override { return std::nullopt; }
};

UserInterface *g_installed = nullptr;

} // namespace

UserInterface &ui()
{
    static ConsoleUserInterface console;
    return g_installed ? *g_installed : console;
}

UserInterface *setUserInterface(UserInterface *replacement)
{
    UserInterface *previous = g_installed;
    g_installed = replacement;
    return previous;
}

int UserInterface::notice(const QString &text, bool question, [[maybe_unused]] bool confirmation,
                          QWidget *parent)
{
    // A message box has no confirmation tick box, so that flag plays no part here.
    const int buttons = question ? int(Button::Yes) | int(Button::No) : int(Button::Ok);
    const Button pressed =
        message({text, QStringLiteral("Bilgi Mesajı"), buttons, Icon::Information}, parent);
    // Ok and Yes both count as the first button; anything else, such as Cancel or None, counts as
    // closed without a button.
    switch (pressed) {
    case Button::Yes:
    case Button::Ok:
        return 6;
    case Button::No:
        return 7;
    default:
        return 2;
    }
}

} // namespace vesk
