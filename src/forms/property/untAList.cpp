/*
 * Prints the fixed-asset depreciation and revaluation register, one asset per detail band. The
 * cursor supplies the rows, and the field table fills the twenty cells of each one. After each
 * detail band prints, the six money fields of an asset row are added into running totals. The
 * footer labels show those totals through ShowTotal. The reset before printing zeroes the totals
 * and sets the year caption.
 */
#include "forms/property/untAList.h"

#include "forms/framework/formats.h"
#include "forms/framework/pagelevel.h"
#include "text/cp1254.h"

namespace vesk::forms {

using namespace Qt::StringLiterals;
using F = FieldFormat;

namespace {

// Slot i of the totals takes field FirstMoneyField + i. For example, slot 2 takes field 17 and is
// shown by EdTDegerSonraTutar.
constexpr int FirstMoneyField = 15;
// The footer's totals, in the order of fields 15 to 20.
const QString TotalLabels[] = {u"EdTDegerOnceMal"_s,   u"EdTDegerOnceAmor"_s, u"EdTDegerSonraTutar"_s,
                               u"EdTDegerSonraAmor"_s, u"EdTAmorTutar"_s,     u"EdTNet"_s};

} // namespace

TfrmAList::TfrmAList(const Envelope &envelope)
    : ReportForm(envelope, u":/forms/property/untAList.json"_s)
    , m_rows(envelope, 1)
    , m_detail(*m_report, {{1, u"EdHsKod"_s},
                           {2, u"EdH1"_s},
                           {3, u"EdH2"_s},
                           {4, u"EdH3"_s},
                           {5, u"EdSicil"_s},
                           {6, u"EdCinsi"_s},
                           {7, u"EdFisTarih"_s},
                           {8, u"EdFisNo"_s},
                           {9, u"EdMaliyet"_s},
                           {10, u"EdDeger"_s},
                           {11, u"EdSure"_s},
                           {12, u"EdSatTarih"_s},
                           {13, u"EdAmorYuzde"_s},
                           {14, u"EdDegerYuzde"_s},
                           {15, u"EdDegerOnceMal"_s, F::Money},
                           {16, u"EdDegerOnceAmor"_s, F::Money},
                           {17, u"EdDegerSonraTutar"_s, F::Money},
                           {18, u"EdDegerSonraAmor"_s, F::Money},
                           {19, u"EdAmorTutar"_s, F::Money},
                           {20, u"EdNet"_s, F::Money}})
{
    m_fetch.read = [this](const QByteArray &row, const FieldPlace &place) { m_detail.fill(row, place); };

    engine::Report &r = *m_report;
    r.beforePrint = [this] { QRTListBeforePrint(); };
    r.onNeedData = [this](bool &moreData) { QRTListNeedData(moreData); };
    r.band(u"QRSubDetail18"_s).afterPrint = [this](bool printed) { QRSubDetail18AfterPrint(printed); };
    // TotalLabels and m_totals must both keep six entries, because this index runs over one and
    // reads the other.
    for (std::size_t i = 0; i < m_totals.size(); ++i)
        ShowTotal(r.label(TotalLabels[i]), m_totals[i], RunningValue);
}

QStringList TfrmAList::elementNames() const
{
    QStringList names = m_detail.labelNames() << u"EdYil"_s;
    for (const QString &name : TotalLabels)
        names << name;
    return names;
}

void TfrmAList::QRTListBeforePrint()
{
    m_rows.reset();
    // Zeroing the totals here keeps a second print run from starting on the first run's sums.
    m_totals.fill(0);
    m_report->label(u"EdYil"_s).caption = u"YIL: "_s + FromCp1254(m_envelope.fixedField(1));
}

void TfrmAList::QRTListNeedData(bool &moreData)
{
    moreData = FetchRow(*m_report, m_rows, m_fetch);
}

void TfrmAList::QRSubDetail18AfterPrint(bool bandPrinted)
{
    // Headings and the server's sub-totals carry no registry number and stay out of the totals.
    if (!bandPrinted || m_rows.printingField(5).isEmpty())
        return;
    for (std::size_t i = 0; i < m_totals.size(); ++i)
        m_totals[i] += m_rows.printingAmount(FirstMoneyField + int(i));
}

} // namespace vesk::forms
