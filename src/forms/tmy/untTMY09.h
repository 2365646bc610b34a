#pragma once

#include "forms/framework/carryover.h"
#include "forms/framework/fieldtable.h"
#include "forms/framework/reportform.h"
#include "forms/framework/rowfetch.h"

namespace vesk::forms {

// T.M.Y.9 "Taşınır Geçici Alındısı", the temporary receipt: goods taken in before their voucher,
// with the page subtotal carried to the next page. No closing sentence.
class TfrmTMY9 : public ReportForm
{
public:
    explicit TfrmTMY9(const Envelope &envelope);

    QStringList elementNames() const override;

    void QRTMY9BeforePrint();
    void QRTMY9NeedData(bool &moreData);
    void DetayCAfterPrint();
    void EdTutarPrint(QString &value);
    void AraTopPrint(QString &value);

private:
    void readRow(const QByteArray &row, const FieldPlace &place);

    RowCursor m_rows;
    CarryOver m_carry;
    FieldTable m_header;
    FieldTable m_detail;
    RowFetchSteps m_fetch;

    engine::Label &m_edYil;
    engine::Label &m_edSira;
    engine::Label &m_edAdi;
    engine::Label &m_edTutar;
};

} // namespace vesk::forms
