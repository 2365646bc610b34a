#pragma once

#include "forms/framework/voucher.h"

namespace vesk::forms {

// T.M.Y.5A, the transaction voucher of museums and libraries: landscape, two-line rows with the
// museum and library columns, four signature columns side by side. Tag 1 entry, 2 exit, as for the
// voucher.
class TfrmTMY5A : public VoucherForm
{
public:
    explicit TfrmTMY5A(const Envelope &envelope);

    QStringList elementNames() const override;

private:
    void rowRules(const QByteArray &row) override;

    engine::Label &m_edY;
    engine::Label &m_edDili;
};

} // namespace vesk::forms
