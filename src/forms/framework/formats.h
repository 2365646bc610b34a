#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace vesk::forms {

// How a field of a row or of the fixed fields is printed in its label.
enum class FieldFormat {
    Raw,         // the field text unchanged
    Money,       // FormatAmount: "#,##0.00", the empty text stays empty
    MoneyOrZero, // as Money, but an empty field prints "0,00"
    YearDate,    // a blank date line completed with the year: "..../..../" + field
};

// Throws ConversionError for a Money field that is not a number.
QByteArray FormatField(QByteArrayView field, FieldFormat format);

// Stored values as the forms print them.
QByteArray RunningValue(double value); // shortest decimal text, then FormatAmount: 1234.5 -> "1.234,50"
QByteArray PlainCount(double value);   // shortest decimal text, no grouping: 12.5 -> "12,5"
QByteArray TwoDecimals(double value);  // grouped, exactly two decimals

// Totals that print only when there is something to show.
QByteArray RunningValueIfPositive(double value); // RunningValue above 0, the empty text otherwise
QByteArray RunningValueOrZero(double value);     // RunningValue above 0, "0,00" otherwise (also below 0)

// The currency format: grouped, two decimals, a blank and "TL" (the lira's letters; code page 1254
// has no lira sign): 1234.5 -> "1.234,50 TL", -3 -> "-3,00 TL".
QByteArray Currency(double value);
QByteArray CurrencyIfPositive(double value); // Currency above 0, the empty text otherwise

// Codes are printed in groups: characters 1-3, 4-5, 6-7, 8-9, 10-11, 12-13 joined by "." for an
// item code (a shorter code keeps all five dots), 1-3, 4-5, 6-7 for a level code.
QString DottedCode(QStringView code);
QString DottedLevelCode(QStringView code);
// 1-3 and 4-5: "25501" -> "255.01" (a first-level detail code).
QString DottedFirstLevelCode(QStringView code);
// 1-3, 4-5 and 7-8; the sixth character never prints: "25501102" -> "255.01.02", "2550102" -> "255.01.2".
QString DottedMuseumLevelCode(QStringView code);
// The level lists' length rule: a code of six characters or fewer (a heading, or a first-level code
// such as "255.01") prints unchanged, one of seven or more as a dotted level code.
bool IsHeadingCode(QStringView code);
QString LevelCodeByLength(QStringView code);

// A long registry number broken after its 13th character: characters 1-13, a blank, characters
// 14-43. A number of 13 characters or fewer prints unchanged (no trailing blank).
QByteArray SplitRegistryNumber(QByteArrayView number);

// Two fields in one cell, "a / b"; the " / " only stands between two non-empty values, so either
// alone prints as it is and two empty fields print nothing.
QByteArray JoinSlash(QByteArrayView first, QByteArrayView second);

// A date to be written by hand, with its year printed: "..../..../2026".
QByteArray BlankDateWithYear(QByteArrayView year);

// Numbers written out in the closing sentences: counts and quantities without the money flag
// ("virgül" before the hundredths), amounts with it (lira and kuruş).
QByteArray CountInWords(double value);
QByteArray MoneyInWords(double value);

// The page-number styles: an element with the prefix "Sayfa:  " (two blanks), or one without
// prefix whose handler prints "Sayfa: " (one blank) and the number; some lists print "Sayfa " n or
// "Sayfa:" n.
QString PageNumberPrefix();
QString PageNumberText(QStringView number); // "Sayfa: 3"
QString PageWordText(QStringView number);   // "Sayfa 3"
QString PageColonText(QStringView number);  // "Sayfa:3"

} // namespace vesk::forms
