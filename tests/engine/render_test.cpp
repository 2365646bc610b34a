#include "engine/render.h"
#include "engine/textmetrics.h"
#include "text/errors.h"

#include <QFile>
#include <QFontInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vesk::engine;

namespace {

QString RunTool(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000))
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

const QString WrappedText = QStringLiteral("Yukarıda gösterilen beş kalem, toplam on iki taşınırın devamı "
                                           "sonraki sayfadadır.");

// Two pages: A4 portrait with a wrapped right-aligned text and a rotated one, then A4 landscape.
void FillStore(PageStore &store)
{
    FontSpec bold;
    bold.sizePt = 8;
    bold.bold = true;
    FontSpec plain;
    plain.sizePt = 9;

    Page first;
    TextItem title;
    title.boxMm = QRectF(10, 9.5, 190, 6);
    title.text = QStringLiteral("TAŞINIR İŞLEM FİŞİ");
    title.font = store.fontIndex(bold);
    title.align = Alignment::Center;
    first.texts.push_back(title);
    TextItem wrapped;
    wrapped.boxMm = QRectF(20, 210, 50, 20);
    wrapped.text = WrappedText;
    wrapped.font = store.fontIndex(plain);
    wrapped.align = Alignment::Right;
    wrapped.wordWrap = true;
    first.texts.push_back(wrapped);
    TextItem rotated;
    rotated.boxMm = QRectF(3, 100, 5, 60);
    rotated.text = QStringLiteral("Döndürülmüş");
    rotated.font = store.fontIndex(plain);
    rotated.rotation = 90;
    first.texts.push_back(rotated);
    first.lines.push_back(LineItem{QPointF(19.1, 88.6), QPointF(199.5, 88.6), 0.2f});
    first.rects.push_back(RectItem{QRectF(10, 204.5, 190, 79.9), 0.3f, true, 0xEEEEEE});
    store.addPage(std::move(first));

    Page second;
    second.sizeMm = QSizeF(297, 210);
    TextItem text;
    text.boxMm = QRectF(20, 20, 100, 5);
    text.text = QStringLiteral("Yatay sayfa");
    text.font = store.fontIndex(plain);
    second.texts.push_back(text);
    QImage red(4, 4, QImage::Format_RGB32);
    red.fill(Qt::red);
    second.images.push_back(ImageItem{QRectF(150, 100, 20, 20), red});
    second.bars.push_back(BarsItem{{QRectF(200, 100, 1, 20), QRectF(203, 100, 2, 20)}});
    store.addPage(std::move(second));
    store.setTitle(QStringLiteral("Deneme"));
}

TEST(Render, PdfHasSelectableTextEmbeddedFontsAndA4Pages)
{
    PageStore store;
    FillStore(store);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("rapor.pdf"));
    WritePdf(store, path);

    const QString info =
        RunTool(QStringLiteral("pdfinfo"),
                {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("2"), path});
    EXPECT_TRUE(info.contains(QStringLiteral("Pages:           2"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("Page    1 size:  595 x 842 pts (A4)"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("Page    2 size:  842 x 595 pts (A4)"))) << info.toStdString();

    const QString text = RunTool(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    EXPECT_TRUE(text.contains(QStringLiteral("TAŞINIR İŞLEM FİŞİ"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Döndürülmüş")));
    EXPECT_TRUE(text.contains(QStringLiteral("Yatay sayfa")));

    // The PDF breaks the wrapped text at the same words as the engine measured.
    std::vector<TextLine> lines;
    TextMetrics::of(store.font(1)).wrap(WrappedText, 50, lines);
    ASSERT_GT(lines.size(), 1u);
    for (const TextLine &line : lines) {
        const QString expected = WrappedText.mid(line.start, line.length);
        EXPECT_TRUE(text.contains(expected + u'\n')) << expected.toStdString() << "\n" << text.toStdString();
    }

    const QString fonts = RunTool(QStringLiteral("pdffonts"), {path});
    EXPECT_TRUE(fonts.contains(QStringLiteral("LiberationSans"))) << fonts.toStdString();
    // Every font line says "yes" in the "emb" column.
    const QStringList fontLines = fonts.split(u'\n', Qt::SkipEmptyParts).mid(2);
    ASSERT_FALSE(fontLines.isEmpty());
    for (const QString &line : fontLines)
        EXPECT_TRUE(line.contains(QStringLiteral("Identity-H       yes"))) << line.toStdString();
}

TEST(Render, PdfOfAPageRange)
{
    PageStore store;
    FillStore(store);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ikinci.pdf"));
    WritePdf(store, path, 2, 2);
    const QString text = RunTool(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    EXPECT_TRUE(text.contains(QStringLiteral("Yatay sayfa")));
    EXPECT_FALSE(text.contains(QStringLiteral("Döndürülmüş")));
}

TEST(Render, PdfFailureLeavesNoFile)
{
    PageStore store;
    FillStore(store);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("yok/rapor.pdf"));
    EXPECT_THROW(WritePdf(store, path), vesk::FileFormatError);
    EXPECT_FALSE(QFile::exists(path));

    PageStore empty;
    EXPECT_THROW(WritePdf(empty, dir.filePath(QStringLiteral("bos.pdf"))), vesk::FileFormatError);
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("bos.pdf"))));
}

TEST(Render, ImageSizeFollowsTheResolution)
{
    PageStore store;
    FillStore(store);
    struct Case
    {
        int page;
        double dpi;
        QSize size;
    };
    const Case cases[] = {
        {0, 150, QSize(1240, 1754)},
        {0, 72, QSize(595, 842)},
        {1, 96, QSize(1123, 794)},
    };
    for (const Case &c : cases) {
        const QImage image = RenderPageImage(store, c.page, c.dpi);
        EXPECT_EQ(image.size(), c.size) << c.dpi;
        EXPECT_EQ(image.pixel(0, 0), qRgb(255, 255, 255));
    }
    // Something was drawn where the title is.
    const QImage image = RenderPageImage(store, 0, 150);
    bool dark = false;
    const int top = qRound(9.5 / 25.4 * 150);
    for (int y = top; y < top + 30 && !dark; ++y) {
        for (int x = 0; x < image.width() && !dark; ++x)
            dark = qGray(image.pixel(x, y)) < 128;
    }
    EXPECT_TRUE(dark);

    // Images and bars land where their boxes say (100 dpi: 1 mm is about 3.94 pixels).
    const QImage landscape = RenderPageImage(store, 1, 100);
    const auto at = [&](double xMm, double yMm) {
        return landscape.pixel(int(xMm / 25.4 * 100), int(yMm / 25.4 * 100));
    };
    EXPECT_EQ(at(160, 110), qRgb(255, 0, 0));
    EXPECT_EQ(at(200.5, 110), qRgb(0, 0, 0));
    EXPECT_EQ(at(202, 110), qRgb(255, 255, 255));
    EXPECT_EQ(at(204, 110), qRgb(0, 0, 0));
    EXPECT_TRUE(RenderPageImage(store, 2, 100).isNull());
    EXPECT_TRUE(RenderPageImage(store, 0, 0).isNull());
}

TEST(Render, ArialComesOutAsAMetricCompatibleFont)
{
    // Forms ask for Arial; where it is not installed, fontconfig gives Liberation Sans, which has
    // the same widths, so lines break as they would with Arial.
    const QFontInfo info(TextMetrics::makeFont(FontSpec{}, 10));
    EXPECT_TRUE(info.family() == u"Arial" || info.family() == u"Liberation Sans")
        << info.family().toStdString();
    EXPECT_NEAR(TextMetrics::of(FontSpec{}).widthMm(QStringLiteral("0")), 10 * 0.556 * 25.4 / 72, 0.01);
}

} // namespace

namespace {

// The rectangle (in mm) covering the pixels where two renders differ.
QRectF DifferenceMm(const QImage &a, const QImage &b, double dpi)
{
    QRect region;
    const QImage x = a.convertToFormat(QImage::Format_Grayscale8);
    const QImage y = b.convertToFormat(QImage::Format_Grayscale8);
    for (int row = 0; row < x.height(); ++row) {
        for (int column = 0; column < x.width(); ++column) {
            if (std::abs(int(x.constScanLine(row)[column]) - int(y.constScanLine(row)[column])) > 96)
                region |= QRect(column, row, 1, 1);
        }
    }
    const double mm = 25.4 / dpi;
    return QRectF(region.left() * mm, region.top() * mm, region.width() * mm, region.height() * mm);
}

} // namespace

TEST(Render, UnderlineRunsUnderTheWholeTextOfItsLabel)
{
    // The same label with and without underline differ only in a thin line below the text, from
    // where the text begins to where it ends, in every column of a label sheet.
    constexpr double Dpi = 300;
    FontSpec font;
    font.sizePt = 10;
    const QString text = QStringLiteral("Taşınır Kayıt Yetkilisi");
    const double width = TextMetrics::of(font).widthMm(text);
    for (const double left : {10.0, 60.0}) {
        SCOPED_TRACE(left);
        QImage renders[2];
        for (int underline = 0; underline < 2; ++underline) {
            PageStore store;
            font.underline = underline == 1;
            Page page;
            page.sizeMm = QSizeF(120, 20);
            TextItem item;
            item.boxMm = QRectF(left, 5, 55, 5);
            item.text = text;
            item.font = store.fontIndex(font);
            page.texts.push_back(item);
            store.addPage(std::move(page));
            renders[underline] = RenderPageImage(store, 0, Dpi);
        }
        const QRectF line = DifferenceMm(renders[0], renders[1], Dpi);
        ASSERT_FALSE(line.isEmpty()) << "no underline drawn";
        EXPECT_NEAR(line.left(), left, 0.3);
        EXPECT_NEAR(line.right(), left + width, 0.3);
        EXPECT_LT(line.height(), 0.5);
        EXPECT_GT(line.top(), 5 + 2) << "below the text's middle";
        EXPECT_LT(line.bottom(), 10);
    }
}

namespace {

// The ink's extent on a page, in mm; empty when the page is blank.
QRectF InkMm(const QImage &image, double dpi)
{
    QRect region;
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    for (int row = 0; row < grey.height(); ++row) {
        for (int column = 0; column < grey.width(); ++column) {
            if (grey.constScanLine(row)[column] < 160)
                region |= QRect(column, row, 1, 1);
        }
    }
    const double mm = 25.4 / dpi;
    return QRectF(region.left() * mm, region.top() * mm, region.width() * mm, region.height() * mm);
}

} // namespace

TEST(Render, EveryLabelStaysInsideItsBox)
{
    // A 400-digit amount right-aligned in a narrow box would run off the paper's left edge; a long
    // centred or wrapped text would print over its neighbours. The ink stays in the box (give or
    // take half a millimetre of a glyph's edge); a single left-aligned line may run on to the right
    // only, as dotted lines to sign on do. A text that fits is not cut.
    constexpr double Dpi = 200;
    const QRectF box(60, 10, 30, 5);
    struct Case
    {
        const char *name;
        Alignment align;
        bool wrap;
        QString text;
        bool cut;    // the ink reaches the box's edges
        bool runsOn; // a left-aligned line that may pass the right edge
    };
    const QString digits = QString(400, u'9');
    const QString lines = QStringLiteral("GİRİŞ KAYDI\nYAPILMIŞTIR\nÜÇÜNCÜ SATIR");
    const Case cases[] = {
        {"right, too wide", Alignment::Right, false, digits, true, false},
        {"centred, too wide", Alignment::Center, false, digits, true, false},
        {"unbroken word in a wrapped label", Alignment::Right, true, digits, false, false},
        {"left, wrapped, too wide", Alignment::Left, true, digits, false, false},
        {"left, one line, too wide", Alignment::Left, false, digits, false, true},
        {"line feeds below the box", Alignment::Left, false, lines, false, true},
        {"fits", Alignment::Right, false, QStringLiteral("1.234,56"), false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        PageStore store;
        Page page;
        page.sizeMm = QSizeF(150, 40);
        TextItem item;
        item.boxMm = box;
        item.text = c.text;
        FontSpec font;
        font.sizePt = 10;
        item.font = store.fontIndex(font);
        item.align = c.align;
        item.wordWrap = c.wrap;
        page.texts.push_back(item);
        store.addPage(std::move(page));
        const QRectF ink = InkMm(RenderPageImage(store, 0, Dpi), Dpi);
        ASSERT_FALSE(ink.isEmpty());
        const double lineHeight = TextMetrics::of(font).lineHeightMm();
        EXPECT_GE(ink.left(), box.left() - 0.6);
        if (!c.runsOn) {
            EXPECT_LE(ink.right(), box.right() + 0.6);
        }
        EXPECT_LE(ink.bottom(), box.top() + std::max(box.height(), lineHeight) + 0.2);
        if (c.cut) {
            EXPECT_GT(ink.width(), box.width() - 0.5);
        }
    }
}
