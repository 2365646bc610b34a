#include "forms/formregistry.h"
#include "forms/property/untAList.h"
#include "forms/property/untDDok.h"
#include "forms/property/untMazList.h"
#include "forms/property/untTMF.h"
#include "forms/property/untTMI.h"
#include "forms/property/untTTesbit.h"
#include "forms/property/untYevmiye.h"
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
