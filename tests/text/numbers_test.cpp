/*
 * Pins down how amounts move between text and double. ParseAmount reads plain decimal-point
 * numbers, while ParseGrouped and ParseCommaNumber read comma-decimal texts. FormatAmount,
 * FormatMoney and FormatThousands print with '.' grouping and ',' decimals, and ShortestDecimal
 * prints the shortest comma text that reads back to the same double. Malformed input raises
 * ConversionError, whose message quotes the input decoded from code page 1254.
 */
#include "text/errors.h"
#include "text/numbers.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace vesk;

TEST(CommaDecimal, ReplacesEveryPoint)
{
    // An empty text becomes "0". Every point becomes a comma, with no check that there is only
    // one.
    EXPECT_EQ(CommaDecimal(""), QByteArray("0"));
    EXPECT_EQ(CommaDecimal("1234.56"), QByteArray("1234,56"));
    EXPECT_EQ(CommaDecimal("1.2.3"), QByteArray("1,2,3"));
    EXPECT_EQ(CommaDecimal("12"), QByteArray("12"));
}

// An optional sign, digits with at most one point, and an optional exponent are accepted. Spaces
// around the number are allowed. An underflow reads as 0 instead of failing, and a long mantissa
// rounds to the nearest double.
TEST(ParseAmount, ReadsServerNumbers)
{
    struct Case
    {
        const char *name;
        const char *text;
        double value;
    } cases[] = {
        {"empty is zero", "", 0.0},
        {"decimal point", "1234.56", 1234.56},
        {"negative", "-3", -3.0},
        {"plus sign", "+2.5", 2.5},
        {"no integer digits", ".5", 0.5},
        {"no fraction digits", "7.", 7.0},
        {"exponent", "1e3", 1000.0},
        {"exponent with sign and point", "1.5E-2", 0.015},
        {"leading zeros", "007.25", 7.25},
        {"underflow reads as zero", "1e-400", 0.0},
        {"long mantissa", "0.1000000000000000000000000000000001", 0.1},
        {"blanks around", "  12.5 ", 12.5},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ParseAmount(c.text), c.value);
    }
}

TEST(ParseAmount, RejectsWhatIsNoNumber)
{
    // Among the rejected texts are a leading tab, a lone sign or point, grouping commas, a second
    // point, hexadecimal, inf and nan, doubled signs, an exponent without digits, trailing units,
    // and an overflow such as 1e400, even though an underflow is accepted.
    const char *bad[] = {"1,234.5", "1.234.5", "abc", "1 2",   "  ", "\t1", "1e", "1e+",     "--1", "+-1",
                         "0x10",    "inf",     "nan", "1e400", "-",  ".",   "e5", "1.5e3.2", "12TL"};
    for (const char *text : bad) {
        SCOPED_TRACE(text);
        EXPECT_THROW(ParseAmount(text), ConversionError);
    }
}

TEST(ParseAmount, MessageNamesTheTextAsWritten)
{
    try {
        // FormatAmount refuses this text with the same ConversionError as ParseAmount, and the
        // message puts the input between apostrophes.
        FormatAmount("1.234,5");
        FAIL() << "no error";
    } catch (const ConversionError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("'1.234,5' geçerli bir sayı değil."));
    }
    try {
        // The literal is split so the '1' does not join the hex escape. Byte 0xDE is decoded as
        // code page 1254, so the message shows "Ş1".
        ParseAmount("\xDE"
                    "1");
        FAIL() << "no error";
    } catch (const ConversionError &e) {
        EXPECT_TRUE(e.message().contains(u"Ş1"));
    }
}

TEST(ParseGrouped, ReadsTurkishGroupedNumbers)
{
    // Points group thousands and the comma marks decimals. A lone "." has no digits, and "1,2,3"
    // has two decimal commas, so both throw. An empty text is 0.
    EXPECT_EQ(ParseGrouped("1.234,56"), 1234.56);
    EXPECT_EQ(ParseGrouped("1.234.567"), 1234567.0);
    // Only meant for grouped texts: a server number loses its decimal point.
    EXPECT_EQ(ParseGrouped("1234.56"), 123456.0);
    EXPECT_EQ(ParseGrouped(""), 0.0);
    EXPECT_EQ(ParseGrouped("-0,5"), -0.5);
    EXPECT_THROW(ParseGrouped("."), ConversionError);
    EXPECT_THROW(ParseGrouped("1,2,3"), ConversionError);
    EXPECT_THROW(ParseGrouped("1 234"), ConversionError);
}

TEST(ParseCommaNumber, CommaIsTheDecimalSeparator)
{
    // Only a comma is accepted as the decimal separator. Unlike ParseAmount and ParseGrouped, an
    // empty text is an error, and "-0" keeps its sign bit.
    EXPECT_EQ(ParseCommaNumber("12,5"), 12.5);
    EXPECT_EQ(ParseCommaNumber("1,5e3"), 1500.0);
    EXPECT_EQ(ParseCommaNumber("-0"), 0.0);
    EXPECT_TRUE(std::signbit(ParseCommaNumber("-0")));
    EXPECT_THROW(ParseCommaNumber(""), ConversionError);
    EXPECT_THROW(ParseCommaNumber("12.5"), ConversionError);
    EXPECT_THROW(ParseCommaNumber("1.234,5"), ConversionError);
}

TEST(FormatAmount, TwoDecimalsWithGroupedThousands)
{
    struct Case
    {
        const char *name;
        const char *text;
        const char *printed;
    } cases[] = {
        {"empty stays empty", "", ""},
        {"thousands and padded decimals", "1234.5", "1.234,50"},
        {"below one", "0.5", "0,50"},
        {"negative integer", "-3", "-3,00"},
        {"zero", "0", "0,00"},
        {"half rounds away from zero on the decimal text", "1.005", "1,01"},
        {"2.675 is below half in binary, not in text", "2.675", "2,68"},
        {"negative half rounds away from zero", "-0.005", "-0,01"},
        {"rounds to zero without a minus sign", "-0.001", "0,00"},
        {"below half", "1.004999", "1,00"},
        {"carry through every digit", "999999.995", "1.000.000,00"},
        {"millions", "1234567.891", "1.234.567,89"},
        {"negative millions", "-1234567", "-1.234.567,00"},
        {"hundreds need no separator", "123", "123,00"},
        {"exactly a thousand", "1000", "1.000,00"},
        {"plus sign", "+7", "7,00"},
        {"exponent is expanded first", "1e3", "1.000,00"},
        {"small exponent", "5e-3", "0,01"},
        {"smaller exponent", "4.9e-3", "0,00"},
        {"beyond double precision, exact in text", "12345678901234567890.125",
         "12.345.678.901.234.567.890,13"},
        {"large exponent", "1e20", "100.000.000.000.000.000.000,00"},
        {"a comma is already a decimal separator", "1,5", "1,50"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FormatAmount(c.text), QByteArray(c.printed));
    }
    // A point followed by a comma, a unit and an exponent as large as 1e999 are refused.
    EXPECT_THROW(FormatAmount("1.234,5"), ConversionError);
    EXPECT_THROW(FormatAmount("12 TL"), ConversionError);
    EXPECT_THROW(FormatAmount("1e999"), ConversionError);
}

// Output uses a comma and never an exponent, "-0.0" prints as "0", and NaN and infinities print as
// upper-case words. The last two checks read the text back with ParseCommaNumber, proving the
// round trip for the next double above 1 and for the smallest subnormal.
TEST(ShortestDecimal, ShortestTextThatReadsBack)
{
    struct Case
    {
        const char *name;
        double value;
        const char *text;
    } cases[] = {
        {"half", 12.5, "12,5"},
        {"integer", 3.0, "3"},
        {"no exponent for large values", 1e20, "100000000000000000000"},
        {"no exponent for small values", 1e-7, "0,0000001"},
        {"binary sum shows its error", 0.1 + 0.2, "0,30000000000000004"},
        {"negative", -2.25, "-2,25"},
        {"negative zero", -0.0, "0"},
        {"not a number", std::numeric_limits<double>::quiet_NaN(), "NAN"},
        {"infinity", -std::numeric_limits<double>::infinity(), "-INF"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ShortestDecimal(c.value), QByteArray(c.text));
    }
    EXPECT_EQ(ParseCommaNumber(ShortestDecimal(std::nextafter(1.0, 2.0))), std::nextafter(1.0, 2.0));
    EXPECT_EQ(ParseCommaNumber(ShortestDecimal(std::numeric_limits<double>::denorm_min())),
              std::numeric_limits<double>::denorm_min());
}

// The double is first turned into its shortest decimal text, and that text is rounded. So 1.005,
// whose binary value lies just below 1.005, still gives 1,01, and 0.1 + 0.2 gives 0,30.
TEST(FormatMoney, RoundsTheShortestDecimalText)
{
    struct Case
    {
        const char *name;
        double value;
        const char *text;
    } cases[] = {
        {"1.005 rounds up although its binary value is below", 1.005, "1,01"},
        {"2.675", 2.675, "2,68"},
        {"binary sum", 0.1 + 0.2, "0,30"},
        {"thousands", 1234.5, "1.234,50"},
        {"rounds to zero, no minus", -0.001, "0,00"},
        {"negative", -1234567.899, "-1.234.567,90"},
        {"large", 1e15, "1.000.000.000.000.000,00"},
        {"not a number", std::numeric_limits<double>::quiet_NaN(), "NAN"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FormatMoney(c.value), QByteArray(c.text));
    }
}

// Rounds to a whole number with ties away from zero and groups with '.'. Any result of zero, such
// as 0.4, prints as an empty array.
TEST(FormatThousands, GroupsWithoutDecimals)
{
    struct Case
    {
        const char *name;
        double value;
        const char *text;
    } cases[] = {
        {"two gigabytes in megabytes", 2048.0, "2.048"}, {"fraction rounds", 2047.6, "2.048"},
        {"half away from zero", 999.5, "1.000"},         {"zero prints nothing", 0.0, ""},
        {"rounds to zero prints nothing", 0.4, ""},      {"small", 12.0, "12"},
        {"negative", -1234567.0, "-1.234.567"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FormatThousands(c.value), QByteArray(c.text));
    }
}
