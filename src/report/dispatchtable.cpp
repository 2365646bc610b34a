/*
 * Maps an envelope's report code to a Route. Most codes give a form class with a window title,
 * some add a tag, label captions or a report name, and three give a special window kind instead of
 * a form. Codes are compared one after another and the first match wins; order matters only where
 * a prefix test follows exact ones. Some codes also read the envelope's variant or fixed fields to
 * choose a form or a tag. A code that nothing matches yields nullopt.
 */
#include "report/dispatchtable.h"

#include <array>

namespace vesk::report {

using namespace Qt::StringLiterals;

namespace {

// Builds an ordinary form route; fields not set here keep Route's defaults, and tag defaults to 0.
Route FormRoute(const char *formClass, const QString &title, int tag = 0)
{
    Route route;
    route.formClass = formClass;
    route.title = title;
    route.tag = tag;
    return route;
}

// Special routes set only a kind and a form class; title and tag keep Route's defaults.
Route SpecialRoute(Route::Kind kind, const char *formClass)
{
    Route route;
    route.kind = kind;
    route.formClass = formClass;
    return route;
}

// One account-schedule level: all four TMYD codes open the same form, and these texts replace its
// heading and three column captions.
struct Level
{
    const char *code;
    QStringView title;
    QStringView heading;
    QStringView levelColumn;
    QStringView subLevelColumn;
    QStringView detailColumn;
};

// The views point at string literals, which live for the whole program, so a constexpr table of
// views is enough; toString copies the text when a route is built.
constexpr std::array<Level, 4> Levels{{
    {"TMYD2", u"Taşınır II.Düzey Hesap Cetveli",
     u"T A Ş I N I R   I I . D Ü Z E Y   H E S A P   C E T V E L İ", u"TAŞINIR II.DÜZEY", u"III.DÜZEY",
     u"TAŞINIR III.DÜZEY DETAY ADI"},
    {"TMYD3", u"Taşınır III.Düzey Hesap Cetveli",
     u"T A Ş I N I R   I I I . D Ü Z E Y   H E S A P   C E T V E L İ", u"TAŞINIR III.DÜZEY", u"IV.DÜZEY",
     u"TAŞINIR IV.DÜZEY DETAY ADI"},
    {"TMYD4", u"Taşınır IV.Düzey Hesap Cetveli",
     u"T A Ş I N I R   I V . D Ü Z E Y   H E S A P   C E T V E L İ", u"TAŞINIR IV.DÜZEY", u"V.DÜZEY",
     u"TAŞINIR V.DÜZEY DETAY ADI"},
    {"TMYD5", u"Taşınır V.Düzey Hesap Cetveli", u"T A Ş I N I R   V . D Ü Z E Y   H E S A P   C E T V E L İ",
     u"TAŞINIR V.DÜZEY", u"VI.DÜZEY", u"TAŞINIR VI.DÜZEY DETAY ADI"},
}};

// Entry vouchers are marked "G" in the variant; everything else prints as an exit voucher.
int VoucherDirection(const Envelope &envelope)
{
    // Only an exact "G" gives 1; an empty or any other variant gives 2.
    return envelope.variant == "G" ? 1 : 2;
}

} // namespace

std::optional<Route> RouteFor(const Envelope &envelope)
{
    const QByteArray &code = envelope.code;
    // Comparison is byte-wise on the raw code, so case and surrounding spaces must match exactly.
    if (code == "TMY1")
        return FormRoute("TfrmTMY1", u"T.M.Y.1 - Tüketim Malzemeleri Defteri"_s);
    if (code == "TMY2")
        return FormRoute("TfrmTMY2", u"T.M.Y.2 - Dayanıklı Taşınırlar Defteri"_s);
    if (code == "TMY3")
        return FormRoute("TfrmTMY3", u"T.M.Y.3 - Müze Defteri"_s);
    if (code == "TMY4")
        return FormRoute("TfrmTMY4", u"T.M.Y.4 - Kütüphane Defteri"_s);
    // The three voucher codes take their tag from the variant, so the same form prints as entry
    // (1) or exit (2).
    if (code == "TMY5")
        return FormRoute("TfrmTMY5", u"T.M.Y.5 - Taşınır İşlem Fişi"_s, VoucherDirection(envelope));
    if (code == "TMY5A")
        return FormRoute("TfrmTMY5A", u"T.M.Y.5A - Taşınır İşlem Fişi - Müze ve Kütüphaneler için"_s,
                         VoucherDirection(envelope));
    if (code == "TMY5E")
        return FormRoute("TfrmTMY5E", u"T.M.Y.5E - Taşınır İşlem Fişi - Emniyet Müdürlüğü için"_s,
                         VoucherDirection(envelope));
    if (code == "TMY6")
        return FormRoute("TfrmTMY6", u"T.M.Y.6 - Taşınır Teslim Belgesi - Taşıt ve İş Makineleri için"_s);
    if (code == "TMY6A")
        return FormRoute("TfrmTMY6A",
                         u"T.M.Y.6A - Taşınır Teslim Belgesi - Demirbaş, Makine ve Cihaz için"_s);
    if (code == "TMY7")
        return FormRoute("TfrmTMY7", u"T.M.Y.7 - Taşınır İstek Belgesi"_s);
    if (code == "TMY8")
        return FormRoute("TfrmTMY8", u"T.M.Y.8 - Dayanıklı Taşınırlar Listesi"_s);
    if (code == "TMY9")
        return FormRoute("TfrmTMY9", u"T.M.Y.9 - Taşınır Geçici Alındısı"_s);
    if (code == "TMY10")
        return FormRoute("TfrmTMY10", u"T.M.Y.10 - Kayıttan Düşme Teklif ve Onay Tutanağı"_s);
    // DLISTE shares the TMY10 title but opens its own form class.
    if (code == "DLISTE")
        return FormRoute("TfrmDListe", u"T.M.Y.10 - Kayıttan Düşme Teklif ve Onay Tutanağı"_s);
    if (code == "TMY11")
        return FormRoute("TfrmTMY11", u"T.M.Y.11 - Ambar Devir ve Teslim Tutanağı"_s);
    if (code == "TMY12")
        return FormRoute("TfrmTMY12", u"T.M.Y.12 - Sayım Tutanağı"_s);
    if (code == "TMY13")
        return FormRoute("TfrmTMY13", u"T.M.Y.13 - Taşınır Sayım ve Döküm Cetveli"_s);
    if (code == "TMY14") {
        // The administration's variant of the schedule is asked for with fixed field 14.
        if (envelope.fixedField(14) == "1")
            return FormRoute("TfrmTMY18", u"T.M.Y.18 - Harcama Birimi Taşınır Mal Yönetim Hesabı Cetveli"_s);
        return FormRoute("TfrmTMY14", u"T.M.Y.14 - Harcama Birimi Taşınır Mal Yönetim Hesabı Cetveli"_s);
    }
    if (code == "TMY15")
        return FormRoute("TfrmTMY15", u"T.M.Y.15 - Taşınır Hesap Cetveli"_s);
    if (code == "TMY16")
        return FormRoute("TfrmTMY16", u"T.M.Y.16 - İdare Taşınır Mal Yönetimi Ayrıntılı Hesap Cetveli"_s);
    if (code == "TMY17")
        return FormRoute("TfrmTMY17", u"T.M.Y.17 - İdare Taşınır Mal Yönetim Hesabı İcmal Cetveli"_s);
    if (code == "TMYANA")
        return FormRoute("TfrmTMYAna", u"Taşınır Ana Hesap Sayım ve Döküm Cetveli"_s);
    // A TMYD code such as TMYD3 matches the second entry and gets its title plus four captions,
    // keyed by the form's label names.
    for (const Level &level : Levels) {
        if (code == level.code) {
            Route route = FormRoute("TfrmTMYD", level.title.toString());
            route.labelCaptions = {{u"QRLabel69"_s, level.heading.toString()},
                                   {u"QRLabel64"_s, level.levelColumn.toString()},
                                   {u"QRLabel154"_s, level.subLevelColumn.toString()},
                                   {u"QRLabel158"_s, level.detailColumn.toString()}};
            return route;
        }
    }
    // GTL and CTL share one form; tags 1 and 2 tell it which of the two lists to print.
    if (code == "GTL")
        return FormRoute("TfrmListeGCTL", u"Giren Taşınır Listesi"_s, 1);
    if (code == "CTL")
        return FormRoute("TfrmListeGCTL", u"Çıkan Taşınır Listesi"_s, 2);
    if (code == "MUAYENE")
        return FormRoute("TfrmMUAYENE", u"Muayene ve Kabul Komisyonu Tutanağı"_s);
    if (code == "MUHASEBE")
        return FormRoute("TfrmMUHASEBE", u"Muhasebe Fişi"_s);
    if (code == "CIRO")
        return FormRoute("TfrmCiro", u"Cirolarına Göre Firma Listesi"_s);
    if (code == "FIRMA") {
        // One firm's transactions when the firm is named, all firms otherwise.
        const char *form = envelope.fixedField(1).isEmpty() ? "TfrmTumFirma" : "TfrmFirma";
        return FormRoute(form, u"Firma Bazında İşlem Listesi"_s);
    }
    if (code == "TUKLIST")
        return FormRoute("TfrmTukList", u"Birimlerdeki Tüketim Listesi"_s);
    if (code == "TUKEXTRE")
        return FormRoute("TfrmExtre", u"Birimlerdeki Taşınır Ekstresi"_s);
    if (code == "DAYEXTRE")
        return FormRoute("TfrmDayExtre", u"Dayanıklı Taşınırlar Ekstresi"_s);
    if (code == "TIFLIST")
        return FormRoute("TfrmTList", u"Taşınır İşlem Fişleri Listesi"_s);
    if (code == "AMORTISMAN")
        return FormRoute("TfrmAList", u"Amortisman Listesi"_s);
    if (code == "ZLIST")
        return FormRoute("TfrmZList", u"Zimmet Listesi"_s);
    if (code == "DEMIRBAS")
        return FormRoute("TfrmDDok", u"Demirbaş Dökümü"_s);
    if (code == "YEVMIYE")
        return FormRoute("TfrmYevmiye", u"Yevmiye Dökümü"_s);
    if (code == "ODEME")
        return FormRoute("TfrmOdeme", u"Ödeme Emri"_s);
    // BARKOD opens the label window and BARKODOKU, further down, the handheld terminal; exact
    // comparison keeps the two apart.
    if (code == "BARKOD")
        return SpecialRoute(Route::Kind::LabelWindow, "TfrmBarkod");
    if (code == "TESBIT")
        return FormRoute("TfrmTesbit", u"Değer Tespit Tutanağı"_s);
    if (code == "FIYATLISTESI")
        return FormRoute("TfrmFiyat", u"Fiyat Listesi"_s);
    if (code == "FARKLISTESI")
        return FormRoute("TfrmFark", u"Kuruş Farkları Cetveli"_s);
    if (code == "ICMALX")
        return FormRoute("TfrmTMI", u"Taşınmaz İcmal Cetveli"_s);
    if (code == "FORM2")
        return FormRoute("TfrmTMF2", u"Tapuda Kayıtlı Olan Taşınmazlar Formu"_s);
    if (code == "FORM3")
        return FormRoute("TfrmTMF3", u"Tapuda Kayıtlı Olmayan Taşınmazlar Formu"_s);
    if (code == "FORM6")
        return FormRoute("TfrmTMF6", u"Sınırlı Ayni Haklar ile Kişisel Haklar ve Tahsis Formu"_s);
    // Front and back pages share one form class and differ only in title and reportName.
    if (code == "TTESPIT") {
        Route route = FormRoute("TfrmTTesbit", u"Taşınmaz Tespit Tutanağı Ön Sayfası"_s);
        route.reportName = "QRTTesbitOn";
        return route;
    }
    if (code == "TTESPITARKA") {
        Route route = FormRoute("TfrmTTesbit", u"Taşınmaz Tespit Tutanağı Arka Sayfası"_s);
        route.reportName = "QRTTesbitArka";
        return route;
    }
    if (code == "TASINMAZLIST")
        return FormRoute("TfrmMazList", u"Taşınmazlar Listesi"_s);
    // Reached only after FORM2, FORM3 and FORM6 were matched exactly, so every other code starting
    // with FORM, such as FORM4, FORM5 or FORM9, lands here.
    if (code.startsWith("FORM")) {
        // The common-property forms share one layout; only the heading and the annex differ.
        const bool common = code == "FORM4";
        Route route =
            FormRoute("TfrmTMF4", common ? u"Orta Malları Formu"_s : u"Genel Hizmet Alanları Formu"_s);
        route.labelCaptions = {
            {u"EdBaslik"_s, common ? u"ORTA MALLARI FORMU"_s : u" GENEL HİZMET ALANLARI FORMU"_s},
            {u"EdEkNo"_s, common ? u"EK - 4"_s : u"EK - 5"_s}};
        return route;
    }
    if (code == "RESIM")
        return SpecialRoute(Route::Kind::Scanner, "TfrmResim");
    if (code == "BARKODOKU")
        return SpecialRoute(Route::Kind::HandheldTerminal, "TfrmBarkodOku");
    // An unmatched code, the empty code included, yields no route.
    return std::nullopt;
}

} // namespace vesk::report
