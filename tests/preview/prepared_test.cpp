/*
 * Tests saving and loading of prepared reports. SavePreparedReport and PreparedReportData
 * serialise a PageStore, LoadPreparedReport and LoadPreparedReportData fill another one, and
 * ExpectSamePages compares the two item by item. A successful load replaces what the target store
 * held, emits pageAdded as pages arrive, restores the print settings and marks the store finished.
 * Empty, damaged, foreign, too new or missing data throws FileFormatError naming the file, and
 * leaves the target store as it was.
 */
#include "engine/prepared.h"
#include "samplestore.h"
#include "text/errors.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

using namespace vesk::engine;

namespace {

// ASSERTs on the item counts stop the comparison before indexing past the shorter list. Fonts are
// compared through each store's font table, since the stored indices may differ. Images are
// converted to RGB32 first, so only pixels count and not the storage format.
void ExpectSamePages(const PageStore &a, const PageStore &b)
{
    EXPECT_EQ(a.title(), b.title());
    ASSERT_EQ(a.pageCount(), b.pageCount());
    for (int i = 0; i < a.pageCount(); ++i) {
        const Page &p = a.page(i), &q = b.page(i);
        EXPECT_EQ(p.sizeMm, q.sizeMm);
        ASSERT_EQ(p.texts.size(), q.texts.size());
        for (std::size_t t = 0; t < p.texts.size(); ++t) {
            EXPECT_EQ(p.texts[t].boxMm, q.texts[t].boxMm);
            EXPECT_EQ(p.texts[t].text, q.texts[t].text);
            EXPECT_EQ(a.font(p.texts[t].font), b.font(q.texts[t].font));
            EXPECT_EQ(p.texts[t].align, q.texts[t].align);
            EXPECT_EQ(p.texts[t].wordWrap, q.texts[t].wordWrap);
            EXPECT_EQ(p.texts[t].rotation, q.texts[t].rotation);
        }
        ASSERT_EQ(p.lines.size(), q.lines.size());
        for (std::size_t l = 0; l < p.lines.size(); ++l) {
            EXPECT_EQ(p.lines[l].fromMm, q.lines[l].fromMm);
            EXPECT_EQ(p.lines[l].toMm, q.lines[l].toMm);
            EXPECT_FLOAT_EQ(p.lines[l].widthMm, q.lines[l].widthMm);
        }
        ASSERT_EQ(p.rects.size(), q.rects.size());
        for (std::size_t r = 0; r < p.rects.size(); ++r) {
            EXPECT_EQ(p.rects[r].boxMm, q.rects[r].boxMm);
            EXPECT_EQ(p.rects[r].filled, q.rects[r].filled);
            EXPECT_EQ(p.rects[r].fillRgb, q.rects[r].fillRgb);
        }
        ASSERT_EQ(p.images.size(), q.images.size());
        for (std::size_t m = 0; m < p.images.size(); ++m) {
            EXPECT_EQ(p.images[m].boxMm, q.images[m].boxMm);
            EXPECT_EQ(p.images[m].image.convertToFormat(QImage::Format_RGB32),
                      q.images[m].image.convertToFormat(QImage::Format_RGB32));
        }
        ASSERT_EQ(p.bars.size(), q.bars.size());
        for (std::size_t m = 0; m < p.bars.size(); ++m)
            EXPECT_EQ(p.bars[m].barsMm, q.bars[m].barsMm);
    }
}

} // namespace

TEST(PreparedReport, SavedFileLoadsBackToTheSamePages)
{
    QTemporaryDir dir;
    PageStore original;
    FillSampleStore(original);
    // Values other than the defaults, to show that the print settings travel in the file too.
    original.printSettings().copies = 3;
    original.printSettings().firstPage = 2;
    const QString file = dir.filePath(QStringLiteral("rapor.QRP"));
    SavePreparedReport(original, file);

    PageStore loaded;
    // The target already holds a page, which the load must replace.
    AddTextPage(loaded, {QStringLiteral("eski")});
    int added = 0;
    QObject::connect(&loaded, &PageStore::pageAdded, [&added] { ++added; });
    LoadPreparedReport(loaded, file);
    ExpectSamePages(original, loaded);
    EXPECT_TRUE(loaded.isFinished());
    EXPECT_EQ(added, 3); // viewers see the pages arrive
    EXPECT_EQ(loaded.printSettings().copies, 3);
    EXPECT_EQ(loaded.printSettings().firstPage, 2);
}

TEST(PreparedReport, EmptyStoreRoundTrips)
{
    PageStore empty, loaded;
    // An empty store round-trips through in-memory data; the file name is used only in messages.
    LoadPreparedReportData(loaded, PreparedReportData(empty), QStringLiteral("bos.qrp"));
    EXPECT_EQ(loaded.pageCount(), 0);
    EXPECT_TRUE(loaded.isFinished());
}

TEST(PreparedReport, DamagedFilesAreRefusedAndChangeNothing)
{
    PageStore sample;
    FillSampleStore(sample);
    const QByteArray good = PreparedReportData(sample);
    QByteArray flipped = good;
    // Flips one bit of the middle byte, which the loader must detect as damage.
    flipped[flipped.size() / 2] = char(flipped[flipped.size() / 2] ^ 0x20);
    QByteArray future = good;
    // As these cases write them, the version is a little-endian 32-bit value at offset 8, and a
    // length sits at offset 20 inside a 24-byte header.
    qToLittleEndian<quint32>(PreparedReportVersion + 1, future.data() + 8);
    QByteArray longer = good + "x";
    QByteArray forgedLength = good;
    qToLittleEndian<quint32>(0xFFFFFFF0u, forgedLength.data() + 20);

    struct Case
    {
        const char *name;
        QByteArray data;
        const char *message;
    };
    const Case cases[] = {
        {"empty", {}, "boş"},
        {"truncated", good.left(good.size() - 10), "bozuk ya da eksik"},
        {"header only", good.left(24), "bozuk ya da eksik"},
        {"magic only", good.left(8), "bozuk ya da eksik"},
        {"flipped byte", flipped, "bozuk ya da eksik"},
        {"trailing byte", longer, "bozuk ya da eksik"},
        {"forged body length", forgedLength, "bozuk ya da eksik"},
        {"foreign", QByteArray("%PDF-1.4\n..."), "rapor dosyası değil"},
        {"future version", future, "daha yeni bir sürüm"},
    };
    // Each case starts from a store with one old page and the title "Eski". After the throw, these
    // checks show the failed load changed nothing, and that the message names both the fault and
    // the file.
    for (const Case &c : cases) {
        PageStore store;
        AddTextPage(store, {QStringLiteral("eski sayfa")});
        store.setTitle(QStringLiteral("Eski"));
        try {
            LoadPreparedReportData(store, c.data, QStringLiteral("C:/rapor.QRP"));
            ADD_FAILURE() << c.name << " was accepted";
        } catch (const vesk::FileFormatError &e) {
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.message))) << c.name << ": " << e.what();
            EXPECT_TRUE(e.message().contains(QStringLiteral("C:/rapor.QRP"))) << c.name;
        }
        ASSERT_EQ(store.pageCount(), 1) << c.name;
        EXPECT_EQ(store.page(0).texts.at(0).text, QStringLiteral("eski sayfa")) << c.name;
        EXPECT_EQ(store.title(), QStringLiteral("Eski")) << c.name;
    }
}

TEST(PreparedReport, MissingFileIsReported)
{
    PageStore store;
    // A path that does not exist throws the same FileFormatError as bad data.
    EXPECT_THROW(LoadPreparedReport(store, QStringLiteral("/yok/rapor.QRP")), vesk::FileFormatError);
}
