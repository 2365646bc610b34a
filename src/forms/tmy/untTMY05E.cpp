/*
 * Prints the police directorates' transaction voucher through VoucherForm, with a shorter header
 * list and four signers plus two dates for each half. headerRules picks the spending place and the
 * sending store, falling back to other fixed fields when those are empty. rowRules blanks or fills
 * the registry number per row, and EdKod goes through DottedCode as it prints. EdHarcama and
 * edGonAmbar are held as members because headerRules sets their captions; the header list does
 * not.
 */
#include "forms/tmy/untTMY05E.h"

#include "forms/framework/formats.h"
#include "text/fields.h"

namespace vesk::forms {

using namespace Qt::StringLiterals;
using F = FieldFormat;

// Apart from key fields 25 and 27, the header list stops at fixed field 17. Fields 18 to 21 go to
// signer labels here, not to the header labels they fill on the plain voucher. Fields 23, 24, 26
// and 31 are read directly in headerRules. The signature label list names all twenty signer and
// date labels of both halves.
TfrmTMY5E::TfrmTMY5E(const Envelope &envelope)
    : VoucherForm(envelope, u":/forms/tmy/untTMY05E.json"_s,
                  {.header = {{1, u"EdGeldigi"_s},
                              {2, u"EdIslemCesit"_s},
                              {7, u"EdFisSiraNo"_s},
                              {8, u"EdFisTarih"_s},
                              {9, u"EdDaySayisi"_s},
                              {10, u"EdDayTarihi"_s},
                              {11, u"EdMuaSayisi"_s},
                              {12, u"EdMuaTarihi"_s},
                              {14, u"EdHarcamaBirim"_s},
                              {15, u"EdHarcamaBirimKod"_s},
                              {16, u"EdAmbar"_s},
                              {17, u"EdAmbarKod"_s},
                              {25, u"EdHarcamaKodu"_s},
                              {27, u"edGonAmbarkodu"_s}},
                   .entrySigners = {{3, u"EdTeslimEden"_s},
                                    {4, u"EdTeslimEdenUnvan"_s},
                                    {5, u"EdKontrol"_s},
                                    {6, u"EdKontrolUnvan"_s},
                                    {18, u"EdMMalUnvan"_s},
                                    {19, u"EdMalSorumlusu"_s},
                                    {20, u"EdSaymanUnvan"_s},
                                    {21, u"EdSayman"_s},
                                    {22, u"EdYil1"_s, F::YearDate},
                                    {22, u"EdYil2"_s, F::YearDate}},
                   .exitSigners = {{3, u"edTeslimAlan"_s},
                                   {4, u"edTeslimAlanUnvan"_s},
                                   {5, u"edKontrol1"_s},
                                   {6, u"edKontrolUnvan1"_s},
                                   {18, u"EdMMalUnvan1"_s},
                                   {19, u"EdMalSorumlusu1"_s},
                                   {20, u"EdSaymanUnvan1"_s},
                                   {21, u"EdSayman1"_s},
                                   {22, u"edYil3"_s, F::YearDate},
                                   {22, u"edYil4"_s, F::YearDate}},
                   .signatureLabels = {u"EdTeslimEden"_s,   u"EdTeslimEdenUnvan"_s,
                                       u"EdKontrol"_s,      u"EdKontrolUnvan"_s,
                                       u"edKontrol1"_s,     u"edKontrolUnvan1"_s,
                                       u"edTeslimAlan"_s,   u"edTeslimAlanUnvan"_s,
                                       u"EdYil1"_s,         u"EdYil2"_s,
                                       u"edYil3"_s,         u"edYil4"_s,
                                       u"EdMMalUnvan"_s,    u"EdMalSorumlusu"_s,
                                       u"EdSaymanUnvan"_s,  u"EdSayman"_s,
                                       u"EdMMalUnvan1"_s,   u"EdMalSorumlusu1"_s,
                                       u"EdSaymanUnvan1"_s, u"EdSayman1"_s},
                   .detail = {{1, u"EdSira"_s},
                              {8, u"EdKod"_s},
                              {6, u"EdAdi"_s},
                              {5, u"EdBirim"_s},
                              {2, u"EdMiktar"_s, F::Money},
                              {3, u"EdBirimFiyat"_s},
                              {4, u"EdTutar"_s, F::Money}}})
    , m_edHarcama(m_report->label(u"EdHarcama"_s))
    , m_edGonAmbar(m_report->label(u"edGonAmbar"_s))
{
    // EdKod is turned into DottedCode form at print time, as on the plain voucher.
    m_report->label(u"EdKod"_s).onPrint = [this](QString &value) { EdKodPrint(value); };
}

// Extends the base list with EdKod and the two labels that headerRules fills.
QStringList TfrmTMY5E::elementNames() const
{
    return VoucherForm::elementNames() << u"EdKod"_s << u"EdHarcama"_s << u"edGonAmbar"_s;
}

void TfrmTMY5E::headerRules()
{
    // Without a sending place or store of its own, the voucher names the place it went to and the room.
    const QByteArray place = m_envelope.fixedField(24);
    // Field 24 wins whenever it has any bytes, and only an empty field falls back to field 23.
    // Example: field 24 empty and field 23 "Merkez" give EdHarcama the caption "Merkez".
    SetCaption(m_edHarcama, place.isEmpty() ? m_envelope.fixedField(23) : place);
    const QByteArray store = m_envelope.fixedField(26);
    // The store follows the same rule with field 26 and, when that is empty, field 31. A field
    // holding only blanks is not empty, so it wins over the fallback.
    SetCaption(m_edGonAmbar, store.isEmpty() ? m_envelope.fixedField(31) : store);
}

// Each row either clears or rewrites the registry label, so a blank from a "150" row does not
// carry over to the next row. Field 6 is compared whole, so values such as "1500" or " 150" still
// take field 7.
void TfrmTMY5E::rowRules(const QByteArray &row)
{
    // Rows of the special item "150" carry no registry number.
    if (FieldAt(row, "|", 6) == "150")
        m_edSicilNo.caption.clear();
    else
        SetCaption(m_edSicilNo, FieldAt(row, "|", 7));
}

// Hooked to EdKod's onPrint in the constructor. It overwrites the printed value with DottedCode's
// result.
void TfrmTMY5E::EdKodPrint(QString &value)
{
    value = DottedCode(value);
}

} // namespace vesk::forms
