/*
 * Sets up one ledger on the shared LedgerForm base. It passes the layout, the footer band and the
 * quantity and amount fields to count, then the fixed-field header map and the entry and exit
 * column map. A read rule joins two fields into the "where it went" cell for each row.
 */
#include "forms/tmy/untTMY01.h"

#include "forms/framework/formats.h"
#include "text/fields.h"

namespace vesk::forms {

using namespace Qt::StringLiterals;
using F = FieldFormat;

TfrmTMY1::TfrmTMY1(const Envelope &envelope)
    : LedgerForm(envelope,
                 {.layout = u":/forms/tmy/untTMY01.json"_s,
                  .footerBand = u"QRBand3"_s,
                  .count = CountQuantities(9, 18, 11, 20)},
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
                  {8, u"EdGCesiti"_s},
                  {9, u"EdGMiktar"_s, F::Money},
                  {10, u"EdGFiyat"_s},
                  {11, u"EdGTutar"_s, F::Money},
                  {12, u"EdCSira"_s},
                  {13, u"EdCTarih"_s},
                  {14, u"EdCNo"_s},
                  {15, u"EdCCesiti"_s},
                  {18, u"EdCMiktar"_s, F::Money},
                  {19, u"EdCFiyat"_s},
                  {20, u"EdCTutar"_s, F::Money}})
{
    // Where it went, and to whom when the row names someone.
    engine::Label &verildigi = m_report->label(u"EdVerildigi"_s);
    // The rule holds a reference to the label, which stays in the report for the life of the form.
    m_readRule = [&verildigi](const QByteArray &row) {
        // Field 16 is the destination and field 17 the person. JoinSlash leaves out the slash when
        // field 17 is empty.
        SetCaption(verildigi, JoinSlash(FieldAt(row, "|", 16), FieldAt(row, "|", 17)));
    };
}

} // namespace vesk::forms
