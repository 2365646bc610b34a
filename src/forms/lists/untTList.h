#pragma once

#include "forms/framework/listform.h"

namespace vesk::forms {

// "Taşınır İşlem Fişleri Listesi": entry and exit vouchers, each in its own number and date columns.
class TfrmTList : public ListForm
{
public:
    explicit TfrmTList(const Envelope &envelope);

    QStringList elementNames() const override;

    void QRTListBeforePrint();
    void QRTListNeedData(bool &moreData);

private:
    void readRow(const QByteArray &row, const FieldPlace &place);

    FieldTable m_entry;
    FieldTable m_exit;
};

} // namespace vesk::forms
