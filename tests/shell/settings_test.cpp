/*
 * Tests ProgramSettings validation and the settings window, using a settings file placed in a
 * per-test temporary folder. The fixture makes sure one QApplication exists, points Settings at
 * the temporary ini in SetUp and clears that path in TearDown, so each test starts with no stored
 * values. One test changes a known-good ProgramSettings one field at a time and checks how the
 * message from validate() begins. The other test writes values through Settings and opens
 * TfrmAyarlar. It then edits fields, presses the save button, reads the stored values back and
 * opens a second window to see them.
 */
#include "platform/scripteduserinterface.h"
#include "platform/settings.h"
#include "shell/programsettings.h"
#include "shell/untAyarlar.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vesk;

namespace {

// Builds the QApplication on the first call and returns the same one afterwards. It is never
// deleted, so it outlives every test in the executable. argc and argv are static because
// QApplication keeps references to them for its whole lifetime.
QApplication &App()
{
    static int argc = 1;
    static char name[] = "shell_settings_test";
    static char *argv[] = {name, nullptr};
    static QApplication *app = new QApplication(argc, argv);
    return *app;
}

class SettingsWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        App();
        // Without a usable temporary folder the settings path would point nowhere, so the test
        // stops here.
        ASSERT_TRUE(dir.isValid());
        Settings::setSettingsFile(dir.filePath(QStringLiteral("ayar.ini")));
    }
    // Clears the settings path set in SetUp before the fixture, and with it the temporary folder,
    // goes away.
    void TearDown() override { Settings::setSettingsFile(QString()); }

    // Returns a set that validates with an empty message, the "all good" case, so each case below
    // differs from a passing set only by the field its lambda changes.
    static ProgramSettings good()
    {
        ProgramSettings s;
        s.senderAddress = QStringLiteral("ayse.yilmaz@kurum.gov.tr");
        s.senderName = QStringLiteral("Ayşe Yılmaz");
        // Sixty lies inside the 5 to 600 second range that the time-out cases probe from both
        // sides with 4 and 601.
        s.fetchTimeoutSeconds = 60;
        s.mailHost = QStringLiteral("http://posta.ornek.com.tr");
        s.mailHostAlt = QStringLiteral("https://posta2.ornek.com.tr:8080");
        s.directoryServer = QStringLiteral("http://localhost:8080");
        s.serviceUser = QStringLiteral("vesk");
        s.servicePassword = QStringLiteral("gizli şifre");
        return s;
    }

    QTemporaryDir dir;
    // Collects the messages the code under test reports; the second test counts and inspects them
    // through ui.messages.
    ScriptedUserInterface ui;
};

} // namespace

TEST_F(SettingsWindowTest, ValidationNamesTheFirstUnusableValue)
{
    // Only the start of each expected message is compared, so wording after the part that names
    // the field can change without breaking a case.
    struct Case
    {
        const char *name;
        std::function<void(ProgramSettings &)> change;
        const char *messageStart; // empty: accepted
    };
    const Case cases[] = {
        {"all good", [](ProgramSettings &) {}, ""},
        {"no own address yet is allowed", [](ProgramSettings &s) { s.senderAddress.clear(); }, ""},
        {"address without @",
         [](ProgramSettings &s) { s.senderAddress = QStringLiteral("ayse.kurum.gov.tr"); },
         "\"ayse.kurum.gov.tr\" bir e-posta adresi değil."},
        {"address without a dot in its domain",
         [](ProgramSettings &s) { s.senderAddress = QStringLiteral("a@b"); },
         "\"a@b\" bir e-posta adresi değil."},
        {"address with a blank", [](ProgramSettings &s) { s.senderAddress = QStringLiteral("a b@c.com"); },
         "\"a b@c.com\" bir e-posta adresi değil."},
        {"a name outside the Turkish code page",
         [](ProgramSettings &s) { s.senderName = QStringLiteral("Ян"); }, "E-posta adresinde ya da adınızda"},
        {"time-out too short", [](ProgramSettings &s) { s.fetchTimeoutSeconds = 4; },
         "Rapor bekleme süresi 5 ile 600"},
        {"time-out too long", [](ProgramSettings &s) { s.fetchTimeoutSeconds = 601; },
         "Rapor bekleme süresi"},
        {"mail host without scheme",
         [](ProgramSettings &s) { s.mailHost = QStringLiteral("posta.ornek.com"); }, "Posta sunucusu adresi"},
        {"alternative host ftp", [](ProgramSettings &s) { s.mailHostAlt = QStringLiteral("ftp://x.com"); },
         "Yedek posta sunucusu adresi"},
        {"directory server empty", [](ProgramSettings &s) { s.directoryServer.clear(); },
         "Kurum listesi sunucusu"},
        {"service user blank", [](ProgramSettings &s) { s.serviceUser = QStringLiteral("  "); },
         "Servis kullanıcısının adı"},
        {"service password empty", [](ProgramSettings &s) { s.servicePassword.clear(); },
         "Servis kullanıcısının şifresi"},
    };
    for (const Case &c : cases) {
        ProgramSettings s = good();
        c.change(s);
        const QString message = s.validate();
        // A zero first character means the case expects no message; otherwise the UTF-8 prefix is
        // turned into a QString and matched with startsWith.
        if (*c.messageStart == 0)
            EXPECT_TRUE(message.isEmpty()) << c.name << ": " << message.toStdString();
        else
            EXPECT_TRUE(message.startsWith(QString::fromUtf8(c.messageStart)))
                << c.name << ": " << message.toStdString();
    }
}

TEST_F(SettingsWindowTest, ShowsTheStoredValuesHidesThePasswordAndStoresWhatPasses)
{
    // What the program reads elsewhere is what the window shows.
    Settings::setValue(QStringLiteral("Microsoft/Keyboard"), QStringLiteral("EMail"),
                       QStringLiteral("ben@kurum.gov.tr"));
    // The time-out is stored in milliseconds and the window shows seconds, so 30000 must appear as
    // 30 in the spin box.
    Settings::setValue(QStringLiteral("VeskWEB"), QStringLiteral("FetchTimeoutMs"), 30000);
    Settings::setValue(QStringLiteral("VeskWEB"), QStringLiteral("MailHost"),
                       QStringLiteral("http://127.0.0.1:5000"));
    TfrmAyarlar window;
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Ayarlar"));
    EXPECT_EQ(window.field(QStringLiteral("EMail"))->text(), QStringLiteral("ben@kurum.gov.tr"));
    EXPECT_EQ(window.timeout()->value(), 30);
    EXPECT_EQ(window.field(QStringLiteral("MailHost"))->text(), QStringLiteral("http://127.0.0.1:5000"));
    // ServiceUser was never written to the file, so "vesk" is what the window shows when nothing
    // is stored.
    EXPECT_EQ(window.field(QStringLiteral("ServiceUser"))->text(), QStringLiteral("vesk"));
    EXPECT_EQ(window.field(QStringLiteral("ServicePassword"))->echoMode(), QLineEdit::Password);
    EXPECT_EQ(window.findChild<QPushButton *>(QStringLiteral("Kaydet"))->text(), QStringLiteral("Kaydet"));

    // A bad value is explained and nothing is stored; the window stays open.
    window.show();
    // "ayse@" has nothing after the @, so saving must fail validation and leave the stored address
    // untouched.
    window.field(QStringLiteral("EMail"))->setText(QStringLiteral("ayse@"));
    window.findChild<QPushButton *>(QStringLiteral("Kaydet"))->click();
    // Exactly one message is expected: the explanation of the rejected address, shown under the
    // window's caption.
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0].caption, QStringLiteral("Ayarlar"));
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(Settings::value(QStringLiteral("Microsoft/Keyboard"), QStringLiteral("EMail")).toString(),
              QStringLiteral("ben@kurum.gov.tr"));

    // Leading and trailing blanks are entered on purpose; the stored EMail checked below has them
    // trimmed.
    window.field(QStringLiteral("EMail"))->setText(QStringLiteral("  ayse@kurum.gov.tr "));
    window.field(QStringLiteral("SenderName"))->setText(QStringLiteral("Ayşe Yılmaz"));
    window.timeout()->setValue(90);
    window.field(QStringLiteral("ServicePassword"))->setText(QStringLiteral("yeni"));
    window.findChild<QPushButton *>(QStringLiteral("Kaydet"))->click();
    // The count is still one because an accepted save adds no message; instead it hides the window
    // with the Accepted result.
    EXPECT_EQ(ui.messages.size(), 1);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_EQ(Settings::value(QStringLiteral("Microsoft/Keyboard"), QStringLiteral("EMail")).toString(),
              QStringLiteral("ayse@kurum.gov.tr"));
    EXPECT_EQ(Settings::value(QStringLiteral("VeskWEB"), QStringLiteral("SenderName")).toString(),
              QStringLiteral("Ayşe Yılmaz"));
    // The 90 seconds entered are stored as 90000 milliseconds, the reverse of the conversion
    // checked after the first window opened.
    EXPECT_EQ(Settings::fetchTimeoutMs(), 90000);
    EXPECT_EQ(Settings::value(QStringLiteral("VeskWEB"), QStringLiteral("ServicePassword")).toString(),
              QStringLiteral("yeni"));

    // Opened again, the window shows what was stored.
    TfrmAyarlar again;
    // A fresh window reads the settings file again, so it shows the trimmed address and the new
    // time-out stored by the first window.
    EXPECT_EQ(again.values().senderAddress, QStringLiteral("ayse@kurum.gov.tr"));
    EXPECT_EQ(again.values().fetchTimeoutSeconds, 90);
}
