#pragma once

#include "engine/report.h"

#include <QByteArrayView>
#include <initializer_list>

namespace vesk::forms {

// Unnumbered rows with an amount are the totals and remarks the server inserts; they print bold.
// A numbered row, or one without an amount, prints plain.
bool IsBoldRow(QByteArrayView row, int amountField);

// Sets the name label's style by the rule and copies it to the other labels of the form's list.
void ApplyBoldRule(QByteArrayView row, int amountField, engine::Label &name,
                   std::initializer_list<engine::Label *> copies);

} // namespace vesk::forms
