/*
 * Names where a field came from in conversion errors, and parses integers strictly. describe shows
 * row indices counted from 1. RethrowAt throws a new ConversionError with that place in front of
 * the original message.
 */
#include "forms/framework/fieldplace.h"

#include "text/cp1254.h"

#include <limits>

namespace vesk::forms {

QString FieldPlace::describe(int field) const
{
    if (source == Source::FixedFields)
        return QStringLiteral("Sabit alan %1").arg(field);
    return QStringLiteral("Satır %1, alan %2").arg(row + 1).arg(field);
}

void RethrowAt(const ConversionError &error, const FieldPlace &place, int field)
{
    throw ConversionError(place.describe(field) + QStringLiteral(": ") + error.message());
}

int ParseInteger(QByteArrayView text)
{
    qsizetype i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    const qsizetype digitsFrom = i;
    long long value = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9')
            break;
        value = value * 10 + (c - '0');
        // Digit collection stops once the value passes INT_MAX + 1, so a long digit run cannot
        // overflow long long. Keeping INT_MAX + 1 lets "-2147483648" pass after negation, while
        // the same positive value is rejected below.
        if (value > static_cast<long long>(std::numeric_limits<int>::max()) + 1)
            break;
    }
    if (negative)
        value = -value;
    // The text must contain at least one digit and nothing after the digits: "", "-" and "12 " all
    // throw.
    const bool complete = i == text.size() && i > digitsFrom;
    if (!complete || value > std::numeric_limits<int>::max() || value < std::numeric_limits<int>::min())
        throw ConversionError(QStringLiteral("«%1» geçerli bir tam sayı değil.").arg(FromCp1254(text)));
    return static_cast<int>(value);
}

} // namespace vesk::forms
