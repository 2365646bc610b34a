#pragma once

#include "forms/framework/listform.h"

namespace vesk::forms {

// "Birimlerdeki Tüketim Listesi": consumption per unit, each page with its own total and the
// cumulative total so far.
class TfrmTukList : public ListForm
{
public:
    explicit TfrmTukList(const Envelope &envelope);

    QStringList elementNames() const override;

    void QRTukListBeforePrint();
    void QRTukListNeedData(bool &moreData);
    void QRSubDetail5AfterPrint();
    void QRTukListEndPage();

private:
    double m_pageQuantity = 0;
    double m_pageAmount = 0;
    double m_totalQuantity = 0;
    double m_totalAmount = 0;
};

} // namespace vesk::forms
