/*
 * Tests AmountInWords, which turns a double into Turkish words as cp1254 bytes, in a plain form or
 * with lira and kuruş. Each case gives the expected text in UTF-16, and Check converts it with
 * ToCp1254 before comparing bytes. The cases pin the exact blanks, the rounding of hundredths, the
 * sign word and the upper limit. Values beyond the tables must throw ConversionError in both
 * forms.
 */
#include "text/cp1254.h"
#include "text/errors.h"
#include "text/numbers.h"

#include <gtest/gtest.h>
#include <limits>

using namespace vesk;

namespace {

struct Case
{
    const char *name;
    double value;
    const char16_t *words;
};

// money selects the lira and kuruş form; on failure the actual bytes are decoded with FromCp1254
// so the output stays readable.
void Check(const Case &c, bool money)
{
    SCOPED_TRACE(c.name);
    const QByteArray words = AmountInWords(c.value, money);
    EXPECT_EQ(words, ToCp1254(QStringView(c.words))) << FromCp1254(words).toStdString();
}

} // namespace

// Blanks matter: group words end in one, and the joining words begin with one.
TEST(AmountInWords, WithoutMoneyFlag)
{
    const Case cases[] = {
        {"thousands, hundreds and hundredths", 1234.56, u"binikiyüzotuzdört virgül ellialtı"},
        {"group word keeps its blank", 2500, u"ikibin beşyüz"},
        {"lone thousand adds no blank", 1500, u"binbeşyüz"},
        {"lone thousand at the end", 1001000, u"birmilyon bin"},
        {"ends in the group word's blank", 253000, u"ikiyüzelliüçbin "},
        {"two blanks before virgül", 2000000.75, u"ikimilyon  virgül yetmişbeş"},
        {"hundredths from the decimal text", 12.05, u"oniki virgül beş"},
        {"half", 12.5, u"oniki virgül elli"},
        {"hundred alone", 111, u"yüzonbir"},
        {"hundred and one", 101, u"yüzbir"},
        {"units", 7, u"yedi"},
        {"negative", -5, u"Eksi beş"},
        {"zero is empty", 0, u""},
        {"below one begins with a blank", 0.5, u" virgül elli"},
        {"hundredths round to a hundred, never carried", 2.999, u"iki virgül yüz"},
        {"hundredths half to even, down", 0.125, u" virgül oniki"},
        {"hundredths half to even, up", 0.135, u" virgül ondört"},
        {"half a hundredth rounds to zero", 0.005, u""},
        {"one and a half hundredths", 0.015, u" virgül iki"},
        {"milliard and one", 1000000001, u"birmilyar bir"},
        {"one quadrillion", 1e15, u"birkatrilyon "},
        {"quadrillions digit of ten", 1e16, u"onkatrilyon "},
        {"just below the limit", 1.0999e16, u"onkatrilyon dokuzyüzdoksandokuztrilyon "},
        {"every group", 1234567890123456,
         u"birkatrilyon ikiyüzotuzdörttrilyon beşyüzaltmışyedimilyar sekizyüzdoksanmilyon "
         u"yüzyirmiüçbin dörtyüzellialtı"},
        {"negative without quadrillions", -999, u"Eksi dokuzyüzdoksandokuz"},
        {"negative quadrillion", -1e15, u"Eksi birkatrilyon "},
        {"negative hundredths", -0.5, u"Eksi  virgül elli"},
        {"negative that rounds to nothing has no Eksi", -0.001, u""},
    };
    for (const Case &c : cases)
        Check(c, false);
}

TEST(AmountInWords, WithMoneyFlag)
{
    const Case cases[] = {
        {"lira and kuruş, ends in a blank", 1234.56, u"binikiyüzotuzdört lira, ellialtı kuruş "},
        {"hundred", 100, u"yüz lira, "},
        {"thousand", 1000, u"bin lira, "},
        {"two blanks before lira", 1000000, u"birmilyon  lira, "},
        {"kuruş from the decimal text", 12.05, u"oniki lira, beş kuruş "},
        {"no lira", 0.5, u" lira, elli kuruş "},
        {"zero", 0, u" lira, "},
        {"negative", -5, u"Eksi beş lira, "},
        {"negative that rounds to nothing has no Eksi", -0.004, u" lira, "},
        {"a hundred kuruş are not carried", 2.999, u"iki lira, yüz kuruş "},
    };
    // The same Check as above, with the lira and kuruş form chosen.
    for (const Case &c : cases)
        Check(c, true);
}

TEST(AmountInWords, TurkishLettersAreSingleBytes)
{
    // ü 0xFC, ş 0xFE, ı 0xFD, ö 0xF6, ç 0xE7
    EXPECT_EQ(AmountInWords(3.45, true), QByteArray("\xFC\xE7 lira, k\xFDrkbe\xFE kuru\xFE "));
    // The literal is split so that the hex escape \xFE does not run into the following "d", which
    // is itself a hex digit.
    EXPECT_EQ(AmountInWords(64, false), QByteArray("altm\xFD\xFE"
                                                   "d\xF6rt"));
}

TEST(AmountInWords, RejectsValuesBeyondItsTables)
{
    // Both signs just past the limit, a very large value, infinity and NaN.
    for (double v : {1.1e16, -1.1e16, 1e300, std::numeric_limits<double>::infinity(),
                     std::numeric_limits<double>::quiet_NaN()}) {
        SCOPED_TRACE(v);
        EXPECT_THROW(AmountInWords(v, false), ConversionError);
        EXPECT_THROW(AmountInWords(v, true), ConversionError);
    }
}
