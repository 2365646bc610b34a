/*
 * Builds the write-off proposal and approval record. The constructor binds header labels to fixed
 * fields and detail labels to row fields, then hooks its handlers into the report engine. The
 * required order is this: QRTMY10BeforePrint resets the cursor, the carry and both counters, and
 * fills the header and boxes before any row is fetched. Each NeedData call then reads one row
 * through m_fetch, which also tells m_carry whether that row is numbered. EdTutarPrint adds each
 * printed row to the counters and the carry, and the footer labels and the Q5 sentence read those
 * totals when they print.
 */
#include "forms/tmy/untTMY10.h"

#include "text/cp1254.h"

namespace vesk::forms {

using namespace Qt::StringLiterals;
using F = FieldFormat;

// Fixed fields 7, 9, 21, 24 and 25 are left out of m_header on purpose: QRTMY10BeforePrint and
// markBoxes read them directly, as box codes, the record number and the second signer.
TfrmTMY10::TfrmTMY10(const Envelope &envelope)
    : ReportForm(envelope, u":/forms/tmy/untTMY10.json"_s)
    , m_rows(envelope)
    , m_carry(*m_report, {.footerCaption = u"QRLabel24"_s})
    , m_header(*m_report, {{1, u"EdIlce"_s},
                           {2, u"EdIlceKod"_s},
                           {3, u"EdHarcamaBirim"_s},
                           {4, u"EdHarcamaBirimKod"_s},
                           {5, u"EdMuhasebe"_s},
                           {6, u"EdMuhasebeKod"_s},
                           {8, u"Ed5iseizah"_s},
                           {10, u"EdDiseizah"_s},
                           {11, u"EdKontrol"_s},
                           {12, u"EdKontrolUnvan"_s},
                           {13, u"EdBaskan"_s},
                           {14, u"EdBaskanUnvan"_s},
                           {15, u"EdUye"_s},
                           {16, u"EdUyeUnvan"_s},
                           {17, u"EdHarcamaYetkili"_s},
                           {18, u"EdHarcamaUnvan"_s},
                           {22, u"EdYil"_s}})
    , m_detail(*m_report, {{1, u"EdSira"_s},
                           {2, u"EdKod"_s},
                           {3, u"EdAdi"_s},
                           {4, u"EdBirim"_s},
                           {5, u"EdMiktar"_s, F::Money},
                           {6, u"EdBirimFiyat"_s},
                           {7, u"EdTutar"_s, F::Money}})
    , m_reasons(*m_report, {u"L1"_s, u"L2"_s, u"L3"_s, u"L4"_s, u"L5"_s})
    , m_disposals(*m_report, {u"La"_s, u"Lb"_s, u"Lc"_s, u"Ld"_s})
    , m_edSira(m_report->label(u"EdSira"_s))
    , m_edTutar(m_report->label(u"EdTutar"_s))
    , m_edKontrol(m_report->label(u"EdKontrol"_s))
    , m_edKontrolUnvan(m_report->label(u"EdKontrolUnvan"_s))
    , m_edKontrol1(m_report->label(u"EdKontrol1"_s))
    , m_edKontrolUnvan1(m_report->label(u"EdKontrolUnvan1"_s))
    , m_edFisNo(m_report->label(u"EDFisNo"_s))
    , m_edYil3(m_report->label(u"EdYil3"_s))
    , m_ed5iseizah(m_report->label(u"Ed5iseizah"_s))
    , m_edDiseizah(m_report->label(u"EdDiseizah"_s))
{
    m_fetch.read = [this](const QByteArray &row, const FieldPlace &place) { m_detail.fill(row, place); };
    // A row whose field 1 leaves EdSira empty is reported to m_carry as not numbered, and the same
    // empty test makes EdTutarPrint skip it.
    m_fetch.afterAdvance = [this] { m_carry.rowRead(!m_edSira.caption.isEmpty()); };
    m_fetch.atEnd = [this] { m_carry.rowsEnded(); };

    // The sentence is only built in Q5Print, so its counts and its continuation test are asked for
    // at the moment Q5 prints.
    m_sentence.text(u"Yukarıda kodu, adı ve özellikleri, miktarı ve kayıtlı değeri belirtilen toplam "_s)
        .count(m_lastSequence)
        .text(u" kalem ve "_s)
        .count(m_runningQuantity)
        .text(u" adetten oluşan taşınırların;"_s)
        .continuation([this] { return m_carry.continues(); });

    engine::Report &r = *m_report;
    r.beforePrint = [this] { QRTMY10BeforePrint(); };
    r.onNeedData = [this](bool &moreData) { QRTMY10NeedData(moreData); };
    r.band(u"DetayC"_s).afterPrint = [this](bool) { DetayCAfterPrint(); };
    m_edTutar.onPrint = [this](QString &value) { EdTutarPrint(value); };
    r.label(u"AraTop"_s).onPrint = [this](QString &value) { AraTopPrint(value); };
    // NakTop shares AraTopPrint with AraTop, so both show m_carry.amountText() as it stands when
    // each one prints.
    r.label(u"NakTop"_s).onPrint = [this](QString &value) { AraTopPrint(value); };
    r.label(u"Q5"_s).onPrint = [this](QString &value) { Q5Print(value); };
}

QStringList TfrmTMY10::elementNames() const
{
    return m_header.labelNames() + m_detail.labelNames() + m_carry.elementNames() + m_reasons.names() +
           m_disposals.names() +
           QStringList{u"EdKontrol1"_s, u"EdKontrolUnvan1"_s, u"EDFisNo"_s, u"EdYil3"_s, u"Q5"_s};
}

// Everything is reset here so that a second print of the same form starts again from the first row
// with zero totals.
void TfrmTMY10::QRTMY10BeforePrint()
{
    m_rows.reset();
    m_carry.reset();
    m_runningQuantity = 0;
    m_lastSequence = 0;

    const Envelope &e = m_envelope;
    m_header.fill(e.fixedFields, FieldPlace::Fixed());
    // The record keeper signs in the commission too, unless another member is named for it.
    m_edKontrol1.caption = e.fixedField(24).isEmpty() ? m_edKontrol.caption : FromCp1254(e.fixedField(24));
    m_edKontrolUnvan1.caption =
        e.fixedField(25).isEmpty() ? m_edKontrolUnvan.caption : FromCp1254(e.fixedField(25));
    // Field 21 supplies the record number after the fixed prefix.
    m_edFisNo.caption = u"TUTANAK SIRA NO: "_s + FromCp1254(e.fixedField(21));
    // Left as dots so the date can be written by hand.
    m_edYil3.caption = u"..../..../........."_s;
    // This must run after m_header.fill, because the fill sets Ed5iseizah and EdDiseizah from
    // fields 8 and 10. Calling markBoxes first would let the fill put back a free text that
    // markBoxes had cleared.
    markBoxes();
}

void TfrmTMY10::markBoxes()
{
    // Only the first byte counts. For example, a field 7 of "5" yields the box name "L5" and keeps
    // the reason text, while "3" marks L3 and clears it.
    const QString reason = FromCp1254(m_envelope.fixedField(7).left(1));
    const QString disposal = FromCp1254(m_envelope.fixedField(9).left(1));
    // Both sets are cleared before marking so that an X from an earlier print does not stay.
    m_reasons.clear();
    m_disposals.clear();
    // The reason marks one of its own boxes 1-5, the disposal one of a-d; any other code marks
    // nothing.
    m_reasons.mark(u"L"_s + reason, u"X"_s);
    m_disposals.mark(u"L"_s + disposal, u"X"_s);
    // The free texts belong to "other reason" (5) and "other disposal" (d) only.
    if (reason != u"5"_s)
        m_ed5iseizah.caption.clear();
    if (disposal != u"d"_s)
        m_edDiseizah.caption.clear();
}

void TfrmTMY10::QRTMY10NeedData(bool &moreData)
{
    // Returning false ends the engine's data loop, so no further detail band is requested.
    moreData = FetchRow(*m_report, m_rows, m_fetch);
}

void TfrmTMY10::DetayCAfterPrint()
{
    // Each time the DetayC band has printed, m_carry is told that a page ends there.
    m_carry.endPage();
}

void TfrmTMY10::EdTutarPrint(QString &)
{
    // Added when printed, so that the totals match what is on paper.
    if (m_edSira.caption.isEmpty())
        return;
    // The values are taken from the row being printed, not from the last row fetched. The last
    // printed sequence wins, so for rows numbered 1, 2 and 3 the sentence says 3 items. Quantities
    // 2 and 3.5 give 5.5.
    m_lastSequence = m_rows.printingInteger(1);
    m_runningQuantity += m_rows.printingAmount(5);
    m_carry.add(m_rows.printingAmount(7));
}

void TfrmTMY10::AraTopPrint(QString &value)
{
    value = m_carry.amountText();
}

void TfrmTMY10::Q5Print(QString &value)
{
    // The sentence is rebuilt on every print, so each page gets the totals current at that point.
    value = m_sentence.build();
}

} // namespace vesk::forms
