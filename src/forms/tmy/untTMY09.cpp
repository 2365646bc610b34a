/*
 * Prints a priced item list whose running total is carried from page to page by m_carry. Each
 * print resets the cursor and the carry, fills the header from fixed fields, then reads one row
 * per data request. Amounts enter the sum only in EdTutarPrint, when a numbered row's total
 * prints. m_carry also hears of each row read, of the end of rows and of each DetayC print, and
 * supplies the text for both AraTop and NakTop.
 */
#include "forms/tmy/untTMY09.h"

#include "forms/framework/boldrule.h"

namespace vesk::forms {

using namespace Qt::StringLiterals;
using F = FieldFormat;

TfrmTMY9::TfrmTMY9(const Envelope &envelope)
    : ReportForm(envelope, u":/forms/tmy/untTMY09.json"_s)
    , m_rows(envelope)
    , m_carry(*m_report)
    , m_header(*m_report, {{1, u"EdIlce"_s},
                           {2, u"EdIlceKod"_s},
                           {3, u"EdHarcamaBirim"_s},
                           {4, u"EdHarcamaBirimKod"_s},
                           {5, u"EdMuhasebe"_s},
                           {6, u"EdMuhasebeKod"_s},
                           {7, u"EdAmbar"_s},
                           {8, u"EdAmbarKod"_s},
                           {9, u"EdGeldigi"_s},
                           {10, u"edKontrol"_s},
                           {11, u"edKontrolUnvan"_s},
                           {13, u"EdDaySayisi"_s},
                           {14, u"EdDayTarihi"_s}})
    , m_detail(*m_report, {{1, u"EdSira"_s},
                           {2, u"EdKod"_s},
                           {3, u"EdAdi"_s},
                           {4, u"EdBirim"_s},
                           {5, u"EdMiktar"_s, F::Money},
                           {6, u"EdBirimFiyat"_s},
                           {7, u"EdTutar"_s, F::Money}})
    , m_edYil(m_report->label(u"edYil"_s))
    , m_edSira(m_report->label(u"EdSira"_s))
    , m_edAdi(m_report->label(u"EdAdi"_s))
    , m_edTutar(m_report->label(u"EdTutar"_s))
{
    // readRow fills the detail labels and then applies the bold rule.
    m_fetch.read = [this](const QByteArray &row, const FieldPlace &place) { readRow(row, place); };
    // After each advance, m_carry learns whether the row just read has an order number in EdSira.
    m_fetch.afterAdvance = [this] { m_carry.rowRead(!m_edSira.caption.isEmpty()); };
    m_fetch.atEnd = [this] { m_carry.rowsEnded(); };

    engine::Report &r = *m_report;
    r.beforePrint = [this] { QRTMY9BeforePrint(); };
    r.onNeedData = [this](bool &moreData) { QRTMY9NeedData(moreData); };
    // DetayC's hook ignores its bool argument and closes the carry's page.
    r.band(u"DetayC"_s).afterPrint = [this](bool) { DetayCAfterPrint(); };
    m_edTutar.onPrint = [this](QString &value) { EdTutarPrint(value); };
    // AraTop and NakTop share one print hook, so both show m_carry's current amount text.
    r.label(u"AraTop"_s).onPrint = [this](QString &value) { AraTopPrint(value); };
    r.label(u"NakTop"_s).onPrint = [this](QString &value) { AraTopPrint(value); };
}

QStringList TfrmTMY9::elementNames() const
{
    // Adds m_carry's own labels and edYil to the table labels.
    return m_header.labelNames() + m_detail.labelNames() + m_carry.elementNames() + QStringList{u"edYil"_s};
}

void TfrmTMY9::QRTMY9BeforePrint()
{
    // The cursor and the carry reset together, so a reprint neither skips rows nor adds to the old
    // sum.
    m_rows.reset();
    m_carry.reset();
    m_header.fill(m_envelope.fixedFields, FieldPlace::Fixed());
    // The date prints as a dotted blank to be written in.
    m_edYil.caption = u"..../..../..........."_s;
}

void TfrmTMY9::QRTMY9NeedData(bool &moreData)
{
    moreData = FetchRow(*m_report, m_rows, m_fetch);
}

void TfrmTMY9::readRow(const QByteArray &row, const FieldPlace &place)
{
    m_detail.fill(row, place);
    // Runs after the fill. It passes row field 7, the amount EdTutar shows, with EdAdi and
    // EdTutar, and ApplyBoldRule decides what changes.
    ApplyBoldRule(row, 7, m_edAdi, {&m_edTutar});
}

void TfrmTMY9::DetayCAfterPrint()
{
    // At every page end, printed or not: the next page carries the sum when the row carried to it
    // is numbered.
    m_carry.endPage();
}

void TfrmTMY9::EdTutarPrint(QString &)
{
    // Added when printed, so that the carried sum matches what is on paper.
    if (m_edSira.caption.isEmpty())
        return;
    // The amount comes from m_rows.printingAmount(7) for the row being printed, not from the
    // label's caption. Rows with an empty EdSira return above and add nothing.
    m_carry.add(m_rows.printingAmount(7));
}

void TfrmTMY9::AraTopPrint(QString &value)
{
    // Fills the subtotal or carried total with whatever m_carry holds as text at that moment.
    value = m_carry.amountText();
}

} // namespace vesk::forms
