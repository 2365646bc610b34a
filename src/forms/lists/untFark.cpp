/*
 * Lists differences through ListForm with ten fixed fields and the name from field 2. It reads
 * each row itself to style the row and to split its difference into two columns. readRow fills the
 * detail, lets field 1 set the level style through ApplyLevelRule, and sends field 7 to the
 * surplus or the shortage column.
 */
#include "forms/lists/untFark.h"

#include "forms/framework/levelrows.h"
#include "text/fields.h"

namespace vesk::forms {

using namespace Qt::StringLiterals;

TfrmFark::TfrmFark(const Envelope &envelope)
    : ListForm(envelope, u":/forms/lists/untFark.json"_s, 0,
               {{1, u"EdIlce"_s},
                {2, u"EdIlceKod"_s},
                {3, u"EdHarcamaBirim"_s},
                {4, u"EdHarcamaBirimKod"_s},
                {5, u"EdMuhasebe"_s},
                {6, u"EdMuhasebeKod"_s},
                {7, u"EdAmbar"_s},
                {8, u"EdAmbarKod"_s},
                {9, u"EdKontrol"_s},
                {13, u"EdHarcama"_s}},
               {{2, u"EdAdi"_s}})
    , m_edKod(m_report->label(u"EdKod"_s))
    , m_edAdi(m_report->label(u"EdAdi"_s))
    , m_edFazla(m_report->label(u"EdFazla"_s))
    , m_edNoksan(m_report->label(u"EdNoksan"_s))
    , m_rowRule(static_cast<engine::Rule &>(m_report->element(u"QRShape1"_s)))
{
    m_fetch.read = [this](const QByteArray &row, const FieldPlace &place) { readRow(row, place); };
    m_report->beforePrint = [this] { QRFarkBeforePrint(); };
    m_report->onNeedData = [this](bool &moreData) { QRFarkNeedData(moreData); };
}

QStringList TfrmFark::elementNames() const
{
    return ListForm::elementNames() + QStringList{u"EdKod"_s, u"EdFazla"_s, u"EdNoksan"_s, u"QRShape1"_s};
}

void TfrmFark::QRFarkBeforePrint()
{
    startList();
}

void TfrmFark::QRFarkNeedData(bool &moreData)
{
    fetchRow(moreData);
}

void TfrmFark::readRow(const QByteArray &row, const FieldPlace &place)
{
    m_detail.fill(row, place);
    // Field 1 decides the style of the code label, the row rule and the name and difference
    // labels.
    ApplyLevelRule(FieldAt(row, "|", 1), m_edKod, m_rowRule, {&m_edAdi, &m_edFazla, &m_edNoksan});
    // A surplus in the accounting comes with a minus and prints without it in its own column.
    const QByteArray difference = FieldAt(row, "|", 7);
    // A minus anywhere marks a surplus, and only the first character is dropped. For example,
    // "-1250" prints "1250" as money in EdFazla, while "1250" goes to EdNoksan.
    const bool surplus = difference.contains('-');
    const QByteArray amount = surplus ? difference.mid(1) : difference;
    // The amount, without its sign, is formatted as money for field 7 at this place.
    const QByteArray printed = ConvertAt(place, 7, [&] { return FormatField(amount, FieldFormat::Money); });
    SetCaption(surplus ? m_edFazla : m_edNoksan, printed);
    (surplus ? m_edNoksan : m_edFazla).caption.clear();
}

} // namespace vesk::forms
