/*
 * Tests PageStore through its public calls: text search on one page by index and case mode, a font
 * table that returns one index per distinct FontSpec, the cleared and pageAdded signals with the
 * finished flag, and a byte estimate that counts shared strings once. Each test builds its own
 * store.
 */
#include "engine/pagestore.h"

#include <gtest/gtest.h>

using namespace vesk::engine;

namespace {

// Builds a page holding one TextItem per string, in the given order; every other field keeps its
// default.
Page PageWith(std::initializer_list<QString> texts)
{
    Page page;
    for (const QString &text : texts) {
        TextItem item;
        item.text = text;
        page.texts.push_back(item);
    }
    return page;
}

TEST(PageStore, SearchLooksAtEveryTextOfThePage)
{
    PageStore store;
    store.addPage(PageWith({QStringLiteral("TAŞINIR İŞLEM FİŞİ"), QStringLiteral("Masa çekmeceli")}));
    store.addPage(PageWith({QStringLiteral("Sayfa:  2")}));

    struct Case
    {
        int page;
        QString text;
        Qt::CaseSensitivity cs;
        bool found;
    };
    // Search is per page: "Sayfa" is only on page 1, so page 0 misses it. Insensitive matching
    // folds İ, I, i and ı together, while sensitive matching does not. An empty needle and the
    // out-of-range pages 2 and -1 all give false.
    const Case cases[] = {
        {0, QStringLiteral("çekmece"), Qt::CaseSensitive, true},
        {0, QStringLiteral("Çekmece"), Qt::CaseSensitive, false},
        {0, QStringLiteral("MASA"), Qt::CaseInsensitive, true},
        {0, QStringLiteral("işlem"), Qt::CaseInsensitive, true},
        {0, QStringLiteral("İşlem"), Qt::CaseInsensitive, true},
        {0, QStringLiteral("fişi"), Qt::CaseInsensitive, true}, // dotted and dotless i are one letter here
        {0, QStringLiteral("FİŞİ"), Qt::CaseSensitive, true},
        {0, QStringLiteral("Fişi"), Qt::CaseSensitive, false},
        {0, QStringLiteral("Sayfa"), Qt::CaseInsensitive, false},
        {1, QStringLiteral("Sayfa:  2"), Qt::CaseSensitive, true},
        {1, QString(), Qt::CaseSensitive, false},
        {2, QStringLiteral("Sayfa"), Qt::CaseInsensitive, false},
        {-1, QStringLiteral("Sayfa"), Qt::CaseInsensitive, false},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(store.pageContains(c.page, c.text, c.cs), c.found)
            << c.page << " " << c.text.toStdString() << " " << int(c.cs);
    }
}

TEST(PageStore, FontsAreKeptOnceAndClearedWithThePages)
{
    PageStore store;
    FontSpec plain;
    FontSpec bold;
    bold.bold = true;
    // Indices follow first use: plain gets 0, bold 1, and plain again returns 0 without adding a
    // third entry.
    EXPECT_EQ(store.fontIndex(plain), 0);
    EXPECT_EQ(store.fontIndex(bold), 1);
    EXPECT_EQ(store.fontIndex(plain), 0);
    EXPECT_EQ(store.fonts().size(), 2u);

    int cleared = 0;
    QList<int> added;
    QObject::connect(&store, &PageStore::cleared, [&] { ++cleared; });
    // pageAdded carries the page count after each add, so two adds record 1 then 2.
    QObject::connect(&store, &PageStore::pageAdded, [&](int count) { added << count; });
    store.addPage(Page{});
    store.addPage(Page{});
    store.setFinished();
    EXPECT_TRUE(store.isFinished());
    // A single clear empties the pages and fonts, resets the finished flag and emits cleared once.
    store.clear();
    EXPECT_EQ(cleared, 1);
    EXPECT_EQ(added, QList<int>({1, 2}));
    EXPECT_EQ(store.pageCount(), 0);
    EXPECT_TRUE(store.fonts().empty());
    EXPECT_FALSE(store.isFinished());
}

TEST(PageStore, SharedTextsAreCountedOnce)
{
    PageStore store;
    // Two pages share one 200-character string, and the second add must cost less than its 400
    // bytes of QChar data. A fresh string of the same length must add at least that much.
    const QString shared = QString(200, u'x');
    store.addPage(PageWith({shared}));
    const std::size_t one = store.approximateBytes();
    store.addPage(PageWith({shared}));
    const std::size_t two = store.approximateBytes();
    store.addPage(PageWith({QString(200, u'y')}));
    const std::size_t three = store.approximateBytes();
    EXPECT_LT(two - one, 200 * sizeof(QChar));
    EXPECT_GE(three - two, 200 * sizeof(QChar));
}

} // namespace
