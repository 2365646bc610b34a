// Generation, PDF and image speed of a voucher-like report, and the page store's memory per page.
//
// The report is built in code to look like a transaction voucher: A4 portrait, a ruled page-level
// frame of about 120 labels and 40 rules, and a detail band of eight labels (one wrapping and
// stretching) and a rule, about 33 rows to a page.

#include "engine/generator.h"
#include "engine/render.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace vesk::engine;

namespace {

// Builds one voucher-like Report whose frame and cells are fixed here. Its data comes from
// onNeedData, which fills the eight detail labels row by row from m_next until m_rows rows have
// been handed out.
class VoucherLike
{
public:
    // Thirty-three rows per requested page, so 100 pages means 3300 rows. The page counts reported
    // later are read from the store, not taken from this figure.
    explicit VoucherLike(int pages)
        : m_rows(pages * 33)
    {
        report.name = QStringLiteral("QRBench");
        report.page.topMm = 10;
        report.page.bottomMm = 94;
        report.page.leftMm = report.page.rightMm = 10;

        addBand(BandKind::PageHeader, 30);
        Band *detail = addBand(BandKind::Detail, 4.8);
        // Nine column edges give eight cells. Cell i runs from columns[i] to columns[i + 1], inset
        // 0.5 mm on each side, so cell 0 starts at 19.6 mm and is 27.3 − 19.1 − 1 = 7.2 mm wide.
        const double columns[] = {19.1, 27.3, 52.9, 77.3, 134.9, 146.8, 160.6, 178.6, 199.5};
        const Alignment aligns[] = {Alignment::Center, Alignment::Right,  Alignment::Center,
                                    Alignment::Left,   Alignment::Center, Alignment::Center,
                                    Alignment::Right,  Alignment::Right};
        for (int i = 0; i < 8; ++i) {
            auto label = std::make_unique<Label>();
            label->name = QStringLiteral("EdCell%1").arg(i);
            label->boxMm = QRectF(columns[i] + 0.5, 0.3, columns[i + 1] - columns[i] - 1, 4.5);
            label->font.sizePt = 8;
            label->align = aligns[i];
            // Only cell 3, the 56.6 mm column between 77.3 and 134.9, wraps and stretches; the
            // long caption on every seventh row is what exercises this.
            label->wordWrap = label->autoStretch = i == 3;
            // These are raw pointers to labels owned by the detail band inside report. onNeedData
            // writes each row's captions through them, so they stay valid for this object's life.
            m_cells[i] = label.get();
            detail->elements.push_back(std::move(label));
        }
        auto rule = std::make_unique<Rule>();
        // Zero height makes a horizontal rule from 19.1 mm to 19.1 + 180.4 = 199.5 mm, which spans
        // the outer edges of the cell columns.
        rule->boxMm = QRectF(19.1, 0, 180.4, 0);
        detail->elements.push_back(std::move(rule));
        Band *footer = addBand(BandKind::PageFooter, 4.5);
        auto subtotal = std::make_unique<Label>();
        subtotal->caption = QStringLiteral("Ara Yekûn");
        subtotal->boxMm = QRectF(150, 0, 28, 4.5);
        subtotal->font.bold = true;
        footer->elements.push_back(std::move(subtotal));

        // The page-level frame: captions, values and rules.
        for (int i = 0; i < 120; ++i) {
            auto label = std::make_unique<Label>();
            // The labels sit in six columns 31 mm apart and twenty rows 3.8 mm apart; label 119
            // lands in column 5, row 19, at 165 mm by 81.7 mm.
            label->boxMm = QRectF(10 + (i % 6) * 31, 9.5 + (i / 6) * 3.8, 30, 3.6);
            label->font.sizePt = i % 3 == 0 ? 9 : 8;
            label->font.bold = i % 2 == 0;
            // Every fifth label, 24 of the 120, gets a placeholder caption and an onPrint handler
            // that replaces the printed value with text built from m_next at print time.
            label->caption =
                i % 5 == 0 ? QStringLiteral("0") : QStringLiteral("MUHASEBE BİRİMİNİN %1").arg(i);
            if (i % 5 == 0) {
                label->onPrint = [this](QString &value) {
                    value = QStringLiteral("Yukarıda gösterilen %1 kalem").arg(m_next);
                };
            }
            report.pageElements.push_back(std::move(label));
        }
        for (int i = 0; i < 40; ++i) {
            auto line = std::make_unique<Rule>();
            // Odd i gives 20 vertical rules 114.3 mm tall at x = 19.1 + 4.5·i, from 23.6 mm to
            // 194.6 mm. Even i gives 20 full-width horizontal rules at y = 204.5 + 2·i, down to
            // 280.5 mm.
            line->boxMm = i % 2 ? QRectF(19.1 + i * 4.5, 88.6, 0, 114.3) : QRectF(10, 204.5 + i * 2, 190, 0);
            report.pageElements.push_back(std::move(line));
        }
        auto number = std::make_unique<PageNumber>();
        number->prefix = QStringLiteral("Sayfa:  ");
        number->boxMm = QRectF(90, 16.9, 30, 4);
        report.pageElements.push_back(std::move(number));

        // The benchmarks run the same report many times, and onNeedData stops once m_next reaches
        // m_rows, so each run relies on this reset to start again from row 0.
        report.beforePrint = [this] { m_next = 0; };
        // For n = 0, 7, 14 and so on, cell 3 gets the long description. Cell 7 gets n × 1250
        // followed by ",00", for example "3750,00" when n = 3.
        report.onNeedData = [this](bool &more) {
            more = m_next < m_rows;
            if (!more)
                return;
            const int n = m_next++;
            m_cells[0]->caption = QString::number(n + 1);
            m_cells[1]->caption = QStringLiteral("255.09.02.03.04.05");
            m_cells[2]->caption = QString::number(100000 + n);
            m_cells[3]->caption = n % 7 == 0
                                      ? QStringLiteral("Masa çekmeceli ahşap kaplamalı büyük boy yönetici "
                                                       "masası ve yan sehpası")
                                      : QStringLiteral("Sandalye döner");
            m_cells[4]->caption = QStringLiteral("Adet");
            m_cells[5]->caption = QStringLiteral("1,00");
            m_cells[6]->caption = QStringLiteral("1.250,00");
            m_cells[7]->caption = QString::number(n * 1250) + QStringLiteral(",00");
            // Progress is a percentage minus one: with 3300 rows, n = 1650 gives 1650 × 100 / 3300
            // − 1 = 49.
            report.setProgress(n * 100 / m_rows - 1);
        };
    }

    Report report;
    PageStore store;

private:
    // The returned pointer stays valid when later bands are added, because only the unique_ptr
    // moves inside report.bands, not the band itself.
    Band *addBand(BandKind kind, double height)
    {
        auto band = std::make_unique<Band>();
        band->kind = kind;
        band->heightMm = height;
        report.bands.push_back(std::move(band));
        return report.bands.back().get();
    }

    int m_rows = 0;
    int m_next = 0;
    Label *m_cells[8] = {};
};

void BM_Generate(benchmark::State &state)
{
    VoucherLike voucher(int(state.range(0)));
    ReportGenerator generator(voucher.report, voucher.store);
    // Each iteration regenerates the whole report into the same store.
    for (auto _ : state)
        generator.run();
    // The counters read the store as the last run left it. kIsIterationInvariantRate multiplies
    // pages by the iteration count and divides by the elapsed time.
    const int pages = voucher.store.pageCount();
    state.counters["pages"] = pages;
    state.counters["pages/s"] =
        benchmark::Counter(double(pages), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["texts/page"] = double(voucher.store.page(0).texts.size());
    state.counters["bytes/page"] = double(voucher.store.approximateBytes()) / pages;
}
BENCHMARK(BM_Generate)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// The preview's way: from the event loop, processing events after every page.
void BM_GenerateFromEventLoop(benchmark::State &state)
{
    VoucherLike voucher(int(state.range(0)));
    ReportGenerator generator(voucher.report, voucher.store);
    QEventLoop loop;
    // The connection is made before start, so finished ends loop.exec() and hands control back to
    // the benchmark loop after each run.
    QObject::connect(&generator, &ReportGenerator::finished, &loop, &QEventLoop::quit);
    for (auto _ : state) {
        generator.start();
        loop.exec();
    }
    state.counters["pages/s"] =
        benchmark::Counter(double(voucher.store.pageCount()), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_GenerateFromEventLoop)->Arg(1000)->Unit(benchmark::kMillisecond);

// Time until the first page of a long report is in the store, generating as the preview does.
void BM_FirstPage(benchmark::State &state)
{
    VoucherLike voucher(5000);
    ReportGenerator generator(voucher.report, voucher.store);
    double totalMs = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        double ms = 0;
        // A fresh handler each iteration captures that iteration's timer and ms by reference. At
        // the first finished page it records the elapsed time and cancels, so run() returns
        // without building the remaining pages.
        auto connection = QObject::connect(&generator, &ReportGenerator::pageFinished, [&](int count) {
            if (count == 1) {
                ms = double(timer.nsecsElapsed()) / 1e6;
                generator.cancel();
            }
        });
        timer.start();
        generator.run();
        // The handler is disconnected before timer and ms go out of scope, so the next iteration's
        // handler is the only one called.
        QObject::disconnect(connection);
        totalMs += ms;
    }
    state.counters["first page ms"] = totalMs / double(state.iterations());
}
BENCHMARK(BM_FirstPage)->Unit(benchmark::kMillisecond);

void BM_WritePdf(benchmark::State &state)
{
    VoucherLike voucher(int(state.range(0)));
    // The report is generated once, outside the timed loop, so only WritePdf is measured; each
    // iteration overwrites the same file.
    ReportGenerator(voucher.report, voucher.store).run();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.pdf"));
    for (auto _ : state)
        WritePdf(voucher.store, path);
    state.counters["pages/s"] =
        benchmark::Counter(double(voucher.store.pageCount()), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_WritePdf)->Arg(100)->Unit(benchmark::kMillisecond);

// Generation and PDF together, as an export from the renderer does.
void BM_GenerateAndWritePdf(benchmark::State &state)
{
    VoucherLike voucher(int(state.range(0)));
    ReportGenerator generator(voucher.report, voucher.store);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.pdf"));
    for (auto _ : state) {
        generator.run();
        WritePdf(voucher.store, path);
    }
    state.counters["pages/s"] =
        benchmark::Counter(double(voucher.store.pageCount()), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_GenerateAndWritePdf)->Arg(100)->Unit(benchmark::kMillisecond);

void BM_RenderImage(benchmark::State &state)
{
    // One page is enough; the argument, 96 or 150, is passed as RenderPageImage's third parameter.
    VoucherLike voucher(1);
    ReportGenerator(voucher.report, voucher.store).run();
    for (auto _ : state)
        benchmark::DoNotOptimize(RenderPageImage(voucher.store, 0, double(state.range(0))));
}
BENCHMARK(BM_RenderImage)->Arg(96)->Arg(150)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // The offscreen platform lets the benchmarks run without a display, unless the caller has
    // already chosen a platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The application is created before any benchmark runs, since Qt's font and painting classes
    // need a QGuiApplication.
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
