#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QTime>

namespace vesk {

// The process-wide formatting settings; every number and date the program prints uses these,
// whatever the machine's regional settings are.
namespace formats {
inline constexpr char DecimalSeparator = ',';
inline constexpr char ThousandSeparator = '.';
inline constexpr char DateSeparator = '.';
inline constexpr char TimeSeparator = ':';
inline constexpr int CurrencyDecimals = 2;
} // namespace formats

// "dd.mm.yyyy"
QByteArray FormatShortDate(QDate date);
// "dd mmmm yyyy" with Turkish month names ("05 Ocak 2026"), code page 1254 bytes.
QByteArray FormatLongDate(QDate date);
// "hh:mm"
QByteArray FormatShortTime(QTime time);
// Turkish month name, 1..12, code page 1254 bytes.
QByteArray TurkishMonthName(int month);

} // namespace vesk
