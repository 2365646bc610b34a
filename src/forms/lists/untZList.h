#pragma once

#include "forms/framework/listform.h"

namespace vesk::forms {

// "Zimmet Listesi": the items assigned to a person or unit, or to everyone.
class TfrmZList : public ListForm
{
public:
    explicit TfrmZList(const Envelope &envelope);

    QStringList elementNames() const override;

    void QRZListBeforePrint();
    void QRZListNeedData(bool &moreData);
};

} // namespace vesk::forms
