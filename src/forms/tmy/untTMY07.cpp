/*
 * Prints the item request document. A header of seven fixed fields sits above one detail line per
 * row, giving the requested and handed-over quantities. QRTMY7BeforePrint rewinds the row cursor
 * and fills the header. QRTMY7NeedData then reads one row per call through FetchRow until it
 * reports none left.
 */
#include "forms/tmy/untTMY07.h"

namespace vesk::forms {

using namespace Qt::StringLiterals;

TfrmTMY7::TfrmTMY7(const Envelope &envelope)
    : ReportForm(envelope, u":/forms/tmy/untTMY07.json"_s)
    , m_rows(envelope)
    , m_header(*m_report, {{1, u"EdisteyenBirim"_s},
                           {2, u"EdTarih"_s},
                           {3, u"EdNo"_s},
                           {4, u"EdisteyenUnvan"_s},
                           {5, u"EdKontrol"_s},
                           {6, u"EdKontrolUnvan"_s},
                           {7, u"EdisteyenKisi"_s}})
    , m_detail(*m_report, {{1, u"EdSiraNo"_s},
                           {2, u"EdSicilNo"_s},
                           {3, u"EdAdi"_s},
                           {4, u"EdBirimi"_s},
                           {5, u"EdistenenMiktar"_s},
                           {6, u"EdVerilenMiktar"_s}})
{
    // Only the detail labels are refilled per row; the header stays as set before printing.
    m_fetch.read = [this](const QByteArray &row, const FieldPlace &place) { m_detail.fill(row, place); };
    m_report->beforePrint = [this] { QRTMY7BeforePrint(); };
    m_report->onNeedData = [this](bool &moreData) { QRTMY7NeedData(moreData); };
}

QStringList TfrmTMY7::elementNames() const
{
    // Only table labels; this form sets no caption by hand.
    return m_header.labelNames() + m_detail.labelNames();
}

void TfrmTMY7::QRTMY7BeforePrint()
{
    // Rewinding here lets the same form print again with all its rows.
    m_rows.reset();
    m_header.fill(m_envelope.fixedFields, FieldPlace::Fixed());
}

void TfrmTMY7::QRTMY7NeedData(bool &moreData)
{
    // FetchRow decides whether a row was read, and the read hook set in the constructor fills the
    // detail labels from it.
    moreData = FetchRow(*m_report, m_rows, m_fetch);
}

} // namespace vesk::forms
