/*
 * Checks conversion between code page 1254 bytes and Unicode through three entry points: the
 * single-byte lookup Cp1254ToUnicode, FromCp1254 for byte arrays and ToCp1254 for strings. A table
 * of bytes is checked in both directions. Every byte value is round-tripped, Turkish words are
 * encoded letter by letter, and characters with no slot in the code page are expected to come out
 * as '?'.
 */
#include "text/cp1254.h"

#include <gtest/gtest.h>

using namespace vesk;

namespace {

// One row of the byte table: a label for the trace, the byte, and the UTF-16 unit it must decode
// to. Each row is also encoded back, so every character listed here has exactly one byte.
struct ByteCase
{
    const char *name;
    unsigned char byte;
    char16_t unicode;
};

// The bytes where code page 1254 differs from Latin-1, and a few where it does not.
const ByteCase byteCases[] = {
    {"euro sign", 0x80, 0x20AC},
    {"undefined 0x81 keeps its value", 0x81, 0x0081},
    {"single low quote", 0x82, 0x201A},
    {"S caron", 0x8A, 0x0160},
    {"OE ligature", 0x8C, 0x0152},
    {"undefined 0x8D", 0x8D, 0x008D},
    {"undefined 0x8E (Z caron in 1252)", 0x8E, 0x008E},
    {"undefined 0x8F", 0x8F, 0x008F},
    {"undefined 0x90", 0x90, 0x0090},
    {"right single quote", 0x92, 0x2019},
    {"en dash", 0x96, 0x2013},
    {"trade mark", 0x99, 0x2122},
    {"s caron", 0x9A, 0x0161},
    {"undefined 0x9D", 0x9D, 0x009D},
    {"undefined 0x9E (z caron in 1252)", 0x9E, 0x009E},
    {"Y diaeresis", 0x9F, 0x0178},
    {"no-break space", 0xA0, 0x00A0},
    {"G breve", 0xD0, 0x011E},
    {"I dot", 0xDD, 0x0130},
    {"S cedilla", 0xDE, 0x015E},
    {"g breve", 0xF0, 0x011F},
    {"dotless i", 0xFD, 0x0131},
    {"s cedilla", 0xFE, 0x015F},
    {"c cedilla stays Latin-1", 0xE7, 0x00E7},
    {"o diaeresis stays Latin-1", 0xF6, 0x00F6},
    {"u diaeresis stays Latin-1", 0xFC, 0x00FC},
    {"y diaeresis stays Latin-1", 0xFF, 0x00FF},
    {"ASCII", 'A', u'A'},
    {"NUL", 0x00, 0x0000},
};

} // namespace

TEST(Cp1254, BytesMapToTheirCharacters)
{
    for (const ByteCase &c : byteCases) {
        // SCOPED_TRACE adds the row's name to any failure, because all rows run inside one test.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Cp1254ToUnicode(c.byte), c.unicode);
        // The one-byte view is built from a char with an explicit length, so the NUL row still
        // passes one byte and values above 0x7F reach FromCp1254 unchanged.
        const char byte = static_cast<char>(c.byte);
        EXPECT_EQ(FromCp1254(QByteArrayView(&byte, 1)), QString(QChar(c.unicode)));
        EXPECT_EQ(ToCp1254(QString(QChar(c.unicode))), QByteArray(1, byte));
    }
}

TEST(Cp1254, EveryByteSurvivesTheRoundTrip)
{
    QByteArray all;
    // All 256 values, including NUL and the undefined slots, must decode to 256 UTF-16 units and
    // encode back to the same bytes. This holds because undefined bytes such as 0x81 decode to
    // their own C1 code point, as the table requires.
    for (int i = 0; i < 256; ++i)
        all.append(static_cast<char>(i));
    const QString text = FromCp1254(all);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(ToCp1254(text), all);
}

TEST(Cp1254, TurkishWordsAreOneBytePerLetter)
{
    // Each Turkish letter is one byte, e.g. Ş is 0xDE and ı is 0xFD. The literal is split after
    // escapes because a following hex digit such as the 'a' in "\xF0a" would otherwise become part
    // of the escape.
    EXPECT_EQ(ToCp1254(u"Şişli Ağaçören İğdır"), QByteArray("\xDE"
                                                            "i\xFEli A\xF0"
                                                            "a\xE7\xF6ren \xDD\xF0"
                                                            "d\xFDr"));
    EXPECT_EQ(FromCp1254("Kuru\xFE"), u"Kuruş");
}

TEST(Cp1254, CharactersOutsideTheCodePageBecomeQuestionMarks)
{
    struct Case
    {
        const char *name;
        QString text;
        QByteArray bytes;
    } cases[] = {
        {"Icelandic eth (replaced by G breve)", QString(QChar(0x00D0)), "?"},
        {"thorn", QString(QChar(0x00FE)), "?"},
        {"C1 control that is a defined byte's slot", QString(QChar(0x0080)), "?"},
        {"Cyrillic", QStringLiteral("Жx"), "?x"},
        {"character beyond the BMP is one question mark", QString::fromUcs4(U"a\U0001F600b"), "a?b"},
        {"lone surrogate", QString(QChar(0xD800)), "?"},
        {"empty", QString(), QByteArray()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ToCp1254(c.text), c.bytes);
    }
}
