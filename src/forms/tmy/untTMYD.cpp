/*
 * Builds the level schedules through a single m_schedule. It binds five header fields and fourteen
 * row fields from the sequence number to the carried-forward amount, with a quantity figure and an
 * amount figure.
 */
#include "forms/tmy/untTMYD.h"

#include "forms/framework/formats.h"

namespace vesk::forms {

using namespace Qt::StringLiterals;
using F = FieldFormat;

// Header fields 4 and 5 are skipped. Unlike forms 13 and 15, no codeCut is passed, so the
// schedule's default applies to the code column.
TfrmTMYD::TfrmTMYD(const Envelope &envelope)
    : ReportForm(envelope, u":/forms/tmy/untTMYD.json"_s)
    , m_schedule(*m_report, envelope, {.countedWhenField = 3, .detailBand = u"QRSubDetail1"_s},
                 {{1, u"EdYil"_s},
                  {2, u"Edidare"_s},
                  {3, u"EdidareKod"_s},
                  {6, u"EdKonsolide"_s},
                  {7, u"EdKonsolideUnvan"_s}},
                 {{3, u"EdSira"_s},
                  {4, u"EdDuzey"_s},
                  {5, u"EdDuzeyAdi"_s},
                  {6, u"EdBirimi"_s},
                  {7, u"EdGYDevirMiktar"_s, F::Money},
                  {8, u"EdGYDevirTutar"_s, F::Money},
                  {9, u"EdGirenMiktar"_s, F::Money},
                  {10, u"EdGirenTutar"_s, F::Money},
                  {11, u"EdToplamMiktar"_s, F::Money},
                  {12, u"EdToplamTutar"_s, F::Money},
                  {13, u"EdCikanMiktar"_s, F::Money},
                  {14, u"EdCikanTutar"_s, F::Money},
                  {15, u"EdDevredenMiktar"_s, F::Money},
                  {16, u"EdDevredenTutar"_s, F::Money}},
                 {QuantityFigure(), AmountFigure()})
{}

} // namespace vesk::forms
