/*
 * Covers the byte helpers for tagged replies. FieldAt picks the n-th separator-terminated field.
 * SectionView and SectionText cut the text between a tag and its next repetition. SectionToList
 * splits such a section into rows at any line break. TrimBytes strips control bytes and blanks
 * from both ends, and JoinLines writes lines back with CR LF endings. Bytes above 0x7F are
 * ordinary data throughout, while a NUL ends the text for SectionToList but not for FieldAt.
 */
#include "text/fields.h"

#include <cstring>
#include <gtest/gtest.h>

using namespace vesk;

// A field counts only when a separator follows it, so "12|Masa|3" has two fields and the trailing
// "3" is lost. An n below 1, or past the last separator, gives an empty array.
TEST(FieldAt, FieldsCountOnlyWithASeparatorAfterThem)
{
    struct Case
    {
        const char *name;
        const char *text;
        // The separator may be longer than one byte and is skipped as a whole, e.g. "::" in
        // "ab::cd::" makes field 2 "cd".
        const char *separator;
        int n;
        const char *field;
    } cases[] = {
        {"first of three", "12|Masa|3|", "|", 1, "12"},
        {"second of three", "12|Masa|3|", "|", 2, "Masa"},
        {"last one, ended by its separator", "12|Masa|3|", "|", 3, "3"},
        {"one past the last separator", "12|Masa|3|", "|", 4, ""},
        {"row missing its final separator loses its last field", "12|Masa|3", "|", 3, ""},
        {"... but keeps the ones before", "12|Masa|3", "|", 2, "Masa"},
        {"adjacent separators give an empty field", "a||b|", "|", 2, ""},
        {"field after an empty one", "a||b|", "|", 3, "b"},
        {"leading separator gives an empty first field", "|x|", "|", 1, ""},
        {"far beyond the end", "a|b|", "|", 10, ""},
        {"no separator at all", "abc", "|", 1, ""},
        {"empty text", "", "|", 1, ""},
        {"n of zero", "a|b|", "|", 0, ""},
        {"negative n", "a|b|", "|", -3, ""},
        {"TAB separated directory line with a TAB added", "Merkez\thttp://x.example\t", "\t", 2,
         "http://x.example"},
        {"host name parts", "www.example.com", ".", 2, "example"},
        {"blanks are kept", " a |", "|", 1, " a "},
        {"separator of two characters is skipped whole", "ab::cd::", "::", 2, "cd"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each expected field is built from a C string, so none of these rows can test an embedded
        // NUL. The next test covers that.
        EXPECT_EQ(FieldAt(c.text, c.separator, c.n), QByteArray(c.field));
    }
}

TEST(FieldAt, EightBitBytesAreOrdinaryCharacters)
{
    EXPECT_EQ(FieldAt("\xDE\xFD\xFEli|\x80|", "|", 1), QByteArray("\xDE\xFD\xFEli"));
    // The explicit length 6 keeps the NUL inside the view, and FieldAt returns the three-byte
    // field "a\0b" intact.
    EXPECT_EQ(FieldAt(QByteArrayView("a\0b|c|", 6), "|", 1), QByteArray("a\0b", 3));
}

// A section runs from the first tag to the next occurrence found after it, and any later
// occurrence is ignored. "<X><X>b<X>" gives "<X>b", while "<X><X>" alone and a tag that never
// repeats both give an empty view.
TEST(SectionView, CutsBetweenTheTagAndItsRepetition)
{
    struct Case
    {
        const char *name;
        const char *reply;
        const char *section;
    } cases[] = {
        {"plain", "<X>abc<X>", "abc"},
        {"text outside is ignored", "junk<X> a <X>more", " a "},
        {"tag only once", "<X>abc", ""},
        {"tag missing", "abc", ""},
        {"empty section", "<X><X>", ""},
        {"repetition right after the opening is skipped", "<X><X>b<X>", "<X>b"},
        {"one character section", "<X>a<X>", "a"},
        {"tags are case-sensitive", "<x>a<x><X>b<X>", "b"},
        {"third occurrence is ignored", "<X>a<X>b<X>", "a"},
        {"empty reply", "", ""},
        {"tag at the very end", "abc<X>", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SectionView(c.reply, "<X>"), QByteArrayView(c.section));
    }
}

// CR LF, lone LF and lone CR each end a line, but LF followed by CR counts as two breaks and
// yields an empty row. A break right before the closing tag ends the last row without adding
// another.
TEST(SectionToList, LinesEndAtAnyLineBreak)
{
    struct Case
    {
        const char *name;
        QByteArray reply;
        // A NUL inside the section ends the text, so in the NUL row everything after "b" is
        // dropped.
        QByteArrayList rows;
    } cases[] = {
        {"CR LF", "<DATA>a|\r\nb|\r\n<DATA>", {"a|", "b|"}},
        {"lone LF gives the same rows", "<DATA>a|\nb|\n<DATA>", {"a|", "b|"}},
        {"lone CR", "<DATA>a|\rb|\r<DATA>", {"a|", "b|"}},
        {"mixed breaks", "<DATA>a\r\nb\rc\nd<DATA>", {"a", "b", "c", "d"}},
        {"LF CR is two breaks", "<DATA>a\n\rb<DATA>", {"a", "", "b"}},
        {"break after the opening tag gives an empty first row", "<DATA>\r\na\r\n<DATA>", {"", "a"}},
        {"break before the closing tag adds no row", "<DATA>a\r\n<DATA>", {"a"}},
        {"last line without a break", "<DATA>a\r\nb<DATA>", {"a", "b"}},
        {"empty lines are rows", "<DATA>a\r\n\r\n\r\nb<DATA>", {"a", "", "", "b"}},
        {"rows keep their blanks", "<DATA>  a | b  \r\n<DATA>", {"  a | b  "}},
        {"text ends at NUL", QByteArray("<DATA>a\r\nb\0c\r\nd<DATA>", 21), {"a", "b"}},
        {"single line break", "<DATA>\r\n<DATA>", {""}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The list starts with a stale entry to show that SectionToList replaces the list instead
        // of appending to it.
        QByteArrayList rows{"left over"};
        EXPECT_TRUE(SectionToList(c.reply, rows, "<DATA>"));
        EXPECT_EQ(rows, c.rows);
    }
}

// The result is false and the list is emptied when the tag appears only once, not at all, or
// encloses nothing.
TEST(SectionToList, NoRowsWhenTheSectionIsMissingOrEmpty)
{
    const char *replies[] = {"<DATA>a|b|\r\nc|", "<SAYFA>TMY5<SAYFA>", "<DATA><DATA>"};
    for (const char *reply : replies) {
        SCOPED_TRACE(reply);
        QByteArrayList rows{"left over"};
        EXPECT_FALSE(SectionToList(QByteArrayView(reply, qsizetype(std::strlen(reply))), rows, "<DATA>"));
        EXPECT_TRUE(rows.isEmpty());
    }
    QByteArrayList rows;
    // The length 14 keeps the NUL, which ends the section before any row is read, so it counts as
    // empty.
    EXPECT_FALSE(SectionToList(QByteArray("<DATA>\0x<DATA>", 14), rows, "<DATA>"));
    EXPECT_TRUE(rows.isEmpty());
}

TEST(SectionText, TrimsControlBytesAndBlanks)
{
    QByteArray text = "left over";
    // Both ends are trimmed of bytes up to the blank, including the 0x01 before the final break.
    // False is returned, with the output cleared, when nothing is left or the tag does not repeat.
    EXPECT_TRUE(SectionText("<SABIT>\r\n \t1|Ankara|\x01\r\n<SABIT>", "<SABIT>", text));
    EXPECT_EQ(text, QByteArray("1|Ankara|"));
    EXPECT_FALSE(SectionText("<SABIT> \r\n <SABIT>", "<SABIT>", text));
    EXPECT_TRUE(text.isEmpty());
    EXPECT_FALSE(SectionText("<TIP>G", "<TIP>", text));
    EXPECT_TRUE(text.isEmpty());
}

TEST(TrimBytes, RemovesBytesUpToBlankOnly)
{
    // Nine bytes in: 0x00 to 0x20 are removed from both ends but kept inside. 0x7F lies above the
    // blank, so trimming stops there and "a b  \x7F" remains.
    EXPECT_EQ(TrimBytes(QByteArrayView("\0\x1F a b \x20\x7F", 9)), QByteArray("a b  \x7F"));
    EXPECT_EQ(TrimBytes("\xA0x\xA0"), QByteArray("\xA0x\xA0")); // no-break space is a letter here
    EXPECT_EQ(TrimBytes(" \r\n"), QByteArray());
    EXPECT_EQ(TrimBytes(""), QByteArray());
}

TEST(JoinLines, EveryLineIsFollowedByCrLf)
{
    // Every line, the empty and the last included, gets CR LF, so three lines give three breaks
    // and no lines give an empty array.
    EXPECT_EQ(JoinLines({"a|", "", "b|"}), QByteArray("a|\r\n\r\nb|\r\n"));
    EXPECT_EQ(JoinLines({}), QByteArray());
}
