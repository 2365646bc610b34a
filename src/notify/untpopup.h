#pragma once

#include "notify/notice.h"
#include "notify/popupslots.h"

#include <QList>
#include <QPointer>
#include <QWidget>
#include <functional>

class QLabel;
class QTimer;
class QToolButton;

namespace vesk::notify {

// A notice: a small borderless window that slides up into its position at the bottom-right of the
// work area, stays on top of every window without taking the focus, and on a click on its
// heading or text asks for its kind's page. Frees itself when closed.
class Tfrmpopup : public QWidget
{
    Q_OBJECT
public:
    static constexpr int ClientWidth = 301;
    static constexpr int ClientHeight = 143;
    static constexpr int OpeningStep = 2;
    static constexpr int ClosingStep = 8;

    // Not owned by any window: a top-level window of the desktop. `place` is the rectangle of its
    // position; the window starts below it with no height and grows into it.
    Tfrmpopup(const Notice &notice, int slot, const QRect &place);
    ~Tfrmpopup() override;

    const Notice &notice() const { return m_notice; }
    int slot() const { return m_slot; }
    int index() const { return m_index; }
    QRect place() const { return m_place; }
    bool isOpening() const;
    bool isClosing() const;

    QLabel *lbUstBaslik() const { return m_lbUstBaslik; }
    QLabel *lbBaslik() const { return m_lbBaslik; }
    QLabel *LbMesaj() const { return m_LbMesaj; }
    QLabel *SL() const { return m_SL; }
    QToolButton *Solok() const { return m_Solok; }
    QToolButton *Sagok() const { return m_Sagok; }
    QToolButton *RzBitBtn1() const { return m_RzBitBtn1; }

    // The timers' ticks and the controls' actions, callable by tests one by one.
    void tmAcilisTimer();
    void tmKapanisTimer();
    void SolokClick();
    void SagokClick();
    void RzBitBtn1Click();
    void messageClick();

Q_SIGNALS:
    void openRequested(vesk::notify::NoticeKind kind);
    void closed(int slot);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void showItem();

    Notice m_notice;
    int m_slot = 0;
    int m_index = 1;
    QRect m_place;
    int m_growing = 0;
    qreal m_textPointSize = 8;
    bool m_closedSignalled = false;

    QWidget *m_RzPanel3 = nullptr;
    QWidget *m_RzPanel2 = nullptr;
    QLabel *m_lbUstBaslik = nullptr;
    QLabel *m_lbBaslik = nullptr;
    QLabel *m_LbMesaj = nullptr;
    QLabel *m_SL = nullptr;
    QToolButton *m_Solok = nullptr;
    QToolButton *m_Sagok = nullptr;
    QToolButton *m_RzBitBtn1 = nullptr;
    QTimer *m_tmAcilis = nullptr;
    QTimer *m_tmKapanis = nullptr;
};

// The open notices of the run and their positions. A notice that finds all twelve positions
// taken waits, and the first position to free takes it: nothing is dropped, nothing overlaps.
class NoticeBoard : public QObject
{
    Q_OBJECT
public:
    struct Hooks
    {
        // The work area notices stack in; defaults to the primary screen's.
        std::function<QRect()> workArea;
        // Opens a notice's page in the main window's browser.
        std::function<void(const NoticeTarget &target)> navigate;
        // The application address (the main window's address box text, code page 1254).
        std::function<QByteArray()> applicationAddress;
    };

    explicit NoticeBoard(Hooks hooks, QObject *parent = nullptr);
    ~NoticeBoard() override;

    Hooks &hooks() { return m_hooks; }

    void show(const Notice &notice);
    // The open notice windows, oldest first.
    QList<Tfrmpopup *> windows() const;
    int waitingCount() const { return int(m_waiting.size()); }
    const PopupSlots &positions() const { return m_slots; }

private:
    void open(const Notice &notice, int slot);
    void windowClosed(int slot);

    Hooks m_hooks;
    PopupSlots m_slots;
    QList<Notice> m_waiting;
    QList<QPointer<Tfrmpopup>> m_windows;
};

} // namespace vesk::notify
