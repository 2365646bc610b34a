#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

namespace vesk {

// The one seam for everything the program asks or tells the user. The real implementation uses
// Qt dialogs; tests install ScriptedUserInterface and read back the exact texts.
class UserInterface
{
public:
    enum class Button { None = 0, Ok = 1, Cancel = 2, Yes = 4, No = 8 };
    enum class Icon { None, Information, Warning, Critical, Question };

    struct Message
    {
        QString text;
        QString caption;
        int buttons = int(Button::Ok); // OR of Button
        Icon icon = Icon::None;
    };

    struct FileRequest
    {
        QString title;
        QStringList filters;   // "İnternet Sayfası (*.HTM)", one per entry, in order
        QString defaultSuffix; // "HTM"
        QString initialName;   // "Belge1"
        // Dialogs of one kind open in the folder last chosen in one of them ("Rapor" for prepared
        // reports, "Aktarim" for exports); the first time in the user's documents folder.
        QString kind;
    };
    struct FileAnswer
    {
        QString path;
        int filterIndex = 0; // 0-based index of the chosen filter
    };

    virtual ~UserInterface() = default;

    // Shows a message box and returns the button pressed (Ok for a plain message).
    virtual Button message(const Message &message, QWidget *parent = nullptr) = 0;
    // A modal prompt for one line of text; nullopt when cancelled.
    virtual std::optional<QString> askText(const QString &caption, const QString &prompt,
                                           const QString &initial, QWidget *parent = nullptr) = 0;
    virtual std::optional<FileAnswer> saveFile(const FileRequest &request, QWidget *parent = nullptr) = 0;
    virtual std::optional<FileAnswer> openFile(const FileRequest &request, QWidget *parent = nullptr) = 0;

    // The information dialog "Bilgi Mesajı": a message with "Tamam", a yes/no question ("Evet",
    // "Hayır"), or a question whose "Evet" waits until the user ticks the confirmation box. Returns
    // 6 for the first button, 7 for "Hayır" and 2 when a key closed it without a button. Here as
    // a message box; the program shows its own dialog.
    virtual int notice(const QString &text, bool question, bool confirmation, QWidget *parent = nullptr);

    // Shorthand for a plain message with an OK button.
    void inform(const QString &text, const QString &caption = QString(), QWidget *parent = nullptr)
    {
        message({text, caption, int(Button::Ok), Icon::None}, parent);
    }
};

// The process-wide seam. Until the program installs its Qt dialogs (platform/qt), messages go to the
// error output and questions are answered as if cancelled; tests install a scripted one.
UserInterface &ui();
// Installs `replacement` (not owned) and returns the previous one; nullptr restores the default.
UserInterface *setUserInterface(UserInterface *replacement);

} // namespace vesk
