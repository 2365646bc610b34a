/*
 * Prints the museum and library transaction voucher through VoucherForm. Beyond the configuration
 * passed to the base class, rowRules fills two combined cells for each row: edY from row fields 15
 * and 16, and edDili from fields 17 and 18. Those two labels and EdPuan are added to the base
 * element list. Unlike the plain voucher, the registry number comes straight from row field 7 in
 * the detail list. This form has no headerRules of its own and no print hook on EdKod.
 */
#include "forms/tmy/untTMY05A.h"

#include "text/fields.h"

namespace vesk::forms {

using namespace Qt::StringLiterals;
using F = FieldFormat;

// The detail list covers row fields 1 to 14, 19 and 20. Fields 15 to 18 are left to rowRules,
// which joins them in pairs. Fixed field 22 fills all four YearDate labels, two for each signer
// half. Unlike the plain voucher, the header list has no field 31.
TfrmTMY5A::TfrmTMY5A(const Envelope &envelope)
    : VoucherForm(
          envelope, u":/forms/tmy/untTMY05A.json"_s,
          {.header = {{1, u"EdGeldigi"_s},          {2, u"EdIslemCesit"_s},   {7, u"EdFisSiraNo"_s},
                      {8, u"EdFisTarih"_s},         {9, u"EdDaySayisi"_s},    {10, u"EdDayTarihi"_s},
                      {11, u"EdMuaSayisi"_s},       {12, u"EdMuaTarihi"_s},   {14, u"EdHarcamaBirim"_s},
                      {15, u"EdHarcamaBirimKod"_s}, {16, u"EdAmbar"_s},       {17, u"EdAmbarKod"_s},
                      {18, u"EdMuhasebe"_s},        {19, u"EdMuhasebeKod"_s}, {20, u"EdIlce"_s},
                      {21, u"EdIlceKod"_s},         {23, u"EdVerildigi"_s},   {24, u"EdHarcama"_s},
                      {25, u"edHarcamaKodu"_s},     {26, u"edGonAmbar"_s},    {27, u"edGonAmbarkodu"_s},
                      {28, u"edGonMuh"_s},          {29, u"edGonMuhKodu"_s},  {30, u"EdTCKimlik"_s}},
           .entrySigners = {{3, u"EdTeslimEden"_s},
                            {4, u"EdTeslimEdenUnvan"_s},
                            {5, u"EdKontrol"_s},
                            {6, u"EdKontrolUnvan"_s},
                            {22, u"EdYil1"_s, F::YearDate},
                            {22, u"EdYil2"_s, F::YearDate}},
           .exitSigners = {{3, u"edTeslimAlan"_s},
                           {4, u"edTeslimAlanUnvan"_s},
                           {5, u"edKontrol1"_s},
                           {6, u"edKontrolUnvan1"_s},
                           {22, u"edYil3"_s, F::YearDate},
                           {22, u"edYil4"_s, F::YearDate}},
           .signatureLabels = {u"EdTeslimEden"_s, u"EdTeslimEdenUnvan"_s, u"EdKontrol"_s, u"EdKontrolUnvan"_s,
                               u"edKontrol1"_s, u"edKontrolUnvan1"_s, u"edTeslimAlan"_s,
                               u"edTeslimAlanUnvan"_s, u"EdYil1"_s, u"EdYil2"_s, u"edYil3"_s, u"edYil4"_s},
           .detail = {{1, u"EdSira"_s},
                      {8, u"EdKod"_s},
                      {7, u"EdSicilNo"_s},
                      {6, u"EdAdi"_s},
                      {5, u"EdBirim"_s},
                      {2, u"EdMiktar"_s, F::Money},
                      {3, u"EdBirimFiyat"_s},
                      {4, u"EdTutar"_s, F::Money},
                      {9, u"edGelisT"_s},
                      {10, u"edCagi"_s},
                      {11, u"edBasimY"_s},
                      {12, u"edYazari"_s},
                      {13, u"edEbat"_s},
                      {19, u"edCildi"_s},
                      {14, u"edSatir"_s},
                      {20, u"edYeri"_s}}})
    , m_edY(m_report->label(u"edY"_s))
    , m_edDili(m_report->label(u"edDili"_s))
{}

// edY and edDili are appended because rowRules fills them rather than the detail list.
QStringList TfrmTMY5A::elementNames() const
{
    // "EdPuan" under "PUANI" is never filled and prints blank.
    return VoucherForm::elementNames() << u"edY"_s << u"edDili"_s << u"EdPuan"_s;
}

// Runs once per row on the raw row bytes. The joined text always holds the one blank, so even when
// both fields are empty the cell gets a single space, never an empty value. Example: fields 15
// "120" and 16 "240" give edY "120 240".
void TfrmTMY5A::rowRules(const QByteArray &row)
{
    // Leaves and pages, language and subject: two fields to a cell, joined by one blank.
    SetCaption(m_edY, FieldAt(row, "|", 15) + ' ' + FieldAt(row, "|", 16));
    // The same join for fields 17 and 18: "Türkçe" and "Tarih" give edDili "Türkçe Tarih".
    SetCaption(m_edDili, FieldAt(row, "|", 17) + ' ' + FieldAt(row, "|", 18));
}

} // namespace vesk::forms
