/*
 * Checks the fixed date and time texts: day.month.year with a four-digit year, and hours:minutes
 * with seconds dropped. It also checks a long date whose Turkish month name comes back as code
 * page 1254 bytes. Invalid dates and times give an empty array.
 */
#include "text/cp1254.h"
#include "text/formats.h"

#include <gtest/gtest.h>

using namespace vesk;

TEST(Formats, ShortDateAndTime)
{
    EXPECT_EQ(FormatShortDate(QDate(2026, 1, 5)), QByteArray("05.01.2026"));
    EXPECT_EQ(FormatShortDate(QDate(999, 12, 31)), QByteArray("31.12.0999"));
    EXPECT_EQ(FormatShortDate(QDate()), QByteArray());
    // Seconds are cut, not rounded: 07:03:59 prints as 07:03.
    EXPECT_EQ(FormatShortTime(QTime(7, 3, 59)), QByteArray("07:03"));
    EXPECT_EQ(FormatShortTime(QTime(23, 59)), QByteArray("23:59"));
    EXPECT_EQ(FormatShortTime(QTime()), QByteArray());
}

TEST(Formats, LongDateHasTheTurkishMonthName)
{
    EXPECT_EQ(FormatLongDate(QDate(2026, 1, 5)), QByteArray("05 Ocak 2026"));
    // The month names are code page bytes, so Şubat starts with 0xDE.
    EXPECT_EQ(FormatLongDate(QDate(2025, 2, 28)), QByteArray("28 \xDEubat 2025"));
    EXPECT_EQ(FormatLongDate(QDate(2024, 8, 30)), QByteArray("30 A\xF0ustos 2024"));
}

TEST(Formats, MonthNamesInCodePage1254)
{
    const char16_t *names[] = {u"Ocak",   u"Şubat",   u"Mart",  u"Nisan", u"Mayıs", u"Haziran",
                               u"Temmuz", u"Ağustos", u"Eylül", u"Ekim",  u"Kasım", u"Aralık"};
    for (int m = 1; m <= 12; ++m) {
        SCOPED_TRACE(m);
        // TurkishMonthName returns code page bytes, so it is decoded with FromCp1254 before
        // comparing with the UTF-16 names. Months outside 1 to 12 give an empty array.
        EXPECT_EQ(FromCp1254(TurkishMonthName(m)), QStringView(names[m - 1]).toString());
    }
    EXPECT_EQ(TurkishMonthName(0), QByteArray());
    EXPECT_EQ(TurkishMonthName(13), QByteArray());
}
