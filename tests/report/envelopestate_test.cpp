/*
 * Checks that EnvelopeState splits a reply into its tagged sections and serves rows, fields and
 * the fixed part from it until clearReply empties them, and that current() always returns the same
 * object.
 */
#include "report/envelopestate.h"

#include <gtest/gtest.h>

using vesk::report::EnvelopeState;

TEST(EnvelopeState, HoldsTheSectionsOfTheLastReplyUntilCleared)
{
    EnvelopeState state;
    state.setReply(
        "<TIP> G <TIP><DATA>1|Masa|\n2|Dolap|<DATA><SAYFA>TMY5<SAYFA><SABIT>\r\n Ankara|06| \r\n<SABIT>");
    // The DATA section is split at its line break into rows, and rowsText joins them back with
    // each row ending in CR LF. The SABIT section comes back with its surrounding blanks and CR LF
    // trimmed.
    EXPECT_EQ(state.rows(), (QByteArrayList{"1|Masa|", "2|Dolap|"}));
    EXPECT_EQ(state.rowsText(), QByteArrayLiteral("1|Masa|\r\n2|Dolap|\r\n"));
    EXPECT_EQ(state.code(), QByteArrayLiteral("TMY5"));
    EXPECT_EQ(state.variant(), QByteArrayLiteral("G"));
    EXPECT_EQ(state.fixedFields(), QByteArrayLiteral("Ankara|06|"));
    // Fixed fields are counted from 1, so field 2 of "Ankara|06|" is "06". field(1, 2) takes row 1
    // counted from 0 ("2|Dolap|") and its second field, "Dolap".
    EXPECT_EQ(state.fixedField(2), QByteArrayLiteral("06"));
    EXPECT_EQ(state.field(1, 2), QByteArrayLiteral("Dolap"));
    EXPECT_TRUE(state.hasData());

    state.clearReply();
    EXPECT_TRUE(state.reply().isEmpty());
    EXPECT_TRUE(state.rows().isEmpty());
    EXPECT_TRUE(state.fixedFields().isEmpty());
    EXPECT_FALSE(state.hasData());
}

TEST(EnvelopeState, TheProcessWideStateIsOneObject)
{
    EXPECT_EQ(&EnvelopeState::current(), &EnvelopeState::current());
}
