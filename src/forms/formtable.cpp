#include "forms/formregistry.h"
#include "forms/labels/untListeBarkod.h"
#include "forms/tmy/untTMY05.h"

namespace vesk::forms {

namespace {

// The one list of forms: a new form is its module plus one line here. Its layout file sits beside
// its module and is found by the build.
constexpr FormEntry Forms[] = {
    // T.M.Y. forms (tmy/)
    Register<TfrmTMY5>("TfrmTMY5"),
    // Lists and statements (lists/)
    // Fixed-asset and real-property forms (property/)
    // Labels and the count error list (labels/)
    Register<TfrmListeBarkod>("TfrmListeBarkod"),
};

} // namespace

std::span<const FormEntry> RegisteredForms()
{
    return Forms;
}

} // namespace vesk::forms
