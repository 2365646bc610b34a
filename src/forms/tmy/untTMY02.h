#pragma once

#include "forms/framework/ledger.h"

namespace vesk::forms {

// T.M.Y.2 "Dayanıklı Taşınırlar Defteri", the durable goods ledger: one movement row per piece,
// exited when its exit document number is filled.
class TfrmTMY2 : public LedgerForm
{
public:
    explicit TfrmTMY2(const Envelope &envelope);
};

} // namespace vesk::forms
