/*
 * Builds the main-account schedule entirely through m_schedule. It binds seven header fields and
 * fourteen row fields, from the sequence number in field 3 through the carried-forward amount in
 * field 16, with a quantity figure and an amount figure. Its options differ from the sibling
 * forms.
 */
#include "forms/tmy/untTMYAna.h"

#include "forms/framework/formats.h"

namespace vesk::forms {

using namespace Qt::StringLiterals;
using F = FieldFormat;

// Unlike the other schedules, markers is turned off, firstRow is set to 1 and upperAccount is
// passed empty. No codeCut is given, and field 3 still decides which rows are counted.
TfrmTMYAna::TfrmTMYAna(const Envelope &envelope)
    : ReportForm(envelope, u":/forms/tmy/untTMYAna.json"_s)
    , m_schedule(*m_report, envelope,
                 {.markers = false,
                  .firstRow = 1,
                  .countedWhenField = 3,
                  .detailBand = u"QRSubDetail1"_s,
                  .upperAccount = {}},
                 {{1, u"EdYil"_s},
                  {2, u"EdIlce"_s},
                  {3, u"EdIlceKod"_s},
                  {4, u"EdHarcamaBirim"_s},
                  {5, u"EdHarcamaBirimKod"_s},
                  {6, u"EdKontrol"_s},
                  {7, u"EdKontrolUnvan"_s}},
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
