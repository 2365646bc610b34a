#pragma once

#include "forms/framework/listform.h"

namespace vesk::forms {

// "Muhasebe Fişi": the accounting summary of an entry voucher, one line per account with its
// amount, and the total. Prints a page even without lines.
class TfrmMUHASEBE : public ListForm
{
public:
    explicit TfrmMUHASEBE(const Envelope &envelope);

    QStringList elementNames() const override;

    void QRMUAYENEBeforePrint();
    void QRMUHASEBENeedData(bool &moreData);
    void EdYekunPrint(QString &value);

private:
    double m_runningAmount = 0;
};

} // namespace vesk::forms
