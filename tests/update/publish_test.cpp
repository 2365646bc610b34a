/*
 * Tests ReleasePublisher against a loopback peer that has the update routes registered. A scripted
 * user interface answers the confirmation question, and the publisher then posts the compressed
 * program with its signature. Each test reads back what the peer's update script recorded. The
 * Publication fixture gathers a temporary folder, the peer, the shared script, a freshly generated
 * key pair already written to a key file, and the path where the package is made. The second test
 * covers a declined question and a missing key file path, and neither of those sends anything.
 */
#include "peer.h"
#include "platform/scripteduserinterface.h"
#include "text/compress.h"
#include "update/packagesignature.h"
#include "update/releasepublisher.h"
#include "updateroutes.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vesk::update;
using Button = vesk::UserInterface::Button;

namespace {

// An unreadable file gives an empty array, so it can never equal real content.
QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Members are initialised in declaration order, so `dir` exists before `keyFile` and `package`
// take paths inside it.
struct Publication
{
    QTemporaryDir dir;
    vesk::peer::Peer peer;
    // The same script object is handed to registerUpdateRoutes, so the test can read the uploads
    // that the route stored.
    std::shared_ptr<vesk::peer::UpdateScript> script = std::make_shared<vesk::peer::UpdateScript>();
    KeyPair key = GenerateKeyPair();
    QString keyFile = dir.filePath(QStringLiteral("yayin.key"));
    QString package = dir.filePath(QStringLiteral("VeskWEBPro.ser"));

    Publication()
    {
        EXPECT_TRUE(peer.listen());
        vesk::peer::registerUpdateRoutes(peer, script);
        // The key file is written before any publish; the public half stays in `key` so the
        // uploaded signature can be checked against it.
        EXPECT_TRUE(WriteSecretKeyFile(keyFile, key.secretKey));
    }
};

} // namespace

TEST(ReleasePublisher, AskedThenPostedAsVersiyonWithItsSignature)
{
    vesk::ScriptedUserInterface ui;
    // ScriptedUserInterface pops one answer per question in order; Yes lets publishing go on to
    // the upload.
    ui.buttonAnswers = {Button::Yes};
    Publication pub;
    ReleasePublisher publisher;
    QSignalSpy done(&publisher, &ReleasePublisher::finished);
    QSignalSpy progress(&publisher, &ReleasePublisher::uploadProgress);
    // publish returns true here and the outcome arrives later through the finished signal, which
    // is awaited below.
    ASSERT_TRUE(publisher.publish(pub.peer.address(), QStringLiteral(PROBE_NEW), pub.keyFile, pub.package));
    ASSERT_TRUE(done.wait(20000));
    // The first argument of finished is the success flag.
    EXPECT_TRUE(done.first().first().toBool());
    EXPECT_FALSE(progress.isEmpty());

    // Exactly one multipart post must have arrived, holding the package part and the signature
    // part.
    ASSERT_EQ(pub.script->uploads.size(), 1);
    const auto &parts = pub.script->uploads.first();
    ASSERT_EQ(parts.size(), 2);
    EXPECT_EQ(parts[0].name, "versiyon");
    EXPECT_EQ(parts[0].fileName, "VeskWEBPro.ser");
    EXPECT_EQ(parts[0].contentType, "application/octet-stream");
    // The package part is deflate data; inflating it must give back the probe binary byte for
    // byte.
    EXPECT_EQ(vesk::Inflate(parts[0].content), ReadAll(QStringLiteral(PROBE_NEW)));
    EXPECT_EQ(parts[1].name, "imza");
    // The signature is checked over the compressed bytes as sent, not over the inflated program.
    EXPECT_TRUE(VerifyPackage(parts[0].content, parts[1].content, pub.key.publicKey));
    EXPECT_EQ(pub.peer.requests().last().header("User-Agent"),
              "Mozilla/4.0 (compatible; Clever Internet Suite)");

    // The question first, then the server's reply text.
    ASSERT_EQ(ui.messages.size(), 2);
    EXPECT_EQ(ui.messages[0].text, QStringLiteral("Zipleme Tamamlandı, göndereyim mi?"));
    EXPECT_EQ(ui.messages[0].caption, QString());
    EXPECT_TRUE(ui.messages[1].text.startsWith(u"Versiyon kaydedildi"));
}

TEST(ReleasePublisher, NoSendsNothingAndAMissingKeyAsksNothing)
{
    {
        vesk::ScriptedUserInterface ui;
        ui.buttonAnswers = {Button::No};
        Publication pub;
        ReleasePublisher publisher;
        // A No answer makes publish return false before any request is made.
        EXPECT_FALSE(
            publisher.publish(pub.peer.address(), QStringLiteral(PROBE_NEW), pub.keyFile, pub.package));
        // The package was already written before the question, and declining does not remove it.
        EXPECT_TRUE(QFile::exists(pub.package));
        EXPECT_TRUE(pub.peer.requests().isEmpty());
        EXPECT_EQ(ui.messages.size(), 1);
    }
    {
        vesk::ScriptedUserInterface ui;
        Publication pub;
        ReleasePublisher publisher;
        // An empty key file path fails with an Error message naming ReleaseKeyFile, and no package
        // is written.
        EXPECT_FALSE(
            publisher.publish(pub.peer.address(), QStringLiteral(PROBE_NEW), QString(), pub.package));
        ASSERT_EQ(ui.messages.size(), 1);
        EXPECT_EQ(ui.messages[0].caption, QStringLiteral("Error"));
        EXPECT_TRUE(ui.messages[0].text.contains(u"ReleaseKeyFile"));
        EXPECT_FALSE(QFile::exists(pub.package));
    }
}
