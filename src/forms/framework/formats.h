#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace vesk::forms {

// How a field of a row or of the fixed fields is printed in its label.
enum class FieldFormat {
    Raw,      // the field text unchanged
    Money,    // FormatAmount: "#,##0.00", the empty text stays empty
    YearDate, // a blank date line completed with the year: "..../..../" + field
};

// Throws ConversionError for a Money field that is not a number.
QByteArray FormatField(QByteArrayView field, FieldFormat format);

// Stored values as the forms print them.
QByteArray RunningValue(double value); // shortest decimal text, then FormatAmount: 1234.5 -> "1.234,50"
QByteArray PlainCount(double value);   // shortest decimal text, no grouping: 12.5 -> "12,5"
QByteArray TwoDecimals(double value);  // grouped, exactly two decimals

// Codes are printed in groups: characters 1-3, 4-5, 6-7, 8-9, 10-11, 12-13 joined by "." for an
// item code (a shorter code keeps all five dots), 1-3, 4-5, 6-7 for a level code.
QString DottedCode(QStringView code);
QString DottedLevelCode(QStringView code);

// A date to be written by hand, with its year printed: "..../..../2026".
QByteArray BlankDateWithYear(QByteArrayView year);

// Numbers written out in the closing sentences: counts and quantities without the money flag
// ("virgül" before the hundredths), amounts with it (lira and kuruş).
QByteArray CountInWords(double value);
QByteArray MoneyInWords(double value);

// The two page-number styles: an element with the prefix "Sayfa:  " (two blanks), or one without
// prefix whose handler prints "Sayfa: " (one blank) and the number.
QString PageNumberPrefix();
QString PageNumberText(QStringView number);

} // namespace vesk::forms
