/*
 * Prints the real-property summary table. The header labels are filled once from the envelope's
 * fixed fields, and the detail labels are filled per row from the cursor. The reset before
 * printing rewinds the rows and refills the header, so every run starts from the same state.
 */
#include "forms/property/untTMI.h"

namespace vesk::forms {

using namespace Qt::StringLiterals;

TfrmTMI::TfrmTMI(const Envelope &envelope)
    : ReportForm(envelope, u":/forms/property/untTMI.json"_s)
    , m_rows(envelope, 1)
    , m_header(*m_report, {{1, u"EdBaslik"_s},
                           {2, u"EdBaslik2"_s},
                           {3, u"EdDizin"_s},
                           {4, u"EdBirim"_s},
                           {5, u"EdTarih"_s},
                           {6, u"EdDuzen"_s},
                           {7, u"EdDuzenU"_s},
                           {8, u"EdOnay"_s},
                           {9, u"EdOnayU"_s}})
    , m_detail(*m_report, {{1, u"EdKod"_s},
                           {2, u"EdCinsi"_s},
                           {3, u"EdGecenAdet"_s},
                           {4, u"EdGecenAlan"_s},
                           {5, u"EdEdinilenAdet"_s},
                           {6, u"EdEdinilenAlan"_s},
                           {7, u"EdCikanAdet"_s},
                           {8, u"EdCikanAlan"_s},
                           {9, u"EdDevredenAdet"_s},
                           {10, u"EdDevredenAlan"_s}})
{
    m_fetch.read = [this](const QByteArray &row, const FieldPlace &place) { m_detail.fill(row, place); };

    engine::Report &r = *m_report;
    r.beforePrint = [this] { QRTMIBeforePrint(); };
    r.onNeedData = [this](bool &moreData) { QRTMINeedData(moreData); };
}

QStringList TfrmTMI::elementNames() const
{
    // Both tables' label names are joined, because this form sets labels from two sources.
    return m_header.labelNames() + m_detail.labelNames();
}

void TfrmTMI::QRTMIBeforePrint()
{
    m_rows.reset();
    m_header.fill(m_envelope.fixedFields, FieldPlace::Fixed());
}

void TfrmTMI::QRTMINeedData(bool &moreData)
{
    moreData = FetchRow(*m_report, m_rows, m_fetch);
}

} // namespace vesk::forms
