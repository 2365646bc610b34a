/*
 * Builds the administration's summary schedule entirely through m_schedule. It binds six header
 * fields and seven row fields: the level code, its name and the five amount columns. It uses one
 * amount figure and adds no handlers of its own.
 */
#include "forms/tmy/untTMY17.h"

#include "forms/framework/formats.h"

namespace vesk::forms {

using namespace Qt::StringLiterals;
using F = FieldFormat;

// Only the even fields 8 to 16 are bound, since this form has no quantity columns. No
// countedWhenField is given, the code is cut with DottedFirstLevelCode, and pageNumber is passed
// empty.
TfrmTMY17::TfrmTMY17(const Envelope &envelope)
    : ReportForm(envelope, u":/forms/tmy/untTMY17.json"_s)
    , m_schedule(*m_report, envelope,
                 {.detailBand = u"QRSubDetail1"_s, .codeCut = DottedFirstLevelCode, .pageNumber = {}},
                 {{1, u"EdYil"_s},
                  {2, u"Edidare"_s},
                  {3, u"EdidareKod"_s},
                  {4, u"EdKonsolide"_s},
                  {5, u"EdYonetici"_s},
                  {6, u"EdBakan"_s}},
                 {{4, u"EdDuzey"_s},
                  {5, u"EdDuzeyAdi"_s},
                  {8, u"EdGYDevirTutar"_s, F::Money},
                  {10, u"EdGirenTutar"_s, F::Money},
                  {12, u"EdToplamTutar"_s, F::Money},
                  {14, u"EdCikanTutar"_s, F::Money},
                  {16, u"EdDevredenTutar"_s, F::Money}},
                 {AmountFigure()})
{}

} // namespace vesk::forms
