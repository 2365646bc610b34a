#pragma once

#include "forms/framework/ledger.h"

namespace vesk::forms {

// T.M.Y.1 "Tüketim Malzemeleri Defteri", the consumables ledger: quantities in and out, the
// remaining figure a quantity balance.
class TfrmTMY1 : public LedgerForm
{
public:
    explicit TfrmTMY1(const Envelope &envelope);
};

} // namespace vesk::forms
