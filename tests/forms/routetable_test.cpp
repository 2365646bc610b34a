/*
 * Checks the table that maps a server's report code to a route, and the routes RouteFor picks from
 * it. The table-wide tests walk RouteTable() directly: they check that the codes come in order and
 * that every row is complete, and they look each form class up with forms::FindForm. The other
 * tests wrap a code, and optionally a variant and fixed-field text, in a one-row envelope. They
 * ask RouteFor for a route and compare its kind, form class, tag, title, captions or report name.
 * The last test passes a route whose form is not built to CreateReportForm and
 * NotAvailableMessage.
 */
#include "report/routetable.h"

#include "forms/formregistry.h"
#include "report/preparation.h"

#include "text/cp1254.h"
#include <QRegularExpression>
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

using namespace vesk;
using namespace vesk::report;
using namespace Qt::StringLiterals;

namespace {

// Builds the envelope these tests hand to RouteFor: the code, the variant (G or C for vouchers),
// the fixed-field text with fields ended by '|', and a single detail row "1|".
Envelope With(const QByteArray &code, const QByteArray &variant = {}, const QByteArray &fixed = {})
{
    Envelope envelope;
    envelope.code = code;
    envelope.variant = variant;
    envelope.fixedFields = fixed;
    envelope.rows = {"1|"};
    return envelope;
}

// The server's codes in the order they are compared. Only the codes: the table itself is the one
// in the program, and its rows are checked for what they must all have.
const char *const Codes[] = {
    "TMY1",    "TMY2",     "TMY3",        "TMY4",         "TMY5",        "TMY5A",    "TMY5E",    "TMY6",
    "TMY6A",   "TMY7",     "TMY8",        "TMY9",         "TMY10",       "DLISTE",   "TMY11",    "TMY12",
    "TMY13",   "TMY14",    "TMY15",       "TMY16",        "TMY17",       "TMYANA",   "TMYD2",    "TMYD3",
    "TMYD4",   "TMYD5",    "GTL",         "CTL",          "MUAYENE",     "MUHASEBE", "CIRO",     "FIRMA",
    "TUKLIST", "TUKEXTRE", "DAYEXTRE",    "TIFLIST",      "AMORTISMAN",  "ZLIST",    "DEMIRBAS", "YEVMIYE",
    "ODEME",   "BARKOD",   "TESBIT",      "FIYATLISTESI", "FARKLISTESI", "ICMALX",   "FORM2",    "FORM3",
    "FORM6",   "TTESPIT",  "TTESPITARKA", "TASINMAZLIST", "FORM4",       "FORM",     "RESIM",    "BARKODOKU",
};

// Form classes the code table names that this version does not have yet. A form that lands is
// taken off this list (the test below insists). Every form the table names is built.
const std::vector<const char *> NotYet;

// True when the class equals an entry of NotYet; with the list empty it is false for every class,
// so each report-form row must be found by FindForm.
bool IsNotYet(const QByteArray &formClass)
{
    return std::any_of(std::begin(NotYet), std::end(NotYet), [&](const char *c) { return formClass == c; });
}

TEST(RouteTable, EveryCodeIsComparedInOrder)
{
    // Rows with a condition on a fixed field come in pairs for one code; the first row of each
    // code must be the code's place in the order.
    QByteArrayList order;
    // Consecutive rows with one code collapse into one entry, so a code's rows must lie together:
    // a code split by another would enter the list twice and the size check would fail.
    for (const RouteRow &row : RouteTable()) {
        if (order.isEmpty() || order.last() != row.code)
            order << row.code;
    }
    ASSERT_EQ(order.size(), qsizetype(std::size(Codes)));
    for (qsizetype i = 0; i < order.size(); ++i)
        EXPECT_EQ(order[i], QByteArray(Codes[i])) << "place " << i;
}

// What every row must have: a form's title, a special window's none; a T.M.Y. form's title names
// its own form number; each class is built or known to be missing.
TEST(RouteTable, RowsAreWholeAndEveryFormIsBuiltOrKnownMissing)
{
    // Matches classes such as TfrmTMY18 or TfrmTMY5A and captures 18 or 5A; the row's title must
    // then begin "T.M.Y.18 - " or "T.M.Y.5A - ".
    static const QRegularExpression tmyClass(u"^TfrmTMY(\\d+[A-Z]?)$"_s);
    for (const RouteRow &row : RouteTable()) {
        SCOPED_TRACE(row.code);
        const QString title = row.title.toString();
        if (row.kind == Route::Kind::ReportForm) {
            EXPECT_FALSE(title.isEmpty());
            EXPECT_EQ(title, title.trimmed());
            EXPECT_TRUE(forms::FindForm(row.formClass) || IsNotYet(row.formClass)) << row.formClass;
        } else {
            EXPECT_TRUE(title.isEmpty());
        }
        const auto number = tmyClass.match(QString::fromLatin1(row.formClass));
        if (number.hasMatch()) {
            EXPECT_TRUE(title.startsWith(u"T.M.Y."_s + number.captured(1) + u" - "_s)) << title.toStdString();
        }
    }
    // The reverse check: a class left on NotYet that FindForm now finds fails here.
    for (const char *formClass : NotYet)
        EXPECT_FALSE(forms::FindForm(formClass)) << formClass << " is built: take it off the list";
}

// Titles a reader checks by eye: the same title for two codes, the voucher title.
TEST(RouteTable, TitlesAsPrinted)
{
    // GTL and CTL share one form class and differ only in the tag, 1 and 2, the same pair the
    // voucher direction uses below.
    EXPECT_EQ(RouteFor(With("TMY5"))->title, u"T.M.Y.5 - Taşınır İşlem Fişi"_s);
    EXPECT_EQ(RouteFor(With("DLISTE"))->title, RouteFor(With("TMY10"))->title);
    EXPECT_EQ(RouteFor(With("GTL"))->tag, 1);
    EXPECT_EQ(RouteFor(With("CTL"))->tag, 2);
    EXPECT_EQ(RouteFor(With("GTL"))->formClass, RouteFor(With("CTL"))->formClass);
}

TEST(RouteTable, SpecialCodesOpenWindows)
{
    EXPECT_EQ(RouteFor(With("BARKOD"))->kind, Route::Kind::LabelWindow);
    EXPECT_EQ(RouteFor(With("RESIM"))->kind, Route::Kind::Scanner);
    EXPECT_EQ(RouteFor(With("BARKODOKU"))->kind, Route::Kind::HandheldTerminal);
    EXPECT_EQ(RouteFor(With("TMY5"))->kind, Route::Kind::ReportForm);
}

TEST(RouteTable, CodesAreExactAndCaseSensitive)
{
    // Lower case, a prefix, a trailing space, a longer code and the empty code all miss; FOR and
    // form4 miss too, although FORM-prefixed codes with no row of their own reach a shared layout
    // below.
    for (const QByteArray code : {"tmy1", "TMY", "TMY18", "TMY5 ", "BARKODOKUX", "", "FOR", "form4"})
        EXPECT_FALSE(RouteFor(With(code))) << code.constData();
}

TEST(RouteTable, VoucherDirectionFromTheVariant)
{
    for (const QByteArray code : {"TMY5", "TMY5A", "TMY5E"}) {
        SCOPED_TRACE(code.constData());
        // Only the exact variant G gives tag 1; C, the empty variant and lower-case g all give tag
        // 2.
        EXPECT_EQ(RouteFor(With(code, "G"))->tag, 1);
        EXPECT_EQ(RouteFor(With(code, "C"))->tag, 2);
        EXPECT_EQ(RouteFor(With(code, ""))->tag, 2);
        EXPECT_EQ(RouteFor(With(code, "g"))->tag, 2);
    }
}

TEST(RouteTable, FixedFieldsChooseTheForm)
{
    // Thirteen "x|" fields, so whatever is appended is fixed field 14.
    QByteArray fourteen;
    for (int i = 1; i <= 13; ++i)
        fourteen += "x|";
    auto tmy14 = [&](const QByteArray &field) {
        return *RouteFor(With("TMY14", {}, fourteen + field + "|"));
    };
    // Only field 14 equal to "1" and closed by its separator switches TMY14 to TfrmTMY18; empty,
    // 0, 2, "1 " and 11 keep TfrmTMY14.
    EXPECT_EQ(tmy14("1").formClass, "TfrmTMY18");
    EXPECT_EQ(tmy14("1").title, u"T.M.Y.18 - Harcama Birimi Taşınır Mal Yönetim Hesabı Cetveli"_s);
    for (const QByteArray other : {"", "0", "2", "1 ", "11"})
        EXPECT_EQ(tmy14(other).formClass, "TfrmTMY14") << other.constData();
    // Field 14 without its separator does not count.
    EXPECT_EQ(RouteFor(With("TMY14", {}, fourteen + "1"))->formClass, "TfrmTMY14");

    // A nonempty first fixed field opens the one-company form; an empty first field or no fixed
    // fields at all open TfrmTumFirma.
    EXPECT_EQ(RouteFor(With("FIRMA", {}, "ABC Ltd.|"))->formClass, "TfrmFirma");
    EXPECT_EQ(RouteFor(With("FIRMA", {}, "|x|"))->formClass, "TfrmTumFirma");
    EXPECT_EQ(RouteFor(With("FIRMA", {}, {}))->formClass, "TfrmTumFirma");
}

TEST(RouteTable, PropertyFormsShareOneLayout)
{
    using Captions = QList<std::pair<QString, QString>>;
    const Route four = *RouteFor(With("FORM4"));
    EXPECT_EQ(four.labelCaptions,
              (Captions{{u"EdBaslik"_s, u"ORTA MALLARI FORMU"_s}, {u"EdEkNo"_s, u"EK - 4"_s}}));
    // FORM and codes that are not in Codes, such as FORM5, FORM45 or FORMX, all get TfrmTMF4 with
    // the general-services captions, matched exactly with their leading space.
    for (const QByteArray code : {"FORM5", "FORM", "FORM1", "FORM7", "FORM45", "FORMX"}) {
        SCOPED_TRACE(code.constData());
        const Route route = *RouteFor(With(code));
        EXPECT_EQ(route.formClass, "TfrmTMF4");
        EXPECT_EQ(route.title, u"Genel Hizmet Alanları Formu"_s);
        EXPECT_EQ(route.labelCaptions,
                  (Captions{{u"EdBaslik"_s, u" GENEL HİZMET ALANLARI FORMU"_s}, {u"EdEkNo"_s, u"EK - 5"_s}}));
    }
    // The front and back of TTESPIT print from different report names, and the front's is not
    // empty.
    EXPECT_NE(RouteFor(With("TTESPIT"))->reportName, RouteFor(With("TTESPITARKA"))->reportName);
    EXPECT_FALSE(RouteFor(With("TTESPIT"))->reportName.isEmpty());
}

TEST(RouteTable, LevelSchedulesSetTheirColumnCaptions)
{
    struct Level
    {
        const char *code;
        const char16_t *heading, *level, *subLevel, *detail;
    };
    // Each level schedule sets the same four labels: the heading names its level, and the
    // sub-level and detail captions name the level below, so TMYD2 gives II and III.
    const Level levels[] = {
        {"TMYD2", u"T A Ş I N I R   I I . D Ü Z E Y   H E S A P   C E T V E L İ", u"TAŞINIR II.DÜZEY",
         u"III.DÜZEY", u"TAŞINIR III.DÜZEY DETAY ADI"},
        {"TMYD3", u"T A Ş I N I R   I I I . D Ü Z E Y   H E S A P   C E T V E L İ", u"TAŞINIR III.DÜZEY",
         u"IV.DÜZEY", u"TAŞINIR IV.DÜZEY DETAY ADI"},
        {"TMYD4", u"T A Ş I N I R   I V . D Ü Z E Y   H E S A P   C E T V E L İ", u"TAŞINIR IV.DÜZEY",
         u"V.DÜZEY", u"TAŞINIR V.DÜZEY DETAY ADI"},
        {"TMYD5", u"T A Ş I N I R   V . D Ü Z E Y   H E S A P   C E T V E L İ", u"TAŞINIR V.DÜZEY",
         u"VI.DÜZEY", u"TAŞINIR VI.DÜZEY DETAY ADI"},
    };
    for (const Level &l : levels) {
        SCOPED_TRACE(l.code);
        const Route route = *RouteFor(With(l.code));
        const QList<std::pair<QString, QString>> expected = {
            {u"QRLabel69"_s, QString::fromUtf16(l.heading)},
            {u"QRLabel64"_s, QString::fromUtf16(l.level)},
            {u"QRLabel154"_s, QString::fromUtf16(l.subLevel)},
            {u"QRLabel158"_s, QString::fromUtf16(l.detail)},
        };
        EXPECT_EQ(route.labelCaptions, expected);
    }
}

TEST(RouteTable, FormsNotYetAvailableAreNamedInTheMessage)
{
    // Checks only the first report-form row whose form FindForm does not find: no form is created
    // and the message quotes the route's title. When every form is built, the loop checks nothing.
    for (const RouteRow &row : RouteTable()) {
        if (row.kind != Route::Kind::ReportForm || forms::FindForm(row.formClass))
            continue;
        const Envelope envelope = With(row.code);
        const Route route = row.route(envelope);
        EXPECT_EQ(CreateReportForm(route, envelope), nullptr);
        EXPECT_EQ(NotAvailableMessage(route),
                  u"«"_s + route.title + u"» raporu bu sürümde henüz bulunmuyor."_s);
        break;
    }
    // A special window's message names its form class, here TfrmBarkod.
    EXPECT_TRUE(NotAvailableMessage(*RouteFor(With("BARKOD"))).contains(u"TfrmBarkod"_s));
}

} // namespace
