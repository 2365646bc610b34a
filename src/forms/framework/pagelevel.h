#pragma once

#include "engine/report.h"

#include <QByteArray>

namespace vesk::forms {

// The handler style of page number ("QRSysData1Print"): the element has no prefix and prints
// "Sayfa: " (one blank) followed by the number. The other style is only the layout's prefix
// "Sayfa:  " (two blanks) and needs no code.
void UsePageNumberHandler(engine::PageNumber &element);

// A page-level total: the label prints `format` of the accumulator as it stands when the page
// ends, so it shows the rows printed so far. The label needs a non-empty caption ("0") to print.
void ShowTotal(engine::Label &label, const double &accumulator, QByteArray (*format)(double));

} // namespace vesk::forms
