#pragma once

#include "forms/framework/ledger.h"

namespace vesk::forms {

// T.M.Y.3 "Müze Defteri", the museum ledger: two text lines per piece.
class TfrmTMY3 : public LedgerForm
{
public:
    explicit TfrmTMY3(const Envelope &envelope);
};

} // namespace vesk::forms
