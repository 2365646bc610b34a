#pragma once

#include "forms/framework/listform.h"
#include "forms/framework/sentence.h"

namespace vesk::forms {

// "Muayene ve Kabul Komisyonu Tutanağı": the items the inspection commission accepted, with the
// number of items in words and the commission's signatures.
class TfrmMUAYENE : public ListForm
{
public:
    explicit TfrmMUAYENE(const Envelope &envelope);

    QStringList elementNames() const override;

    void QRMUAYENEBeforePrint();
    void QRMUAYENENeedData(bool &moreData);
    void Q5Print(QString &value);
    void QRLabel21Print(QString &value);

private:
    SentenceInWords m_sentence;
    engine::Label &m_edHarcamaBirim;
    engine::Label &m_edAmbar;
    engine::Label &m_edTeslimEden;
    // Every fetch call counts, the last one that finds no row too.
    double m_fetchCount = 0;
};

} // namespace vesk::forms
