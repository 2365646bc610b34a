/*
 * Formats dates, times and month names as code page 1254 bytes, independent of locale. Each field
 * is zero-padded by AppendPadded and joined with the separators from the formats namespace. An
 * invalid date or time gives an empty result, and so does a month outside 1..12.
 */
#include "text/formats.h"

#include "text/cp1254.h"

#include <array>

namespace vesk {

namespace {

// Zero-padded decimal without locale: "05", "2026".
void AppendPadded(QByteArray &out, int value, int width)
{
    // The sign is written before the padding, so -5 at width 2 gives "-05"; the width counts
    // digits only.
    if (value < 0) {
        out.append('-');
        value = -value;
    }
    const QByteArray digits = QByteArray::number(value);
    if (digits.size() < width)
        out.append(width - digits.size(), '0');
    out.append(digits);
}

} // namespace

QByteArray FormatShortDate(QDate date)
{
    if (!date.isValid())
        return {};
    QByteArray out;
    AppendPadded(out, date.day(), 2);
    out.append(formats::DateSeparator);
    AppendPadded(out, date.month(), 2);
    out.append(formats::DateSeparator);
    // Example: 5 January 2026 gives "05.01.2026", and year 800 is padded to "0800".
    AppendPadded(out, date.year(), 4);
    return out;
}

QByteArray FormatLongDate(QDate date)
{
    if (!date.isValid())
        return {};
    QByteArray out;
    AppendPadded(out, date.day(), 2);
    out.append(' ');
    out.append(TurkishMonthName(date.month()));
    out.append(' ');
    AppendPadded(out, date.year(), 4);
    return out;
}

QByteArray FormatShortTime(QTime time)
{
    if (!time.isValid())
        return {};
    QByteArray out;
    AppendPadded(out, time.hour(), 2);
    out.append(formats::TimeSeparator);
    AppendPadded(out, time.minute(), 2);
    return out;
}

QByteArray TurkishMonthName(int month)
{
    // The names are converted once, on the first call, because the Turkish letters need code page
    // 1254 bytes; initialising the static is thread-safe in standard C++.
    static const std::array<QByteArray, 12> names = [] {
        const char16_t *source[] = {u"Ocak",   u"Şubat",   u"Mart",  u"Nisan", u"Mayıs", u"Haziran",
                                    u"Temmuz", u"Ağustos", u"Eylül", u"Ekim",  u"Kasım", u"Aralık"};
        std::array<QByteArray, 12> result;
        for (std::size_t i = 0; i < result.size(); ++i)
            result[i] = ToCp1254(QStringView(source[i]));
        return result;
    }();
    // The range is checked before indexing, so month 0 or 13 gives an empty name.
    if (month < 1 || month > 12)
        return {};
    return names[static_cast<std::size_t>(month - 1)];
}

} // namespace vesk
