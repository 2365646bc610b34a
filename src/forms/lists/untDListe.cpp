/*
 * Lists written-off items with a page subtotal carried to the next page. The base fills fixed
 * fields 1 and 2 into EDFisNo and EdYil, and seven columns with quantity and amount in money
 * format. Each numbered row adds its field 7 as EdTutar prints. The detail band's after-print ends
 * the carry-over page, and AraTop and NakTop both print the carried amount.
 */
#include "forms/lists/untDListe.h"

namespace vesk::forms {

using namespace Qt::StringLiterals;
using F = FieldFormat;

TfrmDListe::TfrmDListe(const Envelope &envelope)
    : ListForm(envelope, u":/forms/lists/untDListe.json"_s, 0, {{1, u"EDFisNo"_s}, {2, u"EdYil"_s}},
               {{1, u"EdSira"_s},
                {2, u"EdKod"_s},
                {3, u"EdAdi"_s},
                {4, u"EdBirim"_s},
                {5, u"EdMiktar"_s, F::Money},
                {6, u"EdBirimFiyat"_s},
                {7, u"EdTutar"_s, F::Money}})
    , m_carry(*m_report, {.footerCaption = u"QRLabel24"_s})
    , m_edSira(m_report->label(u"EdSira"_s))
{
    // EdSira was just filled from the row, so its caption tells the carry-over whether this row is
    // numbered.
    m_fetch.afterAdvance = [this] { m_carry.rowRead(!m_edSira.caption.isEmpty()); };
    m_fetch.atEnd = [this] { m_carry.rowsEnded(); };

    engine::Report &r = *m_report;
    r.beforePrint = [this] { QRDListeBeforePrint(); };
    r.onNeedData = [this](bool &moreData) { QRDListeNeedData(moreData); };
    r.band(u"DetayC"_s).afterPrint = [this](bool) { DetayCAfterPrint(); };
    r.label(u"AraTop"_s).onPrint = [this](QString &value) { AraTopPrint(value); };
    r.label(u"NakTop"_s).onPrint = [this](QString &value) { AraTopPrint(value); };
    r.label(u"EdTutar"_s).onPrint = [this](QString &value) { EdTutarPrint(value); };
}

QStringList TfrmDListe::elementNames() const
{
    return ListForm::elementNames() + m_carry.elementNames();
}

void TfrmDListe::QRDListeBeforePrint()
{
    startList();
    m_carry.reset();
    engine::Label &number = m_report->label(u"EDFisNo"_s);
    // The prefixes go in front of whatever these labels hold once startList has run.
    number.caption = u"TUTANAK SIRA NO: "_s + number.caption;
    engine::Label &date = m_report->label(u"EdYil"_s);
    date.caption = u"TUTANAK TARİHİ: "_s + date.caption;
}

void TfrmDListe::QRDListeNeedData(bool &moreData)
{
    fetchRow(moreData);
}

void TfrmDListe::DetayCAfterPrint()
{
    // The band's printed flag is ignored; every after-print of DetayC ends a carry-over page.
    m_carry.endPage();
}

void TfrmDListe::AraTopPrint(QString &value)
{
    value = m_carry.amountText();
}

void TfrmDListe::EdTutarPrint(QString &)
{
    // Added when printed, so that the subtotal matches the rows on paper.
    if (!m_edSira.caption.isEmpty())
        m_carry.add(m_rows.printingAmount(7));
}

} // namespace vesk::forms
