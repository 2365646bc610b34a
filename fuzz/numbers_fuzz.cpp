/*
 * libFuzzer entry that runs three number parsers on arbitrary bytes and passes every accepted
 * value to CheckValue. CheckValue requires a finite result, an exact round trip through
 * ShortestDecimal and ParseCommaNumber, and formatters that do not crash. Only ConversionError may
 * be thrown; any other exception ends the run.
 */
#include "text/errors.h"
#include "text/numbers.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// Runs a conversion; only ConversionError may leave it.
template<typename F> bool Converts(F &&f)
{
    try {
        f();
        return true;
    } catch (const vesk::ConversionError &) {
        return false;
    }
}

void CheckValue(double v)
{
    if (!std::isfinite(v))
        std::abort();
    // The shortest text reads back to the same value.
    const double back = vesk::ParseCommaNumber(vesk::ShortestDecimal(v));
    if (back != v)
        std::abort();
    (void)vesk::FormatMoney(v);
    (void)vesk::FormatThousands(v);
    // Below 1.1e16 in magnitude, both forms of AmountInWords must succeed; at or above it, the
    // call with true must throw ConversionError.
    if (std::fabs(v) < 1.1e16) {
        (void)vesk::AmountInWords(v, false);
        (void)vesk::AmountInWords(v, true);
    } else if (Converts([v] { (void)vesk::AmountInWords(v, true); })) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView text(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    double v = 0;
    if (Converts([&] { v = vesk::ParseAmount(text); }))
        CheckValue(v);
    if (Converts([&] { v = vesk::ParseGrouped(text); }))
        CheckValue(v);
    if (Converts([&] { v = vesk::ParseCommaNumber(text); }))
        CheckValue(v);
    QByteArray printed;
    const bool formatted = Converts([&] { printed = vesk::FormatAmount(text); });
    // FormatAmount accepts exactly what ParseAmount accepts, and prints a number it reads back.
    if (formatted != Converts([&] { (void)vesk::ParseAmount(text); }))
        std::abort();
    // Empty text is left out of the check that the printed amount reads back.
    if (formatted && !text.isEmpty() && !Converts([&] { (void)vesk::ParseGrouped(printed); }))
        std::abort();
    (void)vesk::CommaDecimal(text);
    return 0;
}
