/*
 * Builds the count and inventory schedule, with one group of pages per account. Reading, grouping,
 * counting and totals all live in m_schedule, which is given the report, the envelope, its
 * options, the header and detail field bindings, and two figures. This file adds only the closing
 * sentence. The sentence is assembled once in the constructor from fixed texts and from lambdas,
 * and EdAlttakiYaziPrint builds it each time the closing label prints. Because of that, the year,
 * the upper account, the item count and the forward amount are read at print time rather than at
 * construction.
 */
#include "forms/tmy/untTMY13.h"

#include "forms/framework/formats.h"

namespace vesk::forms {

using namespace Qt::StringLiterals;
using F = FieldFormat;

// Header fields 1 to 15 and row fields 3 to 16 are bound. Every quantity and amount column is
// formatted as money, and field 3 decides whether a row is counted.
TfrmTMY13::TfrmTMY13(const Envelope &envelope)
    : ReportForm(envelope, u":/forms/tmy/untTMY13.json"_s)
    , m_schedule(*m_report, envelope,
                 {.countedWhenField = 3, .detailBand = u"QRSubDetail1"_s, .codeCut = DottedLevelCode},
                 {{1, u"EdYil"_s},
                  {2, u"EdIlce"_s},
                  {3, u"EdIlceKod"_s},
                  {4, u"EdHarcamaBirim"_s},
                  {5, u"EdHarcamaBirimKod"_s},
                  {6, u"EdMuhasebe"_s},
                  {7, u"EdMuhasebeKod"_s},
                  {8, u"EdKontrol"_s},
                  {9, u"EdKontrolUnvan"_s},
                  {10, u"EdBaskan"_s},
                  {11, u"EdBaskanUnvan"_s},
                  {12, u"EdUye1"_s},
                  {13, u"EdUye1Unvan"_s},
                  {14, u"EdUye2"_s},
                  {15, u"EdUye2Unvan"_s}},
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
{
    engine::Report &r = *m_report;
    // The lambdas below hold these label references and read their captions only when the sentence
    // is built, so the captions must belong to labels that live as long as m_report.
    const engine::Label &year = r.label(u"EdYil"_s);
    const engine::Label &upper = r.label(u"EdUstDuzey"_s);
    // The group's items and remaining amount as they stand when the page ends.
    m_sentence.text([&year] { return year.caption; })
        .text(u" yılı "_s)
        .text([&upper] { return upper.caption; })
        .text(u" I. düzey hesabını oluşturan toplam "_s)
        .count(m_schedule.itemCount())
        .text(u" kalemde "_s)
        .money([this] { return m_schedule.forward(1); })
        .text(
            u" tutarındaki bu cetvel kayıtlara ve ilgili belgelerine göre tarafımızdan düzenlenmiştir. "
            u"Cetvelin \"Gelecek Yıla Devir\" sütununda yazılı taşınırlar tarafımızdan sayılarak, fazla veya "
            u"noksan olarak bulunanlar, ait oldukları sayım tutanağında gösterilmiştir. Kayıtların, sayım "
            u"sonuçlarıyla uygunluğu gerekli belgeler düzenlenmek ve ilgili defterlere kaydedilmek suretiyle "
            u"sağlanmıştır. Tarih: ......./....../.........."_s);
    engine::Label &closing = r.label(u"EdAlttakiYazi"_s);
    // Whatever this caption holds is overwritten, because EdAlttakiYaziPrint assigns the built
    // sentence to the printed value.
    closing.caption = u"0"_s;
    closing.onPrint = [this](QString &value) { EdAlttakiYaziPrint(value); };
}

QStringList TfrmTMY13::elementNames() const
{
    // The closing label is handled here rather than by m_schedule, so its name is appended to the
    // schedule's list.
    return m_schedule.elementNames() << u"EdAlttakiYazi"_s;
}

void TfrmTMY13::EdAlttakiYaziPrint(QString &value)
{
    // Because the sentence is built on every print, each page's closing reflects the schedule's
    // state at that moment.
    value = m_sentence.build();
}

} // namespace vesk::forms
