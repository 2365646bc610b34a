#pragma once

#include "forms/framework/fieldtable.h"
#include "forms/framework/reportform.h"
#include "forms/framework/rowfetch.h"

#include <array>

namespace vesk::forms {

// "Duran Varlıklar Amortisman ve Yeniden Değerleme Defteri": one line per asset; the footer of each
// page carries the six money columns added up from the first asset to the last one on the page.
class TfrmAList : public ReportForm
{
public:
    explicit TfrmAList(const Envelope &envelope);

    QStringList elementNames() const override;

    void QRTListBeforePrint();
    void QRTListNeedData(bool &moreData);
    void QRSubDetail18AfterPrint(bool bandPrinted);

private:
    RowCursor m_rows;
    FieldTable m_detail;
    RowFetchSteps m_fetch;
    // Cost and accumulated depreciation before revaluation, amount and accumulated depreciation
    // after it, accumulated depreciation, net value: fields 15 to 20.
    std::array<double, 6> m_totals{};
};

} // namespace vesk::forms
