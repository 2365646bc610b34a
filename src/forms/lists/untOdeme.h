#pragma once

#include "forms/framework/labelset.h"
#include "forms/framework/listform.h"

namespace vesk::forms {

// "Ödeme Emri Belgesi": the payment order, its header from fixed fields 1 to 32, one line per
// account; the totals and the amount in words are written by hand.
class TfrmOdeme : public ListForm
{
public:
    explicit TfrmOdeme(const Envelope &envelope);

    QStringList elementNames() const override;

    void QRTMY6ABeforePrint();
    void QROdemeNeedData(bool &moreData);
    void EdBorcYekunPrint(QString &value);
    void EdYaziilePrint(QString &value);
    void EdYaziileAldimPrint(QString &value);

private:
    LabelSet m_dateLines;
};

} // namespace vesk::forms
