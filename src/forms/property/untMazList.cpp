/*
 * Prints the list of real properties, one row per detail band. Each row fills the field table's
 * cells straight from the server fields. The acquisition cell is then built from two fields joined
 * by JoinSlash. The reset before printing only rewinds the cursor, since the form keeps no running
 * values.
 */
#include "forms/property/untMazList.h"

#include "forms/framework/formats.h"
#include "text/fields.h"

namespace vesk::forms {

using namespace Qt::StringLiterals;

// The pairs list the server fields in cell order rather than field order, so fields 30 and 31 come
// first.
TfrmMazList::TfrmMazList(const Envelope &envelope)
    : ReportForm(envelope, u":/forms/property/untMazList.json"_s)
    , m_rows(envelope, 1)
    // The archive date is the server's field 31, though its label is the price's name.
    , m_detail(*m_report, {{30, u"EdNo"_s},     {31, u"EdBedel"_s},  {1, u"EdSira"_s},     {2, u"EdAdi"_s},
                           {3, u"EdTXNo"_s},    {17, u"EdAltKod"_s}, {4, u"EdCinsi"_s},    {5, u"Edili"_s},
                           {6, u"Edilce"_s},    {7, u"EdMahalle"_s}, {22, u"EdMevki"_s},   {23, u"EdCadde"_s},
                           {24, u"EdSokak"_s},  {29, u"EdKapi"_s},   {8, u"EdAlan"_s},     {21, u"EdHisse"_s},
                           {18, u"EdPafta"_s},  {19, u"EdAda"_s},    {20, u"EdParsel"_s},  {25, u"EdCilt"_s},
                           {26, u"EdSayfa"_s},  {27, u"EdSiraNo"_s}, {10, u"EdEdTarih"_s}, {11, u"EdNeden"_s},
                           {12, u"EdCikisT"_s}, {13, u"EdFiyat"_s},  {14, u"EdHarcama"_s}})
    , m_edEdinme(m_report->label(u"EdEdinme"_s))
{
    m_fetch.read = [this](const QByteArray &row, const FieldPlace &place) { readRow(row, place); };

    engine::Report &r = *m_report;
    r.beforePrint = [this] { QRMazListBeforePrint(); };
    r.onNeedData = [this](bool &moreData) { QRMazListNeedData(moreData); };
}

QStringList TfrmMazList::elementNames() const
{
    return m_detail.labelNames() << u"EdEdinme"_s;
}

void TfrmMazList::QRMazListBeforePrint()
{
    // Only the cursor needs rewinding, because every caption is rewritten with each row.
    m_rows.reset();
}

void TfrmMazList::QRMazListNeedData(bool &moreData)
{
    moreData = FetchRow(*m_report, m_rows, m_fetch);
}

void TfrmMazList::readRow(const QByteArray &row, const FieldPlace &place)
{
    // The mapped cells are filled first, and then the one cell that joins two fields is set.
    m_detail.fill(row, place);
    // How it was acquired, with the detail the server adds in field 28.
    SetCaption(m_edEdinme, JoinSlash(FieldAt(row, "|", 9), FieldAt(row, "|", 28)));
}

} // namespace vesk::forms
