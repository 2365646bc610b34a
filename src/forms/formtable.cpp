#include "forms/formregistry.h"
#include "forms/tmy/untTMY01.h"
#include "forms/tmy/untTMY02.h"
#include "forms/tmy/untTMY03.h"
#include "forms/tmy/untTMY04.h"
#include "forms/tmy/untTMY05.h"
#include "forms/tmy/untTMY05A.h"
#include "forms/tmy/untTMY05E.h"
#include "forms/tmy/untTMY09.h"
#include "forms/tmy/untTMY10.h"

namespace vesk::forms {

namespace {

// The one list of forms: a new form is its module plus one line here. Its layout file sits beside
// its module and is found by the build.
constexpr FormEntry Forms[] = {
    // T.M.Y. forms (tmy/)
    Register<TfrmTMY1>("TfrmTMY1"),   Register<TfrmTMY2>("TfrmTMY2"), Register<TfrmTMY3>("TfrmTMY3"),
    Register<TfrmTMY4>("TfrmTMY4"),   Register<TfrmTMY5>("TfrmTMY5"), Register<TfrmTMY5A>("TfrmTMY5A"),
    Register<TfrmTMY5E>("TfrmTMY5E"), Register<TfrmTMY9>("TfrmTMY9"), Register<TfrmTMY10>("TfrmTMY10"),
    // Lists and statements (lists/)
    // Fixed-asset and real-property forms (property/)
    // Labels and the count error list (labels/)
};

} // namespace

std::span<const FormEntry> RegisteredForms()
{
    return Forms;
}

} // namespace vesk::forms
