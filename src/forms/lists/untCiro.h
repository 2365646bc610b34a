#pragma once

#include "forms/framework/listform.h"

namespace vesk::forms {

// "Cirolarına Göre Firma Listesi": the firms by turnover, the turnover printed as the server sends it.
class TfrmCiro : public ListForm
{
public:
    explicit TfrmCiro(const Envelope &envelope);

    void QRCiroBeforePrint();
    void QRCiroNeedData(bool &moreData);
};

} // namespace vesk::forms
