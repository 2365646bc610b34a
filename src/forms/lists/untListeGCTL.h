#pragma once

#include "forms/framework/labelset.h"
#include "forms/framework/listform.h"
#include "forms/framework/sentence.h"

namespace vesk::forms {

// "Giren Taşınır Listesi" (Tag 1) and "Çıkan Taşınır Listesi" (Tag 2): the items that entered or
// left the stores, grouped by level code, closed by a sentence in words. Fixed field 16 "1" turns
// the last three columns into the differences between the accounting and the inventory records.
class TfrmListeGCTL : public ListForm
{
public:
    explicit TfrmListeGCTL(const Envelope &envelope);

    QStringList elementNames() const override;

    void QRListeGCTLBeforePrint();
    void QRListeGCTLNeedData(bool &moreData);
    void QCPrint(QString &value);
    void QRLabel7Print(QString &value);

private:
    void readRow(const QByteArray &row, const FieldPlace &place);

    LabelSet m_spendingAuthority;
    SentenceInWords m_sentence;
    engine::Label &m_edKod;
    engine::Label &m_edAdi;
    engine::Label &m_edBirim;
    engine::Label &m_edMiktar;
    engine::Label &m_edTutar;
    engine::Label &m_edYil;
    engine::Rule &m_rowRule;

    double m_itemCount = 0;
    double m_runningQuantity = 0;
    double m_runningAmount = 0;
};

} // namespace vesk::forms
