#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace vesk {

// Server numbers use "." as the decimal separator; printed numbers use "," and "." between
// thousands. None of these depends on the machine's locale. Failures throw ConversionError
// naming the offending text.

// Every "." replaced by ","; the empty text gives "0".
QByteArray CommaDecimal(QByteArrayView text);
// Every "." read as the decimal comma; the empty text gives 0.
double ParseAmount(QByteArrayView text);
// "#,##0.00" of the server number; the empty text gives the empty text. Rounds the decimal text
// half away from zero (1.005 -> 1,01), never through binary rounding.
QByteArray FormatAmount(QByteArrayView text);
// A number written 1.234,56: every "." removed, "," is the decimal separator; empty gives 0.
double ParseGrouped(QByteArrayView text);

// Text to number with "," as the decimal separator: optional sign, digits with at most one ",",
// optional exponent. No thousands separators, no surrounding blanks.
double ParseCommaNumber(QByteArrayView text);

// Formatting of stored values with the process-wide settings.
// Shortest decimal text that reads back to the same double, "," as the decimal separator
// (12.5 -> "12,5", 3 -> "3", 1e20 -> "100000000000000000000").
QByteArray ShortestDecimal(double value);
// "#,##0.00" of a double (half away from zero on its shortest decimal text).
QByteArray FormatMoney(double value);
// "#,###": thousands separated, no decimals, zero gives the empty text (as the pattern does).
QByteArray FormatThousands(double value);

// The number in Turkish words, joined within a group; money adds " lira, " and " kuruş ".
// |value| must be below 1.1e16 (throws ConversionError otherwise).
QByteArray AmountInWords(double value, bool money);

} // namespace vesk
