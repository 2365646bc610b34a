#pragma once

#include "forms/framework/listform.h"

namespace vesk::forms {

// "Kuruş Farkları Cetveli": per second-level code, the rounding differences between the inventory
// and the accounting records, split into surplus and shortage, closed by a fixed declaration.
class TfrmFark : public ListForm
{
public:
    explicit TfrmFark(const Envelope &envelope);

    QStringList elementNames() const override;

    void QRFarkBeforePrint();
    void QRFarkNeedData(bool &moreData);

private:
    void readRow(const QByteArray &row, const FieldPlace &place);

    engine::Label &m_edKod;
    engine::Label &m_edAdi;
    engine::Label &m_edFazla;
    engine::Label &m_edNoksan;
    engine::Rule &m_rowRule;
};

} // namespace vesk::forms
