/*
 * Prints the library ledger by configuring LedgerForm: its layout, QRBand5 as the footer band,
 * CountPieces(26, 22), pageWord set, six header labels and twenty-four row labels. Everything that
 * runs at print time is in the base class.
 */
#include "forms/tmy/untTMY04.h"

namespace vesk::forms {

using namespace Qt::StringLiterals;
using F = FieldFormat;

// Row fields 5 to 28 map one to one in field order, so row fields 1 to 4 fill nothing here.
// EdTutar at field 22 alone gets the Money format. The header takes the same fields 2 to 7 as the
// museum ledger.
TfrmTMY4::TfrmTMY4(const Envelope &envelope)
    : LedgerForm(envelope,
                 {.layout = u":/forms/tmy/untTMY04.json"_s,
                  .footerBand = u"QRBand5"_s,
                  .count = CountPieces(26, 22),
                  .pageWord = true},
                 {{2, u"EdIlce"_s},
                  {3, u"EdIlceKod"_s},
                  {4, u"EdHarcamaBirim"_s},
                  {5, u"EdHarcamaBirimKod"_s},
                  {6, u"EdMuhasebe"_s},
                  {7, u"EdMuhasebeKod"_s}},
                 {{5, u"EdGSira"_s},        {6, u"EdGTarihi"_s},      {7, u"EdGNo"_s},
                  {8, u"EdGCesiti"_s},      {9, u"EdSicil1No"_s},     {10, u"EdCiltNo"_s},
                  {11, u"EdDil"_s},         {12, u"EdYazar"_s},       {13, u"EdAdi"_s},
                  {14, u"EdBYeri"_s},       {15, u"EdBTarihi"_s},     {16, u"EdGeldigi"_s},
                  {17, u"EdBoyut"_s},       {18, u"EdSatirSayisi"_s}, {19, u"EdYaprakSayisi"_s},
                  {20, u"EdSayfaSayisi"_s}, {21, u"EdCildinCinsi"_s}, {22, u"EdTutar"_s, F::Money},
                  {23, u"EdYeri"_s},        {24, u"EdCCinsi"_s},      {25, u"EdCTarihi"_s},
                  {26, u"EdCNo"_s},         {27, u"EdCCesiti"_s},     {28, u"EdNereye"_s}})
{}

} // namespace vesk::forms
