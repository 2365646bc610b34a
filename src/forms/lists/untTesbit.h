#pragma once

#include "forms/framework/listform.h"

namespace vesk::forms {

// "Değer Tespit Tutanağı": the unit prices the value-determination commission set, with its
// decision and signatures.
class TfrmTesbit : public ListForm
{
public:
    explicit TfrmTesbit(const Envelope &envelope);

    QStringList elementNames() const override;

    void QRTesbitBeforePrint();
    void QRTesbitNeedData(bool &moreData);
    void Q5Print(QString &value);
};

} // namespace vesk::forms
