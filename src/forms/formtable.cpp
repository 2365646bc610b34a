#include "forms/formregistry.h"
#include "forms/property/untAList.h"
#include "forms/property/untDDok.h"
#include "forms/property/untMazList.h"
#include "forms/property/untTMF.h"
#include "forms/property/untTMI.h"
#include "forms/property/untTTesbit.h"
#include "forms/property/untYevmiye.h"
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
    Register<TfrmTMY1>("TfrmTMY1"), Register<TfrmTMY2>("TfrmTMY2"), Register<TfrmTMY3>("TfrmTMY3"),
    Register<TfrmTMY4>("TfrmTMY4"), Register<TfrmTMY5>("TfrmTMY5"), Register<TfrmTMY5A>("TfrmTMY5A"),
    Register<TfrmTMY5E>("TfrmTMY5E"), Register<TfrmTMY9>("TfrmTMY9"), Register<TfrmTMY10>("TfrmTMY10"),
    // Lists and statements (lists/)
    // Fixed-asset and real-property forms (property/)
    Register<TfrmDDok>("TfrmDDok"), Register<TfrmYevmiye>("TfrmYevmiye"), Register<TfrmAList>("TfrmAList"),
    Register<TfrmTMI>("TfrmTMI"), Register<TfrmTMF2>("TfrmTMF2"), Register<TfrmTMF3>("TfrmTMF3"),
    Register<TfrmTMF4>("TfrmTMF4"), Register<TfrmTMF6>("TfrmTMF6"), Register<TfrmMazList>("TfrmMazList"),
    Register<TfrmTTesbit>("TfrmTTesbit"),
    // Labels and the count error list (labels/)
};

} // namespace

std::span<const FormEntry> RegisteredForms()
{
    return Forms;
}

} // namespace vesk::forms
