/*
 * Prints the durable goods ledger by configuring LedgerForm. The file sets the layout resource,
 * QRBand3 as the footer band, CountPieces(17, 14), eight header labels and nineteen row labels.
 * The constructor is the file's only code, so everything that runs at print time comes from the
 * base class.
 */
#include "forms/tmy/untTMY02.h"

namespace vesk::forms {

using namespace Qt::StringLiterals;
using F = FieldFormat;

// The first list fills header labels from fields 2 to 9. The second fills row labels from fields 5
// to 23, so row fields 1 to 4 are not in it. Only EdGTutar, field 14, gets the Money format;
// EdGFiyat and EdMaliyet carry no format of their own. Unlike the museum and library ledgers,
// pageWord is left unset.
TfrmTMY2::TfrmTMY2(const Envelope &envelope)
    : LedgerForm(envelope,
                 {.layout = u":/forms/tmy/untTMY02.json"_s,
                  .footerBand = u"QRBand3"_s,
                  .count = CountPieces(17, 14)},
                 {{2, u"EdIlce"_s},
                  {3, u"EdIlceKod"_s},
                  {4, u"EdHarcamaBirim"_s},
                  {5, u"EdHarcamaBirimKod"_s},
                  {6, u"EdAmbar"_s},
                  {7, u"EdAmbarKod"_s},
                  {8, u"EdMuhasebe"_s},
                  {9, u"EdMuhasebeKod"_s}},
                 {{5, u"EdGSira"_s},
                  {6, u"EdGTarihi"_s},
                  {7, u"EdGNo"_s},
                  {8, u"EdSicil1No"_s},
                  {9, u"EdGCesiti"_s},
                  {10, u"EdGeldigi"_s},
                  {11, u"EdGFiyat"_s},
                  {12, u"EdGMiktar"_s},
                  {13, u"EdMaliyet"_s},
                  {14, u"EdGTutar"_s, F::Money},
                  {15, u"EdCCinsi"_s},
                  {16, u"EdCTarih"_s},
                  {17, u"EdCNo"_s},
                  {18, u"EdCCesiti"_s},
                  {19, u"EdTeslimAlan"_s},
                  {20, u"EdVerildigi"_s},
                  {21, u"EdGonderildigi"_s},
                  {22, u"EdOzellik"_s},
                  {23, u"EdHurdaDegeri"_s}})
{}

} // namespace vesk::forms
