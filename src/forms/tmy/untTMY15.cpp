/*
 * Builds the administration's account schedule. m_schedule handles the rows, groups and totals.
 * This file supplies two print handlers: the title, made from the upper-account label, and the
 * closing sentence, which ends with the year label. Both read their labels' captions at print
 * time, so they show whatever m_schedule has put there for the current group.
 */
#include "forms/tmy/untTMY15.h"

#include "forms/framework/formats.h"

namespace vesk::forms {

using namespace Qt::StringLiterals;
using F = FieldFormat;

TfrmTMY15::TfrmTMY15(const Envelope &envelope)
    : ReportForm(envelope, u":/forms/tmy/untTMY15.json"_s)
    // No sequence-number column: a row counts when it carries one in field 3 all the same.
    , m_schedule(*m_report, envelope,
                 {.countedWhenField = 3, .detailBand = u"QRSubDetail1"_s, .codeCut = DottedLevelCode},
                 {{1, u"EdYil"_s},
                  {2, u"EdIlce"_s},
                  {3, u"EdIlceKod"_s},
                  {4, u"Edidare"_s},
                  {5, u"EdidareKod"_s},
                  {6, u"EdKonsolide"_s},
                  {7, u"EdKonsolideUnvan"_s}},
                 {{4, u"EdDuzey"_s},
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
    , m_edUstDuzey(m_report->label(u"EdUstDuzey"_s))
    , m_edYil(m_report->label(u"EdYil"_s))
{
    engine::Report &r = *m_report;
    // The title is rebuilt each time it prints, so it follows the group now on the page.
    r.label(u"QRLabel69"_s).onPrint = [this](QString &value) { QRLabel69Print(value); };
    engine::Label &closing = r.label(u"EdAlttakiYazi"_s);
    closing.caption = u"0"_s;
    // The "0" caption never reaches paper, because EdAlttakiYaziPrint replaces the printed value.
    closing.onPrint = [this](QString &value) { EdAlttakiYaziPrint(value); };
}

QStringList TfrmTMY15::elementNames() const
{
    // The two labels set up here are appended to the schedule's own element names.
    return m_schedule.elementNames() << u"QRLabel69"_s << u"EdAlttakiYazi"_s;
}

void TfrmTMY15::QRLabel69Print(QString &value)
{
    // For an EdUstDuzey caption of "X", the title prints "X Taşınır Hesap Cetveli".
    value = m_edUstDuzey.caption + u" Taşınır Hesap Cetveli"_s;
}

void TfrmTMY15::EdAlttakiYaziPrint(QString &value)
{
    // The day and month stay as dots for hand entry, and the year comes from the EdYil label at
    // print time.
    value = u"Yukarıdaki miktar ve tutarlar Harcama Birimi Taşınır Yönetim Hesabı Cetvellerinde gösterilen "
            u"miktar ve tutarlarla uyumludur.        ......./....../"_s +
            m_edYil.caption;
}

} // namespace vesk::forms
