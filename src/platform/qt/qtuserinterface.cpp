/*
 * Implements UserInterface with Qt widgets: message boxes, the program's information dialog, text
 * prompts and file dialogs. Each entry point first checks for a QApplication; without one,
 * messages go to stderr and questions return cancel-like answers. QtInterface hands out one static
 * instance, which InstallQtUserInterface installs. File dialogs take their start folder from
 * FileDialogFolder and store the chosen folder with RememberFileDialogFolder. askText can be
 * routed to a function registered with setTextPromptDialog, held in a file-level pointer.
 */
#include "platform/qt/qtuserinterface.h"

#include "platform/filefolders.h"
#include "platform/qt/untUYARI.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QRegularExpression>
#include <cstdio>

namespace vesk {

namespace {

// Null until setTextPromptDialog is called; askText then routes every prompt through it.
TextPromptFunction g_textPrompt = nullptr;

// Messages written with CR or CR LF line breaks are shown as lines.
QString withLineBreaks(QString text)
{
    // CR LF is replaced first, so "a\r\nb" gives one break and not two.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

// Without a widget application (the headless renderer, tools) no dialog can open: messages go to
// the error output and every question is answered as if cancelled.
bool canShowDialogs()
{
    // The cast fails for a plain QCoreApplication or QGuiApplication, and when no application
    // exists.
    return qobject_cast<QApplication *>(QCoreApplication::instance()) != nullptr;
}

QWidget *ownerOf(QWidget *parent)
{
    // A null parent falls back to the active window, which may itself be null.
    return parent ? parent : QApplication::activeWindow();
}

// An empty caption stays empty: the single-instance question is asked with no caption at all.
QString captionOr(const QString &caption)
{
    return caption;
}

QMessageBox::Icon toQt(UserInterface::Icon icon)
{
    switch (icon) {
    case UserInterface::Icon::Information:
        return QMessageBox::Information;
    case UserInterface::Icon::Warning:
        return QMessageBox::Warning;
    case UserInterface::Icon::Critical:
        return QMessageBox::Critical;
    case UserInterface::Icon::Question:
        return QMessageBox::Question;
    case UserInterface::Icon::None:
        break;
    }
    // None, and any value the switch does not name, ends here as NoIcon.
    return QMessageBox::NoIcon;
}

// The first concrete "*.EXT" pattern of a filter such as "İnternet Sayfası (*.HTM)".
QString suffixOfFilter(const QString &filter)
{
    // Captures the characters after "*." up to whitespace, ';', '*', '?' or ')': "Metin (*.txt
    // *.csv)" yields "txt", while "Tümü (*.*)" yields nothing.
    static const QRegularExpression pattern(QStringLiteral("\\*\\.([^\\s;*?)]+)"));
    const auto match = pattern.match(filter);
    return match.hasMatch() ? match.captured(1) : QString();
}

std::optional<UserInterface::FileAnswer> runFileDialog(const UserInterface::FileRequest &request,
                                                       QWidget *parent, QFileDialog::AcceptMode mode)
{
    if (!canShowDialogs())
        return std::nullopt;
    QFileDialog dialog(ownerOf(parent), request.title);
    dialog.setAcceptMode(mode);
    // Open dialogs accept only existing files; save dialogs accept any name.
    dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (!request.filters.isEmpty())
        dialog.setNameFilters(request.filters);
    dialog.setDefaultSuffix(request.defaultSuffix);
    dialog.setDirectory(FileDialogFolder(request.kind));
    if (!request.initialName.isEmpty())
        dialog.selectFile(QDir(dialog.directory()).filePath(request.initialName));
    if (mode == QFileDialog::AcceptSave) {
        // A name typed without extension takes the extension of the filter the user picked.
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString &filter) {
            const QString suffix = suffixOfFilter(filter);
            if (!suffix.isEmpty())
                dialog.setDefaultSuffix(suffix);
        });
    }
    // Cancelling, or an empty selection, gives nullopt and leaves the remembered folder unchanged.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    UserInterface::FileAnswer answer;
    answer.path = dialog.selectedFiles().constFirst();
    RememberFileDialogFolder(request.kind, answer.path);
    // indexOf gives -1 when the chosen filter is not among the request's filters, for example when
    // none were given; this is clamped to 0.
    answer.filterIndex = std::max(0, int(request.filters.indexOf(dialog.selectedNameFilter())));
    return answer;
}

} // namespace

class QtUserInterface final : public UserInterface
{
public:
    Button message(const Message &message, QWidget *parent) override
    {
        if (!canShowDialogs()) {
            std::fprintf(stderr, "%s\n", qPrintable(withLineBreaks(message.text)));
            // Headless answers prefer Cancel, then No, then Ok, so a Yes/No question returns No.
            return (message.buttons & int(Button::Cancel)) ? Button::Cancel
                   : (message.buttons & int(Button::No))   ? Button::No
                                                           : Button::Ok;
        }
        QMessageBox box(toQt(message.icon), captionOr(message.caption), withLineBreaks(message.text),
                        QMessageBox::NoButton, ownerOf(parent));
        // A message with no buttons set shows Ok alone.
        const int buttons = message.buttons == 0 ? int(Button::Ok) : message.buttons;
        struct Pair
        {
            Button ours;
            QMessageBox::StandardButton qt;
        };
        static constexpr Pair pairs[] = {{Button::Yes, QMessageBox::Yes},
                                         {Button::No, QMessageBox::No},
                                         {Button::Ok, QMessageBox::Ok},
                                         {Button::Cancel, QMessageBox::Cancel}};
        for (const Pair &pair : pairs) {
            if (buttons & int(pair.ours))
                box.addButton(pair.qt);
        }
        // Escape maps to Cancel when it is shown, else to No; with neither, the message box keeps
        // its own escape choice.
        if (buttons & int(Button::Cancel))
            box.setEscapeButton(QMessageBox::Cancel);
        else if (buttons & int(Button::No))
            box.setEscapeButton(QMessageBox::No);
        const int pressed = box.exec();
        // The pressed Qt button is mapped back; any other result returns None.
        for (const Pair &pair : pairs) {
            if (pressed == pair.qt)
                return pair.ours;
        }
        return Button::None;
    }

    int notice(const QString &text, bool question, bool confirmation, QWidget *parent) override
    {
        if (!canShowDialogs())
            return UserInterface::notice(text, question, confirmation, parent);
        return ShowUyari(ownerOf(parent), text, question, confirmation);
    }

    std::optional<QString> askText(const QString &caption, const QString &prompt, const QString &initial,
                                   QWidget *parent) override
    {
        if (!canShowDialogs())
            return std::nullopt;
        // A registered prompt gets the prompt text unchanged, while the fallback input dialog gets
        // it with line breaks normalised.
        if (g_textPrompt)
            return g_textPrompt(captionOr(caption), prompt, initial, ownerOf(parent));
        bool ok = false;
        const QString text = QInputDialog::getText(ownerOf(parent), captionOr(caption),
                                                   withLineBreaks(prompt), QLineEdit::Normal, initial, &ok);
        if (!ok)
            return std::nullopt;
        return text;
    }

    std::optional<FileAnswer> saveFile(const FileRequest &request, QWidget *parent) override
    {
        return runFileDialog(request, parent, QFileDialog::AcceptSave);
    }

    std::optional<FileAnswer> openFile(const FileRequest &request, QWidget *parent) override
    {
        return runFileDialog(request, parent, QFileDialog::AcceptOpen);
    }
};

UserInterface &QtInterface()
{
    // A function-local static, built on the first call and shared by every caller.
    static QtUserInterface instance;
    return instance;
}

void InstallQtUserInterface()
{
    setUserInterface(&QtInterface());
}

void setTextPromptDialog(TextPromptFunction prompt)
{
    g_textPrompt = prompt;
}

} // namespace vesk
