/*
 * Finds a registered form by class name with a linear scan of the table; the first exact match
 * wins, otherwise the result is nullptr.
 */
#include "forms/formregistry.h"

#include <algorithm>

namespace vesk::forms {

const FormEntry *FindForm(QByteArrayView className)
{
    const auto forms = RegisteredForms();
    const auto found = std::find_if(forms.begin(), forms.end(),
                                    [&](const FormEntry &entry) { return className == entry.className; });
    return found == forms.end() ? nullptr : &*found;
}

} // namespace vesk::forms
