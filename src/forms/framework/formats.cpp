#include "forms/framework/formats.h"

#include "text/numbers.h"

namespace vesk::forms {

QByteArray FormatField(QByteArrayView field, FieldFormat format)
{
    switch (format) {
    case FieldFormat::Raw:
        break;
    case FieldFormat::Money:
        return FormatAmount(field);
    case FieldFormat::YearDate:
        return BlankDateWithYear(field);
    }
    return field.toByteArray();
}

QByteArray RunningValue(double value)
{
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

namespace {

// The platform's Copy: characters from..from+count-1 (from 1); nothing past the end.
QStringView Part(QStringView text, qsizetype from, qsizetype count)
{
    if (from > text.size())
        return {};
    return text.mid(from - 1, count);
}

} // namespace

QString DottedCode(QStringView code)
{
    QString out;
    out.reserve(18);
    out += Part(code, 1, 3);
    for (qsizetype from = 4; from <= 12; from += 2) {
        out += u'.';
        out += Part(code, from, 2);
    }
    return out;
}

QString DottedLevelCode(QStringView code)
{
    QString out = Part(code, 1, 3).toString();
    out += u'.';
    out += Part(code, 4, 2);
    out += u'.';
    out += Part(code, 6, 2);
    return out;
}

QByteArray BlankDateWithYear(QByteArrayView year)
{
    QByteArray line = QByteArrayLiteral("..../..../");
    line += year;
    return line;
}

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

} // namespace vesk::forms
