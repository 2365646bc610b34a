/*
 * Prints the journal of entries and exits, one row per detail band. After each band prints, the
 * printed row's amount is added to the entry or exit total, and the footer labels show these
 * totals. The same handler starts a new page when the row the cursor holds begins a group numbered
 * 1. The reset before printing zeroes both totals and sets the date range caption.
 */
#include "forms/property/untYevmiye.h"

#include "forms/framework/formats.h"
#include "forms/framework/pagelevel.h"
#include "text/cp1254.h"
#include "text/fields.h"
#include "text/numbers.h"

namespace vesk::forms {

using namespace Qt::StringLiterals;

TfrmYevmiye::TfrmYevmiye(const Envelope &envelope)
    : ReportForm(envelope, u":/forms/property/untYevmiye.json"_s)
    , m_rows(envelope)
    , m_detail(*m_report, {{1, u"EdSira"_s},
                           {2, u"EdFisTarih"_s},
                           {3, u"EdFisNo"_s},
                           {5, u"EdIslemCesidi"_s},
                           {6, u"EdGeldigi"_s},
                           {7, u"EdBirimFiyat"_s},
                           {8, u"EdMiktar"_s},
                           {9, u"EdDegerArttirici"_s},
                           {10, u"EdToplamDeger"_s},
                           {11, u"EdislemTipi"_s},
                           {12, u"EdBelgeTarih"_s},
                           {13, u"EdBelgeNo"_s},
                           {14, u"EdCikisCesidi"_s},
                           {15, u"EdKime"_s},
                           {16, u"EdNereyeVeridi"_s},
                           {17, u"EdNereyeGonderildi"_s},
                           {18, u"EdUrunAdi"_s}})
    , m_edSicilNo(m_report->label(u"EdSicilNo"_s))
{
    m_fetch.read = [this](const QByteArray &row, const FieldPlace &place) { readRow(row, place); };

    engine::Report &r = *m_report;
    r.beforePrint = [this] { QRTListBeforePrint(); };
    r.onNeedData = [this](bool &moreData) { QRTListNeedData(moreData); };
    r.band(u"QRSubDetail3"_s).afterPrint = [this](bool printed) { QRSubDetail3AfterPrint(printed); };
    // Both footer labels are bound to the members themselves, so they show the totals as they
    // stand when the footer prints.
    ShowTotal(r.label(u"EdTutarGY"_s), m_entryTotal, Currency);
    ShowTotal(r.label(u"EdTutarCY"_s), m_exitTotal, Currency);
}

QStringList TfrmYevmiye::elementNames() const
{
    return m_detail.labelNames() << u"EdSicilNo"_s << u"EdTarihler"_s << u"EdTutarGY"_s << u"EdTutarCY"_s;
}

void TfrmYevmiye::QRTListBeforePrint()
{
    m_rows.reset();
    // Both totals must be zeroed here, or a second run would add onto the first run's sums.
    m_entryTotal = 0;
    m_exitTotal = 0;
    SetCaption(m_report->label(u"EdTarihler"_s), m_envelope.fixedField(1));
}

void TfrmYevmiye::QRTListNeedData(bool &moreData)
{
    moreData = FetchRow(*m_report, m_rows, m_fetch);
}

void TfrmYevmiye::readRow(const QByteArray &row, const FieldPlace &place)
{
    m_detail.fill(row, place);
    // Set with the row, so that the broken number stretches its cell before the row is placed.
    SetCaption(m_edSicilNo, SplitRegistryNumber(FieldAt(row, "|", 4)));
}

void TfrmYevmiye::QRSubDetail3AfterPrint(bool bandPrinted)
{
    // Added once the row is on paper, so that a page's footer counts exactly the rows up to it (a
    // row that does not fit has been fetched before its page ends).
    if (bandPrinted) {
        // The amount is field 10 of the printed row, read with ParseGrouped, which takes the
        // grouped number text.
        const double amount = ParseGrouped(m_rows.printingField(10));
        if (m_rows.printingField(11) == ToCp1254(u"Çıkış"))
            m_exitTotal += amount;
        if (!m_rows.printingField(3).isEmpty())
            m_entryTotal += amount;
    }
    // The new page is started only while rows remain, so the last group never leaves an empty page
    // after it.
    if (m_rows.hasMore() && FieldAt(m_rows.current(), "|", 1) == "1")
        m_report->newPage();
}

} // namespace vesk::forms
