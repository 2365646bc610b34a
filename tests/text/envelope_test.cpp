/*
 * Exercises Envelope::Cut, which splits a server reply into the sections between the repeated tags
 * <SAYFA>, <SABIT>, <TIP> and <DATA>. It exposes them as code, fixedFields, variant, rows and the
 * untouched reply. Field accessors return an empty array for any position they cannot serve.
 * hasData tells whether the data rows hold more than blanks.
 */
#include "text/envelope.h"

#include <gtest/gtest.h>

using namespace vesk;

TEST(Envelope, CutsEverySection)
{
    // Section values are trimmed of blanks and breaks, but rows are not. The break right after
    // <DATA> yields an empty first row, so the real rows start at index 1.
    const Envelope e = Envelope::Cut("<SAYFA> TMY5 \r\n<SAYFA><SABIT>\r\n 2026|Ankara|Merkez| \r\n<SABIT>"
                                     "<TIP>G<TIP><DATA>\r\n1|Masa|3|\r\n2|Sandalye|12|\r\n<DATA>");
    EXPECT_EQ(e.code, QByteArray("TMY5"));
    EXPECT_EQ(e.fixedFields, QByteArray("2026|Ankara|Merkez|"));
    EXPECT_EQ(e.variant, QByteArray("G"));
    EXPECT_EQ(e.rows, (QByteArrayList{"", "1|Masa|3|", "2|Sandalye|12|"}));
    // fixedField counts fields from one. field takes a zero-based row index and then a one-based
    // field number, so (2, 2) is "Sandalye".
    EXPECT_EQ(e.fixedField(2), QByteArray("Ankara"));
    EXPECT_EQ(e.field(2, 2), QByteArray("Sandalye"));
    EXPECT_EQ(e.field(1, 3), QByteArray("3"));
    // Row 0 is the empty line, and rows 3 and -1 do not exist. All three give an empty array
    // rather than failing.
    EXPECT_EQ(e.field(0, 1), QByteArray());
    EXPECT_EQ(e.field(3, 1), QByteArray());
    EXPECT_EQ(e.field(-1, 1), QByteArray());
    EXPECT_TRUE(e.hasData());
}

TEST(Envelope, SectionOrderDoesNotMatter)
{
    // Each section is found by its own tag pair, so the order of sections in the reply has no
    // effect.
    const Envelope a = Envelope::Cut("<TIP>G<TIP><DATA>x|<DATA><SABIT>f|<SABIT><SAYFA>TMY1<SAYFA>");
    const Envelope b = Envelope::Cut("<SAYFA>TMY1<SAYFA><SABIT>f|<SABIT><DATA>x|<DATA><TIP>G<TIP>");
    for (const Envelope *e : {&a, &b}) {
        EXPECT_EQ(e->code, QByteArray("TMY1"));
        EXPECT_EQ(e->variant, QByteArray("G"));
        EXPECT_EQ(e->fixedFields, QByteArray("f|"));
        EXPECT_EQ(e->rows, QByteArrayList{"x|"});
    }
}

// A <DATA> tag seen only once opens no section. Byte 0xDE is above the blank range and so counts
// as data.
TEST(Envelope, HasDataOnlyWhenTheRowsHoldMoreThanBlanks)
{
    struct Case
    {
        const char *name;
        const char *reply;
        bool hasData;
    } cases[] = {
        {"rows", "<DATA>1|<DATA>", true},
        {"data tag only once", "<DATA>1|2|\r\n", false},
        {"empty reply", "", false},
        {"only blank lines", "<DATA>\r\n  \r\n\t<DATA>", false},
        {"an eight-bit letter counts", "<DATA> \xDE <DATA>", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Envelope::Cut(c.reply).hasData(), c.hasData);
    }
}

TEST(Envelope, KeepsTheWholeReply)
{
    // Text outside the sections stays in reply, which is kept byte for byte. Without a <DATA>
    // section there are no rows at all.
    const QByteArray reply = "before<SAYFA>X<SAYFA>after";
    EXPECT_EQ(Envelope::Cut(reply).reply, reply);
    EXPECT_TRUE(Envelope::Cut(reply).rows.isEmpty());
}
