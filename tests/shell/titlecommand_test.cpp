#include "shell/titlecommand.h"

#include <gtest/gtest.h>

using vesk::MessageIdentifiers;
using vesk::TitleCommand;
using Kind = TitleCommand::Kind;

struct TitleCase
{
    const char *name;
    QString title;
    Kind kind;
    QString payload;
};

class TitleForms : public ::testing::TestWithParam<TitleCase>
{};

TEST_P(TitleForms, ParseGivesCommandAndPayload)
{
    const TitleCase &c = GetParam();
    const TitleCommand command = TitleCommand::Parse(c.title);
    EXPECT_EQ(int(command.kind), int(c.kind)) << c.name;
    EXPECT_EQ(command.payload, c.payload) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Titles, TitleForms,
    ::testing::Values(TitleCase{"print", QStringLiteral("YERELYAZICI : abc"), Kind::PrintRequest,
                                QStringLiteral("abc")},
                      // Characters 12 to 14 are skipped whatever they hold.
                      TitleCase{"print_no_separator", QStringLiteral("YERELYAZICI:abc"), Kind::PrintRequest,
                                QStringLiteral("c")},
                      TitleCase{"print_alone", QStringLiteral("YERELYAZICI"), Kind::PrintRequest, QString()},
                      TitleCase{"print_lower_case", QStringLiteral("yerelyazici : abc"), Kind::Normal,
                                QStringLiteral("yerelyazici : abc")},
                      TitleCase{"print_turkish_request", QStringLiteral("YERELYAZICI : TMY5.php?birim=Şişli"),
                                Kind::PrintRequest, QStringLiteral("TMY5.php?birim=Şişli")},
                      TitleCase{"new_address", QStringLiteral("YENIADRESINIZ: http://yeni.gov.tr"),
                                Kind::NewAddress, QStringLiteral("http://yeni.gov.tr")},
                      TitleCase{"institution", QStringLiteral("KURUMBILGI : Ankara"), Kind::InstitutionInfo,
                                QStringLiteral(" Ankara")},
                      TitleCase{"institution_needs_separator", QStringLiteral("KURUMBILGI:Ankara"),
                                Kind::Normal, QStringLiteral("KURUMBILGI:Ankara")},
                      TitleCase{"normal", QStringLiteral("Ana Sayfa|15|7"), Kind::Normal,
                                QStringLiteral("Ana Sayfa|15|7")}),
    [](const ::testing::TestParamInfo<TitleCase> &param) { return std::string(param.param.name); });

TEST(TitleCommand, PayloadIsCodePage1254)
{
    const TitleCommand command = TitleCommand::Parse(QStringLiteral("YERELYAZICI : ğüşıöç"));
    EXPECT_EQ(command.payloadBytes(), QByteArray("\xF0\xFC\xFE\xFD\xF6\xE7"));
}

TEST(TitleCommand, IdentifiersFromTheTitle)
{
    MessageIdentifiers ids;
    ids.periodNotice = false;

    EXPECT_EQ(TitleCommand::ApplyNormalTitle(QStringLiteral(" Ana Sayfa |15|7"), ids),
              QStringLiteral("Ana Sayfa"));
    EXPECT_EQ(ids.kulId, "15");
    EXPECT_EQ(ids.did, "7");
    EXPECT_TRUE(ids.periodNotice) << "a new unit asks for a period notice";

    // The poll clears the flag; the same unit again leaves it as the poll left it.
    ids.periodNotice = false;
    TitleCommand::ApplyNormalTitle(QStringLiteral("Ana Sayfa|15|7"), ids);
    EXPECT_FALSE(ids.periodNotice);

    TitleCommand::ApplyNormalTitle(QStringLiteral("Ana Sayfa|15|8"), ids);
    EXPECT_TRUE(ids.periodNotice);
    EXPECT_EQ(ids.did, "8");

    // One "|": all of it is the unit, the user is empty.
    EXPECT_EQ(TitleCommand::ApplyNormalTitle(QStringLiteral("Liste|7"), ids), QStringLiteral("Liste"));
    EXPECT_EQ(ids.kulId, "");
    EXPECT_EQ(ids.did, "7");

    // Without "|" the identifiers stay.
    ids.periodNotice = false;
    EXPECT_EQ(TitleCommand::ApplyNormalTitle(QStringLiteral("  Rapor  "), ids), QStringLiteral("Rapor"));
    EXPECT_EQ(ids.did, "7");
    EXPECT_FALSE(ids.periodNotice);
}

TEST(TitleCommand, IdentifiersAreCutAtAHundredCharacters)
{
    MessageIdentifiers ids;
    const QString longUser(150, u'k');
    TitleCommand::ApplyNormalTitle(QStringLiteral("Sayfa|") + longUser + QStringLiteral("|9"), ids);
    // The text after the first "|" is cut to 100 before it is split: no second "|" is left, so all
    // of it is the unit and the user is empty.
    EXPECT_EQ(ids.kulId, QByteArray());
    EXPECT_EQ(ids.did, QByteArray(100, 'k'));
}

TEST(TitleCommand, FillPutsTheTagNearTheMiddle)
{
    struct Case
    {
        double window, text, blank;
        int blanks;
    } cases[] = {
        {800, 100, 4, 75},  // (400 - 100) / 4
        {800, 398, 4, 0},   // half a blank short of one: none
        {800, 396, 4, 1},   // exactly one
        {800, 500, 4, 0},   // wider than half the window
        {801, 100, 3, 100}, // (400.5 - 100) / 3 = 100.17
    };
    for (const Case &c : cases)
        EXPECT_EQ(TitleCommand::FillBlanks(c.window, c.text, c.blank), c.blanks) << c.window << " " << c.text;

    // Every character 10 wide, a blank 5: "Sayfa" + "kurum" is 100, (400 - 100) / 5 = 60 blanks.
    auto measure = [](const QString &text) { return text == QStringLiteral(" ") ? 5.0 : 10.0 * text.size(); };
    const QString caption =
        TitleCommand::Caption(QStringLiteral("Sayfa"), QStringLiteral("kurum"), 800, measure);
    EXPECT_EQ(caption, QStringLiteral("Sayfa") + QString(60, u' ') + QStringLiteral("kurum"));

    // An address with no dot on the directory server's domain has no first label: no tag, and then
    // no run of blanks at the end of the caption either.
    const QString tag =
        TitleCommand::InstitutionTag("", QString(), QStringLiteral("http://localhost:8080/x"),
                                     QStringLiteral("http://localhost:8080"), QStringLiteral("localhost"));
    EXPECT_EQ(tag, QString());
    EXPECT_EQ(TitleCommand::Caption(QStringLiteral("Sayfa"), tag, 800, measure), QStringLiteral("Sayfa"));
}

TEST(TitleCommand, InstitutionTag)
{
    const QString dom = QStringLiteral("veskweb.com.tr");
    // Directory entry of the window when its address is the entry's.
    EXPECT_EQ(TitleCommand::InstitutionTag("BIZ", QStringLiteral("Ankara Valiliği\tankara.gov.tr"),
                                           QStringLiteral("http://ankara.gov.tr"), QString(), dom),
              QStringLiteral("Ankara Valiliği"));
    // Not in a directory mode: the entry is not looked at.
    EXPECT_EQ(TitleCommand::InstitutionTag("", QStringLiteral("Ankara Valiliği\tankara.gov.tr"),
                                           QStringLiteral("http://ankara.gov.tr"),
                                           QStringLiteral("http://ankara.gov.tr"), dom),
              QStringLiteral("ankara.gov.tr"));
    // An address on the vendor's server: the first label of the host.
    EXPECT_EQ(TitleCommand::InstitutionTag("", QString(), QStringLiteral("http://kurum.veskweb.com.tr/x"),
                                           QStringLiteral("http://kurum.veskweb.com.tr/x"), dom),
              QStringLiteral("kurum"));
    // Otherwise the main window's address after "//", or all of it.
    EXPECT_EQ(TitleCommand::InstitutionTag("", QString(), QStringLiteral("http://"),
                                           QStringLiteral("http://127.0.0.1:8080 "), dom),
              QStringLiteral("127.0.0.1:8080"));
    EXPECT_EQ(TitleCommand::InstitutionTag("", QString(), QString(), QStringLiteral(" kurum "), dom),
              QStringLiteral("kurum"));
}
