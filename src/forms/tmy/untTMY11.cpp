/*
 * Builds the store handover record. The constructor binds eighteen fixed fields to the header and
 * eight row fields to the detail band, and hooks up the before-print and need-data handlers and
 * the page number. Before printing, the row cursor is reset and the header and hand-written date
 * lines are filled. After that, each NeedData call reads one row into the detail labels until the
 * rows run out. Unlike the write-off record, this form keeps no totals and no carry-over.
 */
#include "forms/tmy/untTMY11.h"

#include "forms/framework/pagelevel.h"

namespace vesk::forms {

using namespace Qt::StringLiterals;

TfrmTMY11::TfrmTMY11(const Envelope &envelope)
    : ReportForm(envelope, u":/forms/tmy/untTMY11.json"_s)
    , m_rows(envelope)
    , m_header(*m_report, {{1, u"EdIlce"_s},
                           {2, u"EdIlceKod"_s},
                           {3, u"EdHarcamaBirim"_s},
                           {4, u"EdHarcamaBirimKod"_s},
                           {5, u"EdAmbar"_s},
                           {6, u"EdAmbarKod"_s},
                           {7, u"EdMuh"_s},
                           {8, u"EdMuhKod"_s},
                           {9, u"EdBaskan"_s},
                           {10, u"EdBaskanUnvan"_s},
                           {11, u"EdUye1"_s},
                           {12, u"EdUye1Unvan"_s},
                           {13, u"EdUye2"_s},
                           {14, u"EdUye2Unvan"_s},
                           {15, u"EdTeslimEden"_s},
                           {16, u"EdTeslimEdenUnvan"_s},
                           {17, u"EdTeslimAlan"_s},
                           {18, u"EdTeslimAlanUnvan"_s}})
    , m_detail(*m_report, {{1, u"EdSira"_s},
                           {2, u"EdKod"_s},
                           {3, u"EdAdi"_s},
                           {4, u"EdBirim"_s},
                           {5, u"EdMiktar"_s},
                           {6, u"EdAMiktar"_s},
                           {7, u"EdF"_s},
                           {8, u"EdN"_s}})
{
    // Only the read step is set: nothing is counted or carried between pages.
    m_fetch.read = [this](const QByteArray &row, const FieldPlace &place) { m_detail.fill(row, place); };
    m_report->beforePrint = [this] { QRTMY11BeforePrint(); };
    m_report->onNeedData = [this](bool &moreData) { QRTMY11NeedData(moreData); };
    // The page number prints "Sayfa: " n.
    UsePageNumberHandler(dynamic_cast<engine::PageNumber &>(m_report->element(u"QRSysData1"_s)));
}

QStringList TfrmTMY11::elementNames() const
{
    // The operator + binds tighter than <<, so the three names are appended to the joined header
    // and detail list.
    return m_header.labelNames() + m_detail.labelNames() << u"QRSysData1"_s << u"edYil1"_s << u"edYil2"_s;
}

void TfrmTMY11::QRTMY11BeforePrint()
{
    // The reset comes first so that a repeated print starts at the first row again.
    m_rows.reset();
    m_header.fill(m_envelope.fixedFields, FieldPlace::Fixed());
    // Dates to be written by hand at the handover.
    m_report->label(u"edYil1"_s).caption = u"..../..../.........."_s;
    m_report->label(u"edYil2"_s).caption = u"..../..../.........."_s;
}

void TfrmTMY11::QRTMY11NeedData(bool &moreData)
{
    // A false result stops the engine asking for more detail rows.
    moreData = FetchRow(*m_report, m_rows, m_fetch);
}

} // namespace vesk::forms
