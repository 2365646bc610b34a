#pragma once

#include "forms/framework/listform.h"

namespace vesk::forms {

// "Firma Bazında İşlem Listesi" when no firm is named: the entry vouchers of every firm.
class TfrmTumFirma : public ListForm
{
public:
    explicit TfrmTumFirma(const Envelope &envelope);

    void QRTumFirmaBeforePrint();
    void QRTumFirmaNeedData(bool &moreData);
};

} // namespace vesk::forms
