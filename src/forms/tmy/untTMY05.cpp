#include "forms/tmy/untTMY05.h"

#include "forms/framework/boldrule.h"
#include "forms/framework/formats.h"
#include "text/cp1254.h"
#include "text/fields.h"

namespace vesk::forms {

using namespace Qt::StringLiterals;
using F = FieldFormat;

TfrmTMY5::TfrmTMY5(const Envelope &envelope)
    : ReportForm(envelope, u":/forms/tmy/untTMY05.json"_s)
    , m_rows(envelope)
    , m_carry(*m_report)
    , m_header(*m_report, {{1, u"EdGeldigi"_s},       {2, u"EdIslemCesit"_s},
                           {7, u"EdFisSiraNo"_s},     {8, u"EdFisTarih"_s},
                           {9, u"EdDaySayisi"_s},     {10, u"EdDayTarihi"_s},
                           {11, u"EdMuaSayisi"_s},    {12, u"EdMuaTarihi"_s},
                           {14, u"EdHarcamaBirim"_s}, {15, u"EdHarcamaBirimKod"_s},
                           {16, u"EdAmbar"_s},        {17, u"EdAmbarKod"_s},
                           {18, u"EdMuhasebe"_s},     {19, u"EdMuhasebeKod"_s},
                           {20, u"EdIlce"_s},         {21, u"EdIlceKod"_s},
                           {23, u"EdVerildigi"_s},    {24, u"EdHarcama"_s},
                           {25, u"EdHarcamaKodu"_s},  {26, u"edGonAmbar"_s},
                           {27, u"edGonAmbarkodu"_s}, {28, u"edGonMuh"_s},
                           {29, u"edGonMuhKodu"_s},   {30, u"EdTCKimlik"_s},
                           {31, u"EdOda"_s}})
    , m_entrySigners(*m_report, {{3, u"EdTeslimEden"_s},
                                 {4, u"EdTeslimEdenUnvan"_s},
                                 {5, u"EdKontrol"_s},
                                 {6, u"EdKontrolUnvan"_s},
                                 {22, u"EdYil1"_s, F::YearDate},
                                 {22, u"EdYil2"_s, F::YearDate}})
    , m_exitSigners(*m_report, {{3, u"edTeslimAlan"_s},
                                {4, u"edTeslimAlanUnvan"_s},
                                {5, u"edKontrol1"_s},
                                {6, u"edKontrolUnvan1"_s},
                                {22, u"edYil3"_s, F::YearDate},
                                {22, u"edYil4"_s, F::YearDate}})
    , m_signatureLabels(*m_report,
                        {u"EdTeslimEden"_s, u"EdTeslimEdenUnvan"_s, u"EdKontrol"_s, u"EdKontrolUnvan"_s,
                         u"edKontrol1"_s, u"edKontrolUnvan1"_s, u"edTeslimAlan"_s, u"edTeslimAlanUnvan"_s,
                         u"EdYil1"_s, u"EdYil2"_s, u"edYil3"_s, u"edYil4"_s})
    , m_detail(*m_report, {{1, u"EdSira"_s},
                           {8, u"EdKod"_s},
                           {6, u"EdAdi"_s},
                           {5, u"EdBirim"_s},
                           {2, u"EdMiktar"_s, F::Money},
                           {3, u"EdBirimFiyat"_s},
                           {4, u"EdTutar"_s, F::Money}})
    , m_q5(m_report->label(u"Q5"_s))
    , m_qc(m_report->label(u"QC"_s))
    , m_edOda(m_report->label(u"EdOda"_s))
    , m_edSira(m_report->label(u"EdSira"_s))
    , m_edSicilNo(m_report->label(u"EdSicilNo"_s))
    , m_edAdi(m_report->label(u"EdAdi"_s))
    , m_edTutar(m_report->label(u"EdTutar"_s))
{
    m_fetch.read = [this](const QByteArray &row, const FieldPlace &place) { readRow(row, place); };
    m_fetch.afterAdvance = [this] { m_carry.rowRead(!m_edSira.caption.isEmpty()); };
    m_fetch.atEnd = [this] {
        m_carry.rowsEnded();
        otherSentence().caption.clear();
    };

    m_sentence.text(u"Yukarıda gösterilen "_s)
        .count(m_lastSequence)
        .text(u" kalem, toplam "_s)
        .count(m_runningQuantity)
        .text(u" taşınırın"_s)
        .continuation([this] { return m_carry.subtotalShown(); });

    engine::Report &r = *m_report;
    r.beforePrint = [this] { QRTMY5BeforePrint(); };
    r.onNeedData = [this](bool &moreData) { QRTMY5NeedData(moreData); };
    r.onEndPage = [this] { QRTMY5EndPage(); };
    m_edTutar.onPrint = [this](QString &value) { EdTutarPrint(value); };
    r.label(u"AraTop"_s).onPrint = [this](QString &value) { AraTopPrint(value); };
    r.label(u"NakTop"_s).onPrint = [this](QString &value) { AraTopPrint(value); };
    m_q5.onPrint = [this](QString &value) { Q5Print(value); };
    m_qc.onPrint = [this](QString &value) { Q5Print(value); };
    r.label(u"EdKod"_s).onPrint = [this](QString &value) { EdKodPrint(value); };
}

QStringList TfrmTMY5::elementNames() const
{
    QStringList names = m_header.labelNames() + m_entrySigners.labelNames() + m_exitSigners.labelNames() +
                        m_detail.labelNames() + m_carry.elementNames();
    names << u"Q5"_s << u"QC"_s << u"EdSicilNo"_s;
    return names;
}

void TfrmTMY5::QRTMY5BeforePrint()
{
    m_rows.reset();
    m_carry.reset();
    m_runningQuantity = 0;
    m_lastSequence = 0;

    // Both sentence labels get a placeholder so that the kept one prints; the other is cleared.
    m_q5.caption = u"0"_s;
    m_qc.caption = u"0"_s;
    otherSentence().caption.clear();

    m_signatureLabels.clear();
    const FieldPlace fixed = FieldPlace::Fixed();
    m_header.fill(m_envelope.fixedFields, fixed);
    (isEntry() ? m_entrySigners : m_exitSigners).fill(m_envelope.fixedFields, fixed);
    if (!m_edOda.caption.isEmpty())
        m_edOda.caption = u"Gittiği Oda   : "_s + m_edOda.caption;
}

void TfrmTMY5::QRTMY5NeedData(bool &moreData)
{
    moreData = FetchRow(*m_report, m_rows, m_fetch);
}

void TfrmTMY5::readRow(const QByteArray &row, const FieldPlace &place)
{
    m_detail.fill(row, place);
    // Rows of the special item "150" carry no registry number.
    if (FieldAt(row, "|", 6) == "150")
        m_edSicilNo.caption.clear();
    else
        SetCaption(m_edSicilNo, FieldAt(row, "|", 7));
    ApplyBoldRule(row, 4, m_edAdi, {&m_edSicilNo, &m_edTutar});
}

void TfrmTMY5::QRTMY5EndPage()
{
    m_carry.endPage();
}

void TfrmTMY5::EdTutarPrint(QString &)
{
    // Added when printed, so that the totals match what is on paper.
    if (m_edSira.caption.isEmpty())
        return;
    m_lastSequence = m_rows.printingInteger(1);
    m_runningQuantity += m_rows.printingAmount(2);
    m_carry.add(m_rows.printingAmount(4));
}

void TfrmTMY5::AraTopPrint(QString &value)
{
    value = m_carry.amountText();
}

void TfrmTMY5::Q5Print(QString &value)
{
    value = m_sentence.build();
}

void TfrmTMY5::EdKodPrint(QString &value)
{
    value = DottedCode(value);
}

} // namespace vesk::forms
