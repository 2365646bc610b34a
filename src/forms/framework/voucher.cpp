/*
 * Runs a transaction voucher report through handlers installed by the constructor. BeforePrint
 * resets rows, carry-over and accumulators, fills the header and the signers of the voucher's
 * direction, and clears the other direction's sentence label. NeedData fetches rows, each filled
 * by readRow. The carry-over hears after each advance whether the row is numbered, and learns when
 * rows run out. EdTutarPrint feeds each numbered printed row into the quantity, sequence and
 * carried amount. The subtotal labels and the sentence read those values when they print.
 */
#include "forms/framework/voucher.h"

#include "forms/framework/boldrule.h"

namespace vesk::forms {

using namespace Qt::StringLiterals;

VoucherForm::VoucherForm(const Envelope &envelope, const QString &layout, const VoucherTables &tables)
    : ReportForm(envelope, layout)
    , m_edSicilNo(m_report->label(u"EdSicilNo"_s))
    , m_rows(envelope)
    , m_carry(*m_report)
    , m_header(*m_report, tables.header)
    , m_entrySigners(*m_report, tables.entrySigners)
    , m_exitSigners(*m_report, tables.exitSigners)
    , m_signatureLabels(*m_report, tables.signatureLabels)
    , m_detail(*m_report, tables.detail)
    , m_q5(m_report->label(u"Q5"_s))
    , m_qc(m_report->label(u"QC"_s))
    , m_edSira(m_report->label(u"EdSira"_s))
    , m_edAdi(m_report->label(u"EdAdi"_s))
    , m_edTutar(m_report->label(u"EdTutar"_s))
{
    m_fetch.read = [this](const QByteArray &row, const FieldPlace &place) { readRow(row, place); };
    // EdSira has just been filled from the row, so an empty caption marks an unnumbered row.
    m_fetch.afterAdvance = [this] { m_carry.rowRead(!m_edSira.caption.isEmpty()); };
    m_fetch.atEnd = [this] {
        m_carry.rowsEnded();
        otherSentence().caption.clear();
    };

    // The sentence reads m_lastSequence and m_runningQuantity when Q5 or QC prints, so a page's
    // sentence speaks of the rows printed up to that page. The continuation words are added while
    // the carry-over shows a subtotal.
    m_sentence.text(u"Yukarıda gösterilen "_s)
        .count(m_lastSequence)
        .text(u" kalem, toplam "_s)
        .count(m_runningQuantity)
        .text(u" taşınırın"_s)
        .continuation([this] { return m_carry.subtotalShown(); });

    engine::Report &r = *m_report;
    r.beforePrint = [this] { BeforePrint(); };
    r.onNeedData = [this](bool &moreData) { NeedData(moreData); };
    r.onEndPage = [this] { EndPage(); };
    m_edTutar.onPrint = [this](QString &value) { EdTutarPrint(value); };
    // AraTop and NakTop share one handler; both print the carried amount text.
    r.label(u"AraTop"_s).onPrint = [this](QString &value) { AraTopPrint(value); };
    r.label(u"NakTop"_s).onPrint = [this](QString &value) { AraTopPrint(value); };
    // Q5 and QC share one handler. The label of the other direction has its caption cleared.
    m_q5.onPrint = [this](QString &value) { Q5Print(value); };
    m_qc.onPrint = [this](QString &value) { Q5Print(value); };
}

QStringList VoucherForm::elementNames() const
{
    QStringList names = m_header.labelNames() + m_entrySigners.labelNames() + m_exitSigners.labelNames() +
                        m_signatureLabels.names() + m_detail.labelNames() + m_carry.elementNames();
    names << u"Q5"_s << u"QC"_s << u"EdSicilNo"_s;
    return names;
}

void VoucherForm::BeforePrint()
{
    m_rows.reset();
    m_carry.reset();
    m_runningQuantity = 0;
    m_lastSequence = 0;

    // Both sentence labels get a placeholder so that the kept one prints; the other is cleared.
    m_q5.caption = u"0"_s;
    m_qc.caption = u"0"_s;
    // Runs after both placeholders are set, so only the label of the voucher's direction keeps
    // "0".
    otherSentence().caption.clear();

    m_signatureLabels.clear();
    const FieldPlace fixed = FieldPlace::Fixed();
    m_header.fill(m_envelope.fixedFields, fixed);
    (isEntry() ? m_entrySigners : m_exitSigners).fill(m_envelope.fixedFields, fixed);
    // Runs after the header and signers are filled, so a variant can change what they hold.
    headerRules();
}

void VoucherForm::NeedData(bool &moreData)
{
    moreData = FetchRow(*m_report, m_rows, m_fetch);
}

void VoucherForm::readRow(const QByteArray &row, const FieldPlace &place)
{
    m_detail.fill(row, place);
    rowRules(row);
    // Field 4 of the row, with EdAdi, decides the bold style of EdSicilNo and EdTutar.
    ApplyBoldRule(row, 4, m_edAdi, {&m_edSicilNo, &m_edTutar});
}

void VoucherForm::EndPage()
{
    m_carry.endPage();
}

void VoucherForm::EdTutarPrint(QString &)
{
    // Added when printed, so that the totals match what is on paper.
    if (m_edSira.caption.isEmpty())
        return;
    // The sequence of the last numbered row printed becomes the item count in the sentence.
    m_lastSequence = m_rows.printingInteger(1);
    m_runningQuantity += m_rows.printingAmount(2);
    // Field 4 is the amount carried to the next page's subtotal.
    m_carry.add(m_rows.printingAmount(4));
}

void VoucherForm::AraTopPrint(QString &value)
{
    value = m_carry.amountText();
}

void VoucherForm::Q5Print(QString &value)
{
    value = m_sentence.build();
}

} // namespace vesk::forms
