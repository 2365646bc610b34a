/*
 * Builds the borderless information dialog and places it on screen. UyariLines shapes the message
 * text, UyariHeight sizes the window from the line count, and UyariPosition centres it on the
 * owner inside the work area. ShowUyari ties these together and runs the dialog modally, returning
 * its UyariAnswer value. With confirmation, the first button starts disabled and is enabled only
 * while the box is ticked, and Enter and Escape follow that same state.
 */
#include "platform/qt/untUYARI.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

namespace vesk {

using namespace Qt::StringLiterals;

QStringList UyariLines(const QString &message, bool confirmation)
{
    // The leading CR LF makes the first shown line empty.
    QString text = u"\r\n"_s + message.trimmed();
    if (confirmation)
        text += u"\r\n\r\n\r\nLütfen aşağıdaki onay seceneğini işaretleyiniz."_s;
    static const QRegularExpression breaks(u"\r\n|\r|\n"_s);
    // CR LF, CR or LF each split. "A\nB" without confirmation gives "", "A", "B", so the height is
    // 3 × 14 + 136 = 178. An empty message gives "", "", and dropping the last leaves one line,
    // height 150.
    QStringList lines = text.split(breaks);
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

int UyariHeight(int lineCount)
{
    return lineCount * 14 + 136;
}

QPoint UyariPosition(const QRect &owner, const QSize &size, const QRect &workArea)
{
    // Centring example: owner 0,0 1000×800 and size 368×178 give (316, 311).
    QPoint at(owner.left() + (owner.width() - size.width()) / 2,
              owner.top() + (owner.height() - size.height()) / 2);
    // The limits are the work area's width and height measured from 0: in a 1024-wide area a
    // 368-wide dialog at x 900 moves to 656.
    if (at.x() + size.width() > workArea.width())
        at.setX(workArea.width() - size.width());
    at.setX(std::max(0, at.x()));
    if (at.y() + size.height() > workArea.height())
        at.setY(workArea.height() - size.height());
    at.setY(std::max(0, at.y()));
    return at;
}

TfrmUYARI::TfrmUYARI(const QString &message, bool question, bool confirmation)
    : QDialog(nullptr, Qt::Dialog | Qt::FramelessWindowHint)
    , m_question(question)
{
    setObjectName(u"frmUYARI"_s);
    setWindowTitle(u"Bilgi Mesajı"_s);
    setFont(QFont(u"Tahoma"_s, 8));

    auto *top = new QFrame(this);
    top->setAutoFillBackground(true);
    top->setStyleSheet(u"background: white;"_s);
    auto *picture = new QLabel(top);
    picture->setPixmap(
        style()
            ->standardIcon(question ? QStyle::SP_MessageBoxQuestion : QStyle::SP_MessageBoxInformation)
            .pixmap(32, 32));
    auto *title = new QLabel(u"Bilgi Mesajı"_s, top);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    auto *topRow = new QHBoxLayout(top);
    topRow->addWidget(picture);
    topRow->addWidget(title, 1);
    auto *rule = new QFrame(this);
    rule->setFrameShape(QFrame::HLine);

    memMESAJ = new QPlainTextEdit(this);
    memMESAJ->setReadOnly(true);
    memMESAJ->setFrameShape(QFrame::NoFrame);
    memMESAJ->setStyleSheet(u"background: white;"_s);
    memMESAJ->setFocusPolicy(Qt::NoFocus);
    memMESAJ->setPlainText(UyariLines(message, confirmation).join(u'\n'));

    chUyari = new QCheckBox(u"Yukarıdaki işlemi onaylamak istiyorum"_s, this);
    chUyari->setVisible(confirmation);
    BtnIptal = new QPushButton(u"Hayır"_s, this);
    BtnIptal->setVisible(question);
    BtnIptal->setAutoDefault(false);
    BtnTamam = new QPushButton(question ? u"Evet"_s : u"Tamam"_s, this);
    BtnTamam->setDefault(true);
    // With confirmation the first button starts disabled; chUyariClick enables it when the box is
    // ticked.
    BtnTamam->setEnabled(!confirmation);
    // The dialog's result is the UyariAnswer value, returned by exec.
    connect(BtnTamam, &QPushButton::clicked, this, [this] { done(UyariFirstButton); });
    connect(BtnIptal, &QPushButton::clicked, this, [this] { done(UyariNo); });
    connect(chUyari, &QCheckBox::toggled, this, [this] { chUyariClick(); });

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(chUyari);
    bottom->addStretch(1);
    bottom->addWidget(BtnIptal);
    bottom->addWidget(BtnTamam);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 6);
    layout->addWidget(top);
    layout->addWidget(rule);
    layout->addWidget(memMESAJ, 1);
    layout->addLayout(bottom);
    bottom->setContentsMargins(8, 0, 8, 0);

    // The lines are computed again only to count them; the same input gives the same count as the
    // text shown.
    setFixedSize(368, UyariHeight(int(UyariLines(message, confirmation).size())));
    (BtnTamam->isEnabled() ? BtnTamam : BtnIptal)->setFocus();
}

void TfrmUYARI::chUyariClick()
{
    // Unticking the box disables the first button again.
    BtnTamam->setEnabled(chUyari->isChecked());
    (BtnTamam->isEnabled() ? BtnTamam : BtnIptal)->setFocus();
}

void TfrmUYARI::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter with the first button disabled closes as cancel (2) instead of doing nothing.
        done(BtnTamam->isEnabled() ? UyariFirstButton : UyariCancel);
        return;
    case Qt::Key_Escape: {
        // The cancel button is "Hayır" for a question, otherwise the first button itself.
        QPushButton *cancel = m_question ? BtnIptal : BtnTamam;
        // A question with the box unticked gives UyariNo, since "Hayır" stays enabled. A plain
        // message with the box unticked gives UyariCancel. A plain message without confirmation
        // gives UyariFirstButton.
        done(!cancel->isEnabled() ? UyariCancel : m_question ? UyariNo : UyariFirstButton);
        return;
    }
    default:
        QDialog::keyPressEvent(event);
    }
}

// Without a title bar the window is moved by dragging any of its panels.
void TfrmUYARI::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_dragFrom = event->globalPosition().toPoint() - frameGeometry().topLeft();
    QDialog::mousePressEvent(event);
}

void TfrmUYARI::mouseMoveEvent(QMouseEvent *event)
{
    // The window moves only while the left button is held.
    if (event->buttons() & Qt::LeftButton)
        move(event->globalPosition().toPoint() - m_dragFrom);
    QDialog::mouseMoveEvent(event);
}

int ShowUyari(QWidget *owner, const QString &message, bool question, bool confirmation)
{
    TfrmUYARI dialog(message, question, confirmation);
    QScreen *screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    // Without any screen, a 1024×768 area at the origin is assumed.
    const QRect workArea = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    // Without an owner, the dialog is centred on the work area itself.
    const QRect ownerRect = owner ? owner->window()->frameGeometry() : workArea;
    dialog.move(UyariPosition(ownerRect, dialog.size(), workArea));
    return dialog.exec();
}

} // namespace vesk
