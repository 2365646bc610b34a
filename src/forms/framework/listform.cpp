/*
 * Gives the plain lists their shared steps: the constructor builds the row cursor and the header
 * and detail tables and sets the fetch's read step. A derived form calls startList from its
 * BeforePrint and fetchRow from its OnNeedData, because this class wires no report handler itself.
 */
#include "forms/framework/listform.h"

namespace vesk::forms {

ListForm::ListForm(const Envelope &envelope, const QString &layoutPath, int firstRow,
                   std::initializer_list<FieldBinding> header, std::initializer_list<FieldBinding> detail)
    : ReportForm(envelope, layoutPath)
    , m_rows(envelope, firstRow)
    , m_header(*m_report, header)
    , m_detail(*m_report, detail)
{
    // Only the detail table is filled here; a derived form can replace m_fetch.read to add its own
    // row rules.
    m_fetch.read = [this](const QByteArray &row, const FieldPlace &place) { m_detail.fill(row, place); };
}

QStringList ListForm::elementNames() const
{
    return m_header.labelNames() + m_detail.labelNames();
}

void ListForm::startList()
{
    m_rows.reset();
    m_header.fill(m_envelope.fixedFields, FieldPlace::Fixed());
}

void ListForm::fetchRow(bool &moreData)
{
    moreData = FetchRow(*m_report, m_rows, m_fetch);
}

void ListForm::DefaultCaption(engine::Label &label, const QString &fallback)
{
    // A caption the fill left empty gets the fallback; a non-empty caption stays as it is.
    if (label.caption.isEmpty())
        label.caption = fallback;
}

} // namespace vesk::forms
