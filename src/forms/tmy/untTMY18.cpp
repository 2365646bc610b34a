/*
 * Builds the museum and library schedule through m_schedule, with no handlers of its own. Each
 * column group takes three row fields: a nominal quantity from fields 17 to 21, a quantity from
 * the odd fields 7 to 15, and an amount from the even fields 8 to 16. Three figures, nominal
 * quantity, quantity and amount, are passed in the same order.
 */
#include "forms/tmy/untTMY18.h"

#include "forms/framework/formats.h"

namespace vesk::forms {

using namespace Qt::StringLiterals;
using F = FieldFormat;

// The entries are listed per column group rather than by field number, so field 17 sits before
// field 7. MoneyOrZero is given to the nominal quantities and to fields 13 and 14; every other
// value column uses Money.
TfrmTMY18::TfrmTMY18(const Envelope &envelope)
    : ReportForm(envelope, u":/forms/tmy/untTMY18.json"_s)
    , m_schedule(*m_report, envelope, {.detailBand = u"QRSubDetail9"_s, .codeCut = DottedMuseumLevelCode},
                 {{1, u"EdYil"_s},
                  {4, u"Edidare"_s},
                  {5, u"EdidareKod"_s},
                  {8, u"EdKontrol"_s},
                  {10, u"EdHarcamaYetkilisi"_s},
                  {11, u"EdKontrolYetkilisi"_s},
                  {12, u"EdMuhasebeYetkilisi"_s}},
                 {{4, u"EdDuzey"_s},
                  {5, u"EdDuzeyAdi"_s},
                  {17, u"EdGYDevirMiktar2"_s, F::MoneyOrZero},
                  {7, u"EdGYDevirMiktar"_s, F::Money},
                  {8, u"EdGYDevirTutar"_s, F::Money},
                  {18, u"EdGirenMiktar2"_s, F::MoneyOrZero},
                  {9, u"EdGirenMiktar"_s, F::Money},
                  {10, u"EdGirenTutar"_s, F::Money},
                  {19, u"EdToplamMiktar2"_s, F::MoneyOrZero},
                  {11, u"EdToplamMiktar"_s, F::Money},
                  {12, u"EdToplamTutar"_s, F::Money},
                  {20, u"EdCikanMiktar2"_s, F::MoneyOrZero},
                  {13, u"EdCikanMiktar"_s, F::MoneyOrZero},
                  {14, u"EdCikanTutar"_s, F::MoneyOrZero},
                  {21, u"EdDevredenMiktar2"_s, F::MoneyOrZero},
                  {15, u"EdDevredenMiktar"_s, F::Money},
                  {16, u"EdDevredenTutar"_s, F::Money}},
                 {NominalQuantityFigure(), QuantityFigure(), AmountFigure()})
{}

} // namespace vesk::forms
