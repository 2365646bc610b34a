#pragma once

#include "forms/framework/ledger.h"

namespace vesk::forms {

// T.M.Y.4 "Kütüphane Defteri", the library ledger: three text lines per piece.
class TfrmTMY4 : public LedgerForm
{
public:
    explicit TfrmTMY4(const Envelope &envelope);
};

} // namespace vesk::forms
