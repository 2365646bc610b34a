/*
 * Prints the voucher list with separate entry and exit columns. Every fetched row fills the shared
 * detail columns, and row field 1 then decides whether fields 2 and 3 go to the entry or the exit
 * number and date. BeforePrint puts "Taşınır İşlem Fişleri - " before the heading taken from fixed
 * field 1.
 */
#include "forms/lists/untTList.h"

#include "text/cp1254.h"
#include "text/fields.h"

namespace vesk::forms {

using namespace Qt::StringLiterals;

TfrmTList::TfrmTList(const Envelope &envelope)
    : ListForm(envelope, u":/forms/lists/untTList.json"_s, 1, {{1, u"EdBaslik"_s}, {2, u"EdYekun"_s}},
               {{4, u"EdDayNo"_s},
                {5, u"EdDayTarih"_s},
                {6, u"EdMuaNo"_s},
                {7, u"EdMuaTarih"_s},
                {8, u"EdGeldigi"_s},
                {9, u"EdGittigi"_s},
                {10, u"EdTutar"_s}})
    , m_entry(*m_report, {{2, u"EdGirisNo"_s}, {3, u"EdGirisTarih"_s}})
    , m_exit(*m_report, {{2, u"EdCikisNo"_s}, {3, u"EdCikisTarih"_s}})
{
    m_fetch.read = [this](const QByteArray &row, const FieldPlace &place) { readRow(row, place); };
    m_report->beforePrint = [this] { QRTListBeforePrint(); };
    m_report->onNeedData = [this](bool &moreData) { QRTListNeedData(moreData); };
}

QStringList TfrmTList::elementNames() const
{
    return ListForm::elementNames() + m_entry.labelNames() + m_exit.labelNames();
}

void TfrmTList::QRTListBeforePrint()
{
    startList();
    engine::Label &heading = m_report->label(u"EdBaslik"_s);
    // Prefixing keeps the caption text already in the label; a second run would repeat the prefix.
    heading.caption = u"Taşınır İşlem Fişleri - "_s + heading.caption;
}

void TfrmTList::QRTListNeedData(bool &moreData)
{
    fetchRow(moreData);
}

void TfrmTList::readRow(const QByteArray &row, const FieldPlace &place)
{
    m_detail.fill(row, place);
    // Only the exact direction "Giriş" is an entry; anything else goes to the exit columns.
    const bool entry = FieldAt(row, "|", 1) == ToCp1254(u"Giriş");
    (entry ? m_entry : m_exit).fill(row, place);
    (entry ? m_exit : m_entry).clear();
}

} // namespace vesk::forms
