#pragma once

#include "forms/framework/listform.h"

namespace vesk::forms {

// "Firma Bazında İşlem Listesi" of one firm (fixed field 1 names it): its entry vouchers.
class TfrmFirma : public ListForm
{
public:
    explicit TfrmFirma(const Envelope &envelope);

    void QRFirmaBeforePrint();
    void QRFirmaNeedData(bool &moreData);
};

} // namespace vesk::forms
