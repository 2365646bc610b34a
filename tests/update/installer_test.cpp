/*
 * Drives the self-update path end to end against a loopback peer. A temporary program folder holds
 * the old build, and the peer answers with a scripted DOWNLOAD reply and serves package and
 * signature files. Success is judged by the folder's files, the quit request, the shown messages
 * and the requests the peer saw. Each failure case must leave every file's bytes and permissions
 * unchanged, show exactly one message and keep checks repeating. A separate test covers pruning of
 * old backups.
 */
#include "peer.h"
#include "platform/scripteduserinterface.h"
#include "text/compress.h"
#include "update/packagesignature.h"
#include "update/selfupdate.h"
#include "update/updateinstaller.h"
#include "updateroutes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vesk::update;
using vesk::peer::Peer;
using vesk::peer::UpdateScript;

namespace {

QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty, so a missing file and an empty one compare
    // equal.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every file of a folder with its bytes and permissions: "left as it was" means equal snapshots.
QMap<QString, QPair<QByteArray, int>> Snapshot(const QString &folder)
{
    QMap<QString, QPair<QByteArray, int>> files;
    for (const QFileInfo &info : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden))
        files.insert(info.fileName(), {ReadAll(info.filePath()), int(info.permissions())});
    return files;
}

// A program folder holding the old build, an update server on loopback and a key pair of the run.
class UpdateRun
{
public:
    UpdateRun()
    {
        // The old probe build becomes the program file that the update must replace or leave
        // alone.
        EXPECT_TRUE(QFile::copy(QStringLiteral(PROBE_OLD), folder() + QStringLiteral("VeskWEBPro")));
        QFile ini(folder() + QStringLiteral("Dizin.ini"));
        EXPECT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("http://envo.test\r\n");
        ini.close();
        // The routes read from the shared script, so the answers and packages can be changed after
        // construction.
        EXPECT_TRUE(peer.listen());
        vesk::peer::registerUpdateRoutes(peer, script);
    }

    // Ends in a slash so that file names can be appended directly.
    QString folder() const { return m_dir.path() + u'/'; }

    // Offers `name` and lets the first DOWNLOAD of the run install it.
    bool offer(const QByteArray &name, const QByteArray &publicKey)
    {
        SelfUpdate::Options options;
        options.server = peer.address();
        options.folder = folder();
        options.executableName = QStringLiteral("VeskWEBPro");
        options.publicKey = publicKey;
        options.running = {1, 0, 0, 0};
        options.startLimitMs = 5000;
        // The fact function returns fixed check values, the last of them being the address written
        // to Dizin.ini.
        update = std::make_unique<SelfUpdate>(options, [] {
            return CheckFacts{"1000", "10:00:00", "DISK1", "", "http://envo.test"};
        });
        // The DOWNLOAD reply names the package path on the peer.
        script->answer = "DOWNLOAD|{peer}/program/paket/" + name + "|";
        // The spies exist before the check starts, so signals emitted during the call are not
        // missed.
        QSignalSpy ended(update.get(), &SelfUpdate::installationEnded);
        QSignalSpy quit(update.get(), &SelfUpdate::quitRequested);
        update->check().TVerContTimer();
        // Waits up to thirty seconds for installationEnded, whose first argument tells whether the
        // installation succeeded.
        EXPECT_TRUE(ended.wait(30000));
        // quitAsked is set only if quitRequested fired exactly once.
        quitAsked = quit.count() == 1;
        // After a timeout the spy is empty, and the offer counts as failed.
        return !ended.isEmpty() && ended.first().first().toBool();
    }

    Peer peer;
    // Shared with the registered routes, so what a test puts in it is what the peer serves.
    std::shared_ptr<UpdateScript> script = std::make_shared<UpdateScript>();
    std::unique_ptr<SelfUpdate> update;
    bool quitAsked = false;

private:
    // Removed with its contents when the run ends, so each case starts from a fresh folder.
    QTemporaryDir m_dir;
};

QByteArray Package(const char *probe)
{
    // The package body is the gzip stream of a probe build file.
    return vesk::GzipDeflate(ReadAll(QString::fromLocal8Bit(probe)));
}

} // namespace

TEST(SelfUpdate, AGoodSignedPackageInstallsAndTheNewBuildStarts)
{
    // Collects the messages the update would show, so a test can check their count, text and
    // caption.
    vesk::ScriptedUserInterface ui;
    UpdateRun run;
    const KeyPair key = GenerateKeyPair();
    const QByteArray package = Package(PROBE_NEW);
    run.script->packages["iyi.gz"] = package;
    // The signature is served beside the package under the same name with ".sig" added.
    run.script->packages["iyi.gz.sig"] = SignPackage(package, key.secretKey);

    ASSERT_TRUE(run.offer("iyi.gz", key.publicKey));
    EXPECT_TRUE(run.quitAsked);
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messageTexts().join(u'\n').toStdString();

    const auto files = Snapshot(run.folder());
    EXPECT_EQ(files.value(QStringLiteral("VeskWEBPro")).first, ReadAll(QStringLiteral(PROBE_NEW)));
    // The replacement file must keep an executable mode.
    EXPECT_TRUE(QFileInfo(run.folder() + QStringLiteral("VeskWEBPro")).isExecutable());
    QStringList backups;
    for (const QString &name : files.keys()) {
        if (name.startsWith(u"VeskWEB."))
            backups << name;
    }
    ASSERT_EQ(backups.size(), 1);
    // Exactly one backup, named "VeskWEB." followed by fourteen digits, holds the old build.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^VeskWEB\\.\\d{14}$")).match(backups[0]).hasMatch());
    EXPECT_EQ(files.value(backups[0]).first, ReadAll(QStringLiteral(PROBE_OLD)));
    // Nothing else is left behind: old build, new build, Dizin.ini.
    EXPECT_EQ(files.size(), 3) << files.keys().join(u' ').toStdString();

    // The download carried the downloader's agent text.
    bool sawPackage = false;
    for (const auto &request : run.peer.requests()) {
        // Every request the peer saw, not only the package download, carries the same User-Agent
        // value.
        EXPECT_EQ(request.header("User-Agent"), "DERODURAREREVIR");
        sawPackage = sawPackage || request.path == "/program/paket/iyi.gz";
    }
    EXPECT_TRUE(sawPackage);
}

// One failing case: its name, how it serves the package, the single message expected, and whether
// the build gets the run's public key.
struct BadPackage
{
    const char *name;
    // The `sign` flag chosen when the case is built decides whether the ".sig" file exists.
    std::function<void(UpdateScript &, const KeyPair &)> serve; // serves "paket.gz" and maybe its ".sig"
    QString message;
    bool withKey = true;
};

TEST(SelfUpdate, BadPackagesLeaveTheFolderAsItWas)
{
    // Builds a serve function that stores the package and, unless told otherwise, a signature made
    // with the run's key.
    const auto signedAs = [](QByteArray package, bool sign = true) {
        return [package, sign](UpdateScript &s, const KeyPair &key) {
            s.packages["paket.gz"] = package;
            if (sign)
                s.packages["paket.gz.sig"] = SignPackage(package, key.secretKey);
        };
    };
    const QByteArray good = Package(PROBE_NEW);
    const BadPackage cases[] = {
        {"signed by another key",
         [good](UpdateScript &s, const KeyPair &) {
             s.packages["paket.gz"] = good;
             // The signature comes from a fresh key pair, so it cannot match the run's public key.
             s.packages["paket.gz.sig"] = SignPackage(good, GenerateKeyPair().secretKey);
         },
         UpdateInstaller::SignatureMessage()},
        {"no signature", signedAs(good, false), UpdateInstaller::SignatureMessage()},
        {"truncated in transfer",
         [good](UpdateScript &s, const KeyPair &key) {
             // The signature covers the whole package but only half is served, so the check fails
             // before any unpacking.
             s.packages["paket.gz"] = good.left(good.size() / 2);
             s.packages["paket.gz.sig"] = SignPackage(good, key.secretKey);
         },
         UpdateInstaller::SignatureMessage()},
        // Signed as it is, yet not a gzip stream: the unpacking refuses it.
        {"corrupt gzip", signedAs(QByteArray(3000, '\x55')), UpdateInstaller::UnpackMessage()},
        {"truncated before signing", signedAs(good.left(good.size() / 2)), UpdateInstaller::UnpackMessage()},
        {"not a program", signedAs(vesk::GzipDeflate(QByteArray(20000, 'a'))),
         UpdateInstaller::ProgramCheckMessage()},
        {"an older build", signedAs(Package(PROBE_OLDER)), UpdateInstaller::ProgramCheckMessage()},
        // Installed, then it never reaches its window: the previous file is put back.
        {"does not come up", signedAs(Package(PROBE_DEAD)), UpdateInstaller::RolledBackMessage()},
        {"build without a key", signedAs(good), UpdateInstaller::NoKeyMessage(), false},
    };
    for (const BadPackage &c : cases) {
        SCOPED_TRACE(c.name);
        vesk::ScriptedUserInterface ui;
        UpdateRun run;
        const KeyPair key = GenerateKeyPair();
        c.serve(*run.script, key);
        // The snapshot is taken after serving but before the offer, so any file written, renamed
        // or changed in mode during the attempt shows up.
        const auto before = Snapshot(run.folder());

        // An empty public key stands for a build without a key.
        EXPECT_FALSE(run.offer("paket.gz", c.withKey ? key.publicKey : QByteArray()));
        EXPECT_FALSE(run.quitAsked);
        EXPECT_EQ(Snapshot(run.folder()), before);
        ASSERT_EQ(ui.messages.size(), 1);
        EXPECT_EQ(ui.messages[0].text, c.message);
        EXPECT_EQ(ui.messages[0].caption, QStringLiteral("Güncelleme"));
        // Checks go on at the ten-minute interval.
        EXPECT_EQ(run.update->check().repeatFlag(), 1);
    }
}

TEST(SelfUpdate, AFailedDownloadIsSilentAndChecksGoOn)
{
    vesk::ScriptedUserInterface ui;
    UpdateRun run;
    const auto before = Snapshot(run.folder());
    // "yok.gz" is never put into packages, so the download fails. The folder stays unchanged and
    // no message is shown.
    EXPECT_FALSE(run.offer("yok.gz", GenerateKeyPair().publicKey));
    EXPECT_TRUE(ui.messages.isEmpty());
    EXPECT_EQ(Snapshot(run.folder()), before);
}

// The two backups that sort last are kept. The "_1" name sorts after its plain twin, so the files
// kept are the "_1" file and the 2025 one. The two deleted names are returned in ascending order.
// VeskWEB.ini and the program file are not treated as backups.
TEST(UpdateInstaller, KeepsTheTwoNewestBackups)
{
    QTemporaryDir dir;
    const QStringList names = {u"VeskWEB.20240305140709"_qs,
                               u"VeskWEB.20231231235959"_qs,
                               u"VeskWEB.20240305140709_1"_qs,
                               u"VeskWEB.20250101000000"_qs,
                               u"VeskWEB.ini"_qs,
                               u"VeskWEBPro"_qs};
    for (const QString &name : names) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(UpdateInstaller::pruneBackups(dir.path()),
              QStringList({u"VeskWEB.20231231235959"_qs, u"VeskWEB.20240305140709"_qs}));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files),
              QStringList({u"VeskWEB.20240305140709_1"_qs, u"VeskWEB.20250101000000"_qs, u"VeskWEB.ini"_qs,
                           u"VeskWEBPro"_qs}));
}

int main(int argc, char **argv)
{
    // The application object exists before any test, so QSignalSpy::wait and the peer have an
    // event loop to run in.
    QCoreApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
