/*
 * Decides from a '|'-separated row whether a list line prints bold, and gives a group of labels
 * that style.
 */
#include "forms/framework/boldrule.h"

#include "text/fields.h"

namespace vesk::forms {

bool IsBoldRow(QByteArrayView row, int amountField)
{
    return FieldAt(row, "|", 1).isEmpty() && !FieldAt(row, "|", amountField).isEmpty();
}

void ApplyBoldRule(QByteArrayView row, int amountField, engine::Label &name,
                   std::initializer_list<engine::Label *> copies)
{
    name.setBold(IsBoldRow(row, amountField));
    // The copies follow the name label's result, so all labels of one row share a style.
    for (engine::Label *label : copies)
        label->setBold(name.isBold());
}

} // namespace vesk::forms
