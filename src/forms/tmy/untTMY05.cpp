/*
 * Prints the transaction voucher through VoucherForm and adds three steps of its own. EdKod values
 * are reshaped by DottedCode as they print. headerRules puts a "Gittiği Oda" prefix on EdOda.
 * rowRules fills or blanks the registry number label for each row. The constructor hands
 * VoucherForm the header, both signer sets, the signature labels and the row columns, and the base
 * class calls the two overrides.
 */
#include "forms/tmy/untTMY05.h"

#include "forms/framework/formats.h"
#include "text/fields.h"

namespace vesk::forms {

using namespace Qt::StringLiterals;
using F = FieldFormat;

// Entry and exit signers read the same fixed fields, 3 to 6 and 22, into different labels, so
// which half of the box is filled depends on the voucher kind VoucherForm handles. Field 22 feeds
// two YearDate labels per half. EdOda is filled from fixed field 31 through the header list, and
// headerRules works on that caption. EdMiktar and EdTutar use Money; EdBirimFiyat has no format.
TfrmTMY5::TfrmTMY5(const Envelope &envelope)
    : VoucherForm(
          envelope, u":/forms/tmy/untTMY05.json"_s,
          {.header = {{1, u"EdGeldigi"_s},       {2, u"EdIslemCesit"_s},
                      {7, u"EdFisSiraNo"_s},     {8, u"EdFisTarih"_s},
                      {9, u"EdDaySayisi"_s},     {10, u"EdDayTarihi"_s},
                      {11, u"EdMuaSayisi"_s},    {12, u"EdMuaTarihi"_s},
                      {14, u"EdHarcamaBirim"_s}, {15, u"EdHarcamaBirimKod"_s},
                      {16, u"EdAmbar"_s},        {17, u"EdAmbarKod"_s},
                      {18, u"EdMuhasebe"_s},     {19, u"EdMuhasebeKod"_s},
                      {20, u"EdIlce"_s},         {21, u"EdIlceKod"_s},
                      {23, u"EdVerildigi"_s},    {24, u"EdHarcama"_s},
                      {25, u"EdHarcamaKodu"_s},  {26, u"edGonAmbar"_s},
                      {27, u"edGonAmbarkodu"_s}, {28, u"edGonMuh"_s},
                      {29, u"edGonMuhKodu"_s},   {30, u"EdTCKimlik"_s},
                      {31, u"EdOda"_s}},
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
                      {6, u"EdAdi"_s},
                      {5, u"EdBirim"_s},
                      {2, u"EdMiktar"_s, F::Money},
                      {3, u"EdBirimFiyat"_s},
                      {4, u"EdTutar"_s, F::Money}}})
    , m_edOda(m_report->label(u"EdOda"_s))
{
    // EdKod is reshaped each time it prints, not when the row is read.
    m_report->label(u"EdKod"_s).onPrint = [this](QString &value) { EdKodPrint(value); };
}

// Extends the base list with EdKod and EdOda.
QStringList TfrmTMY5::elementNames() const
{
    return VoucherForm::elementNames() << u"EdKod"_s << u"EdOda"_s;
}

void TfrmTMY5::headerRules()
{
    // An empty EdOda stays empty, so no prefix appears when fixed field 31 is blank. Otherwise "X"
    // becomes "Gittiği Oda   : X".
    if (!m_edOda.caption.isEmpty())
        m_edOda.caption = u"Gittiği Oda   : "_s + m_edOda.caption;
}

// Field 6 of the "|"-separated row is compared whole with "150". Any other value, empty included,
// copies field 7. The label is written on every row, so a blank left by a "150" row does not
// linger into the next one.
void TfrmTMY5::rowRules(const QByteArray &row)
{
    // Rows of the special item "150" carry no registry number.
    if (FieldAt(row, "|", 6) == "150")
        m_edSicilNo.caption.clear();
    else
        SetCaption(m_edSicilNo, FieldAt(row, "|", 7));
}

// Called from the EdKod print hook set in the constructor. It replaces the value with DottedCode's
// form of it.
void TfrmTMY5::EdKodPrint(QString &value)
{
    value = DottedCode(value);
}

} // namespace vesk::forms
