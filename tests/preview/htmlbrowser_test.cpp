// The HTML export as a browser shows it: Chromium (Qt WebEngine, offscreen) renders the exported
// voucher and each text is compared with the engine's own render of the same page. A mark above a
// capital (the dot of İ, the dots of Ö and Ü, the breve of Ğ) that the browser loses makes that
// text's ink shorter than the engine's.
#include "engine/export.h"
#include "engine/generator.h"
#include "engine/pagestore.h"
#include "engine/render.h"
#include "report/preparation.h"
#include "text/envelope.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace vesk;
using namespace vesk::engine;

namespace {

constexpr double Scale = 2;                     // device pixels per CSS pixel, for sharper marks
constexpr double DotsPerMm = Scale * 96 / 25.4; // CSS pixels are 1/96 inch

QApplication &App()
{
    static int argc = 1;
    static char name[] = "preview_htmlbrowser_test";
    static char *argv[] = {name, nullptr};
    static QApplication *app = [] {
        if (::geteuid() == 0)
            qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
        return new QApplication(argc, argv);
    }();
    return *app;
}

// The exit voucher of the demo, as the preview shows it.
void MakeVoucher(PageStore &store)
{
    QFile file(QStringLiteral(VESK_TEST_DATA "/../forms/fixtures/tmy5-cikis.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    static const Envelope envelope = Envelope::Cut(file.readAll());
    static report::PreparedReport prepared = report::PrepareReport(envelope);
    ASSERT_EQ(prepared.outcome, report::PreparedReport::Outcome::Ready);
    ReportGenerator(*prepared.report, store).run();
    ASSERT_GT(store.pageCount(), 0);
}

// The first page of `html` as Chromium paints it, `Scale` device pixels per CSS pixel.
QImage BrowserRender(const QString &htmlFile, QSizeF pageMm)
{
    QWebEngineView view;
    view.setAttribute(Qt::WA_DontShowOnScreen);
    view.page()->settings()->setAttribute(QWebEngineSettings::ShowScrollBars, false);
    view.setZoomFactor(Scale);
    // The page sits 8 mm below the top of the document, centred: the view is exactly as wide.
    const QSize size(qRound(pageMm.width() * DotsPerMm), qRound((pageMm.height() + 8) * DotsPerMm));
    view.resize(size);
    view.show();
    bool loaded = false;
    QObject::connect(&view, &QWebEngineView::loadFinished, [&loaded](bool) { loaded = true; });
    view.load(QUrl::fromLocalFile(htmlFile));
    if (!QTest::qWaitFor([&loaded] { return loaded; }, 30000))
        return {};
    QTest::qWait(500); // the first frame after the load
    QImage image = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
    return image.copy(0, qRound(8 * DotsPerMm), size.width(), qRound(pageMm.height() * DotsPerMm));
}

QImage EngineRender(const PageStore &store, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    PaintPage(painter, store, 0, DotsPerMm);
    return image;
}

// The rows of `image` inside `area` that hold dark ink: first and last, or {-1, -1}.
std::pair<int, int> InkRows(const QImage &image, const QRect &area)
{
    int first = -1, last = -1;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (qGray(line[x]) < 110) {
                if (first < 0)
                    first = y;
                last = y;
                break;
            }
        }
    }
    return {first, last};
}

// The same page with its texts only: frames and rules would run through the boxes measured.
void TextsOnly(const PageStore &store, PageStore &texts)
{
    texts.setTitle(store.title());
    for (const FontSpec &font : store.fonts())
        texts.fontIndex(font);
    Page page = store.page(0);
    page.lines.clear();
    page.rects.clear();
    page.images.clear();
    page.bars.clear();
    texts.addPage(page);
    texts.setFinished();
}

} // namespace

TEST(HtmlInABrowser, HeadingsKeepTheMarksAboveTheirCapitals)
{
    App();
    PageStore voucher;
    MakeVoucher(voucher);
    PageStore store;
    TextsOnly(voucher, store);
    QTemporaryDir dir;
    const QString html = dir.filePath(QStringLiteral("fis.htm"));
    ExportHtml(store, html);
    const QImage browser = BrowserRender(html, store.page(0).sizeMm);
    ASSERT_FALSE(browser.isNull()) << "the browser engine did not load the export";
    const QImage engine = EngineRender(store, browser.size());
    browser.save(dir.filePath(QStringLiteral("browser.png")));

    int compared = 0;
    QStringList failures;
    for (const TextItem &item : store.page(0).texts) {
        // Only one-line texts with a capital that carries a mark above it.
        static const QRegularExpression marked(QStringLiteral("[İÖÜĞÇŞ]"));
        if (item.wordWrap || item.rotation != 0 || !item.text.contains(marked) || item.text.contains(u'\n'))
            continue;
        const QRectF box = item.boxMm;
        const QRect area(qFloor(box.left() * DotsPerMm), qFloor((box.top() - 2) * DotsPerMm),
                         qCeil(box.width() * DotsPerMm), qCeil((box.height() + 4) * DotsPerMm));
        const auto [engineTop, engineBottom] = InkRows(engine, area);
        const auto [browserTop, browserBottom] = InkRows(browser, area);
        if (engineTop < 0)
            continue;
        ++compared;
        const int engineHeight = engineBottom - engineTop + 1;
        const int browserHeight = browserTop < 0 ? 0 : browserBottom - browserTop + 1;
        // Font rasterisers differ by a device pixel or two; a lost dot takes a fifth of the height.
        if (std::abs(engineHeight - browserHeight) > std::max(3, engineHeight / 10))
            failures << QStringLiteral("\"%1\": ink %2 px high in the browser, %3 in the engine")
                            .arg(item.text)
                            .arg(browserHeight)
                            .arg(engineHeight);
    }
    EXPECT_GT(compared, 5) << "the voucher's marked headings were not found";
    EXPECT_TRUE(failures.isEmpty()) << failures.join(QLatin1Char('\n')).toStdString()
                                    << "\nbrowser render kept in " << dir.path().toStdString();
    if (!failures.isEmpty())
        dir.setAutoRemove(false);
}
