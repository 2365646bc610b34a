#pragma once

#include "forms/framework/listform.h"

namespace vesk::forms {

// "Birimlerdeki Taşınır Ekstresi": the movements of items in the units.
class TfrmExtre : public ListForm
{
public:
    explicit TfrmExtre(const Envelope &envelope);

    void QRExtreBeforePrint();
    void QRExtreNeedData(bool &moreData);
};

} // namespace vesk::forms
