#pragma once

#include "forms/framework/listform.h"

namespace vesk::forms {

// "Dayanıklı Taşınırlar Ekstresi": the durable items assigned in the units.
class TfrmDayExtre : public ListForm
{
public:
    explicit TfrmDayExtre(const Envelope &envelope);

    void QRDayExtreBeforePrint();
    void QRDayExtreNeedData(bool &moreData);
};

} // namespace vesk::forms
