/*
 * Checks the shell's address book against a settings file and program folder that live in a fresh
 * temporary directory for each case. It covers completion of typed addresses, the navigation URL
 * with its marker or service login, the stored list and default across new instances, the one-line
 * address file, and the directory domain. SetUp must redirect both the settings and the program
 * folder before any AddressBook is built, and TearDown clears both so nothing leaks into the next
 * case.
 */
#include "platform/settings.h"
#include "shell/addressbook.h"
#include "shell/titlecommand.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using vesk::AddressBook;
using vesk::Settings;

namespace {

QByteArray ReadFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}

} // namespace

class AddressBookTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        Settings::setSettingsFile(m_dir.filePath(QStringLiteral("ayar.ini")));
        vesk::setProgramFolderForTests(m_dir.path());
    }
    void TearDown() override
    {
        // This runs while m_dir still exists; the directory itself is removed when the fixture is
        // destroyed.
        Settings::setSettingsFile({});
        vesk::setProgramFolderForTests({});
    }
    QString group() const { return QStringLiteral("VeskWEB"); }

    QTemporaryDir m_dir;
};

TEST_F(AddressBookTest, CompletionAddsTheSchemeAndTrims)
{
    EXPECT_EQ(AddressBook::Complete(QStringLiteral("  kurum.gov.tr ")),
              QStringLiteral("http://kurum.gov.tr"));
    EXPECT_EQ(AddressBook::Complete(QStringLiteral(" http://kurum.gov.tr\t")),
              QStringLiteral("http://kurum.gov.tr"));
    // "http://" anywhere counts, as the address box always did.
    EXPECT_EQ(AddressBook::Complete(QStringLiteral("x http://y")), QStringLiteral("x http://y"));
    // Empty input still yields the bare scheme, the same value restore gives when nothing is
    // stored.
    EXPECT_EQ(AddressBook::Complete(QString()), QStringLiteral("http://"));
    EXPECT_EQ(AddressBook::Complete(QStringLiteral(" https://kurum.gov.tr ")),
              QStringLiteral("https://kurum.gov.tr"));
}

TEST_F(AddressBookTest, NavigationCarriesTheMarkerOrTheServiceLogin)
{
    // A default-built book appends the marker query straight to the address, with no path added;
    // the CRLF at the end of PostBody is part of the expected body.
    const AddressBook normal;
    EXPECT_EQ(normal.navigationUrl(QStringLiteral("http://kurum.gov.tr")).toString(),
              QStringLiteral("http://kurum.gov.tr?&VESKWEBGBT=VESKWEBGBT1"));
    EXPECT_EQ(AddressBook::PostBody(), QByteArray("version=current&name=myname\r\n"));

    // In the "BENIM" mode a login path and two account parameters follow the marker; with nothing
    // stored in the settings, fixed defaults fill them.
    const AddressBook benim("BENIM");
    EXPECT_EQ(benim.navigationUrl(QStringLiteral("http://kurum.gov.tr")).toString(),
              QStringLiteral(
                  "http://kurum.gov.tr/login.php?&VESKWEBGBT=VESKWEBGBT1&KuLLaNiCi=vesk&SiFRe=tornavidam"));

    // The service account comes from the settings; its characters cannot add query parameters.
    Settings::setValue(group(), QStringLiteral("ServiceUser"), QStringLiteral("ali"));
    // The ampersand, equals sign and space in this value must come out percent-encoded in the
    // FullyEncoded form, so they stay inside the one parameter.
    Settings::setValue(group(), QStringLiteral("ServicePassword"), QStringLiteral("a&b=c d"));
    EXPECT_EQ(benim.navigationUrl(QStringLiteral("http://k")).toString(QUrl::FullyEncoded),
              QStringLiteral("http://k/login.php?&VESKWEBGBT=VESKWEBGBT1&KuLLaNiCi=ali&SiFRe=a%26b%3Dc%20d"));
}

TEST_F(AddressBookTest, BookAndDefaultSurviveARestart)
{
    {
        // The inner block ends this book's lifetime before the settings are read, so the check
        // sees what was stored, not what the object holds.
        AddressBook book;
        EXPECT_EQ(book.restore(), QStringLiteral("http://")) << "nothing stored yet";
        EXPECT_TRUE(book.entries().isEmpty());
        book.recordGo(QStringLiteral("http://a.gov.tr"));
        // The trailing space is trimmed before storing; a repeat adds nothing, and entries keep
        // the order in which they first appeared.
        book.recordGo(QStringLiteral("http://b.gov.tr "));
        book.recordGo(QStringLiteral("http://a.gov.tr"));
        EXPECT_EQ(book.entries(),
                  QStringList({QStringLiteral("http://a.gov.tr"), QStringLiteral("http://b.gov.tr")}))
            << "the same address twice is kept once";
    }
    // The list is stored as one value, entries joined by CRLF.
    EXPECT_EQ(Settings::value(group(), QStringLiteral("Adres")).toString(),
              QStringLiteral("http://a.gov.tr\r\nhttp://b.gov.tr"));

    AddressBook second;
    // The default restored is the last address recorded, a.gov.tr, because the third recordGo was
    // for it.
    EXPECT_EQ(second.restore(), QStringLiteral("http://a.gov.tr"));
    EXPECT_EQ(second.entries().size(), 2);

    // The removal is stored at once: a third instance built afterwards restores only b.
    second.remove(QStringLiteral("http://a.gov.tr"), QStringLiteral("http://a.gov.tr"));
    AddressBook third;
    third.restore();
    EXPECT_EQ(third.entries(), QStringList({QStringLiteral("http://b.gov.tr")}));
}

TEST_F(AddressBookTest, DizinIniHoldsTheLastAddressExceptInBenim)
{
    const QString dizin = AddressBook::DizinIniPath();
    AddressBook book;
    book.recordGo(QStringLiteral("http://şube.gov.tr"));
    EXPECT_EQ(ReadFile(dizin), QByteArray("http://\xFE"
                                          "ube.gov.tr\r\n"))
        << "one line, code page 1254";
    // Each recordGo overwrites the file rather than appending, so only the newest address is left.
    book.recordGo(QStringLiteral("http://b.gov.tr"));
    EXPECT_EQ(ReadFile(dizin), QByteArray("http://b.gov.tr\r\n"));

    AddressBook benim("BENIM");
    benim.recordGo(QStringLiteral("http://c.gov.tr"));
    EXPECT_EQ(ReadFile(dizin), QByteArray("http://b.gov.tr\r\n"));
}

TEST_F(AddressBookTest, DizinIniIsReadOnlyWhenSettingsAreUnusable)
{
    QFile file(AddressBook::DizinIniPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("  http://yedek.gov.tr \r\nikinci\r\n");
    file.close();

    Settings::setValue(group(), QStringLiteral("Varsayilan"), QStringLiteral("http://ayar.gov.tr"));
    // While the settings are usable, their stored default wins over the file.
    EXPECT_EQ(AddressBook().restore(), QStringLiteral("http://ayar.gov.tr"));

    // A settings file under a plain file cannot be written: a registry that cannot be opened.
    QFile plain(m_dir.filePath(QStringLiteral("duz.txt")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    Settings::setSettingsFile(m_dir.filePath(QStringLiteral("duz.txt/ayar.ini")));
    if (Settings::usable())
        GTEST_SKIP() << "cannot make the settings unusable here";
    // With the settings unusable, restore falls back to the file's first line, trimmed; the second
    // line is ignored.
    EXPECT_EQ(AddressBook().restore(), QStringLiteral("http://yedek.gov.tr"));
    QFile::remove(AddressBook::DizinIniPath());
    // With neither source available, the bare scheme comes back.
    EXPECT_EQ(AddressBook().restore(), QStringLiteral("http://"));
}

TEST_F(AddressBookTest, CaptionsOnTheVendorsSubdomainsEndInTheInstitution)
{
    // The default directory server is the vendor's "www." host; institutions it hosts live at
    // subdomains of its domain, and their captions end in the first label.
    EXPECT_EQ(AddressBook::DirectoryDomain(), QStringLiteral("veskweb.com.tr"));
    const QString address = QStringLiteral("http://ankara.veskweb.com.tr");
    EXPECT_EQ(
        vesk::TitleCommand::InstitutionTag("", QString(), address, address, AddressBook::DirectoryDomain()),
        QStringLiteral("ankara"));

    Settings::setValue(group(), QStringLiteral("DirectoryServer"), QStringLiteral("http://localhost:8080/"));
    // A configured DirectoryServer replaces the default; the domain is its host alone, without
    // scheme, port or path.
    EXPECT_EQ(AddressBook::DirectoryDomain(), QStringLiteral("localhost"));
}
