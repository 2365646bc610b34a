#pragma once

#include "engine/report.h"

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <functional>

namespace vesk::forms {

// The handler style of page number ("QRSysData1Print"): the element has no prefix and prints
// `text` of the number, "Sayfa: " (one blank) followed by the number unless told otherwise
// (PageWordText, PageColonText). The other style is only the layout's prefix "Sayfa:  " (two
// blanks) and needs no code.
void UsePageNumberHandler(engine::PageNumber &element, QString (*text)(QStringView) = nullptr);

// A page-level total: the label prints `format` of the value as it stands when the page ends, so
// it shows the rows printed (or fetched) so far. The value is an accumulator, or computed from
// several (carried + entered - exited). A label without a caption gets the placeholder "0" so that
// it prints; clearing the caption later hides it.
void ShowTotal(engine::Label &label, const double &accumulator, QByteArray (*format)(double));
void ShowTotal(engine::Label &label, std::function<double()> value, QByteArray (*format)(double));
void ShowTotal(engine::Label &label, const double &&, QByteArray (*)(double)) = delete;

} // namespace vesk::forms
