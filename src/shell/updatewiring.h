#pragma once

#include <QObject>

class QBoxLayout;
class QProgressBar;
class QWidget;

namespace vesk {

class TfrmANA;

namespace update {
class ReleasePublisher;
class SelfUpdate;
} // namespace update

// The main window's side of the self-update: the check timers and downloader, the progress panel
// `pnProges` with its gauge `GG` at the bottom of the window, and the publication gesture.
class UpdateWiring : public QObject
{
    Q_OBJECT
public:
    // Adds the (hidden) progress panel to `layout` and starts the version check.
    UpdateWiring(TfrmANA *window, QBoxLayout *layout);

    // Ctrl and Alt held on "Adrese Git": package, sign and publish the executable.
    void publish();

    QWidget *pnProges() const { return m_pnProges; }
    QProgressBar *GG() const { return m_gg; }
    update::SelfUpdate *selfUpdate() const { return m_update; }

private:
    void showProgress(qint64 done, qint64 total);
    void hideProgress();

    TfrmANA *m_window;
    QWidget *m_pnProges = nullptr;
    QProgressBar *m_gg = nullptr;
    update::SelfUpdate *m_update = nullptr;
    update::ReleasePublisher *m_publisher = nullptr;
};

} // namespace vesk
