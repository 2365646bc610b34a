#pragma once

#include <QDialog>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace vesk {

// A modal prompt for one line of text: caption, a word-wrapped prompt, an edit line of at most 255
// characters starting with the initial text selected, "Tamam" and "İptal". Laid out in dialog
// units of its font (a quarter of the average letter width, an eighth of the letter height), so
// it keeps its proportions at every font size. Centred on the screen.
class TextPromptDialog : public QDialog
{
    Q_OBJECT
public:
    TextPromptDialog(const QString &caption, const QString &prompt, const QString &initial,
                     QWidget *parent = nullptr);

    QString text() const;
    QLineEdit *edit() const { return m_edit; }

    // The edited text when confirmed, nullopt when cancelled.
    static std::optional<QString> ask(const QString &caption, const QString &prompt, const QString &initial,
                                      QWidget *parent = nullptr);

private:
    QLabel *m_prompt = nullptr;
    QLineEdit *m_edit = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
};

} // namespace vesk
