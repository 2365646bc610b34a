/*
 * Turns field text and stored numbers into the text the forms print. FormatField picks a helper by
 * FieldFormat, and the double helpers wrap FormatAmount, FormatMoney and ShortestDecimal, some
 * falling back to the empty text or "0,00" when the value is not positive. The code helpers cut a
 * code into dotted groups through Part, which counts from 1 and gives nothing past the end. No
 * function keeps state, so the calls may come in any order.
 */
#include "forms/framework/formats.h"

#include "text/numbers.h"

#include <algorithm>

namespace vesk::forms {

QByteArray FormatField(QByteArrayView field, FieldFormat format)
{
    // Raw breaks out to the shared return at the end, which copies the field unchanged; a
    // FieldFormat outside the four cases takes the same path.
    switch (format) {
    case FieldFormat::Raw:
        break;
    case FieldFormat::Money:
        return FormatAmount(field);
    case FieldFormat::MoneyOrZero:
        // An empty field short-cuts to "0,00" without calling FormatAmount; a non-empty one is
        // formatted exactly as Money.
        return field.isEmpty() ? QByteArrayLiteral("0,00") : FormatAmount(field);
    case FieldFormat::YearDate:
        return BlankDateWithYear(field);
    }
    return field.toByteArray();
}

QByteArray RunningValue(double value)
{
    // The double is first turned into its shortest decimal text, so it then takes the same
    // FormatAmount path as a field read from a row.
    return FormatAmount(ShortestDecimal(value));
}

QByteArray PlainCount(double value)
{
    return ShortestDecimal(value);
}

QByteArray TwoDecimals(double value)
{
    return FormatMoney(value);
}

QByteArray RunningValueIfPositive(double value)
{
    // Zero and negative values both give the empty text, so the label prints nothing.
    return value > 0 ? RunningValue(value) : QByteArray();
}

QByteArray RunningValueOrZero(double value)
{
    // Only the positive branch formats; zero and every negative value print the literal "0,00".
    return value > 0 ? RunningValue(value) : QByteArrayLiteral("0,00");
}

QByteArray Currency(double value)
{
    return FormatMoney(value) + " TL";
}

QByteArray CurrencyIfPositive(double value)
{
    return value > 0 ? Currency(value) : QByteArray();
}

namespace {

// The platform's Copy: characters from..from+count-1 (from 1); nothing past the end.
QStringView Part(QStringView text, qsizetype from, qsizetype count)
{
    // A start past the last character gives an empty view; otherwise mid clamps the count, so a
    // code ending inside a group yields what is left: Part("2550", 4, 2) is "0".
    if (from > text.size())
        return {};
    return text.mid(from - 1, count);
}

} // namespace

QString DottedCode(QStringView code)
{
    QString out;
    // 18 is the longest result: 13 code characters plus five dots.
    out.reserve(18);
    out += Part(code, 1, 3);
    // from takes 4, 6, 8, 10 and 12, and the dot is added even when Part returns nothing, so "255"
    // becomes "255.....".
    for (qsizetype from = 4; from <= 12; from += 2) {
        out += u'.';
        out += Part(code, from, 2);
    }
    return out;
}

QString DottedLevelCode(QStringView code)
{
    // Both dots are always added: "2550102" gives "255.01.02", while "255" gives "255.." because
    // the later parts are empty.
    QString out = Part(code, 1, 3).toString();
    out += u'.';
    out += Part(code, 4, 2);
    out += u'.';
    out += Part(code, 6, 2);
    return out;
}

QString DottedFirstLevelCode(QStringView code)
{
    QString out = Part(code, 1, 3).toString();
    out += u'.';
    out += Part(code, 4, 2);
    return out;
}

QString DottedMuseumLevelCode(QStringView code)
{
    QString out = DottedFirstLevelCode(code);
    out += u'.';
    // A six-character code has no seventh character, so "255011" gives "255.01." with a trailing
    // dot.
    out += Part(code, 7, 2);
    return out;
}

bool IsHeadingCode(QStringView code)
{
    return code.size() <= 6;
}

QString LevelCodeByLength(QStringView code)
{
    return IsHeadingCode(code) ? code.toString() : DottedLevelCode(code);
}

QByteArray SplitRegistryNumber(QByteArrayView number)
{
    // From 14 bytes on, 13 bytes, a blank and at most 30 more are kept, so a 50-byte number prints
    // 13 + 1 + 30 = 44 bytes and its last 7 are dropped.
    if (number.size() <= 13)
        return number.toByteArray();
    QByteArray out = number.first(13).toByteArray();
    out += ' ';
    out += number.sliced(13).first(std::min<qsizetype>(30, number.size() - 13));
    return out;
}

QByteArray JoinSlash(QByteArrayView first, QByteArrayView second)
{
    if (first.isEmpty())
        return second.toByteArray();
    if (second.isEmpty())
        return first.toByteArray();
    return first.toByteArray() + " / " + second.toByteArray();
}

QByteArray BlankDateWithYear(QByteArrayView year)
{
    QByteArray line = QByteArrayLiteral("..../..../");
    line += year;
    return line;
}

// The flag passed to AmountInWords is the only difference from MoneyInWords.
QByteArray CountInWords(double value)
{
    return AmountInWords(value, false);
}

QByteArray MoneyInWords(double value)
{
    return AmountInWords(value, true);
}

QString PageNumberPrefix()
{
    return QStringLiteral("Sayfa:  ");
}

QString PageNumberText(QStringView number)
{
    QString text = QStringLiteral("Sayfa: ");
    text += number;
    return text;
}

QString PageWordText(QStringView number)
{
    QString text = QStringLiteral("Sayfa ");
    text += number;
    return text;
}

QString PageColonText(QStringView number)
{
    QString text = QStringLiteral("Sayfa:");
    text += number;
    return text;
}

} // namespace vesk::forms
