#pragma once

#include "forms/framework/voucher.h"

namespace vesk::forms {

// T.M.Y.5 "Taşınır İşlem Fişi", the transaction voucher. Tag 1 prints an entry voucher, 2 an exit
// voucher: the signers and the closing sentence go to the matching half of the bottom box.
class TfrmTMY5 : public VoucherForm
{
public:
    explicit TfrmTMY5(const Envelope &envelope);

    QStringList elementNames() const override;

    void EdKodPrint(QString &value);

private:
    void headerRules() override;
    void rowRules(const QByteArray &row) override;

    engine::Label &m_edOda;
};

} // namespace vesk::forms
