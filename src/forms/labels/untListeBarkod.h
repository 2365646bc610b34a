#pragma once

#include "forms/framework/fieldtable.h"
#include "forms/framework/reportform.h"
#include "forms/framework/rowfetch.h"

namespace vesk::forms {

// "BARKOD HATA LİSTESİ", the count error list: the items the server did not match when a handheld
// terminal's count was saved, one line each with barcode, name, counted quantity and the error.
// Opened by the handheld terminal window, not by a report code.
class TfrmListeBarkod : public ReportForm
{
public:
    explicit TfrmListeBarkod(const Envelope &envelope);

    QStringList elementNames() const override;

    void QRListeBarkodBeforePrint();
    void QRListeBarkodNeedData(bool &moreData);

private:
    RowCursor m_rows;
    FieldTable m_detail;
    RowFetchSteps m_fetch;
};

} // namespace vesk::forms
