/*
 * Builds the main window's update support: a hidden progress panel holding a gauge, a self-update
 * object configured from the running program, and an on-demand release publisher. Both the
 * downloader and the publisher report through the same two handlers: showProgress sizes the gauge
 * and shows the panel, and hideProgress hides it and restores the default range. The publisher is
 * created only on the first publish, so its signal connections are made once however often
 * publishing is repeated.
 */
#include "shell/updatewiring.h"

#include "platform/diskidentifier.h"
#include "platform/programlocation.h"
#include "shell/titlecommand.h"
#include "shell/untANA.h"
#include "text/cp1254.h"
#include "text/version.h"
#include "update/packagesignature.h"
#include "update/releasepublisher.h"
#include "update/selfupdate.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QDir>
#include <QProgressBar>
#include <QTime>

namespace vesk {

UpdateWiring::UpdateWiring(TfrmANA *window, QBoxLayout *layout)
    : QObject(window)
    , m_window(window)
{
    m_pnProges = new QWidget(window);
    m_pnProges->setObjectName(QStringLiteral("pnProges"));
    auto *panelLayout = new QHBoxLayout(m_pnProges);
    panelLayout->setContentsMargins(4, 2, 4, 2);
    m_gg = new QProgressBar(m_pnProges);
    m_gg->setObjectName(QStringLiteral("GG"));
    m_gg->setRange(0, 100);
    panelLayout->addWidget(m_gg);
    layout->addWidget(m_pnProges);
    m_pnProges->hide();

    // Each option comes from the program as it is now running; arguments().mid(1) drops the
    // program path so that only the user's arguments are passed on a restart.
    const ProgramLocation location = RunningProgram();
    update::SelfUpdate::Options options;
    options.server = update::SelfUpdate::ConfiguredServer();
    options.folder = location.folder;
    options.executableName = location.executableName;
    options.replaceable = location.replaceable;
    options.publicKey = update::BuiltInPublicKey();
    options.running = ProgramVersion();
    options.restartArguments = QCoreApplication::arguments().mid(1);
    m_update = new update::SelfUpdate(
        options,
        [this] {
            // A lambda is handed over rather than its values, so the facts, including the window's
            // trimmed address text converted to code page 1254, are read each time it is invoked,
            // not fixed at construction.
            return update::CheckFacts{VersionDigits(), update::TimeOfDayText(QTime::currentTime()),
                                      DiskIdentifier(), CurrentMessageIdentifiers().kulId,
                                      ToCp1254(m_window->addressText().trimmed())};
        },
        this);
    connect(m_update, &update::SelfUpdate::downloadProgress, this, &UpdateWiring::showProgress);
    connect(m_update, &update::SelfUpdate::downloadEnded, this, &UpdateWiring::hideProgress);
    // The new program has reached its window: this copy ends without the close handler's logout.
    connect(m_update, &update::SelfUpdate::quitRequested, this, [] { QCoreApplication::quit(); });
    // The connections are made before start(), so any signal emitted from within start() already
    // reaches its handler.
    m_update->start();
}

void UpdateWiring::publish()
{
    if (!m_publisher) {
        m_publisher = new update::ReleasePublisher(this);
        connect(m_publisher, &update::ReleasePublisher::uploadProgress, this, &UpdateWiring::showProgress);
        connect(m_publisher, &update::ReleasePublisher::finished, this, &UpdateWiring::hideProgress);
    }
    const QString executable = QDir::current().filePath(RunningProgram().executableName);
    // When publish reports that it has begun, the panel is shown at once with an empty gauge
    // (maximum 100, value 0) before the first upload progress arrives.
    if (m_publisher->publish(update::SelfUpdate::ConfiguredServer(), executable,
                             update::ReleasePublisher::ConfiguredKeyFile(),
                             QDir::current().filePath(QStringLiteral("VeskWEBPro.ser"))))
        showProgress(0, 0);
}

void UpdateWiring::showProgress(qint64 done, qint64 total)
{
    // The gauge counts in kibibytes so that packages past 2 GiB still fit its int range.
    m_gg->setMaximum(total > 0 ? int(total / 1024) + 1 : 100);
    // Example: a 3 GiB total gives a maximum of 3145729 and 1 MiB done gives 1024; the +1 keeps
    // the maximum above zero when the total is under 1 KiB.
    m_gg->setValue(total > 0 ? int(done / 1024) : 0);
    m_pnProges->show();
}

void UpdateWiring::hideProgress()
{
    m_pnProges->hide();
    m_gg->setMaximum(100);
}

} // namespace vesk
