/*
 * Prints the museum ledger by configuring LedgerForm: its layout, QRBand5 as the footer band,
 * CountPieces(23, 19), pageWord set, six header labels and twenty-four row labels. The constructor
 * is the whole file, and printing runs in the base class.
 */
#include "forms/tmy/untTMY03.h"

namespace vesk::forms {

using namespace Qt::StringLiterals;
using F = FieldFormat;

// Row fields 2 to 25 each fill one label, but the pairs are not listed in field order: EdPuan,
// edAgir and edBulun take fields 2, 3 and 4 although they sit among later pairs. Only EdTutar,
// field 19, is formatted as Money. The header list has no store labels.
TfrmTMY3::TfrmTMY3(const Envelope &envelope)
    : LedgerForm(envelope,
                 {.layout = u":/forms/tmy/untTMY03.json"_s,
                  .footerBand = u"QRBand5"_s,
                  .count = CountPieces(23, 19),
                  .pageWord = true},
                 {{2, u"EdIlce"_s},
                  {3, u"EdIlceKod"_s},
                  {4, u"EdHarcamaBirim"_s},
                  {5, u"EdHarcamaBirimKod"_s},
                  {6, u"EdMuhasebe"_s},
                  {7, u"EdMuhasebeKod"_s}},
                 {{5, u"EdGSira"_s},         {6, u"EdGTarihi"_s},  {7, u"EdGNo"_s},
                  {8, u"EdGCesiti"_s},       {9, u"EdSicil1No"_s}, {10, u"EdAdi"_s},
                  {11, u"EdGeldigiTarih"_s}, {12, u"EdGeldigi"_s}, {4, u"edBulun"_s},
                  {13, u"edCagi"_s},         {3, u"edAgir"_s},     {14, u"edEbat"_s},
                  {15, u"edDurum"_s},        {16, u"EdMaddesi"_s}, {17, u"edOnYuzu"_s},
                  {18, u"edArkasi"_s},       {2, u"EdPuan"_s},     {19, u"EdTutar"_s, F::Money},
                  {20, u"edYeri"_s},         {21, u"EdCCinsi"_s},  {22, u"EdCTarihi"_s},
                  {23, u"EdCNo"_s},          {24, u"EdCCesiti"_s}, {25, u"EdNereye"_s}})
{}

} // namespace vesk::forms
