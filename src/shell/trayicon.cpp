/*
 * Drives the tray icon. Nine 32-pixel icons are drawn once at construction, a still one and eight
 * animation frames, and a timer steps through the frames until stopAnimation puts the still icon
 * back. Menu actions and a click or double-click on the icon become the four request signals.
 * Available can be overridden for tests through a file-level flag.
 */
#include "shell/trayicon.h"

#include <optional>

#include <QAction>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QSystemTrayIcon>
#include <QTimer>

namespace vesk {

namespace {

constexpr int FrameCount = 8;

// The program's mark: a blue disc with a "V"; the animation turns a bright arc around it.
QIcon Frame(int frame)
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1f, 0x5f, 0xa8));
    p.drawEllipse(QRectF(2, 2, 28, 28));
    if (frame >= 0) {
        p.setPen(QPen(QColor(0xff, 0xc4, 0x20), 3.5));
        p.setBrush(Qt::NoBrush);
        // Angles are in sixteenths of a degree. Each frame starts the 100-degree arc 45 degrees
        // further clockwise, so frame 2 starts at -90°. Frame -1 skips the arc and gives the still
        // icon.
        p.drawArc(QRectF(3.5, 3.5, 25, 25), -frame * (360 / FrameCount) * 16, 100 * 16);
    }
    QFont font;
    font.setBold(true);
    font.setPixelSize(18);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(0, 0, 32, 32), Qt::AlignCenter, QStringLiteral("V"));
    return QIcon(pixmap);
}

} // namespace

TrayIcon::TrayIcon(const QString &hint, QObject *parent)
    : QObject(parent)
    , m_tray(new QSystemTrayIcon(this))
    , m_menu(new QMenu)
    , m_timer(new QTimer(this))
{
    m_still = Frame(-1);
    for (int i = 0; i < FrameCount; ++i)
        m_frames << Frame(i);
    m_tray->setIcon(m_still);
    m_tray->setToolTip(hint);

    QAction *restore = m_menu->addAction(QStringLiteral("Önceki Boyut"), this, &TrayIcon::restoreRequested);
    QFont bold = restore->font();
    bold.setBold(true);
    restore->setFont(bold); // the default entry
    m_menu->setDefaultAction(restore);
    m_menu->addAction(QStringLiteral("Simge Durumuna Küçült"), this, &TrayIcon::minimiseRequested);
    m_menu->addAction(QStringLiteral("Ayarlar"), this, &TrayIcon::settingsRequested);
    m_menu->addSeparator();
    m_menu->addAction(QStringLiteral("Çıkış"), this, &TrayIcon::exitRequested);
    m_tray->setContextMenu(m_menu);
    connect(m_tray, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::DoubleClick || reason == QSystemTrayIcon::Trigger)
            Q_EMIT restoreRequested();
    });

    // At 50 ms a full turn of eight frames takes 400 ms.
    m_timer->setInterval(50);
    connect(m_timer, &QTimer::timeout, this, &TrayIcon::nextFrame);
}

TrayIcon::~TrayIcon()
{
    // The menu was made without a parent, so it is deleted here; the icon and the timer go with
    // this object as its children.
    delete m_menu;
}

namespace {
std::optional<bool> g_availableForTests;
}

bool TrayIcon::Available()
{
    if (g_availableForTests)
        return *g_availableForTests;
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void TrayIcon::setAvailableForTests(std::optional<bool> available)
{
    g_availableForTests = available;
}

void TrayIcon::show()
{
    m_tray->show();
}

void TrayIcon::showBalloon(const QString &title, const QString &text)
{
    QString shown = text;
    // Texts written with carriage returns as line breaks show as separate lines.
    shown.replace(u'\r', u'\n');
    m_tray->showMessage(title, shown, QSystemTrayIcon::Information);
}

void TrayIcon::startAnimation()
{
    m_timer->start();
}

void TrayIcon::stopAnimation()
{
    m_timer->stop();
    // The next start shows frame 1 first, since nextFrame advances the frame before it sets the
    // icon.
    m_frame = 0;
    m_tray->setIcon(m_still);
}

bool TrayIcon::isAnimating() const
{
    return m_timer->isActive();
}

void TrayIcon::setCycleInterval(int ms)
{
    m_timer->setInterval(ms);
}

int TrayIcon::cycleInterval() const
{
    return m_timer->interval();
}

void TrayIcon::nextFrame()
{
    m_frame = (m_frame + 1) % FrameCount;
    m_tray->setIcon(m_frames.at(m_frame));
}

} // namespace vesk
