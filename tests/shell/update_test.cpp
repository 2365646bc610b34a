/*
 * Runs the real main window against a local peer server that plays the update service, with the
 * settings file and the program folder redirected into a temporary folder. The first request must
 * be the version check, with the expected path, query values and header. After it, the check
 * timer's interval must change. A program file and a newly generated secret key are then written
 * into the temporary folder, which is made current. A Ctrl+Alt press on the address panel's go
 * button must then upload one compressed, signed package, and the scripted interface answers Yes
 * to the question asked on the way.
 */
#include "peer.h"
#include "platform/programlocation.h"
#include "platform/scripteduserinterface.h"
#include "platform/settings.h"
#include "shell/addresspanel.h"
#include "shell/programwindows.h"
#include "shell/untANA.h"
#include "shell/updatewiring.h"
#include "text/compress.h"
#include "text/version.h"
#include "update/packagesignature.h"
#include "updateroutes.h"

#include <QApplication>
#include <QDir>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace vesk;
using Button = UserInterface::Button;

// The main window against a pretend update server: it checks one second after start, and Ctrl+Alt
// on "Adrese Git" publishes instead of going.
TEST(MainWindowUpdates, ChecksAtStartAndPublishesOnTheGesture)
{
    static int argc = 1;
    static char name[] = "shell_update_test";
    static char *argv[] = {name, nullptr};
    // The sandbox switch is read from the environment, so it is set before the application and any
    // web view exist.
    if (::geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // Qt WebEngine needs shared OpenGL contexts enabled before the QApplication is constructed.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    InstallProgramWindows();

    QTemporaryDir dir;
    Settings::setSettingsFile(dir.filePath(QStringLiteral("ayar.ini")));
    setProgramFolderForTests(dir.path());
    ScriptedUserInterface ui;
    // A single queued Yes, used to answer the question asked after packing.
    ui.buttonAnswers = {Button::Yes};
    peer::Peer peer;
    auto script = std::make_shared<peer::UpdateScript>();
    peer::registerUpdateRoutes(peer, script);
    ASSERT_TRUE(peer.listen());
    // The update server must point at the peer before the window is built, because the window
    // checks about a second after it is shown.
    Settings::setValue(QStringLiteral("VeskWEB"), QStringLiteral("UpdateServer"),
                       QString::fromLatin1(peer.address()));

    TfrmANA::StartOptions options;
    options.applicationTitle = QStringLiteral("Vesk WEB - www.veskweb.com.tr");
    TfrmANA window(options);
    window.show();

    // Waits up to five seconds for the first request, the start-up check.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !peer.requests().isEmpty(); }, 5000));
    const peer::PeerRequest check = peer.requests().first();
    EXPECT_EQ(check.path, "/program/versiyonpro.php");
    EXPECT_EQ(check.queryValue("V"), VersionDigits());
    EXPECT_EQ(check.queryValue("tekrar"), "0");
    EXPECT_EQ(check.header("User-Agent"), "DERODURAREREVIR");
    const auto *verCont = window.findChild<QTimer *>(QStringLiteral("TVerCont"));
    ASSERT_NE(verCont, nullptr);
    // After the check the timer is set to 600000 ms, ten minutes.
    EXPECT_TRUE(QTest::qWaitFor([&] { return verCont->interval() == 600000; }, 2000));
    EXPECT_FALSE(window.updates()->pnProges()->isVisible());

    // The gesture: the program file of the current folder, signed with the key of the settings.
    const QString cwd = QDir::currentPath();
    // The gesture packs the program file found in the current folder, so the working directory is
    // switched here and restored once the upload is seen.
    QDir::setCurrent(dir.path());
    const QByteArray program(20000, 'p');
    QFile file(dir.filePath(RunningProgram().executableName));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(program);
    file.close();
    const update::KeyPair key = update::GenerateKeyPair();
    const QString keyFile = dir.filePath(QStringLiteral("yayin.key"));
    ASSERT_TRUE(update::WriteSecretKeyFile(keyFile, key.secretKey));
    Settings::setValue(QStringLiteral("VeskWEB"), QStringLiteral("ReleaseKeyFile"), keyFile);

    // A press with both Ctrl and Alt held, not a plain click, selects publishing.
    QTest::mousePress(window.addressPanel()->btnGit(), Qt::LeftButton, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !script->uploads.isEmpty(); }, 10000));
    // Two messages are expected in all, the first of them the question asked after packing.
    EXPECT_TRUE(QTest::qWaitFor([&] { return ui.messages.size() == 2; }, 5000));
    QDir::setCurrent(cwd);
    ASSERT_EQ(script->uploads.size(), 1);
    // The first part of the upload is the compressed program and the second is its signature,
    // verified with the public half of the generated key.
    EXPECT_EQ(Inflate(script->uploads[0][0].content), program);
    EXPECT_TRUE(
        update::VerifyPackage(script->uploads[0][0].content, script->uploads[0][1].content, key.publicKey));
    ASSERT_GE(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0].text, QStringLiteral("Zipleme Tamamlandı, göndereyim mi?"));
    EXPECT_FALSE(window.updates()->pnProges()->isVisible());
    // Going did not happen: no page was asked for.
    for (const auto &r : peer.requests())
        EXPECT_TRUE(r.path.startsWith("/program/")) << r.path.constData();
    // Clears the settings path so nothing later writes into the removed temporary folder.
    Settings::setSettingsFile({});
}
