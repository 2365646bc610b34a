#include "text/numbers.h"

#include "text/cp1254.h"
#include "text/errors.h"
#include "text/formats.h"

#include <QString>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

namespace vesk {

namespace {

// A number as exact decimal text: value = 0.d1 d2 d3 ... x 10^pointPos. No leading or trailing
// zeros in `digits`; zero has no digits.
struct Decimal
{
    bool negative = false;
    std::string digits;
    std::int64_t pointPos = 0;
    double value = 0.0;
};

[[noreturn]] void ThrowNotANumber(QByteArrayView text)
{
    throw ConversionError(QStringLiteral("'%1' geçerli bir sayı değil.").arg(FromCp1254(text)));
}

// Beyond these the value is certainly infinite or zero as a double, whatever the digits.
constexpr std::int64_t PointPosOverflow = 400;
constexpr std::int64_t PointPosUnderflow = -400;
constexpr std::int64_t ExponentClamp = std::int64_t(1) << 40;

// Optional sign, digits with at most one decimal separator (at least one digit), optional exponent
// with optional sign and at least one digit; nothing else, no blanks, no thousands separators.
// Throws ConversionError naming `shown` when the text is no number or out of double range.
Decimal ParseDecimal(QByteArrayView text, char decimalSeparator, QByteArrayView shown)
{
    Decimal d;
    const char *p = text.data();
    const char *end = p + text.size();
    // Blanks around the number are skipped, as the platform's text-to-number conversion does.
    while (p < end && *p == ' ')
        ++p;
    while (end > p && end[-1] == ' ')
        --end;
    if (p < end && (*p == '+' || *p == '-')) {
        d.negative = *p == '-';
        ++p;
    }
    std::int64_t intDigits = 0;
    bool anyDigit = false;
    bool leading = true;
    std::int64_t strippedLeading = 0;
    bool seenSeparator = false;
    for (; p < end; ++p) {
        const char c = *p;
        if (c >= '0' && c <= '9') {
            anyDigit = true;
            if (!seenSeparator)
                ++intDigits;
            if (leading && c == '0') {
                ++strippedLeading;
                continue;
            }
            leading = false;
            d.digits.push_back(c);
        } else if (c == decimalSeparator && !seenSeparator) {
            seenSeparator = true;
        } else {
            break;
        }
    }
    if (!anyDigit)
        ThrowNotANumber(shown);
    std::int64_t exponent = 0;
    if (p < end && (*p == 'e' || *p == 'E')) {
        ++p;
        bool negativeExponent = false;
        if (p < end && (*p == '+' || *p == '-')) {
            negativeExponent = *p == '-';
            ++p;
        }
        if (p == end || *p < '0' || *p > '9')
            ThrowNotANumber(shown);
        for (; p < end && *p >= '0' && *p <= '9'; ++p) {
            if (exponent < ExponentClamp)
                exponent = exponent * 10 + (*p - '0');
        }
        if (negativeExponent)
            exponent = -exponent;
    }
    if (p != end)
        ThrowNotANumber(shown);

    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    if (d.digits.empty()) {
        d.pointPos = 0;
        d.value = d.negative ? -0.0 : 0.0;
        return d;
    }
    d.pointPos = intDigits - strippedLeading + exponent;
    if (d.pointPos > PointPosOverflow)
        ThrowNotANumber(shown);
    if (d.pointPos < PointPosUnderflow) {
        d.value = d.negative ? -0.0 : 0.0;
        return d;
    }
    std::string c = "0." + d.digits + "e" + std::to_string(d.pointPos);
    double v = 0.0;
    const auto result = std::from_chars(c.data(), c.data() + c.size(), v);
    if (result.ec == std::errc::result_out_of_range) {
        if (d.pointPos > 0)
            ThrowNotANumber(shown);
        v = 0.0;
    } else if (result.ec != std::errc() || result.ptr != c.data() + c.size()) {
        ThrowNotANumber(shown);
    }
    d.value = d.negative ? -v : v;
    return d;
}

// The shortest decimal text that reads back to `value`, as a Decimal.
Decimal ShortestOf(double value)
{
    std::array<char, 64> buffer;
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::scientific);
    const QByteArrayView text(buffer.data(), result.ptr - buffer.data());
    return ParseDecimal(text, '.', text);
}

QByteArray NonFiniteText(double value)
{
    if (std::isnan(value))
        return QByteArrayLiteral("NAN");
    return value < 0 ? QByteArrayLiteral("-INF") : QByteArrayLiteral("INF");
}

// The number rounded half away from zero to `decimals` places, on its decimal digits.
struct Rounded
{
    bool negative = false;
    std::string integer;  // without leading zeros, empty for 0
    std::string fraction; // exactly `decimals` digits
    bool zero = true;
};

Rounded RoundHalfAway(const Decimal &d, int decimals)
{
    Rounded r;
    r.negative = d.negative;
    std::string kept; // the value times 10^decimals, as an integer
    const std::int64_t keep = d.pointPos + decimals;
    if (!d.digits.empty() && keep >= 0) {
        const auto size = static_cast<std::int64_t>(d.digits.size());
        bool up = false;
        if (keep < size) {
            kept = d.digits.substr(0, static_cast<std::size_t>(keep));
            up = d.digits[static_cast<std::size_t>(keep)] >= '5';
        } else {
            kept = d.digits;
            kept.append(static_cast<std::size_t>(keep - size), '0');
        }
        if (up) {
            std::size_t i = kept.size();
            while (i > 0 && kept[i - 1] == '9') {
                kept[i - 1] = '0';
                --i;
            }
            if (i == 0)
                kept.insert(kept.begin(), '1');
            else
                ++kept[i - 1];
        }
    }
    const auto count = static_cast<std::size_t>(decimals);
    if (kept.size() < count)
        kept.insert(0, count - kept.size(), '0');
    r.integer = kept.substr(0, kept.size() - count);
    r.fraction = kept.substr(kept.size() - count);
    const auto firstNonZero = r.integer.find_first_not_of('0');
    r.integer.erase(0, firstNonZero == std::string::npos ? r.integer.size() : firstNonZero);
    r.zero = r.integer.empty() && r.fraction.find_first_not_of('0') == std::string::npos;
    return r;
}

void AppendGrouped(QByteArray &out, const std::string &integer)
{
    const std::size_t size = integer.size();
    for (std::size_t i = 0; i < size; ++i) {
        if (i > 0 && (size - i) % 3 == 0)
            out.append(formats::ThousandSeparator);
        out.append(integer[i]);
    }
}

// "#,##0.00"; a value that rounds to zero has no minus sign.
QByteArray FormatTwoDecimals(const Decimal &d)
{
    const Rounded r = RoundHalfAway(d, formats::CurrencyDecimals);
    QByteArray out;
    out.reserve(static_cast<qsizetype>(r.integer.size() + r.integer.size() / 3 + 5));
    if (r.negative && !r.zero)
        out.append('-');
    if (r.integer.empty())
        out.append('0');
    else
        AppendGrouped(out, r.integer);
    out.append(formats::DecimalSeparator);
    out.append(r.fraction.data(), static_cast<qsizetype>(r.fraction.size()));
    return out;
}

QByteArray Replaced(QByteArrayView text, char from, char to)
{
    QByteArray out = text.toByteArray();
    out.replace(from, to);
    return out;
}

} // namespace

QByteArray CommaDecimal(QByteArrayView text)
{
    if (text.isEmpty())
        return QByteArrayLiteral("0");
    return Replaced(text, '.', formats::DecimalSeparator);
}

double ParseAmount(QByteArrayView text)
{
    if (text.isEmpty())
        return 0.0;
    // The message names the text as the server wrote it, which is what someone has to look for.
    return ParseDecimal(CommaDecimal(text), formats::DecimalSeparator, text).value;
}

QByteArray FormatAmount(QByteArrayView text)
{
    if (text.isEmpty())
        return {};
    return FormatTwoDecimals(ParseDecimal(CommaDecimal(text), formats::DecimalSeparator, text));
}

double ParseGrouped(QByteArrayView text)
{
    if (text.isEmpty())
        return 0.0;
    QByteArray plain = text.toByteArray();
    plain.replace(QByteArrayView("."), QByteArrayView());
    return ParseDecimal(plain, formats::DecimalSeparator, text).value;
}

double ParseCommaNumber(QByteArrayView text)
{
    return ParseDecimal(text, formats::DecimalSeparator, text).value;
}

QByteArray ShortestDecimal(double value)
{
    if (!std::isfinite(value))
        return NonFiniteText(value);
    if (value == 0.0)
        return QByteArrayLiteral("0");
    // Fixed notation of the shortest round-trip digits; the longest (the smallest subnormal) is
    // a few hundred characters.
    std::array<char, 512> buffer;
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed);
    return Replaced(QByteArrayView(buffer.data(), result.ptr - buffer.data()), '.',
                    formats::DecimalSeparator);
}

QByteArray FormatMoney(double value)
{
    if (!std::isfinite(value))
        return NonFiniteText(value);
    return FormatTwoDecimals(ShortestOf(value));
}

QByteArray FormatThousands(double value)
{
    if (!std::isfinite(value))
        return NonFiniteText(value);
    const Rounded r = RoundHalfAway(ShortestOf(value), 0);
    QByteArray out;
    if (r.zero)
        return out;
    if (r.negative)
        out.append('-');
    AppendGrouped(out, r.integer);
    return out;
}

namespace {

struct NumberWords
{
    std::array<QByteArray, 11> ones;
    std::array<QByteArray, 10> tens;
    QByteArray hundred, minus, quadrillion, thousandAlone, comma, lira, kurus;
    std::array<QByteArray, 5> groups; // trillions down to units
};

const NumberWords &Words()
{
    static const NumberWords words = [] {
        NumberWords w;
        const char16_t *ones[] = {u"",     u"bir",  u"iki",   u"üç",    u"dört", u"beş",
                                  u"altı", u"yedi", u"sekiz", u"dokuz", u"on"};
        const char16_t *tens[] = {u"",     u"on",     u"yirmi",  u"otuz",   u"kırk",
                                  u"elli", u"altmış", u"yetmiş", u"seksen", u"doksan"};
        const char16_t *groups[] = {u"trilyon ", u"milyar ", u"milyon ", u"bin ", u""};
        const auto bytes = [](const char16_t *s) { return ToCp1254(QStringView(s)); };
        for (std::size_t i = 0; i < w.ones.size(); ++i)
            w.ones[i] = bytes(ones[i]);
        for (std::size_t i = 0; i < w.tens.size(); ++i)
            w.tens[i] = bytes(tens[i]);
        for (std::size_t i = 0; i < w.groups.size(); ++i)
            w.groups[i] = bytes(groups[i]);
        w.hundred = bytes(u"yüz");
        w.minus = bytes(u"Eksi ");
        w.quadrillion = bytes(u"katrilyon ");
        w.thousandAlone = bytes(u"bin");
        w.comma = bytes(u" virgül ");
        w.lira = bytes(u" lira, ");
        w.kurus = bytes(u" kuruş ");
        return w;
    }();
    return words;
}

// Hundreds, tens and ones of one group, joined without blanks.
QByteArray GroupText(int hundreds, int tens, int ones)
{
    const NumberWords &w = Words();
    QByteArray text;
    if (hundreds == 1)
        text = w.hundred;
    else if (hundreds > 1)
        text = w.ones[hundreds] + w.hundred;
    text += w.tens[tens];
    text += w.ones[ones];
    return text;
}

} // namespace

QByteArray AmountInWords(double value, bool money)
{
    if (!std::isfinite(value) || std::fabs(value) >= 1.1e16) {
        throw ConversionError(
            QStringLiteral("'%1' sayısı yazıyla yazılamıyor.").arg(FromCp1254(ShortestDecimal(value))));
    }
    const NumberWords &w = Words();
    // Digits are taken from the shortest decimal text, so 12.05 has 5 hundredths, not the 4.99...
    // of its binary value.
    const Decimal d = ShortestOf(std::fabs(value));
    const auto size = static_cast<std::int64_t>(d.digits.size());

    std::string integer; // 18 digits: the quadrillions (0..10) in three, then five groups of three
    std::string fraction;
    if (d.pointPos > 0) {
        integer = d.digits.substr(0, static_cast<std::size_t>(std::min(d.pointPos, size)));
        if (d.pointPos > size)
            integer.append(static_cast<std::size_t>(d.pointPos - size), '0');
        if (d.pointPos < size)
            fraction = d.digits.substr(static_cast<std::size_t>(d.pointPos));
    } else {
        fraction.assign(static_cast<std::size_t>(-d.pointPos), '0');
        fraction += d.digits;
    }
    integer.insert(0, 18 - integer.size(), '0');

    // Hundredths rounded on their own, halves to the even neighbour; 100 is written, never carried.
    fraction.resize(std::max<std::size_t>(fraction.size(), 2), '0');
    int hundredths = (fraction[0] - '0') * 10 + (fraction[1] - '0');
    const std::string rest = fraction.substr(2);
    if (!rest.empty()) {
        const bool aboveHalf =
            rest[0] > '5' || (rest[0] == '5' && rest.find_first_not_of('0', 1) != std::string::npos);
        const bool half = rest[0] == '5' && !aboveHalf;
        if (aboveHalf || (half && hundredths % 2 == 1))
            ++hundredths;
    }

    QByteArray out;
    // A value too small to show a hundredth has nothing to be negative about.
    const bool writesSomething = integer.find_first_not_of('0') != std::string::npos || hundredths > 0;
    if (value < 0 && writesSomething)
        out += w.minus;
    const auto digit = [&integer](std::size_t i) { return integer[i] - '0'; };
    const int quadrillions = digit(0) * 100 + digit(1) * 10 + digit(2);
    if (quadrillions != 0) {
        out += w.ones[quadrillions];
        out += w.quadrillion;
    }
    for (std::size_t g = 0; g < 5; ++g) {
        const std::size_t at = 3 + 3 * g;
        const QByteArray text = GroupText(digit(at), digit(at + 1), digit(at + 2));
        if (text.isEmpty())
            continue;
        if (g == 3 && text == w.ones[1]) {
            out += w.thousandAlone;
            continue;
        }
        out += text;
        out += w.groups[g];
    }

    if (money)
        out += w.lira;
    else if (hundredths > 0)
        out += w.comma;
    const QByteArray hundredthsText = GroupText(hundredths / 100, hundredths / 10 % 10, hundredths % 10);
    out += hundredthsText;
    if (money && !hundredthsText.isEmpty())
        out += w.kurus;
    return out;
}

} // namespace vesk
