#pragma once

#include "forms/framework/fieldtable.h"
#include "forms/framework/reportform.h"
#include "forms/framework/rowfetch.h"

namespace vesk::forms {

// "Demirbaş Dökümü": the durable items with their entry (left) and exit (right) movements, one
// line per row, numbered by their place in the list.
class TfrmDDok : public ReportForm
{
public:
    explicit TfrmDDok(const Envelope &envelope);

    QStringList elementNames() const override;

    void QRTListBeforePrint();
    void QRTListNeedData(bool &moreData);
    void EdBaslikPrint(QString &value);
    void QRLabel513Print(QString &value);

private:
    RowCursor m_rows;
    FieldTable m_detail;
    RowFetchSteps m_fetch;
    engine::Label &m_edSira;
};

} // namespace vesk::forms
