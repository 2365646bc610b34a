/*
 * Tests how a notice becomes a page address and what it shows. TargetFor builds each kind's
 * address from a typed server base, two identifier values and a nonce; FreshNonce makes that
 * nonce. Notice splits its ~-separated heading and text lists into numbered items and gives each
 * kind its colour. The checks cover base trimming, percent-encoding of the values, and empty
 * results past the last item.
 */
#include "notify/notice.h"
#include "text/cp1254.h"

#include <gtest/gtest.h>

using namespace vesk;
using namespace vesk::notify;

TEST(NoticeTarget, EachKindOpensItsPage)
{
    // A fixed nonce lets the expected addresses be written out whole; only the UrunDizin and
    // Liste8 addresses carry it.
    const QByteArray nonce = "0123456789ABCDEF0123456789ABCDEF";
    const struct
    {
        NoticeKind kind;
        QByteArray address;
        bool withQuery;
    } cases[] = {
        {NoticeKind::Mesaj, "http://127.0.0.1:8080/mesaj.php?KulID=15&DID=7", false},
        {NoticeKind::UrunDizin, "http://127.0.0.1:8080/urundizin.php?FisTip=1&" + nonce + "&KulID=15&DID=7",
         true},
        {NoticeKind::Liste8, "http://127.0.0.1:8080/liste/liste8.php?DizinID=7&LstT=1&" + nonce, false},
    };
    for (const auto &c : cases) {
        // The address box text as typed, blanks and all.
        const NoticeTarget target = TargetFor(c.kind, " http://127.0.0.1:8080 ", "15", "7", nonce);
        // The blanks around the typed base are gone in every expected address. The nonce appears
        // as a bare query item with no name.
        EXPECT_EQ(target.address, c.address);
        EXPECT_EQ(target.withQuery, c.withQuery);
    }
}

TEST(NoticeTarget, ValuesCannotChangeTheQuery)
{
    const NoticeTarget target =
        TargetFor(NoticeKind::Mesaj, "http://sunucu/envo", ToCp1254(u"Ş 1&DID=9"), "7#x", "N");
    // "Ş 1&DID=9" in code page 1254 becomes %DE, %20 for the space, %26 for & and %3D for =. So
    // the smuggled &DID=9 stays inside KulID's value, and "7#x" keeps its # as %23. The nonce "N"
    // does not appear because Mesaj addresses take none.
    EXPECT_EQ(target.address, "http://sunucu/envo/mesaj.php?KulID=%DE%201%26DID%3D9&DID=7%23x");
}

TEST(NoticeTarget, EachAddressIsMadeUnique)
{
    const QByteArray nonce = FreshNonce();
    EXPECT_EQ(nonce.size(), 32);
    EXPECT_EQ(nonce, nonce.toUpper());
    // Hex-decoding and re-encoding give back the same text only when every character is a hex
    // digit, so the nonce stands for 16 bytes.
    EXPECT_EQ(QByteArray::fromHex(nonce).toHex().toUpper(), nonce);
}

TEST(Notice, KindsShowTheirItemsAndColours)
{
    // The fields in order are kind, title, heading list, text list and count; the lists are code
    // page 1254 bytes.
    const Notice message{NoticeKind::Mesaj, QStringLiteral("2 YENİ MESAJINIZ VAR"), ToCp1254(u"Bir~İki~"),
                         "Metin\rbir~Metin iki~", 2};
    // Items are counted from 1, and heading(2) is the second ~-separated item decoded from code
    // page 1254.
    EXPECT_EQ(message.heading(2), QStringLiteral("İki"));
    EXPECT_EQ(message.text(1), QStringLiteral("Metin\nbir")) << "a carriage return breaks the line";
    EXPECT_EQ(message.heading(3), QString()) << "past the last ~ there is no item";
    EXPECT_EQ(message.colour(), QColor(128, 0, 0));
    EXPECT_EQ(message.kindName(), "mesaj");

    const Notice tif{NoticeKind::UrunDizin, QString(), "12.12.2026~", ToCp1254(u"Fiş~"), 1};
    // For UrunDizin the heading item is a date shown after the "TİF Tarihi: " prefix, and the text
    // gets a blank line and TifHint appended.
    EXPECT_EQ(tif.heading(1), QStringLiteral("TİF Tarihi: 12.12.2026"));
    EXPECT_EQ(tif.text(1), QStringLiteral("Fiş\n\n") + Notice::TifHint());
    EXPECT_EQ(tif.colour(), QColor(0, 128, 128));

    const Notice period{NoticeKind::Liste8, QString(), "Bir~iki", "Metin~", 1};
    // For Liste8 the ~ is not a separator, so "Bir~iki" comes back unsplit as item 1.
    EXPECT_EQ(period.heading(1), QStringLiteral("Bir~iki")) << "the period duty shows its fields whole";
    EXPECT_EQ(period.colour(), QColor(255, 128, 0));
}
