/*
 * Sets up page-level elements: the page number's print handler, and totals whose label reads its
 * value at print time.
 */
#include "forms/framework/pagelevel.h"

#include "forms/framework/formats.h"
#include "text/cp1254.h"

namespace vesk::forms {

void UsePageNumberHandler(engine::PageNumber &element, QString (*text)(QStringView))
{
    // The prefix is cleared so that the layout's prefix does not print in front of the handler's
    // text.
    element.prefix.clear();
    if (!text)
        text = PageNumberText;
    element.onPrint = [text](QString &value) { value = text(value); };
}

void ShowTotal(engine::Label &label, const double &accumulator, QByteArray (*format)(double))
{
    // Only the accumulator's address is captured, so the accumulator must exist as long as the
    // label's handler; the deleted rvalue overload rejects temporaries.
    const double *source = &accumulator;
    ShowTotal(
        label, [source] { return *source; }, format);
}

void ShowTotal(engine::Label &label, std::function<double()> value, QByteArray (*format)(double))
{
    // The placeholder only fills an empty caption; at print time the handler replaces the caption
    // with the formatted value.
    if (label.caption.isEmpty())
        label.caption = QStringLiteral("0");
    label.onPrint = [value = std::move(value), format](QString &printed) {
        printed = FromCp1254(format(value()));
    };
}

} // namespace vesk::forms
