/*
 * Tests the mail path of the preview. MailRequest turns the sender, the recipient, their names,
 * the subject and the message into ordered, trimmed form fields with an MD5 taken over the two
 * addresses, and formBody encodes them as an urlencoded form of code-page bytes. TeMailF posts
 * that form to a loopback mail script whose address it reads from the settings. MailTest starts
 * two Peer servers, writes their addresses and a sender address into a temporary settings file,
 * and the tests then inspect the requests each Peer recorded and the messages and prompts that ui
 * collected. The preview tests reach the same path through the toolbar button, and
 * TextPromptDialog's layout and ask() are checked last.
 */
#include "mailroutes.h"
#include "peer.h"
#include "platform/scripteduserinterface.h"
#include "platform/settings.h"
#include "preview/mailrequest.h"
#include "preview/textpromptdialog.h"
#include "preview/untPreview.h"
#include "preview/unteMail.h"
#include "samplestore.h"
#include "text/cp1254.h"
#include "text/md5.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace vesk;
using peer::DecodeForm;
using peer::Peer;

namespace {

// Converts a UTF-8 literal to code page 1254 bytes, so expectations compare with what the mail
// path sends; "Ş" becomes the single byte shown as %DE in the encoded body below.
QByteArray cp(const char *utf8)
{
    return ToCp1254(QString::fromUtf8(utf8));
}

// Two mail scripts on loopback: the vendor's mail host and its alternative host.
class MailTest : public ::testing::Test
{
protected:
    // The settings file lives in the temporary directory, so each test starts from these values
    // alone. Both peers get the mail routes before they listen, and their addresses go under
    // VeskWEB where TeMailF looks for the default and the alternative host. The EMail value
    // supplies the "kimden" field whenever the caller passes no sender.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        Settings::setSettingsFile(dir.filePath(QStringLiteral("ayar.ini")));
        peer::registerMailRoutes(host);
        peer::registerMailRoutes(alternative);
        ASSERT_TRUE(host.listen());
        ASSERT_TRUE(alternative.listen());
        Settings::setValue(QStringLiteral("VeskWEB"), QStringLiteral("MailHost"),
                           QString::fromLatin1(host.address()));
        Settings::setValue(QStringLiteral("VeskWEB"), QStringLiteral("MailHostAlt"),
                           QString::fromLatin1(alternative.address()));
        Settings::setValue(QStringLiteral("Microsoft/Keyboard"), QStringLiteral("EMail"),
                           QStringLiteral("ben@kurum.gov.tr"));
    }
    // Detaches the settings from the temporary file before the fixture, and with it dir, is
    // destroyed.
    void TearDown() override { Settings::setSettingsFile(QString()); }

    // Holds ayar.ini for the whole test.
    QTemporaryDir dir;
    // Records the messages and questions the code under test shows, and answers prompts from its
    // queued textAnswers and fileAnswers.
    ScriptedUserInterface ui;
    // The default mail host and the alternative host, each recording the requests it receives and
    // answering with whatever reply a test sets.
    Peer host, alternative;
};

} // namespace

// Trimming removes the outer spaces and tabs and also the line breaks: "Ali\r\nVeli \r\n" becomes
// "AliVeli".
TEST(MailRequest, FieldsAreTrimmedInOrderAndSignedOverTheAddressesOnly)
{
    // The arguments run sender, sender name, recipient, recipient name, subject, message, in the
    // same order as the fields they produce.
    const auto fields = MailRequest::fields(" ben@kurum.gov.tr ", "Ali\r\nVeli \r\n", "\tsen@ornek.com ",
                                            " Sen ", cp(" Taşınır İşlem Fişi "), "  <html>\r\n");
    QList<QByteArray> names;
    for (const auto &field : fields)
        names << field.first;
    EXPECT_EQ(names,
              (QList<QByteArray>{"kimden", "kimdenisim", "kime", "kimeisim", "baslik", "md5", "mesaj"}));
    EXPECT_EQ(fields[0].second, "ben@kurum.gov.tr");
    EXPECT_EQ(fields[1].second, "AliVeli"); // one line
    EXPECT_EQ(fields[2].second, "sen@ornek.com");
    EXPECT_EQ(fields[3].second, "Sen");
    EXPECT_EQ(fields[4].second, cp("Taşınır İşlem Fişi"));
    // The digest puts the recipient before the sender, wrapped in a 7-byte prefix and a 4-byte
    // suffix.
    EXPECT_EQ(fields[5].second, MD5Hex(MailRequest::digestPrefix() + "sen@ornek.com" + "ben@kurum.gov.tr" +
                                       MailRequest::digestSuffix()));
    EXPECT_EQ(fields[6].second, "<html>");
    EXPECT_EQ(MailRequest::digestPrefix().size(), 7);
    EXPECT_EQ(MailRequest::digestSuffix().size(), 4);

    // Field 5 holds the digest. A different sender name, subject or message leaves it unchanged,
    // while changing either address changes it.
    const auto md5 = [](const MailRequest::Fields &f) { return f[5].second; };
    const auto base = MailRequest::fields("a@b.c", "", "x@y.z", "", "konu", "mesaj");
    EXPECT_EQ(md5(base), md5(MailRequest::fields("a@b.c", "isim", "x@y.z", "", "başka konu", "başka mesaj")));
    EXPECT_NE(md5(base), md5(MailRequest::fields("a@b.c", "", "w@y.z", "", "konu", "mesaj")));
    EXPECT_NE(md5(base), md5(MailRequest::fields("d@b.c", "", "x@y.z", "", "konu", "mesaj")));
}

// Spaces become '+', while '&', '%', '+', '=', CR, LF and '~' are percent-escaped and "*-._" stay
// as they are. The cp1254 byte of "Ş" is escaped as %DE, and DecodeForm gives back exactly the
// same pairs.
TEST(MailRequest, BodyIsEncodedAsAnHtmlFormOfCodePageBytes)
{
    const MailRequest::Fields fields = {{"baslik", cp("Şube listesi & 100%")}, {"mesaj", "a+b=c\r\n*-._~"}};
    EXPECT_EQ(MailRequest::formBody(fields), "baslik=%DEube+listesi+%26+100%25&mesaj=a%2Bb%3Dc%0D%0A*-._%7E");
    EXPECT_EQ(DecodeForm(MailRequest::formBody(fields)), fields);
}

// Empty sender and names: the sender comes from the EMail setting, and an ordinary recipient sends
// the single post to the default host only.
TEST_F(MailTest, PostReachesTheMailScriptWithItsHeadersAndFields)
{
    TeMailF mail;
    mail.SendMail({}, {}, "sen@ornek.com", {}, cp("Taşınır İşlem Fişi"), cp("<p>Şişli</p>\r\n"));
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messageTexts().join(u'|').toStdString();
    ASSERT_EQ(host.requests().size(), 1);
    EXPECT_TRUE(alternative.requests().isEmpty());
    const auto &request = host.requests()[0];
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.path, "/eposta.php");
    EXPECT_EQ(request.header("Accept"), "text/html, */*");
    EXPECT_EQ(request.header("Accept-Language"), "tr-tr");
    EXPECT_EQ(request.header("User-Agent"), "Mozilla/4.0 (compatible; Clever Internet Suite)");
    EXPECT_EQ(request.header("Connection").toLower(), "keep-alive");
    EXPECT_EQ(request.header("Content-Type"), "application/x-www-form-urlencoded");
    // Checks the raw body, so the subject must arrive as escaped cp1254 bytes rather than UTF-8.
    EXPECT_TRUE(request.body.contains("baslik=Ta%FE%FDn%FDr+%DD%FElem+Fi%FEi&"));
    const auto fields = DecodeForm(request.body);
    ASSERT_EQ(fields.size(), 7);
    EXPECT_EQ(fields[0],
              qMakePair(QByteArray("kimden"), QByteArray("ben@kurum.gov.tr"))); // from the settings
    EXPECT_EQ(fields[2].second, "sen@ornek.com");
    EXPECT_EQ(fields[4].second, cp("Taşınır İşlem Fişi"));
    // The message's trailing CRLF is trimmed like every other field.
    EXPECT_EQ(fields[6].second, cp("<p>Şişli</p>"));
    EXPECT_EQ(mail.storedSender(), "ben@kurum.gov.tr");
}

// Only the exact lowercase domains go to the alternative host; upper case or a cut-off domain
// falls back to the default host.
TEST_F(MailTest, HotmailAndMynetGoToTheAlternativeHostCaseSensitively)
{
    struct Case
    {
        const char *recipient;
        bool alternativeHost;
    };
    const Case cases[] = {{"ali@hotmail.com", true},
                          {"ali@mynet.com", true},
                          {"ALI@HOTMAIL.COM", false},
                          {"ali@hotmail", false},
                          {"ali@gmail.com", false}};
    TeMailF mail;
    for (const Case &c : cases) {
        // Cleared on each case, so the counts below belong to this recipient alone.
        host.clearRequests();
        alternative.clearRequests();
        mail.SendMail("ben@kurum.gov.tr", {}, c.recipient, {}, "konu", "mesaj");
        EXPECT_EQ(alternative.requests().size(), c.alternativeHost ? 1 : 0) << c.recipient;
        EXPECT_EQ(host.requests().size(), c.alternativeHost ? 0 : 1) << c.recipient;
    }
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messageTexts().join(u'|').toStdString();
}

// With no sender from the caller or the settings, SendMail shows one refusal and posts nothing.
TEST_F(MailTest, WithoutASenderNothingIsSent)
{
    Settings::setValue(QStringLiteral("Microsoft/Keyboard"), QStringLiteral("EMail"), QString());
    TeMailF mail;
    mail.SendMail({}, {}, "sen@ornek.com", {}, "konu", "mesaj");
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0].caption, QStringLiteral("E-Posta gönderemezsiniz."));
    EXPECT_EQ(ui.messages[0].text, QStringLiteral("Ayarlar'da kendi e-posta adresinizi yazmamışsınız."));
    EXPECT_TRUE(host.requests().isEmpty());
    // A sender given by the caller needs no setting.
    mail.SendMail("ben@kurum.gov.tr", {}, "sen@ornek.com", {}, "konu", "mesaj");
    EXPECT_EQ(host.requests().size(), 1);
}

// Each failure ends SendMail with exactly one message box, so the message count grows by one per
// case.
TEST_F(MailTest, FailuresAndStopsEndTheWaitWithTheirMessage)
{
    TeMailF mail;
    host.reply("POST", "/eposta.php", peer::PeerReply::error(500, "bozuk"));
    mail.SendMail({}, {}, "sen@ornek.com", {}, "konu", "mesaj");
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0].caption, QStringLiteral("Error"));
    EXPECT_FALSE(ui.messages[0].text.isEmpty());
    // A 500 reply is an answer, so it is shown at once and not retried.
    EXPECT_EQ(host.requests().size(), 1); // the server answered: no second try

    // A dropped connection is sent once more (by the network layer), then reported: two posts.
    peer::PeerReply drop;
    drop.behaviour = peer::PeerReply::Behaviour::CloseWithoutAnswer;
    host.reply("POST", "/eposta.php", drop);
    host.clearRequests();
    mail.SendMail({}, {}, "sen@ornek.com", {}, "konu", "mesaj");
    EXPECT_EQ(host.requests().size(), 2);
    ASSERT_EQ(ui.messages.size(), 2);
    EXPECT_EQ(ui.messages[1].caption, QStringLiteral("Error"));

    // Nobody listening: tried twice, then reported.
    QByteArray deadHost;
    {
        // Closed when the block ends, so deadHost names a loopback port where nothing listens any
        // more.
        Peer closed;
        ASSERT_TRUE(closed.listen());
        deadHost = closed.address();
    }
    Settings::setValue(QStringLiteral("VeskWEB"), QStringLiteral("MailHost"), QString::fromLatin1(deadHost));
    mail.SendMail({}, {}, "sen@ornek.com", {}, "konu", "mesaj");
    ASSERT_EQ(ui.messages.size(), 3);
    EXPECT_EQ(ui.messages[2].caption, QStringLiteral("Error"));
    // Restores the live host for the last case, and clearing the messages lets that case count
    // from zero.
    Settings::setValue(QStringLiteral("VeskWEB"), QStringLiteral("MailHost"),
                       QString::fromLatin1(host.address()));
    ui.messages.clear();

    peer::PeerReply silent;
    silent.behaviour = peer::PeerReply::Behaviour::NeverAnswer;
    host.reply("POST", "/eposta.php", silent);
    // The timer can only fire while SendMail is still waiting for the silent host. stop then ends
    // the wait with the "Process stopped" message and leaves isSending false.
    QTimer::singleShot(200, &mail, &TeMailF::stop);
    mail.SendMail({}, {}, "sen@ornek.com", {}, "konu", "mesaj");
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0].caption, QStringLiteral("Message"));
    EXPECT_EQ(ui.messages[0].text, QStringLiteral("Process stopped"));
    EXPECT_FALSE(mail.isSending());
}

// The three queued answers are used one per click: an address, an empty address, then nullopt
// standing for a cancelled prompt.
TEST_F(MailTest, PreviewMailsTheReportAsHtmlLinesUnderItsTitle)
{
    engine::PageStore store;
    FillSampleStore(store);
    TQRStandardPreview window(store);
    window.show();
    ui.textAnswers = {QStringLiteral("sen@ornek.com"), QString(), std::nullopt};
    window.button(QStringLiteral("ToolButton7"))->click();
    ASSERT_EQ(ui.questions.size(), 1);
    EXPECT_EQ(ui.questions[0].caption, QStringLiteral("Posta gönderilecek adres"));
    EXPECT_EQ(ui.questions[0].prompt, QStringLiteral("e-Posta adresini yazınız"));
    EXPECT_EQ(ui.questions[0].initial, QString());
    ASSERT_EQ(host.requests().size(), 1);
    const auto fields = DecodeForm(host.requests()[0].body);
    ASSERT_EQ(fields.size(), 7);
    EXPECT_EQ(fields[4].second, cp("Taşınır İşlem Fişi"));
    const QByteArray message = fields[6].second;
    // The report goes as one HTML document with CRLF line ends and no empty lines.
    EXPECT_TRUE(message.startsWith("<!DOCTYPE html>\r\n<html>\r\n"));
    EXPECT_TRUE(message.endsWith("</html>"));
    EXPECT_TRUE(message.contains(cp("TAŞINIR İŞLEM FİŞİ")));
    EXPECT_FALSE(message.contains("\n\n"));
    ASSERT_NE(window.mailWindow(), nullptr);
    EXPECT_EQ(window.mailWindow()->windowTitle(), QStringLiteral("eMailF"));
    // The mail window exists with its fixed title and size, but is hidden once the post is done.
    EXPECT_EQ(window.mailWindow()->size(), QSize(475, 82));
    EXPECT_FALSE(window.mailWindow()->isVisible()) << "no empty window stays after the post";
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0].caption, QStringLiteral("E-posta gönderildi"));
    EXPECT_EQ(ui.messages[0].text, QStringLiteral("Rapor sen@ornek.com adresine e-posta ile gönderildi."));
    ui.messages.clear();

    // An empty address is refused with its own message before any post, and the cancel that
    // follows adds none, so the request count stays at one.
    window.button(QStringLiteral("ToolButton7"))->click(); // empty address
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0].caption, QStringLiteral("e-mail adresi boş"));
    EXPECT_EQ(ui.messages[0].text, QStringLiteral("Gönderilecek e-Posta adresini yazmalısınız."));
    window.button(QStringLiteral("ToolButton7"))->click(); // cancelled
    EXPECT_EQ(host.requests().size(), 1);
}

TEST_F(MailTest, RefusedOrFailedMailsLeaveNoWindowAndALoadedReportKeepsItsTitle)
{
    engine::PageStore store;
    FillSampleStore(store);
    const QString saved = dir.filePath(QStringLiteral("fis.QRP"));
    // Reset before and after the test, so the loaded-file state does not carry over into other
    // tests.
    PreviewController::resetFileLoadedForTests();
    TQRStandardPreview window(store);
    window.show();
    // SaveClick and LoadClick each take one file answer, both the same path, so the window shows
    // the loaded file's absolute path as its title.
    ui.fileAnswers = {UserInterface::FileAnswer{saved, 0}, UserInterface::FileAnswer{saved, 0}};
    window.SaveClick();
    window.LoadClick();
    ASSERT_EQ(window.windowTitle(), QFileInfo(saved).absoluteFilePath());

    // No sender address in the settings: refused, nothing sent, no window left on screen.
    Settings::setValue(QStringLiteral("Microsoft/Keyboard"), QStringLiteral("EMail"), QString());
    ui.textAnswers = {QStringLiteral("sen@ornek.com")};
    window.button(QStringLiteral("ToolButton7"))->click();
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0].text, QStringLiteral("Ayarlar'da kendi e-posta adresinizi yazmamışsınız."));
    EXPECT_TRUE(host.requests().isEmpty());
    EXPECT_TRUE(window.mailWindow() == nullptr || !window.mailWindow()->isVisible());

    // The address and name as the settings window stores them: the subject is the report's title,
    // not the file's path.
    Settings::setValue(QStringLiteral("Microsoft/Keyboard"), QStringLiteral("EMail"),
                       QStringLiteral("ben@kurum.gov.tr"));
    // SenderName feeds the "kimdenisim" field, and the subject comes from the report's title, not
    // from the window title that now shows the file path.
    Settings::setValue(QStringLiteral("VeskWEB"), QStringLiteral("SenderName"),
                       QStringLiteral("Ayşe Yılmaz"));
    ui.messages.clear();
    ui.textAnswers = {QStringLiteral("sen@ornek.com")};
    window.button(QStringLiteral("ToolButton7"))->click();
    ASSERT_EQ(host.requests().size(), 1);
    const auto fields = DecodeForm(host.requests()[0].body);
    ASSERT_EQ(fields.size(), 7);
    EXPECT_EQ(fields[0].second, QByteArray("ben@kurum.gov.tr"));
    EXPECT_EQ(fields[1].second, cp("Ayşe Yılmaz"));
    EXPECT_EQ(fields[4].second, cp("Taşınır İşlem Fişi"));

    // A failed post is explained in Turkish; again no window stays.
    host.reply("POST", "/eposta.php", peer::PeerReply::error(500, "bozuk"));
    ui.messages.clear();
    ui.textAnswers = {QStringLiteral("sen@ornek.com")};
    window.button(QStringLiteral("ToolButton7"))->click();
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(
        ui.messages[0].text.startsWith(QStringLiteral("E-posta gönderilemedi. Posta sunucusu e-postayı kabul "
                                                      "etmedi.")))
        << ui.messages[0].text.toStdString();
    ASSERT_NE(window.mailWindow(), nullptr);
    EXPECT_FALSE(window.mailWindow()->isVisible());
    PreviewController::resetFileLoadedForTests();
}

// Dialog units come from the dialog's font. cx is the average width of the 52 letters and cy is
// the line height; a horizontal unit is cx/4 and a vertical one is cy/8, so the 180-unit width is
// 45·cx pixels.
TEST(TextPromptDialog, LaysOutInDialogUnitsAndStartsWithTheTextSelected)
{
    TextPromptDialog dialog(QStringLiteral("Başlık"), QStringLiteral("Gidilecek Sayfa >>"),
                            QStringLiteral("12"));
    const QFontMetrics metrics(dialog.font());
    const double cx =
        metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) /
        52.0;
    const double cy = metrics.height();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Başlık"));
    EXPECT_EQ(dialog.width(), int(180 * cx / 4));
    EXPECT_EQ(dialog.edit()->maxLength(), 255);
    EXPECT_EQ(dialog.edit()->selectedText(), QStringLiteral("12"));
    // The two buttons are told apart by their text, because their order among the dialog's
    // children is not relied on.
    const auto buttons = dialog.findChildren<QPushButton *>();
    ASSERT_EQ(buttons.size(), 2);
    const QPushButton *ok = buttons[0]->text() == u"Tamam" ? buttons[0] : buttons[1];
    const QPushButton *cancel = ok == buttons[0] ? buttons[1] : buttons[0];
    EXPECT_EQ(ok->text(), QStringLiteral("Tamam"));
    EXPECT_EQ(cancel->text(), QStringLiteral("İptal"));
    EXPECT_TRUE(ok->isDefault());
    EXPECT_EQ(ok->x(), int(38 * cx / 4));
    EXPECT_EQ(cancel->x(), int(92 * cx / 4));
    EXPECT_EQ(ok->size(), QSize(int(50 * cx / 4), int(14 * cy / 8)));
    // Fixed pixel gaps: 15 between the edit and the buttons, and 13 below the buttons.
    EXPECT_EQ(ok->y(), dialog.edit()->geometry().bottom() + 1 + 15);
    EXPECT_EQ(dialog.height(), ok->geometry().bottom() + 1 + 13);

    // Fires only once ask() has started its modal loop. It finds the open dialog as the active
    // modal widget, types "7" and accepts, so ask() returns "7".
    QTimer::singleShot(0, [] {
        auto *prompt = qobject_cast<TextPromptDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(prompt, nullptr);
        prompt->edit()->setText(QStringLiteral("7"));
        prompt->accept();
    });
    EXPECT_EQ(TextPromptDialog::ask(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")),
              std::optional<QString>(QStringLiteral("7")));
}
