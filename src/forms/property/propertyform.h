#pragma once

#include "forms/framework/fieldtable.h"
#include "forms/framework/grouppages.h"
#include "forms/framework/reportform.h"
#include "forms/framework/rowfetch.h"

namespace vesk::forms {

// The real-property forms (T.M.F.2, 3, 4 and 6) share their handlers and differ in their layouts
// and their field maps. The rows come by province: a row whose field 1 is set opens a province
// (field 2 its name), which starts on a page of its own with the name after "İLİ:".
class PropertyForm : public ReportForm
{
public:
    struct FieldMap
    {
        // The village or quarter: field `village`, the quarter in the field after it; the cell
        // shows "village / quarter", or whichever of the two is set.
        int village;
        // The other cells, printed as they come.
        std::initializer_list<FieldBinding> cells;
    };

    PropertyForm(const Envelope &envelope, const QString &layoutPath, const FieldMap &map);

    QStringList elementNames() const override;

    void QRTMFBeforePrint();
    void QRTMFNeedData(bool &moreData);
    void QRTMFStartPage();

protected:
    // The province whose marker ends the current page, while it ends; empty otherwise.
    QByteArray comingProvince() const;

private:
    void readRow(const QByteArray &row, const FieldPlace &place);

    RowCursor m_rows;
    GroupPages m_groups;
    FieldTable m_detail;
    RowFetchSteps m_fetch;
    int m_villageField;
    engine::Label &m_edili;
    engine::Label &m_edKoy;
};

} // namespace vesk::forms
