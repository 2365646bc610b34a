#pragma once

#include "forms/framework/voucher.h"

namespace vesk::forms {

// T.M.Y.5E, the transaction voucher of the police directorates ("Taşınır Mal İşlem Belgesi"): the
// voucher's rows, carried totals and closing sentence under the administration's own header, with
// three signers per half. Tag 1 entry, 2 exit, as for the voucher.
class TfrmTMY5E : public VoucherForm
{
public:
    explicit TfrmTMY5E(const Envelope &envelope);

    QStringList elementNames() const override;

    void EdKodPrint(QString &value);

private:
    void headerRules() override;
    void rowRules(const QByteArray &row) override;

    engine::Label &m_edHarcama;
    engine::Label &m_edGonAmbar;
};

} // namespace vesk::forms
