/*
 * Prints the list of durable goods in one room. Nine fixed fields fill the header, and each row
 * read fills the order number, name, quantity and registry number. QRTMY8BeforePrint resets the
 * cursor and fills the header before printing. QRTMY8NeedData then reads one row per data request
 * through FetchRow.
 */
#include "forms/tmy/untTMY08.h"

namespace vesk::forms {

using namespace Qt::StringLiterals;

// Row fields 1 to 4 map in order, and each of header fields 1 to 9 has a label.
TfrmTMY8::TfrmTMY8(const Envelope &envelope)
    : ReportForm(envelope, u":/forms/tmy/untTMY08.json"_s)
    , m_rows(envelope)
    , m_header(*m_report, {{1, u"Edililce"_s},
                           {2, u"EdililceKodu"_s},
                           {3, u"EdHarcama"_s},
                           {4, u"EdHarcamaKodu"_s},
                           {5, u"EdOda"_s},
                           {6, u"EdKontrol"_s},
                           {7, u"EdKontrolUnvan"_s},
                           {8, u"EdTeslimAlan"_s},
                           {9, u"EdTeslimAlanUnvan"_s}})
    , m_detail(*m_report, {{1, u"EdSiraNo"_s}, {2, u"EdAdi"_s}, {3, u"EdMiktar"_s}, {4, u"EdSicilNo"_s}})
{
    m_fetch.read = [this](const QByteArray &row, const FieldPlace &place) { m_detail.fill(row, place); };
    m_report->beforePrint = [this] { QRTMY8BeforePrint(); };
    m_report->onNeedData = [this](bool &moreData) { QRTMY8NeedData(moreData); };
}

QStringList TfrmTMY8::elementNames() const
{
    return m_header.labelNames() + m_detail.labelNames();
}

void TfrmTMY8::QRTMY8BeforePrint()
{
    // Without this reset a reprint would start where the previous run stopped.
    m_rows.reset();
    m_header.fill(m_envelope.fixedFields, FieldPlace::Fixed());
}

void TfrmTMY8::QRTMY8NeedData(bool &moreData)
{
    // A false result from FetchRow ends the list.
    moreData = FetchRow(*m_report, m_rows, m_fetch);
}

} // namespace vesk::forms
