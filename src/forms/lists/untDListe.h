#pragma once

#include "forms/framework/carryover.h"
#include "forms/framework/listform.h"

namespace vesk::forms {

// "Kayıttan Düşümü Yapılanların Listesi": the items written off, with the page subtotal carried to
// the next page as on the write-off record; the last page ends with the total.
class TfrmDListe : public ListForm
{
public:
    explicit TfrmDListe(const Envelope &envelope);

    QStringList elementNames() const override;

    void QRDListeBeforePrint();
    void QRDListeNeedData(bool &moreData);
    void DetayCAfterPrint();
    void AraTopPrint(QString &value);
    void EdTutarPrint(QString &value);

private:
    CarryOver m_carry;
    engine::Label &m_edSira;
};

} // namespace vesk::forms
