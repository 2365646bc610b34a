#pragma once

#include "forms/framework/fieldtable.h"
#include "forms/framework/reportform.h"
#include "forms/framework/rowfetch.h"

namespace vesk::forms {

// "Taşınmaz İcmal Cetveli": per kind of real property, the count and the area carried from last
// year, acquired, disposed of and carried to next year.
class TfrmTMI : public ReportForm
{
public:
    explicit TfrmTMI(const Envelope &envelope);

    QStringList elementNames() const override;

    void QRTMIBeforePrint();
    void QRTMINeedData(bool &moreData);

private:
    RowCursor m_rows;
    FieldTable m_header;
    FieldTable m_detail;
    RowFetchSteps m_fetch;
};

} // namespace vesk::forms
