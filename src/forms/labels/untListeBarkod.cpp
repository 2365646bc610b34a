/*
 * Prints one line per data row, with fields 3, 1, 2 and 4 going to the code, name, unit and amount
 * labels. BeforePrint rewinds the row cursor. Each NeedData fetches the next row into those labels
 * until FetchRow reports no more.
 */
#include "forms/labels/untListeBarkod.h"

namespace vesk::forms {

using namespace Qt::StringLiterals;

TfrmListeBarkod::TfrmListeBarkod(const Envelope &envelope)
    : ReportForm(envelope, u":/forms/labels/untListeBarkod.json"_s)
    , m_rows(envelope)
    , m_detail(*m_report, {{3, u"EdKod"_s}, {1, u"EdAdi"_s}, {2, u"EdBirim"_s}, {4, u"EdTutar"_s}})
{
    m_fetch.read = [this](const QByteArray &row, const FieldPlace &place) { m_detail.fill(row, place); };
    m_report->beforePrint = [this] { QRListeBarkodBeforePrint(); };
    m_report->onNeedData = [this](bool &moreData) { QRListeBarkodNeedData(moreData); };
}

QStringList TfrmListeBarkod::elementNames() const
{
    return m_detail.labelNames() << u"EdBaslik"_s;
}

void TfrmListeBarkod::QRListeBarkodBeforePrint()
{
    m_rows.reset();
}

void TfrmListeBarkod::QRListeBarkodNeedData(bool &moreData)
{
    // Every row prints, the first line included.
    moreData = FetchRow(*m_report, m_rows, m_fetch);
}

} // namespace vesk::forms
