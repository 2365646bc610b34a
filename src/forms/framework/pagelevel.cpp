#include "forms/framework/pagelevel.h"

#include "forms/framework/formats.h"
#include "text/cp1254.h"

namespace vesk::forms {

void UsePageNumberHandler(engine::PageNumber &element)
{
    element.prefix.clear();
    element.onPrint = [](QString &value) { value = PageNumberText(value); };
}

void ShowTotal(engine::Label &label, const double &accumulator, QByteArray (*format)(double))
{
    const double *source = &accumulator;
    label.onPrint = [source, format](QString &value) { value = FromCp1254(format(*source)); };
}

} // namespace vesk::forms
