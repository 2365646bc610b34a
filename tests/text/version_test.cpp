/*
 * Checks how the four version numbers become the dotted version text, a digit string and the
 * instance mutex name. It also checks that ProgramVersion matches the build's configuration
 * macros.
 */
#include "text/version.h"
#include "text/versionconfig.h"

#include <gtest/gtest.h>

using namespace vesk;

TEST(Version, TextDigitsAndInstanceName)
{
    struct Case
    {
        const char *name;
        VersionNumbers v;
        const char *text;
        const char *digits;
        // The digits are the four numbers written one after another and cut to fifteen characters.
        // Four times 65535 is twenty digits, of which the first fifteen stay. With the
        // eleven-character prefix, the name stays within 26 characters.
        const char *mutex;
    } cases[] = {
        {"typical", {10, 0, 7, 0}, "10.0.7.0", "10070", "TfrmVESKWEB10070"},
        {"zeros", {0, 0, 0, 0}, "0.0.0.0", "0000", "TfrmVESKWEB0000"},
        {"exactly fifteen digits",
         {12345, 1234, 123, 12345},
         "12345.1234.123.12345",
         "123451234123123",
         "TfrmVESKWEB123451234123123"},
        {"digits cut to fifteen",
         {65535, 65535, 65535, 65535},
         "65535.65535.65535.65535",
         "655356553565535",
         "TfrmVESKWEB655356553565535"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(VersionText(c.v), QByteArray(c.text));
        EXPECT_EQ(VersionDigits(c.v), QByteArray(c.digits));
        EXPECT_EQ(InstanceMutexName(c.v), QByteArray(c.mutex));
        EXPECT_LE(InstanceMutexName(c.v).size(), 26);
    }
}

TEST(Version, ProgramVersionComesFromTheBuild)
{
    const VersionNumbers v = ProgramVersion();
    EXPECT_EQ(v.major, VESK_VERSION_MAJOR);
    EXPECT_EQ(v.minor, VESK_VERSION_MINOR);
    EXPECT_EQ(v.release, VESK_VERSION_PATCH);
    EXPECT_EQ(v.build, VESK_VERSION_TWEAK);
    // Without an argument, VersionText gives the same text as for ProgramVersion.
    EXPECT_EQ(VersionText(), VersionText(v));
}
