/*
 * Maps a report envelope's code to a Route. RouteFor scans a static table of RouteRow entries in
 * order, and the first row whose matches() accepts the envelope builds the route through route().
 * A row can match a code exactly or as a prefix, and it can also require one fixed field of the
 * envelope to hold a given value. This lets one code appear twice, with the conditional row placed
 * before the unconditional one. NotAvailableMessage turns a route into the Turkish text shown when
 * its window cannot be opened.
 */
#include "report/routetable.h"

namespace vesk::report {

using namespace Qt::StringLiterals;

namespace {

using Kind = Route::Kind;
using Tag = RouteRow::Tag;

// The level schedules share one form; the heading, the two level columns and the detail-name
// column are set by level. In the headings letters are one blank apart and words three.
constexpr RouteRow Level(const char *code, QStringView title, QStringView heading, QStringView level,
                         QStringView subLevel, QStringView detail)
{
    // The four level-dependent captions fill all four caption slots, so route() copies every one
    // of them.
    return {.code = code,
            .formClass = "TfrmTMYD",
            .title = title,
            .captions = {{{u"QRLabel69", heading},
                          {u"QRLabel64", level},
                          {u"QRLabel154", subLevel},
                          {u"QRLabel158", detail}}}};
}

// Order matters because RouteFor stops at the first match. Where a code has two rows (TMY14,
// FIRMA), the row with a whenField condition must come first, and the unconditional row after it
// catches every other envelope with that code. The FORM prefix row sits after FORM2, FORM3, FORM4
// and FORM6, so those codes keep their own rows, while any other code that begins with FORM, such
// as FORM5, takes the general service areas form.
constexpr RouteRow Rows[] = {
    {.code = "TMY1", .formClass = "TfrmTMY1", .title = u"T.M.Y.1 - Tüketim Malzemeleri Defteri"},
    {.code = "TMY2", .formClass = "TfrmTMY2", .title = u"T.M.Y.2 - Dayanıklı Taşınırlar Defteri"},
    {.code = "TMY3", .formClass = "TfrmTMY3", .title = u"T.M.Y.3 - Müze Defteri"},
    {.code = "TMY4", .formClass = "TfrmTMY4", .title = u"T.M.Y.4 - Kütüphane Defteri"},
    {.code = "TMY5",
     .formClass = "TfrmTMY5",
     .title = u"T.M.Y.5 - Taşınır İşlem Fişi",
     .tagRule = Tag::Direction},
    {.code = "TMY5A",
     .formClass = "TfrmTMY5A",
     .title = u"T.M.Y.5A - Taşınır İşlem Fişi - Müze ve Kütüphaneler için",
     .tagRule = Tag::Direction},
    {.code = "TMY5E",
     .formClass = "TfrmTMY5E",
     .title = u"T.M.Y.5E - Taşınır İşlem Fişi - Emniyet Müdürlüğü için",
     .tagRule = Tag::Direction},
    {.code = "TMY6",
     .formClass = "TfrmTMY6",
     .title = u"T.M.Y.6 - Taşınır Teslim Belgesi - Taşıt ve İş Makineleri için"},
    {.code = "TMY6A",
     .formClass = "TfrmTMY6A",
     .title = u"T.M.Y.6A - Taşınır Teslim Belgesi - Demirbaş, Makine ve Cihaz için"},
    {.code = "TMY7", .formClass = "TfrmTMY7", .title = u"T.M.Y.7 - Taşınır İstek Belgesi"},
    {.code = "TMY8", .formClass = "TfrmTMY8", .title = u"T.M.Y.8 - Dayanıklı Taşınırlar Listesi"},
    {.code = "TMY9", .formClass = "TfrmTMY9", .title = u"T.M.Y.9 - Taşınır Geçici Alındısı"},
    {.code = "TMY10",
     .formClass = "TfrmTMY10",
     .title = u"T.M.Y.10 - Kayıttan Düşme Teklif ve Onay Tutanağı"},
    // The write-off list prints under the write-off record's title.
    {.code = "DLISTE",
     .formClass = "TfrmDListe",
     .title = u"T.M.Y.10 - Kayıttan Düşme Teklif ve Onay Tutanağı"},
    {.code = "TMY11", .formClass = "TfrmTMY11", .title = u"T.M.Y.11 - Ambar Devir ve Teslim Tutanağı"},
    {.code = "TMY12", .formClass = "TfrmTMY12", .title = u"T.M.Y.12 - Sayım Tutanağı"},
    {.code = "TMY13", .formClass = "TfrmTMY13", .title = u"T.M.Y.13 - Taşınır Sayım ve Döküm Cetveli"},
    // The administration's variant of the schedule is asked for with fixed field 14.
    {.code = "TMY14",
     .whenField = 14,
     .whenValue = "1",
     .formClass = "TfrmTMY18",
     .title = u"T.M.Y.18 - Harcama Birimi Taşınır Mal Yönetim Hesabı Cetveli"},
    {.code = "TMY14",
     .formClass = "TfrmTMY14",
     .title = u"T.M.Y.14 - Harcama Birimi Taşınır Mal Yönetim Hesabı Cetveli"},
    {.code = "TMY15", .formClass = "TfrmTMY15", .title = u"T.M.Y.15 - Taşınır Hesap Cetveli"},
    {.code = "TMY16",
     .formClass = "TfrmTMY16",
     .title = u"T.M.Y.16 - İdare Taşınır Mal Yönetimi Ayrıntılı Hesap Cetveli"},
    {.code = "TMY17",
     .formClass = "TfrmTMY17",
     .title = u"T.M.Y.17 - İdare Taşınır Mal Yönetim Hesabı İcmal Cetveli"},
    {.code = "TMYANA", .formClass = "TfrmTMYAna", .title = u"Taşınır Ana Hesap Sayım ve Döküm Cetveli"},
    Level("TMYD2", u"Taşınır II.Düzey Hesap Cetveli",
          u"T A Ş I N I R   I I . D Ü Z E Y   H E S A P   C E T V E L İ", u"TAŞINIR II.DÜZEY", u"III.DÜZEY",
          u"TAŞINIR III.DÜZEY DETAY ADI"),
    Level("TMYD3", u"Taşınır III.Düzey Hesap Cetveli",
          u"T A Ş I N I R   I I I . D Ü Z E Y   H E S A P   C E T V E L İ", u"TAŞINIR III.DÜZEY", u"IV.DÜZEY",
          u"TAŞINIR IV.DÜZEY DETAY ADI"),
    Level("TMYD4", u"Taşınır IV.Düzey Hesap Cetveli",
          u"T A Ş I N I R   I V . D Ü Z E Y   H E S A P   C E T V E L İ", u"TAŞINIR IV.DÜZEY", u"V.DÜZEY",
          u"TAŞINIR V.DÜZEY DETAY ADI"),
    Level("TMYD5", u"Taşınır V.Düzey Hesap Cetveli",
          u"T A Ş I N I R   V . D Ü Z E Y   H E S A P   C E T V E L İ", u"TAŞINIR V.DÜZEY", u"VI.DÜZEY",
          u"TAŞINIR VI.DÜZEY DETAY ADI"),
    {.code = "GTL",
     .formClass = "TfrmListeGCTL",
     .title = u"Giren Taşınır Listesi",
     .tagRule = Tag::Fixed,
     .tag = 1},
    {.code = "CTL",
     .formClass = "TfrmListeGCTL",
     .title = u"Çıkan Taşınır Listesi",
     .tagRule = Tag::Fixed,
     .tag = 2},
    {.code = "MUAYENE", .formClass = "TfrmMUAYENE", .title = u"Muayene ve Kabul Komisyonu Tutanağı"},
    {.code = "MUHASEBE", .formClass = "TfrmMUHASEBE", .title = u"Muhasebe Fişi"},
    {.code = "CIRO", .formClass = "TfrmCiro", .title = u"Cirolarına Göre Firma Listesi"},
    // All firms when no firm is named, one firm's transactions otherwise.
    {.code = "FIRMA",
     .whenField = 1,
     .whenValue = "",
     .formClass = "TfrmTumFirma",
     .title = u"Firma Bazında İşlem Listesi"},
    {.code = "FIRMA", .formClass = "TfrmFirma", .title = u"Firma Bazında İşlem Listesi"},
    {.code = "TUKLIST", .formClass = "TfrmTukList", .title = u"Birimlerdeki Tüketim Listesi"},
    {.code = "TUKEXTRE", .formClass = "TfrmExtre", .title = u"Birimlerdeki Taşınır Ekstresi"},
    {.code = "DAYEXTRE", .formClass = "TfrmDayExtre", .title = u"Dayanıklı Taşınırlar Ekstresi"},
    {.code = "TIFLIST", .formClass = "TfrmTList", .title = u"Taşınır İşlem Fişleri Listesi"},
    {.code = "AMORTISMAN", .formClass = "TfrmAList", .title = u"Amortisman Listesi"},
    {.code = "ZLIST", .formClass = "TfrmZList", .title = u"Zimmet Listesi"},
    {.code = "DEMIRBAS", .formClass = "TfrmDDok", .title = u"Demirbaş Dökümü"},
    {.code = "YEVMIYE", .formClass = "TfrmYevmiye", .title = u"Yevmiye Dökümü"},
    {.code = "ODEME", .formClass = "TfrmOdeme", .title = u"Ödeme Emri"},
    {.code = "BARKOD", .kind = Kind::LabelWindow, .formClass = "TfrmBarkod"},
    {.code = "TESBIT", .formClass = "TfrmTesbit", .title = u"Değer Tespit Tutanağı"},
    {.code = "FIYATLISTESI", .formClass = "TfrmFiyat", .title = u"Fiyat Listesi"},
    {.code = "FARKLISTESI", .formClass = "TfrmFark", .title = u"Kuruş Farkları Cetveli"},
    {.code = "ICMALX", .formClass = "TfrmTMI", .title = u"Taşınmaz İcmal Cetveli"},
    {.code = "FORM2", .formClass = "TfrmTMF2", .title = u"Tapuda Kayıtlı Olan Taşınmazlar Formu"},
    {.code = "FORM3", .formClass = "TfrmTMF3", .title = u"Tapuda Kayıtlı Olmayan Taşınmazlar Formu"},
    {.code = "FORM6",
     .formClass = "TfrmTMF6",
     .title = u"Sınırlı Ayni Haklar ile Kişisel Haklar ve Tahsis Formu"},
    // The determination minutes hold a front and a back page; the code picks the one shown.
    {.code = "TTESPIT",
     .formClass = "TfrmTTesbit",
     .title = u"Taşınmaz Tespit Tutanağı Ön Sayfası",
     .reportName = "QRTesbit"},
    {.code = "TTESPITARKA",
     .formClass = "TfrmTTesbit",
     .title = u"Taşınmaz Tespit Tutanağı Arka Sayfası",
     .reportName = "QRTespitArka"},
    {.code = "TASINMAZLIST", .formClass = "TfrmMazList", .title = u"Taşınmazlar Listesi"},
    // The common-property forms share one layout; only the heading and the annex differ.
    {.code = "FORM4",
     .formClass = "TfrmTMF4",
     .title = u"Orta Malları Formu",
     .captions = {{{u"EdBaslik", u"ORTA MALLARI FORMU"}, {u"EdEkNo", u"EK - 4"}}}},
    {.code = "FORM",
     .codePrefix = true,
     .formClass = "TfrmTMF4",
     .title = u"Genel Hizmet Alanları Formu",
     .captions = {{{u"EdBaslik", u" GENEL HİZMET ALANLARI FORMU"}, {u"EdEkNo", u"EK - 5"}}}},
    {.code = "RESIM", .kind = Kind::Scanner, .formClass = "TfrmResim"},
    {.code = "BARKODOKU", .kind = Kind::HandheldTerminal, .formClass = "TfrmBarkodOku"},
};

} // namespace

// Example: code TMY14 with fixed field 14 equal to "1" matches the first TMY14 row and gets form
// TfrmTMY18. With any other value in field 14, that row fails and the next row gives TfrmTMY14.
bool RouteRow::matches(const Envelope &envelope) const
{
    // For a prefix row, "FORM5" matches code "FORM". Otherwise the comparison is exact and
    // case-sensitive, so "tmy1" matches no row.
    const bool codeMatches = codePrefix ? envelope.code.startsWith(code) : envelope.code == code;
    if (!codeMatches)
        return false;
    // whenField 0 means the row has no condition. Otherwise the fixed field must equal whenValue
    // exactly.
    return whenField == 0 || envelope.fixedField(whenField) == whenValue;
}

// Copies the row's fixed settings into a fresh Route and resolves the tag from tagRule. The
// envelope is read only by the Direction rule.
Route RouteRow::route(const Envelope &envelope) const
{
    Route route;
    route.kind = kind;
    route.formClass = formClass;
    route.title = title.toString();
    switch (tagRule) {
    case Tag::None:
        break;
    case Tag::Fixed:
        route.tag = tag;
        break;
    case Tag::Direction:
        // Entry vouchers are marked "G" in the variant; everything else prints as an exit voucher.
        route.tag = envelope.variant == "G" ? 1 : 2;
        break;
    }
    // Caption slots with an empty label are the unused tail of the four-entry array and are
    // skipped. A FORM4 route therefore gets two label captions, and a level row gets four.
    for (const Caption &caption : captions) {
        if (!caption.label.isEmpty())
            route.labelCaptions.append({caption.label.toString(), caption.caption.toString()});
    }
    route.reportName = reportName;
    return route;
}

// Returns the same array that RouteFor scans, in the same order.
std::span<const RouteRow> RouteTable()
{
    return Rows;
}

// A linear scan in which the first matching row wins. It returns nullopt when no row matches, for
// example for an unknown code.
std::optional<Route> RouteFor(const Envelope &envelope)
{
    for (const RouteRow &row : Rows) {
        if (row.matches(envelope))
            return row.route(envelope);
    }
    return std::nullopt;
}

QString NotAvailableMessage(const Route &route)
{
    // Report forms carry a title and are named by it. Special-window rows (BARKOD, RESIM,
    // BARKODOKU) have an empty title, so the message names their form class instead.
    if (!route.title.isEmpty())
        return u"«%1» raporu bu sürümde henüz bulunmuyor."_s.arg(route.title);
    return u"«%1» penceresi bu sürümde henüz bulunmuyor."_s.arg(QString::fromLatin1(route.formClass));
}

} // namespace vesk::report
