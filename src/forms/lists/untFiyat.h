#pragma once

#include "forms/framework/listform.h"

namespace vesk::forms {

// "Fiyat Listesi": the unit prices of items by entry voucher and registry number.
class TfrmFiyat : public ListForm
{
public:
    explicit TfrmFiyat(const Envelope &envelope);

    QStringList elementNames() const override;

    void QRFiyatBeforePrint();
    void QRFiyatNeedData(bool &moreData);

private:
    engine::Label &m_edKod;
};

} // namespace vesk::forms
