#pragma once

#include "forms/framework/fieldtable.h"
#include "forms/framework/reportform.h"
#include "forms/framework/rowfetch.h"

#include <initializer_list>

namespace vesk::forms {

// The plain lists: a header table, a row table and a row counter, most of a list's logic being the
// field map of its row. `firstRow` is 1 for the lists whose line after "<DATA>" never prints.
class ListForm : public ReportForm
{
public:
    QStringList elementNames() const override;

protected:
    ListForm(const Envelope &envelope, const QString &layoutPath, int firstRow,
             std::initializer_list<FieldBinding> header, std::initializer_list<FieldBinding> detail);

    // BeforePrint: back to the first row, the header filled from the fixed fields.
    void startList();
    // OnNeedData: the row at the counter into the row table (and `m_fetch.read`'s own rules).
    void fetchRow(bool &moreData);
    // The label prints `fallback` when its field was empty.
    static void DefaultCaption(engine::Label &label, const QString &fallback);

    RowCursor m_rows;
    FieldTable m_header;
    FieldTable m_detail;
    RowFetchSteps m_fetch;
};

} // namespace vesk::forms
