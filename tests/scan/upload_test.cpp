/*
 * Tests the picture upload: PictureUpload's helpers for the target address, the MD5 signature and
 * the reply text, and SendController posting a saved picture to a local peer server. The fixture
 * adds a /yavas/ route that never answers, so a stop can land in the middle of a post. Each
 * controller gets a save function that writes fixed JPEG bytes to a private working file, or fails
 * with an error text when given no bytes. Tests queue the Yes or No answer before send and then
 * wait on sending(), because the post runs on the event loop.
 */
#include "peer.h"
#include "pictureroutes.h"
#include "platform/scripteduserinterface.h"
#include "platform/settings.h"
#include "scan/pictureupload.h"
#include "scan/sendcontroller.h"
#include "scantestsupport.h"
#include "text/cp1254.h"
#include "text/md5.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

using namespace vesk;
using namespace vesk::scan;
using Button = UserInterface::Button;
using peer::DecodeMultipart;
using peer::MultipartPart;
using peer::Peer;
using peer::PeerReply;

namespace {

// Encodes a flat 40 x 30 picture of one colour as JPEG; the upload must carry these exact bytes.
QByteArray Jpeg(QColor colour)
{
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return bytes;
}

class UploadTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        peer::registerPictureRoutes(server, QStringLiteral(VESK_FIXTURES));
        // Posts under /yavas/ are held open with no reply, so the upload is still running when the
        // test stops it.
        server.route("POST", "/yavas/", [](const peer::PeerRequest &) {
            PeerReply reply;
            reply.behaviour = PeerReply::Behaviour::NeverAnswer;
            return reply;
        });
        ASSERT_TRUE(server.listen());
        ASSERT_TRUE(folder.isValid());
    }

    // A controller whose picture is `picture` (saving fails when it is empty).
    std::unique_ptr<SendController> controller(const QByteArray &picture)
    {
        // The controller calls this to write its picture to workingFile; returning false with an
        // error text is the failed-save path.
        return std::make_unique<SendController>(workingFile, [picture](const QString &path, QString *error) {
            QFile file(path);
            if (picture.isEmpty() || !file.open(QIODevice::WriteOnly)) {
                *error = QStringLiteral("disk dolu");
                return false;
            }
            file.write(picture);
            return true;
        });
    }

    // Clicks "Sunucuya Kaydet", answers Yes, and waits until the post is over.
    void send(SendController &sender)
    {
        ui.buttonAnswers.push_back(Button::Yes);
        sender.send(nullptr);
        // The test fails if the post is not over within WaitFor's five-second default.
        ASSERT_TRUE(scantest::WaitFor([&sender] { return !sender.sending(); }));
    }

    QList<peer::PeerRequest> posts() const
    {
        QList<peer::PeerRequest> found;
        for (const auto &request : server.requests()) {
            if (request.method == "POST")
                found << request;
        }
        return found;
    }

    scantest::SettingsScope settings;
    Peer server;
    ScriptedUserInterface ui;
    QTemporaryDir folder;
    // Initialised after folder because of declaration order, so the temporary folder exists when
    // its path is taken.
    QString workingFile = folder.filePath(QStringLiteral("resim.jpg"));
};

} // namespace

TEST(PictureUpload, TargetDigestAndReplyMessage)
{
    const scantest::SettingsScope settings;
    // A base with a path and an envo request gets rgonder.php under that path; any other request,
    // including ENVO in capitals, goes to tasinmaz/rgonder.php.
    EXPECT_EQ(PictureUpload::target("http://a.gov.tr/envopro", "resim.php?envo=1"),
              "http://a.gov.tr/envopro/rgonder.php");
    EXPECT_EQ(PictureUpload::target("http://a.gov.tr", "resim.php?id=4"),
              "http://a.gov.tr/tasinmaz/rgonder.php");
    EXPECT_EQ(PictureUpload::target("http://a.gov.tr", "ENVO"), "http://a.gov.tr/tasinmaz/rgonder.php");

    // The digest is the MD5 hex of the picture id, the key and the record id joined; with no key
    // set the key is VsKb, and an empty picture id simply drops out.
    EXPECT_EQ(PictureUpload::digest("41", "1207"), MD5Hex("41VsKb1207"));
    EXPECT_EQ(PictureUpload::digest("", "1207"), MD5Hex("VsKb1207"));
    // The key is the one setting every signed request uses.
    Settings::setValue(QStringLiteral("VeskWEB"), QStringLiteral("RequestDigestKey"), QStringLiteral("AbCd"));
    // The RequestDigestKey value under VeskWEB replaces the default key.
    EXPECT_EQ(PictureUpload::digest("41", "1207"), MD5Hex("41AbCd1207"));

    const struct
    {
        QByteArray reply, message;
    } replies[] = {
        {"1|Resim kaydedildi.|", "Resim kaydedildi."},
        {"1|Resim kaydedildi.|ek|", "Resim kaydedildi."},
        {"1|Resim kaydedildi.", ""}, // a field counts only when "|" follows it
        {"1|", ""},
        {"", ""},
    };
    // The message is the second pipe-separated field, and only when a pipe closes it; 1|Resim
    // kaydedildi. with no final pipe gives an empty message.
    for (const auto &r : replies)
        EXPECT_EQ(PictureUpload::replyMessage(r.reply), r.message) << r.reply.constData();
}

// The post as the server receives it, for both applications and with and without a stored picture.
TEST_F(UploadTest, PostCarriesThePartsInOrderSignedAndGoesWhereThePathMarkerSays)
{
    const struct
    {
        const char *name;
        QByteArray request, pictureId, recordId, path;
        const char *kind;
    } cases[] = {
        {"movable property, stored picture", "resim-envo", "41", "1207", "/rgonder.php", "taşınır"},
        {"real estate, no picture yet", "resim-tasinmaz", "", "3305", "/tasinmaz/rgonder.php", "taşınmaz"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts with no recorded requests or messages, so every count refers to this
        // send only.
        server.clearRequests();
        ui.messages.clear();
        const QByteArray picture = Jpeg(Qt::darkGreen);
        auto sender = controller(picture);
        // The target comes from PictureUpload::target for the fixture request, and it chooses the
        // path that post.path must match.
        sender->setRecord(PictureUpload::target(server.address(), c.request), c.pictureId, c.recordId);
        int closed = 0;
        QList<bool> shown;
        QObject::connect(sender.get(), &SendController::closeRequested, [&closed] { ++closed; });
        QObject::connect(sender.get(), &SendController::uploadBarShown, [&shown](bool on) { shown << on; });
        send(*sender);

        ASSERT_EQ(posts().size(), 1);
        const peer::PeerRequest post = posts().first();
        EXPECT_EQ(post.path, c.path);
        EXPECT_EQ(post.header("User-Agent"), "Mozilla/4.0 (compatible; Clever Internet Suite)");
        EXPECT_EQ(post.header("Accept"), "text/html, */*");
        EXPECT_EQ(post.header("Accept-Language"), "en-us");
        // Headers are compared exactly, except Connection, whose case may differ.
        EXPECT_EQ(post.header("Connection").toLower(), "keep-alive");
        EXPECT_TRUE(post.header("Content-Type").startsWith("multipart/form-data; boundary="));

        const QList<MultipartPart> parts = DecodeMultipart(post.header("Content-Type"), post.body);
        // Four parts in this order: the picture as resim.jpg, tid with the record id, rid with the
        // picture id, and md5 signed with the default key; only the picture part has a content
        // type.
        ASSERT_EQ(parts.size(), 4);
        EXPECT_EQ(parts[0].name, "resim");
        EXPECT_EQ(parts[0].fileName, "resim.jpg");
        EXPECT_EQ(parts[0].contentType, "application/octet-stream");
        EXPECT_EQ(parts[0].body, picture);
        EXPECT_EQ(parts[1].name, "tid");
        EXPECT_EQ(parts[1].body, c.recordId);
        EXPECT_EQ(parts[2].name, "rid");
        EXPECT_EQ(parts[2].body, c.pictureId);
        EXPECT_EQ(parts[3].name, "md5");
        // With the empty picture id of the second case, this is the MD5 of VsKb3305.
        EXPECT_EQ(parts[3].body, MD5Hex(c.pictureId + "VsKb" + c.recordId));
        for (int i = 1; i < 4; ++i)
            EXPECT_TRUE(parts[i].contentType.isEmpty());

        // The server's sentence is shown, the window closes, the private copy is gone.
        ASSERT_EQ(ui.messages.size(), 2); // the question, then the server's sentence
        // The second message is the sentence the server replied with, naming the record id, the
        // kind and the byte count.
        EXPECT_EQ(ui.messages[1].text, QStringLiteral("Resim %1 %2 kaydına eklendi (%3 bayt).")
                                           .arg(QString::fromLatin1(c.recordId), QString::fromUtf8(c.kind))
                                           .arg(picture.size()));
        EXPECT_EQ(closed, 1);
        EXPECT_TRUE(sender->buttonEnabled());
        // A successful send removes the working file.
        EXPECT_FALSE(QFile::exists(workingFile));
        // The upload bar is shown when the post starts and hidden at the end.
        ASSERT_GE(shown.size(), 2);
        EXPECT_TRUE(shown.first());
        EXPECT_FALSE(shown.last());
    }
}

TEST_F(UploadTest, QuestionAnsweredNoSendsNothing)
{
    auto sender = controller(Jpeg(Qt::red));
    sender->setRecord(server.address() + "/rgonder.php", "1", "2");
    // Answering No ends send at once: only the question is shown and nothing starts.
    ui.buttonAnswers.push_back(Button::No);
    sender->send(nullptr);
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0].text, QStringLiteral("Resmi sunucuya göndermek istiyor musunuz?"));
    EXPECT_EQ(ui.messages[0].caption, QStringLiteral("Sunucuya Kaydet"));
    EXPECT_EQ(ui.messages[0].buttons, int(Button::Yes) | int(Button::No));
    EXPECT_FALSE(sender->sending());
    EXPECT_TRUE(sender->buttonEnabled());
}

// Sending after a failed save would post the picture an earlier send left in the working file.
TEST_F(UploadTest, FailedSaveNeverUploadsAndKeepsTheButton)
{
    {
        // A leftover picture in the working file, which must not be posted.
        QFile old(workingFile);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(Jpeg(Qt::blue));
    }
    // Empty picture bytes make the save function fail with disk dolu.
    auto sender = controller(QByteArray());
    sender->setRecord(server.address() + "/rgonder.php", "41", "1207");
    ui.buttonAnswers.push_back(Button::Yes);
    sender->send(nullptr);
    // The send timer is not started when saving failed.
    EXPECT_FALSE(sender->sendTimer()->isActive());
    scantest::Wait(1300); // longer than the send timer
    EXPECT_TRUE(posts().isEmpty());
    EXPECT_TRUE(sender->buttonEnabled());
    ASSERT_EQ(ui.messages.size(), 2);
    EXPECT_TRUE(ui.messages[1].text.startsWith(QStringLiteral("Resim gönderilmek üzere kaydedilemedi:")));
    EXPECT_TRUE(ui.messages[1].text.contains(QStringLiteral("disk dolu")));
}

// After a failure the button comes back, so the user can send again.
TEST_F(UploadTest, FailedOrStoppedUploadEnablesTheButtonAgain)
{
    const struct
    {
        const char *name;
        QByteArray path;
        bool stop;
        QString caption, text;
    } cases[] = {
        {"server error", "/hata/rgonder.php", false, QStringLiteral("Error"),
         QStringLiteral("Sunucu resmi kabul etmedi (HTTP 500")},
        {"signature refused", "/rgonder.php", false, QStringLiteral("Error"),
         QStringLiteral("Sunucu resmi kabul etmedi (HTTP 403")},
        {"no server", "", false, QStringLiteral("Error"), QStringLiteral("Resim gönderilemedi: ")},
        {"stopped", "/yavas/rgonder.php", true, QStringLiteral("Message"), QStringLiteral("Process stopped")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ui.messages.clear();
        auto sender = controller(Jpeg(Qt::yellow));
        // An empty path means port 1 on the loopback address, where no peer server listens.
        const QByteArray target =
            c.path.isEmpty() ? QByteArray("http://127.0.0.1:1/rgonder.php") : server.address() + c.path;
        // The refused signature: the record's ids are signed with another key.
        if (QByteArray(c.name) == "signature refused")
            Settings::setValue(QStringLiteral("VeskWEB"), QStringLiteral("RequestDigestKey"),
                               QStringLiteral("Yanl"));
        sender->setRecord(target, "41", "1207");
        int closed = 0;
        QObject::connect(sender.get(), &SendController::closeRequested, [&closed] { ++closed; });
        ui.buttonAnswers.push_back(Button::Yes);
        sender->send(nullptr);
        // The button is disabled as soon as send begins, before any reply comes.
        EXPECT_FALSE(sender->buttonEnabled());
        if (c.stop) {
            // The stop comes only after the uploader is running and a short wait, so it hits a
            // post in flight.
            ASSERT_TRUE(scantest::WaitFor([&sender] { return sender->uploader().running(); }));
            scantest::Wait(100);
            sender->stop();
        }
        // Up to ten seconds, since the failing cases wait on the network.
        ASSERT_TRUE(scantest::WaitFor([&sender] { return !sender->sending(); }, 10000));
        // The key is cleared before the assertions, so a failing ASSERT cannot leave the wrong key
        // for the next case.
        Settings::setValue(QStringLiteral("VeskWEB"), QStringLiteral("RequestDigestKey"), QString());
        ASSERT_EQ(ui.messages.size(), 2);
        EXPECT_EQ(ui.messages[1].caption, c.caption);
        EXPECT_TRUE(ui.messages[1].text.startsWith(c.text)) << ui.messages[1].text.toStdString();
        EXPECT_TRUE(sender->buttonEnabled());
        EXPECT_EQ(closed, 0);
        // A failed or stopped upload keeps the working file, unlike a successful one.
        EXPECT_TRUE(QFile::exists(workingFile));
    }
}
