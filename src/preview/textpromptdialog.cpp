/*
 * A modal one-line text prompt, laid out by hand in units derived from the font's average letter
 * width and line height so that its size follows the font. ask builds the dialog, runs it, and
 * returns the text only when the user accepts.
 */
#include "preview/textpromptdialog.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

namespace vesk {

TextPromptDialog::TextPromptDialog(const QString &caption, const QString &prompt, const QString &initial,
                                   QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(caption);
    const QFontMetrics metrics(font());
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    // Average width of the 52 letters. x(4) is one average character and y(8) is one line; with
    // 7-pixel characters, x(164) is 287 pixels.
    const double cx = metrics.horizontalAdvance(letters) / 52.0;
    const double cy = metrics.height();
    const auto x = [cx](int units) { return int(units * cx / 4); };
    const auto y = [cy](int units) { return int(units * cy / 8); };

    m_prompt = new QLabel(prompt, this);
    m_prompt->setWordWrap(true);
    const int promptWidth = x(164);
    // Measures the wrapped prompt within the fixed width, so a long prompt gets as many lines as
    // it needs; the height is at least one line.
    const QRect promptBox = metrics.boundingRect(QRect(0, 0, promptWidth, 10000), Qt::TextWordWrap, prompt);
    m_prompt->setGeometry(x(8), y(8), promptWidth, std::max(promptBox.height(), metrics.height()));

    m_edit = new QLineEdit(this);
    m_edit->setMaxLength(255);
    m_edit->setText(initial);
    m_edit->selectAll();
    // QRect::bottom() is inclusive, hence the + 1 before each gap that is given in pixels.
    const int editTop = m_prompt->geometry().bottom() + 1 + 5;
    m_edit->setGeometry(x(8), editTop, x(164), m_edit->sizeHint().height());
    m_prompt->setBuddy(m_edit);

    const int buttonTop = m_edit->geometry().bottom() + 1 + 15;
    m_ok = new QPushButton(QStringLiteral("Tamam"), this);
    m_ok->setDefault(true);
    m_ok->setGeometry(x(38), buttonTop, x(50), y(14));
    m_cancel = new QPushButton(QStringLiteral("İptal"), this);
    m_cancel->setGeometry(x(92), buttonTop, x(50), y(14));
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject); // Esc rejects as well

    setFixedSize(x(180), m_ok->geometry().bottom() + 1 + 13);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    m_edit->setFocus();
}

QString TextPromptDialog::text() const
{
    return m_edit->text();
}

std::optional<QString> TextPromptDialog::ask(const QString &caption, const QString &prompt,
                                             const QString &initial, QWidget *parent)
{
    TextPromptDialog dialog(caption, prompt, initial, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.text();
}

} // namespace vesk
