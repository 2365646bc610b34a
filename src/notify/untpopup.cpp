/*
 * Builds the notice window and the board that places these windows. NoticeBoard::show takes the
 * lowest free position or queues the notice. Each Tfrmpopup grows upwards into its place on
 * tmAcilis ticks and shrinks down on tmKapanis ticks. It emits closed with its slot once, from
 * closeEvent or its destructor, whichever runs first; windowClosed then frees the slot and opens
 * the oldest waiting notice there. A click on the heading or text emits openRequested, which the
 * board turns into a TargetFor address with the identifiers current at that moment.
 */
#include "notify/untpopup.h"

#include "report/sessionids.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <algorithm>

namespace vesk::notify {

namespace {

// The body's label positions are derived from these two sizes.
constexpr int StripWidth = 40;
constexpr int TitleHeight = 24;

// The left strip's picture: a folded letter, drawn in white on the strip's colour.
class LetterPicture : public QWidget
{
public:
    explicit LetterPicture(QWidget *parent)
        : QWidget(parent)
    {
        setFixedSize(30, 24);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::white, 1.6));
        p.setBrush(Qt::NoBrush);
        const QRectF r(2, 3, 26, 18);
        p.drawRoundedRect(r, 2, 2);
        // The two lines run from the top corners to a point 2 px below the centre, drawing the
        // letter's flap.
        p.drawLine(r.topLeft(), QPointF(r.center().x(), r.center().y() + 2));
        p.drawLine(r.topRight(), QPointF(r.center().x(), r.center().y() + 2));
    }
};

QWidget *Strip(QWidget *parent, const QColor &colour, const QRect &geometry)
{
    auto *strip = new QWidget(parent);
    // The background must be filled for the Window colour to show; WindowText and ButtonText are
    // set white so labels and buttons on the strip read white.
    strip->setAutoFillBackground(true);
    QPalette palette = strip->palette();
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::WindowText, Qt::white);
    palette.setColor(QPalette::ButtonText, Qt::white);
    strip->setPalette(palette);
    strip->setGeometry(geometry);
    return strip;
}

QToolButton *StripButton(QWidget *parent, const QString &text, const QString &name)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(text);
    button->setAutoRaise(true);
    // With no focus, a click on the button does not move keyboard focus into the notice.
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(
        QStringLiteral("QToolButton { color: white; border: none; font-weight: bold; font-size: 11pt; }"
                       "QToolButton:hover { background: rgba(255, 255, 255, 60); }"));
    return button;
}

} // namespace

Tfrmpopup::Tfrmpopup(const Notice &notice, int slot, const QRect &place)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , m_notice(notice)
    , m_slot(slot)
    , m_place(place)
{
    setObjectName(QStringLiteral("frmpopup"));
    setWindowTitle(QStringLiteral("Takip - Popup"));
    // Closing deletes the window, which is why the board keeps QPointers to it; closing the last
    // notice must not quit the application.
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_QuitOnClose, false);
    // The width is fixed while the height may drop to one pixel, which the sliding needs.
    setMinimumSize(ClientWidth, 1);
    setMaximumSize(ClientWidth, ClientHeight);

    // The controls keep their full-size places while the window grows and shrinks around them:
    // the slide shows the notice's top first.
    auto *content = new QWidget(this);
    // The content keeps its full size and is anchored at the top, so a shorter window shows only
    // its upper part.
    content->setGeometry(0, 0, ClientWidth, ClientHeight);
    content->setAutoFillBackground(true);
    QPalette white = content->palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, QColor(0x20, 0x20, 0x20));
    content->setPalette(white);

    const QColor colour = notice.colour();
    m_RzPanel3 = Strip(content, colour, QRect(0, 0, StripWidth, ClientHeight));
    m_RzPanel3->setObjectName(QStringLiteral("RzPanel3"));
    auto *picture = new LetterPicture(m_RzPanel3);
    picture->move((StripWidth - picture->width()) / 2, TitleHeight + 8);
    m_SL = new QLabel(m_RzPanel3);
    m_SL->setObjectName(QStringLiteral("SL"));
    m_SL->setAlignment(Qt::AlignCenter);
    m_SL->setGeometry(0, 86, StripWidth, 18);
    QFont counterFont = m_SL->font();
    counterFont.setBold(true);
    m_SL->setFont(counterFont);
    m_Solok = StripButton(m_RzPanel3, QStringLiteral("◄"), QStringLiteral("Solok"));
    m_Solok->setGeometry(2, 110, 18, 22);
    m_Sagok = StripButton(m_RzPanel3, QStringLiteral("►"), QStringLiteral("Sagok"));
    m_Sagok->setGeometry(20, 110, 18, 22);

    m_RzPanel2 = Strip(content, colour, QRect(StripWidth, 0, ClientWidth - StripWidth, TitleHeight));
    m_RzPanel2->setObjectName(QStringLiteral("RzPanel2"));
    m_lbUstBaslik = new QLabel(m_RzPanel2);
    m_lbUstBaslik->setObjectName(QStringLiteral("lbUstBaslik"));
    m_lbUstBaslik->setAlignment(Qt::AlignCenter);
    m_lbUstBaslik->setGeometry(24, 0, ClientWidth - StripWidth - 48, TitleHeight);
    QFont titleFont = m_lbUstBaslik->font();
    titleFont.setBold(true);
    m_lbUstBaslik->setFont(titleFont);
    m_RzBitBtn1 = StripButton(m_RzPanel2, QStringLiteral("X"), QStringLiteral("RzBitBtn1"));
    m_RzBitBtn1->setGeometry(ClientWidth - StripWidth - 23, 2, 20, 20);

    const int bodyLeft = StripWidth + 7;
    const int bodyWidth = ClientWidth - bodyLeft - 6;
    m_lbBaslik = new QLabel(content);
    m_lbBaslik->setObjectName(QStringLiteral("lbBaslik"));
    m_lbBaslik->setGeometry(bodyLeft, TitleHeight + 5, bodyWidth, 18);
    QFont headingFont = m_lbBaslik->font();
    headingFont.setBold(true);
    m_lbBaslik->setFont(headingFont);
    m_LbMesaj = new QLabel(content);
    m_LbMesaj->setObjectName(QStringLiteral("LbMesaj"));
    m_LbMesaj->setGeometry(bodyLeft, TitleHeight + 24, bodyWidth, ClientHeight - TitleHeight - 28);
    m_LbMesaj->setWordWrap(true);
    m_LbMesaj->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont textFont = m_LbMesaj->font();
    // The reduced size is kept as the starting point for every fit in showItem.
    m_textPointSize = textFont.pointSizeF() * 0.9;
    textFont.setPointSizeF(m_textPointSize);
    m_LbMesaj->setFont(textFont);
    // Plain text shows markup in the server's text as typed; the filter routes the labels' clicks
    // to eventFilter.
    for (QLabel *label : {m_lbBaslik, m_LbMesaj}) {
        label->setTextFormat(Qt::PlainText);
        label->setCursor(Qt::PointingHandCursor);
        label->installEventFilter(this);
    }

    connect(m_Solok, &QToolButton::clicked, this, &Tfrmpopup::SolokClick);
    connect(m_Sagok, &QToolButton::clicked, this, &Tfrmpopup::SagokClick);
    connect(m_RzBitBtn1, &QToolButton::clicked, this, &Tfrmpopup::RzBitBtn1Click);

    m_lbUstBaslik->setText(notice.title);
    // The window opens on the last item: with count 3 it shows item 3, and Solok steps back to 1.
    m_index = notice.count;
    // The arrows and the counter appear only when there is more than one item.
    const bool paged = notice.count > 1;
    m_Solok->setVisible(paged);
    m_Sagok->setVisible(paged);
    m_SL->setVisible(paged);
    showItem();

    m_tmAcilis = new QTimer(this);
    m_tmAcilis->setObjectName(QStringLiteral("tmAcilis"));
    m_tmAcilis->setInterval(1);
    connect(m_tmAcilis, &QTimer::timeout, this, &Tfrmpopup::tmAcilisTimer);
    m_tmKapanis = new QTimer(this);
    m_tmKapanis->setObjectName(QStringLiteral("tmKapanis"));
    m_tmKapanis->setInterval(1);
    connect(m_tmKapanis, &QTimer::timeout, this, &Tfrmpopup::tmKapanisTimer);

    // Below its place with no height (a window needs one pixel), then growing upwards.
    setGeometry(m_place.left(), m_place.bottom() + 1, ClientWidth, 1);
    m_growing = 0;
    // At an interval of 1 ms each tick adds OpeningStep pixels until the full height is reached.
    m_tmAcilis->start();
}

Tfrmpopup::~Tfrmpopup()
{
    // A window destroyed without a close event still reports its slot once; the flag is shared
    // with closeEvent.
    if (!m_closedSignalled) {
        m_closedSignalled = true;
        Q_EMIT closed(m_slot);
    }
}

bool Tfrmpopup::isOpening() const
{
    return m_tmAcilis->isActive();
}

bool Tfrmpopup::isClosing() const
{
    return m_tmKapanis->isActive();
}

void Tfrmpopup::showItem()
{
    m_SL->setText(QString::number(m_index));
    m_lbBaslik->setText(m_notice.heading(m_index));
    m_LbMesaj->setText(m_notice.text(m_index));
    // A long text (a voucher with its hint) gets a smaller type rather than losing its end.
    QFont font = m_LbMesaj->font();
    // Each item starts again from the base size, so a short item is not left in the smaller type
    // of a long one. The loop then takes off 0.5 pt at a time until the text fits or reaches 6 pt.
    font.setPointSizeF(m_textPointSize);
    m_LbMesaj->setFont(font);
    while (m_LbMesaj->heightForWidth(m_LbMesaj->width()) > m_LbMesaj->height() && font.pointSizeF() > 6.0) {
        font.setPointSizeF(font.pointSizeF() - 0.5);
        m_LbMesaj->setFont(font);
    }
}

void Tfrmpopup::tmAcilisTimer()
{
    // The bottom edge stays at place's bottom. m_growing at 0, 2, …, 142 gives heights 1, 2, …,
    // 142; at 144 the timer stops and the window snaps to the full 143.
    if (m_growing <= ClientHeight) {
        const int height = std::max(1, m_growing);
        setGeometry(m_place.left(), m_place.bottom() - height + 1, ClientWidth, height);
        m_growing += OpeningStep;
        return;
    }
    m_tmAcilis->stop();
    setGeometry(m_place);
}

void Tfrmpopup::tmKapanisTimer()
{
    // From 143 the height goes 135, 127, …, 7, then 1 (never below); the tick after that stops the
    // timer and closes the window.
    if (height() > 1) {
        // Shrinks by a step and moves down by as much: the bottom edge stays.
        const QRect now = geometry();
        const int height = std::max(1, now.height() - ClosingStep);
        setGeometry(now.left(), now.top() + (now.height() - height), ClientWidth, height);
        return;
    }
    m_tmKapanis->stop();
    close();
}

void Tfrmpopup::SolokClick()
{
    // Stays within 1 to count; SagokClick mirrors this at the top end.
    if (m_index > 1) {
        --m_index;
        showItem();
    }
}

void Tfrmpopup::SagokClick()
{
    if (m_index < m_notice.count) {
        ++m_index;
        showItem();
    }
}

void Tfrmpopup::RzBitBtn1Click()
{
    // Stopping the opening first keeps the two timers from fighting over the geometry; shrinking
    // starts from whatever height has been reached.
    m_tmAcilis->stop();
    m_tmKapanis->start();
}

void Tfrmpopup::messageClick()
{
    // The signal goes out before close so the board navigates while the window is still alive;
    // both timers are stopped so that no tick runs on a closing window.
    Q_EMIT openRequested(m_notice.kind);
    m_tmAcilis->stop();
    m_tmKapanis->stop();
    close();
}

bool Tfrmpopup::eventFilter(QObject *watched, QEvent *event)
{
    // Only a left-button release on either label counts; returning true keeps the label from
    // handling it too.
    if ((watched == m_lbBaslik || watched == m_LbMesaj) && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        messageClick();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void Tfrmpopup::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    // The signal is emitted only when the close is accepted.
    if (event->isAccepted() && !m_closedSignalled) {
        m_closedSignalled = true;
        Q_EMIT closed(m_slot);
    }
}

NoticeBoard::NoticeBoard(Hooks hooks, QObject *parent)
    : QObject(parent)
    , m_hooks(std::move(hooks))
{
    // Empty hooks are filled in so that later calls never hit an empty std::function; without a
    // primary screen the area falls back to 800 by 600.
    if (!m_hooks.workArea) {
        m_hooks.workArea = [] {
            const QScreen *screen = QGuiApplication::primaryScreen();
            return screen ? screen->availableGeometry() : QRect(0, 0, 800, 600);
        };
    }
    if (!m_hooks.navigate)
        m_hooks.navigate = [](const NoticeTarget &) {};
    if (!m_hooks.applicationAddress)
        m_hooks.applicationAddress = [] { return QByteArray(); };
}

NoticeBoard::~NoticeBoard()
{
    // Each window is disconnected before it is deleted, so its closing signal never reaches
    // windowClosed and no waiting notice opens on a board being destroyed. Only windows that are
    // still alive are deleted.
    m_waiting.clear();
    for (const QPointer<Tfrmpopup> &window : std::as_const(m_windows)) {
        if (window) {
            window->disconnect(this);
            delete window.data();
        }
    }
}

void NoticeBoard::show(const Notice &notice)
{
    // Notices that find every position taken wait in arrival order.
    if (const std::optional<int> slot = m_slots.take())
        open(notice, *slot);
    else
        m_waiting << notice;
}

QList<Tfrmpopup *> NoticeBoard::windows() const
{
    QList<Tfrmpopup *> open;
    // Pointers that deletion has nulled are skipped.
    for (const QPointer<Tfrmpopup> &window : m_windows) {
        if (window)
            open << window.data();
    }
    return open;
}

void NoticeBoard::open(const Notice &notice, int slot)
{
    // The work area is read at each opening, so a changed screen affects only notices opened after
    // the change.
    auto *window = new Tfrmpopup(
        notice, slot,
        PopupSlots::Place(slot, QSize(Tfrmpopup::ClientWidth, Tfrmpopup::ClientHeight), m_hooks.workArea()));
    connect(window, &Tfrmpopup::closed, this, &NoticeBoard::windowClosed);
    // The identifiers and the address are read at click time, not at opening, and each click gets
    // a new nonce.
    connect(window, &Tfrmpopup::openRequested, this, [this](NoticeKind kind) {
        const MessageIdentifiers &ids = CurrentMessageIdentifiers();
        m_hooks.navigate(TargetFor(kind, m_hooks.applicationAddress(), ids.kulId, ids.did, FreshNonce()));
    });
    m_windows << window;
    window->show();
}

void NoticeBoard::windowClosed(int slot)
{
    // This drops the closing window by its slot, along with any entries already nulled.
    m_windows.removeIf(
        [slot](const QPointer<Tfrmpopup> &window) { return window.isNull() || window->slot() == slot; });
    m_slots.release(slot);
    // The first notice waiting takes the position at once, before any newer one can.
    if (!m_waiting.isEmpty()) {
        if (const std::optional<int> free = m_slots.take())
            open(m_waiting.takeFirst(), *free);
    }
}

} // namespace vesk::notify
