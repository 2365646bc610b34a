/*
 * Checks how RouteFor turns a server envelope into a Route, which carries the form class, title,
 * tag, window kind, label captions and report name. With builds the envelope, and each test feeds
 * it a code and, where the case needs them, a variant or fixed fields. The table test walks every
 * known code and its default route. The later tests cover exact code matching, the voucher
 * direction taken from the variant, forms chosen by fixed fields, codes that share one layout but
 * set different captions, and routes whose form CreateReportForm does not make.
 */
#include "report/dispatchtable.h"

#include "forms/framework/reportform.h"
#include "text/cp1254.h"

#include <gtest/gtest.h>

using namespace vesk;
using namespace vesk::report;
using namespace Qt::StringLiterals;

namespace {

// Fills only the envelope parts routing reads: code, variant and fixed fields. Each envelope also
// gets the single data row "1|".
Envelope With(const QByteArray &code, const QByteArray &variant = {}, const QByteArray &fixed = {})
{
    Envelope envelope;
    envelope.code = code;
    envelope.variant = variant;
    envelope.fixedFields = fixed;
    envelope.rows = {"1|"};
    return envelope;
}

// The tag defaults to 0 for entries that leave it out. Only the three vouchers, GTL and CTL set
// one here.
struct Case
{
    const char *code;
    const char *formClass;
    const char16_t *title;
    int tag = 0;
};

// The whole code table, in the order the server's codes are compared.
const Case Table[] = {
    {"TMY1", "TfrmTMY1", u"T.M.Y.1 - Tüketim Malzemeleri Defteri"},
    {"TMY2", "TfrmTMY2", u"T.M.Y.2 - Dayanıklı Taşınırlar Defteri"},
    {"TMY3", "TfrmTMY3", u"T.M.Y.3 - Müze Defteri"},
    {"TMY4", "TfrmTMY4", u"T.M.Y.4 - Kütüphane Defteri"},
    {"TMY5", "TfrmTMY5", u"T.M.Y.5 - Taşınır İşlem Fişi", 2},
    {"TMY5A", "TfrmTMY5A", u"T.M.Y.5A - Taşınır İşlem Fişi - Müze ve Kütüphaneler için", 2},
    {"TMY5E", "TfrmTMY5E", u"T.M.Y.5E - Taşınır İşlem Fişi - Emniyet Müdürlüğü için", 2},
    {"TMY6", "TfrmTMY6", u"T.M.Y.6 - Taşınır Teslim Belgesi - Taşıt ve İş Makineleri için"},
    {"TMY6A", "TfrmTMY6A", u"T.M.Y.6A - Taşınır Teslim Belgesi - Demirbaş, Makine ve Cihaz için"},
    {"TMY7", "TfrmTMY7", u"T.M.Y.7 - Taşınır İstek Belgesi"},
    {"TMY8", "TfrmTMY8", u"T.M.Y.8 - Dayanıklı Taşınırlar Listesi"},
    {"TMY9", "TfrmTMY9", u"T.M.Y.9 - Taşınır Geçici Alındısı"},
    {"TMY10", "TfrmTMY10", u"T.M.Y.10 - Kayıttan Düşme Teklif ve Onay Tutanağı"},
    {"DLISTE", "TfrmDListe", u"T.M.Y.10 - Kayıttan Düşme Teklif ve Onay Tutanağı"},
    {"TMY11", "TfrmTMY11", u"T.M.Y.11 - Ambar Devir ve Teslim Tutanağı"},
    {"TMY12", "TfrmTMY12", u"T.M.Y.12 - Sayım Tutanağı"},
    {"TMY13", "TfrmTMY13", u"T.M.Y.13 - Taşınır Sayım ve Döküm Cetveli"},
    {"TMY14", "TfrmTMY14", u"T.M.Y.14 - Harcama Birimi Taşınır Mal Yönetim Hesabı Cetveli"},
    {"TMY15", "TfrmTMY15", u"T.M.Y.15 - Taşınır Hesap Cetveli"},
    {"TMY16", "TfrmTMY16", u"T.M.Y.16 - İdare Taşınır Mal Yönetimi Ayrıntılı Hesap Cetveli"},
    {"TMY17", "TfrmTMY17", u"T.M.Y.17 - İdare Taşınır Mal Yönetim Hesabı İcmal Cetveli"},
    {"TMYANA", "TfrmTMYAna", u"Taşınır Ana Hesap Sayım ve Döküm Cetveli"},
    {"TMYD2", "TfrmTMYD", u"Taşınır II.Düzey Hesap Cetveli"},
    {"TMYD3", "TfrmTMYD", u"Taşınır III.Düzey Hesap Cetveli"},
    {"TMYD4", "TfrmTMYD", u"Taşınır IV.Düzey Hesap Cetveli"},
    {"TMYD5", "TfrmTMYD", u"Taşınır V.Düzey Hesap Cetveli"},
    {"GTL", "TfrmListeGCTL", u"Giren Taşınır Listesi", 1},
    {"CTL", "TfrmListeGCTL", u"Çıkan Taşınır Listesi", 2},
    {"MUAYENE", "TfrmMUAYENE", u"Muayene ve Kabul Komisyonu Tutanağı"},
    {"MUHASEBE", "TfrmMUHASEBE", u"Muhasebe Fişi"},
    {"CIRO", "TfrmCiro", u"Cirolarına Göre Firma Listesi"},
    {"FIRMA", "TfrmTumFirma", u"Firma Bazında İşlem Listesi"},
    {"TUKLIST", "TfrmTukList", u"Birimlerdeki Tüketim Listesi"},
    {"TUKEXTRE", "TfrmExtre", u"Birimlerdeki Taşınır Ekstresi"},
    {"DAYEXTRE", "TfrmDayExtre", u"Dayanıklı Taşınırlar Ekstresi"},
    {"TIFLIST", "TfrmTList", u"Taşınır İşlem Fişleri Listesi"},
    {"AMORTISMAN", "TfrmAList", u"Amortisman Listesi"},
    {"ZLIST", "TfrmZList", u"Zimmet Listesi"},
    {"DEMIRBAS", "TfrmDDok", u"Demirbaş Dökümü"},
    {"YEVMIYE", "TfrmYevmiye", u"Yevmiye Dökümü"},
    {"ODEME", "TfrmOdeme", u"Ödeme Emri"},
    {"BARKOD", "TfrmBarkod", u""},
    {"TESBIT", "TfrmTesbit", u"Değer Tespit Tutanağı"},
    {"FIYATLISTESI", "TfrmFiyat", u"Fiyat Listesi"},
    {"FARKLISTESI", "TfrmFark", u"Kuruş Farkları Cetveli"},
    {"ICMALX", "TfrmTMI", u"Taşınmaz İcmal Cetveli"},
    {"FORM2", "TfrmTMF2", u"Tapuda Kayıtlı Olan Taşınmazlar Formu"},
    {"FORM3", "TfrmTMF3", u"Tapuda Kayıtlı Olmayan Taşınmazlar Formu"},
    {"FORM6", "TfrmTMF6", u"Sınırlı Ayni Haklar ile Kişisel Haklar ve Tahsis Formu"},
    {"TTESPIT", "TfrmTTesbit", u"Taşınmaz Tespit Tutanağı Ön Sayfası"},
    {"TTESPITARKA", "TfrmTTesbit", u"Taşınmaz Tespit Tutanağı Arka Sayfası"},
    {"TASINMAZLIST", "TfrmMazList", u"Taşınmazlar Listesi"},
    {"FORM4", "TfrmTMF4", u"Orta Malları Formu"},
    {"FORM5", "TfrmTMF4", u"Genel Hizmet Alanları Formu"},
    {"RESIM", "TfrmResim", u""},
    {"BARKODOKU", "TfrmBarkodOku", u""},
};

// Each code is looked up with no variant and no fixed fields, so the rows expect the default
// outcomes: tag 2 for the vouchers (an empty variant gives 2), TfrmTMY14 for TMY14 and
// TfrmTumFirma for FIRMA. ASSERT_TRUE inside the loop leaves the whole test at the first code
// without a route, and SCOPED_TRACE names that code.
TEST(DispatchTable, EveryCodeOpensItsFormWithItsTitle)
{
    for (const Case &c : Table) {
        SCOPED_TRACE(c.code);
        // RouteFor's result converts to bool and is read through ->, so a failed lookup is tested
        // as false rather than read.
        const auto route = RouteFor(With(c.code));
        ASSERT_TRUE(route);
        EXPECT_EQ(route->formClass, QByteArray(c.formClass));
        // Titles are stored as UTF-16 literals. The empty titles of BARKOD, RESIM and BARKODOKU
        // must compare equal to an empty QString.
        EXPECT_EQ(route->title, QString::fromUtf16(c.title));
        EXPECT_EQ(route->tag, c.tag);
    }
}

TEST(DispatchTable, SpecialCodesOpenWindows)
{
    // The three special codes route to their own window kinds; TMY5 stands for every ordinary
    // code, which opens a report form.
    EXPECT_EQ(RouteFor(With("BARKOD"))->kind, Route::Kind::LabelWindow);
    EXPECT_EQ(RouteFor(With("RESIM"))->kind, Route::Kind::Scanner);
    EXPECT_EQ(RouteFor(With("BARKODOKU"))->kind, Route::Kind::HandheldTerminal);
    EXPECT_EQ(RouteFor(With("TMY5"))->kind, Route::Kind::ReportForm);
}

TEST(DispatchTable, CodesAreExactAndCaseSensitive)
{
    // The list holds near misses: lower case, a bare prefix, the unlisted "TMY18", a trailing
    // space, an extra suffix and an empty code. "FOR" and "form4" show that the catch-all for
    // "FORM" codes needs the full prefix in capitals.
    for (const QByteArray code : {"tmy1", "TMY", "TMY18", "TMY5 ", "BARKODOKUX", "", "FOR", "form4"})
        EXPECT_FALSE(RouteFor(With(code))) << code.constData();
}

TEST(DispatchTable, VoucherDirectionFromTheVariant)
{
    // Only an upper-case "G" gives tag 1. "C", an empty variant and a lower-case "g" all give tag
    // 2.
    for (const QByteArray code : {"TMY5", "TMY5A", "TMY5E"}) {
        SCOPED_TRACE(code.constData());
        EXPECT_EQ(RouteFor(With(code, "G"))->tag, 1);
        EXPECT_EQ(RouteFor(With(code, "C"))->tag, 2);
        EXPECT_EQ(RouteFor(With(code, ""))->tag, 2);
        EXPECT_EQ(RouteFor(With(code, "g"))->tag, 2);
    }
}

TEST(DispatchTable, FixedFieldsChooseTheForm)
{
    // Thirteen "x|" fields come first, so the value appended after them is fixed field 14.
    QByteArray fourteen;
    for (int i = 1; i <= 13; ++i)
        fourteen += "x|";
    auto tmy14 = [&](const QByteArray &field) {
        return *RouteFor(With("TMY14", {}, fourteen + field + "|"));
    };
    // Exactly "1" in field 14 turns TMY14 into TMY18 with its own title. "", "0", "2", "1 " and
    // "11" keep TMY14, so the match neither trims nor accepts prefixes.
    EXPECT_EQ(tmy14("1").formClass, "TfrmTMY18");
    EXPECT_EQ(tmy14("1").title, u"T.M.Y.18 - Harcama Birimi Taşınır Mal Yönetim Hesabı Cetveli"_s);
    for (const QByteArray other : {"", "0", "2", "1 ", "11"})
        EXPECT_EQ(tmy14(other).formClass, "TfrmTMY14") << other.constData();
    // Field 14 without its separator does not count.
    EXPECT_EQ(RouteFor(With("TMY14", {}, fourteen + "1"))->formClass, "TfrmTMY14");

    // FIRMA opens the single-firm form when the first fixed field is non-empty. An empty first
    // field, even with later fields filled, or no fixed fields at all gives the all-firms form.
    EXPECT_EQ(RouteFor(With("FIRMA", {}, "ABC Ltd.|"))->formClass, "TfrmFirma");
    EXPECT_EQ(RouteFor(With("FIRMA", {}, "|x|"))->formClass, "TfrmTumFirma");
    EXPECT_EQ(RouteFor(With("FIRMA", {}, {}))->formClass, "TfrmTumFirma");
}

TEST(DispatchTable, PropertyFormsShareOneLayout)
{
    using Captions = QList<std::pair<QString, QString>>;
    // FORM4 sets two label captions on the shared TfrmTMF4 layout.
    const Route four = *RouteFor(With("FORM4"));
    EXPECT_EQ(four.labelCaptions,
              (Captions{{u"EdBaslik"_s, u"ORTA MALLARI FORMU"_s}, {u"EdEkNo"_s, u"EK - 4"_s}}));
    // FORM5 and each listed unknown "FORM…" code get FORM5's class, title and captions. The
    // leading space in the expected EdBaslik caption is part of the text.
    for (const QByteArray code : {"FORM5", "FORM", "FORM1", "FORM7", "FORM45", "FORMX"}) {
        SCOPED_TRACE(code.constData());
        const Route route = *RouteFor(With(code));
        EXPECT_EQ(route.formClass, "TfrmTMF4");
        EXPECT_EQ(route.title, u"Genel Hizmet Alanları Formu"_s);
        EXPECT_EQ(route.labelCaptions,
                  (Captions{{u"EdBaslik"_s, u" GENEL HİZMET ALANLARI FORMU"_s}, {u"EdEkNo"_s, u"EK - 5"_s}}));
    }
    // Front and back of the property record share one form class but must differ in reportName,
    // and neither name may be empty.
    EXPECT_NE(RouteFor(With("TTESPIT"))->reportName, RouteFor(With("TTESPITARKA"))->reportName);
    EXPECT_FALSE(RouteFor(With("TTESPIT"))->reportName.isEmpty());
}

TEST(DispatchTable, LevelSchedulesSetTheirColumnCaptions)
{
    // The four level schedules share TfrmTMYD and differ only in captions. The sub-level and
    // detail name one level deeper than the code, for example TMYD2 gives "III.DÜZEY".
    struct Level
    {
        const char *code;
        const char16_t *heading, *level, *subLevel, *detail;
    };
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
        // The order matters, since QList equality compares the captions pair by pair.
        const QList<std::pair<QString, QString>> expected = {
            {u"QRLabel69"_s, QString::fromUtf16(l.heading)},
            {u"QRLabel64"_s, QString::fromUtf16(l.level)},
            {u"QRLabel154"_s, QString::fromUtf16(l.subLevel)},
            {u"QRLabel158"_s, QString::fromUtf16(l.detail)},
        };
        EXPECT_EQ(route.labelCaptions, expected);
    }
}

TEST(DispatchTable, FormsNotYetAvailableAreNamedInTheMessage)
{
    // TMY1 has a route, yet CreateReportForm gives nullptr for it. The message quotes the route's
    // title between « ».
    const Route route = *RouteFor(With("TMY1"));
    EXPECT_EQ(CreateReportForm(route, With("TMY1")), nullptr);
    EXPECT_EQ(NotAvailableMessage(route),
              u"«T.M.Y.1 - Tüketim Malzemeleri Defteri» raporu bu sürümde henüz bulunmuyor."_s);
    // BARKOD's title is empty, and its message still names it through the form class.
    EXPECT_TRUE(NotAvailableMessage(*RouteFor(With("BARKOD"))).contains(u"TfrmBarkod"_s));
}

} // namespace
