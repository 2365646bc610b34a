/*
 * Checks MD5Hex, which returns the digest as 32 upper-case hexadecimal characters. It is tested
 * against the standard test strings, and the tests show that the digest of Turkish text depends on
 * the bytes it is encoded to first.
 */
#include "text/cp1254.h"
#include "text/md5.h"

#include <gtest/gtest.h>

using namespace vesk;

TEST(MD5Hex, Rfc1321Vectors)
{
    struct Case
    {
        const char *text;
        const char *digest;
    } cases[] = {
        {"", "D41D8CD98F00B204E9800998ECF8427E"},
        {"a", "0CC175B9C0F1B6A831C399E269772661"},
        {"abc", "900150983CD24FB0D6963F7D28E17F72"},
        {"message digest", "F96B697D7CB7938D525A2F31AAF161D0"},
        {"abcdefghijklmnopqrstuvwxyz", "C3FCD3D76192E4007DFB496CCA67E13B"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57EDF4A22BE3C955AC49DA2E2107B67A"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(MD5Hex(c.text), QByteArray(c.digest));
    }
}

TEST(MD5Hex, TurkishTextIsDigestedAsItsCodePageBytes)
{
    const QByteArray bytes = ToCp1254(u"Şişli");
    ASSERT_EQ(bytes.size(), 5);
    // The same five bytes written by hand give the same digest. The UTF-8 form, with two bytes for
    // each Turkish letter, gives another one, so the encoding must be chosen before hashing.
    EXPECT_EQ(MD5Hex(bytes), MD5Hex("\xDE"
                                    "i\xFEli"));
    EXPECT_NE(MD5Hex(bytes), MD5Hex(QStringLiteral("Şişli").toUtf8()));
    EXPECT_EQ(MD5Hex(bytes), QByteArray("AB556CE9F043ABD82DE4C8E78BB5D233"));
}
