/*
 * Builds the count record, with rows split into page groups. The m_groups predicate decides which
 * rows open an account. FetchRow receives the groups through m_fetch, and each new page calls
 * m_groups.startPage. Each row read fills the detail labels and also rewrites edDetay, so the page
 * shows the account code of the last row fetched. Before printing, the cursor and the groups are
 * reset, edDetay is emptied and the header is filled. Rows are then fetched one per NeedData call.
 */
#include "forms/tmy/untTMY12.h"

#include "forms/framework/formats.h"
#include "forms/framework/pagelevel.h"
#include "text/cp1254.h"
#include "text/fields.h"

namespace vesk::forms {

using namespace Qt::StringLiterals;

TfrmTMY12::TfrmTMY12(const Envelope &envelope)
    : ReportForm(envelope, u":/forms/tmy/untTMY12.json"_s)
    , m_rows(envelope)
    , m_groups([](const QByteArray &row) { return FieldAt(row, "|", 1).size() < 13; }, nullptr)
    , m_header(*m_report, {{1, u"EdIlce"_s},
                           {2, u"EdIlceKod"_s},
                           {3, u"EdHarcamaBirim"_s},
                           {4, u"EdHarcamaBirimKod"_s},
                           {5, u"EdAmbar"_s},
                           {6, u"EdAmbarKod"_s},
                           {7, u"EdBaskan"_s},
                           {8, u"EdBaskanUnvan"_s},
                           {9, u"EdUye1"_s},
                           {10, u"EdUye1Unvan"_s},
                           {11, u"EdUye2"_s},
                           {12, u"EdUye2Unvan"_s},
                           {13, u"EdYil1"_s}})
    , m_detail(*m_report, {{1, u"EdKod"_s},
                           {2, u"EdAdi"_s},
                           {3, u"EdBirim"_s},
                           {4, u"EdMiktar"_s},
                           {5, u"EdAMiktar"_s},
                           {6, u"EdKullan"_s},
                           {7, u"EdOMiktar"_s},
                           {8, u"EdSMiktar"_s},
                           {9, u"EdF"_s},
                           {10, u"EdN"_s},
                           {11, u"EdAciklama"_s}})
    , m_edDetay(m_report->label(u"edDetay"_s))
    , m_edYil2(m_report->label(u"edYil2"_s))
{
    // Without this pointer FetchRow would see no group rows, and every account would run together
    // on the same pages.
    m_fetch.groups = &m_groups;
    m_fetch.read = [this](const QByteArray &row, const FieldPlace &place) {
        m_detail.fill(row, place);
        // Page-level: the page shows the account of the last row fetched when it ends.
        m_edDetay.caption = DottedLevelCode(FromCp1254(FieldAt(row, "|", 1)));
    };
    engine::Report &r = *m_report;
    r.beforePrint = [this] { QRTMY12BeforePrint(); };
    r.onNeedData = [this](bool &moreData) { QRTMY12NeedData(moreData); };
    // The engine calls this at the start of every page, so m_groups can take its page-level
    // decisions there.
    r.onStartPage = [this] { m_groups.startPage(); };
    UsePageNumberHandler(dynamic_cast<engine::PageNumber &>(r.element(u"QRSysData1"_s)));
}

QStringList TfrmTMY12::elementNames() const
{
    // The + is evaluated before <<, so the three names are appended to the joined lists.
    return m_header.labelNames() + m_detail.labelNames() << u"edDetay"_s << u"edYil2"_s << u"QRSysData1"_s;
}

void TfrmTMY12::QRTMY12BeforePrint()
{
    m_rows.reset();
    // The groups are reset and edDetay is emptied so that a repeated print does not start with the
    // previous run's account on its first page.
    m_groups.reset();
    m_edDetay.caption.clear();
    m_header.fill(m_envelope.fixedFields, FieldPlace::Fixed());
    // The second date is left as dots to be filled in by hand.
    m_edYil2.caption = u"..../..../.........."_s;
}

void TfrmTMY12::QRTMY12NeedData(bool &moreData)
{
    moreData = FetchRow(*m_report, m_rows, m_fetch);
}

} // namespace vesk::forms
