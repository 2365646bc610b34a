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
#include <QHash>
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

// At 100 %: the clipping of marks showed there and not at larger zooms.
constexpr double Scale = 1;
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
    QFile file(QStringLiteral(VESK_TEST_DATA "/../../tools/peer/fixtures/tmy5-cikis.txt"));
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

// The ink above the capitals of a heading in `area`: the cap line is the row most columns start
// their ink at; what lies more than a pixel above it are the marks (dots, rings, breves).
int MarkInk(const QImage &image, const QImage &mask, const QRect &area)
{
    const QRect inside = area.intersected(image.rect());
    auto inked = [&image, &mask](int x, int y) {
        return mask.constScanLine(y)[x] == 0 &&
               qGray(reinterpret_cast<const QRgb *>(image.constScanLine(y))[x]) < 110;
    };
    QHash<int, int> tops;
    for (int x = inside.left(); x <= inside.right(); ++x) {
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            if (inked(x, y)) {
                ++tops[y];
                break;
            }
        }
    }
    int capLine = -1, most = 0;
    for (auto it = tops.cbegin(); it != tops.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            capLine = it.key();
        }
    }
    int marks = 0;
    for (int y = inside.top(); y < capLine - 1; ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            marks += inked(x, y);
    return marks;
}

// The rules and frames of the page, widened by half a pixel each way: both renders draw them, and a
// mark is measured apart from them.
QImage RuleMask(const Page &page, QSize size)
{
    QImage mask(size, QImage::Format_Grayscale8);
    mask.fill(0);
    QPainter painter(&mask);
    for (const LineItem &line : page.lines) {
        painter.setPen(QPen(Qt::white, std::max(1.0, double(line.widthMm) * DotsPerMm) + 1, Qt::SolidLine,
                            Qt::SquareCap));
        painter.drawLine(line.fromMm * DotsPerMm, line.toMm * DotsPerMm);
    }
    for (const RectItem &rect : page.rects) {
        painter.setPen(QPen(Qt::white, std::max(1.0, double(rect.penWidthMm) * DotsPerMm) + 1));
        painter.setBrush(rect.filled ? QBrush(Qt::white) : QBrush());
        painter.drawRect(QRectF(rect.boxMm.topLeft() * DotsPerMm, rect.boxMm.size() * DotsPerMm));
    }
    return mask;
}

} // namespace

TEST(HtmlInABrowser, HeadingsKeepTheMarksAboveTheirCapitals)
{
    App();
    PageStore store;
    MakeVoucher(store);
    QTemporaryDir dir;
    const QString html = dir.filePath(QStringLiteral("fis.htm"));
    ExportHtml(store, html);
    const QImage browser = BrowserRender(html, store.page(0).sizeMm);
    ASSERT_FALSE(browser.isNull()) << "the browser engine did not load the export";
    const QImage engine = EngineRender(store, browser.size());
    const QImage rules = RuleMask(store.page(0), browser.size());
    browser.save(dir.filePath(QStringLiteral("browser.png")));

    int compared = 0;
    QStringList failures;
    for (const TextItem &item : store.page(0).texts) {
        // Headings in capitals with a mark above a letter.
        static const QRegularExpression marked(QStringLiteral("[İÖÜĞ]"));
        if (item.wordWrap || item.rotation != 0 || !item.text.contains(marked) ||
            item.text != item.text.toUpper())
            continue;
        const QRectF box = item.boxMm;
        // The box and half a millimetre above it, where the marks reach; the rows above and below
        // stay outside.
        const QRect area(qFloor(box.left() * DotsPerMm), qFloor((box.top() - 0.5) * DotsPerMm),
                         qCeil(box.width() * DotsPerMm), qCeil((box.height() + 0.5) * DotsPerMm));
        const int engineMarks = MarkInk(engine, rules, area);
        if (engineMarks == 0)
            continue; // merged with a rule in the engine's own render: nothing to compare
        ++compared;
        const int browserMarks = MarkInk(browser, rules, area);
        // Glyphs are rasterised differently by the two; a lost mark leaves next to nothing.
        if (browserMarks * 5 < engineMarks * 2)
            failures << QStringLiteral("\"%1\": %2 pixels of marks in the browser, %3 in the engine")
                            .arg(item.text)
                            .arg(browserMarks)
                            .arg(engineMarks);
    }
    EXPECT_GT(compared, 5) << "the voucher's marked headings were not found";
    EXPECT_TRUE(failures.isEmpty()) << failures.join(QLatin1Char('\n')).toStdString()
                                    << "\nbrowser render kept in " << dir.path().toStdString();
    if (!failures.isEmpty())
        dir.setAutoRemove(false);
}
