#pragma once

#include <QIcon>
#include <QList>
#include <QObject>
#include <QString>
#include <optional>

class QAction;
class QMenu;
class QSystemTrayIcon;
class QTimer;

namespace vesk {

// The tray icon of the main window: its menu, balloon and a frame animation that runs while
// something is downloading or the window is hidden in the tray.
class TrayIcon : public QObject
{
    Q_OBJECT
public:
    explicit TrayIcon(const QString &hint, QObject *parent = nullptr);
    ~TrayIcon() override;

    static bool Available();
    // Tests play a desktop with or without a tray; nullopt asks the desktop again.
    static void setAvailableForTests(std::optional<bool> available);

    void show();
    void showBalloon(const QString &title, const QString &text);

    void startAnimation();
    void stopAnimation();
    bool isAnimating() const;
    void setCycleInterval(int ms);
    int cycleInterval() const;

    // Menu entries, for tests.
    QMenu *menu() const { return m_menu; }

Q_SIGNALS:
    void restoreRequested();  // "Önceki Boyut" or a double-click
    void minimiseRequested(); // "Simge Durumuna Küçült"
    void settingsRequested(); // "Ayarlar"
    void exitRequested();     // "Çıkış"

private:
    void nextFrame();

    QSystemTrayIcon *m_tray = nullptr;
    QMenu *m_menu = nullptr;
    QTimer *m_timer = nullptr;
    QList<QIcon> m_frames;
    QIcon m_still;
    int m_frame = 0;
};

} // namespace vesk
