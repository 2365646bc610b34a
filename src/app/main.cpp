#include "app/instanceguard.h"
#include "app/programinfo.h"
#include "platform/qt/qtuserinterface.h"
#include "platform/systemscanner.h"
#include "preview/textpromptdialog.h"
#include "shell/programwindows.h"
#include "shell/untANA.h"
#include "text/version.h"
#include "update/programstartwatch.h"

#include <QApplication>
#include <QLocale>
#include <QThread>
#include <QTimer>
#include <cstdio>
#include <cstring>

namespace {

// Puts the busy cursor back however the window's creation ends.
class BusyCursor
{
public:
    BusyCursor() { QGuiApplication::setOverrideCursor(Qt::BusyCursor); }
    ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;
};

} // namespace

int main(int argc, char *argv[])
{
    // Asked by the self-update of the copy that installed this one: answer before any window or lock.
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("%s\n", vesk::VersionText().constData());
        return 0;
    }
    QApplication application(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("VeskWEB"));
    QCoreApplication::setApplicationName(QStringLiteral("VeskWEB"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(vesk::VersionText()));
    // Whatever the machine's regional settings, numbers and dates shown by Qt's own widgets use
    // "," for decimals, "." between thousands and day.month.year, as the program's own texts do.
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    // The buttons of the second-copy question and every other box read "Evet", "Hayır", "Tamam".
    vesk::InstallQtTurkishTexts(application);
    vesk::InstallQtUserInterface();
    vesk::setTextPromptDialog(&vesk::TextPromptDialog::ask);
    vesk::InstallProgramWindows();
    vesk::InstallSystemScanner();

    const QByteArray versionText = vesk::VersionText();
    const QByteArray lockName = vesk::InstanceMutexName();
    const QString title = vesk::ApplicationTitle();

    QThread::msleep(1000);

    const vesk::InstanceGuard guard(lockName);
    if (guard.alreadyRunning()) {
        const auto answer = vesk::ui().message(vesk::SecondCopyMessage());
        if (!vesk::ContinueStart(true, answer))
            return 0;
    }

    const QStringList arguments = QCoreApplication::arguments();
    vesk::TfrmANA::StartOptions options;
    options.startMode = arguments.size() > 1 ? arguments.at(1).toLocal8Bit() : QByteArray();
    options.applicationTitle = title;
    options.informationText = vesk::InformationText(
        versionText, vesk::ProgramFileTime(QCoreApplication::applicationFilePath()), vesk::QueryMemory());

    std::unique_ptr<vesk::TfrmANA> mainWindow;
    {
        const BusyCursor busy;
        mainWindow = std::make_unique<vesk::TfrmANA>(options);
    }
    mainWindow->show();
    // The copy that installed this one waits for this before it ends.
    QTimer::singleShot(0, mainWindow.get(), [] { vesk::update::ReportMainWindowShown(); });
    return QApplication::exec();
}
