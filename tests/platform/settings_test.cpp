/*
 * These tests check the static Settings store when it is pointed at an INI file in a temporary
 * folder. The fixture points the store at a fresh file before each test and clears the setting
 * afterwards. They cover round trips of Turkish text, how group paths are written, switching
 * between files, and the defaults that replace missing or invalid program settings. The last test
 * checks that ProgramFolder always ends in a slash.
 */
#include "platform/settings.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using vesk::Settings;

class SettingsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        // QTemporaryDir is a member, so each test starts with its own folder and an absent file.
        Settings::setSettingsFile(m_dir.filePath(QStringLiteral("ayarlar.ini")));
    }
    // Clearing the file name stops later tests from using a file inside a folder that is about to
    // be deleted.
    void TearDown() override { Settings::setSettingsFile({}); }

    QTemporaryDir m_dir;
};

TEST_F(SettingsTest, ValuesRoundTripThroughTheFileAndKeepTurkishLetters)
{
    EXPECT_TRUE(Settings::usable());
    EXPECT_FALSE(Settings::contains(QStringLiteral("VeskWEB"), QStringLiteral("Adres")));
    // A missing key yields the given default, here "yok", rather than an empty value.
    EXPECT_EQ(Settings::value(QStringLiteral("VeskWEB"), QStringLiteral("Adres"), QStringLiteral("yok")),
              QStringLiteral("yok"));

    Settings::setValue(QStringLiteral("VeskWEB"), QStringLiteral("Adres"),
                       QStringLiteral("http://ışık.gov.tr"));
    // The group is written with a backslash and read back below with a slash, expecting the same
    // key.
    Settings::setValue(QStringLiteral("Microsoft\\Keyboard"), QStringLiteral("Layout"), 3);
    EXPECT_TRUE(Settings::contains(QStringLiteral("VeskWEB"), QStringLiteral("Adres")));
    EXPECT_EQ(Settings::value(QStringLiteral("VeskWEB"), QStringLiteral("Adres")).toString(),
              QStringLiteral("http://ışık.gov.tr"));
    // Backslash and slash key paths name the same key.
    EXPECT_EQ(Settings::value(QStringLiteral("Microsoft/Keyboard"), QStringLiteral("Layout")).toInt(), 3);

    // Another store does not see the values; switching back finds them on disk.
    QTemporaryDir other;
    // A new, empty file in another temporary folder; none of the values written above are visible
    // through it.
    Settings::setSettingsFile(other.filePath(QStringLiteral("b.ini")));
    EXPECT_FALSE(Settings::contains(QStringLiteral("VeskWEB"), QStringLiteral("Adres")));
    Settings::setSettingsFile(m_dir.filePath(QStringLiteral("ayarlar.ini")));
    // The file exists after switching away, so the values found again come from disk.
    EXPECT_TRUE(QFile::exists(m_dir.filePath(QStringLiteral("ayarlar.ini"))));
    EXPECT_TRUE(Settings::contains(QStringLiteral("VeskWEB"), QStringLiteral("Adres")));
}

TEST_F(SettingsTest, ProgramSettingsHaveDefaultsAndIgnoreNonsense)
{
    // Defaults with nothing stored: 60000 ms, and 512 * 1024 * 1024 = 536870912 bytes.
    EXPECT_EQ(Settings::fetchTimeoutMs(), 60000);
    EXPECT_EQ(Settings::inflateLimitBytes(), qint64(512) * 1024 * 1024);

    Settings::setValue(QStringLiteral("VeskWEB"), QStringLiteral("FetchTimeoutMs"), 250);
    Settings::setValue(QStringLiteral("VeskWEB"), QStringLiteral("InflateLimitBytes"), 4096);
    EXPECT_EQ(Settings::fetchTimeoutMs(), 250);
    EXPECT_EQ(Settings::inflateLimitBytes(), 4096);

    // A non-numeric timeout and a negative limit are both ignored, and the getters fall back to
    // the defaults rather than to the earlier 250 and 4096.
    Settings::setValue(QStringLiteral("VeskWEB"), QStringLiteral("FetchTimeoutMs"), QStringLiteral("abc"));
    Settings::setValue(QStringLiteral("VeskWEB"), QStringLiteral("InflateLimitBytes"), -1);
    EXPECT_EQ(Settings::fetchTimeoutMs(), 60000);
    EXPECT_EQ(Settings::inflateLimitBytes(), qint64(512) * 1024 * 1024);
}

TEST(ProgramFolder, EndsWithASlashAndCanBeRedirectedForTests)
{
    // The folder is given with and without a trailing slash, and both give exactly one slash.
    vesk::setProgramFolderForTests(QStringLiteral("/tmp/program"));
    EXPECT_EQ(vesk::ProgramFolder(), QStringLiteral("/tmp/program/"));
    vesk::setProgramFolderForTests(QStringLiteral("/tmp/program/"));
    EXPECT_EQ(vesk::ProgramFolder(), QStringLiteral("/tmp/program/"));
    // An empty value restores the real folder; its path depends on the machine, so only the
    // trailing slash is checked.
    vesk::setProgramFolderForTests({});
    EXPECT_TRUE(vesk::ProgramFolder().endsWith(QLatin1Char('/')));
}
