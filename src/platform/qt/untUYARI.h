#pragma once

#include <QDialog>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QStringList>

class QCheckBox;
class QPlainTextEdit;
class QPushButton;

namespace vesk {

// The answers of the information dialog.
enum UyariAnswer { UyariFirstButton = 6, UyariNo = 7, UyariCancel = 2 };

// The lines the dialog shows: an empty first line, the trimmed message split at line breaks, and
// with `confirmation` two empty lines and the request to tick the box; a last empty line dropped.
QStringList UyariLines(const QString &message, bool confirmation);
// Number of lines x 14 + 136 pixels.
int UyariHeight(int lineCount);
// Centred on the owner, then kept inside the work area's width and height, never left of or above 0.
QPoint UyariPosition(const QRect &owner, const QSize &size, const QRect &workArea);

// "Bilgi Mesajı": a borderless modal dialog with a message and "Tamam", or "Evet" and "Hayır";
// with the confirmation box "Evet" waits until the box is ticked. A top-level window of the desktop.
class TfrmUYARI : public QDialog
{
    Q_OBJECT
public:
    TfrmUYARI(const QString &message, bool question, bool confirmation);

    QPushButton *BtnTamam = nullptr;
    QPushButton *BtnIptal = nullptr;
    QCheckBox *chUyari = nullptr;
    QPlainTextEdit *memMESAJ = nullptr;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void chUyariClick();

    bool m_question = false;
    QPoint m_dragFrom;
};

// Shows the dialog placed on `owner` (may be null) and returns 6, 7 or 2.
int ShowUyari(QWidget *owner, const QString &message, bool question, bool confirmation);

} // namespace vesk
