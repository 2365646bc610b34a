/*
 * Builds fixtures for the print tests: a hand-made three-page store, pages of plain text lines, a
 * helper that runs an external program, and RowsReport, a report with one detail row per data
 * request. Every text item registers its font through the store's fontIndex and keeps the returned
 * index. RowsReport's BeforePrint resets the row counter and counts runs. Its OnNeedData fills the
 * single label, and on a chosen row it throws instead.
 */
#include "samplestore.h"

#include "text/errors.h"

#include <QImage>
#include <QProcess>
#include <gtest/gtest.h>

using namespace vesk::engine;

namespace {

// Makes a text box 5 mm high at (x, y) with width w, all in millimetres; bold text is 12 pt,
// regular text 9 pt.
TextItem text(PageStore &store, double x, double y, double w, const QString &value, bool bold = false,
              Alignment align = Alignment::Left)
{
    FontSpec font;
    font.sizePt = bold ? 12 : 9;
    font.bold = bold;
    TextItem item;
    item.boxMm = QRectF(x, y, w, 5);
    item.text = value;
    // The item stores the index that fontIndex returns for this spec, not the spec itself.
    item.font = store.fontIndex(font);
    item.align = align;
    return item;
}

} // namespace

void FillSampleStore(PageStore &store)
{
    store.setTitle(QStringLiteral("Taşınır İşlem Fişi"));
    Page first;
    first.texts.push_back(
        text(store, 60, 10, 90, QStringLiteral("TAŞINIR İŞLEM FİŞİ"), true, Alignment::Center));
    // Left edges in mm, paired with the widths below: Sıra 10–25, Kodu 25–70, Adı 70–150, Tutarı
    // 150–190.
    const double columns[] = {10, 25, 70, 150};
    const double widths[] = {15, 45, 80, 40};
    const QStringList header = {QStringLiteral("Sıra"), QStringLiteral("Kodu"), QStringLiteral("Adı"),
                                QStringLiteral("Tutarı")};
    const QList<QStringList> rows = {
        {QStringLiteral("1"), QStringLiteral("255.09.02.03.04.05"), QStringLiteral("Çalışma masası; ahşap"),
         QStringLiteral("1.234,50")},
        {QStringLiteral("2"), QStringLiteral("0012"), QStringLiteral("Kalem \"kurşun\""),
         QStringLiteral("-3,00")},
        {QStringLiteral("3"), QStringLiteral("150.01"), QStringLiteral("Kağıt"), QStringLiteral("12")},
    };
    for (int c = 0; c < 4; ++c)
        first.texts.push_back(text(store, columns[c], 30, widths[c], header[c], true));
    // Row r sits at 40 + 7r mm, giving 40, 47 and 54; only the amount column is right-aligned.
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < 4; ++c) {
            first.texts.push_back(text(store, columns[c], 40 + 7 * r, widths[c], rows[r][c], false,
                                       c == 3 ? Alignment::Right : Alignment::Left));
        }
    }
    // A 0.3 rule at y 37 separates the header (y 30) from the first row (y 40).
    first.lines.push_back({QPointF(10, 37), QPointF(190, 37), 0.3f});
    // The box spans 8–192 mm across and 28–68 mm down, enclosing the header and all three rows;
    // the last row ends at 54 + 5 = 59.
    first.rects.push_back({QRectF(8, 28, 184, 40), 0.2f, false, 0xFFFFFF});
    QImage logo(20, 10, QImage::Format_RGB32);
    logo.fill(Qt::blue);
    first.images.push_back({QRectF(10, 8, 20, 10), logo});
    first.bars.push_back({{QRectF(170, 8, 0.5, 10), QRectF(171, 8, 1, 10)}});
    store.addPage(std::move(first));

    Page second;
    second.texts.push_back(text(store, 10, 10, 80, QStringLiteral("Ara toplam sayfası")));
    second.texts.push_back(text(store, 150, 10, 40, QStringLiteral("1.231,50"), false, Alignment::Right));
    store.addPage(std::move(second));

    Page third;
    // The third page gets its own size of 297 × 210 mm; the other two keep the Page default.
    third.sizeMm = QSizeF(297, 210);
    third.texts.push_back(text(store, 10, 10, 120, QStringLiteral("Kağıt ve ğüşöçıİ €")));
    third.texts.push_back(text(store, 10, 20, 120, QStringLiteral("Ok → işareti")));
    store.addPage(std::move(third));
    store.setFinished();
}

void AddTextPage(PageStore &store, const QStringList &lines)
{
    Page page;
    for (int i = 0; i < lines.size(); ++i)
        page.texts.push_back(text(store, 10, 10 + 8 * i, 150, lines[i]));
    store.addPage(std::move(page));
}

QByteArray RunProgram(const QString &program, const QStringList &arguments, int *exitCode)
{
    QProcess process;
    process.start(program, arguments);
    // A program that cannot start records a test failure and returns no output at once.
    if (!process.waitForStarted(10000)) {
        ADD_FAILURE() << "cannot start " << program.toStdString();
        return {};
    }
    // Closing its input gives a program that reads standard input an end of file instead of a
    // wait.
    process.closeWriteChannel();
    process.waitForFinished(60000);
    // With an exitCode pointer, the caller judges the code. Without one, any non-zero code fails
    // the test and shows the program's error output.
    if (exitCode)
        *exitCode = process.exitCode();
    else
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return process.readAllStandardOutput();
}

RowsReport::RowsReport(int rowCount, int failAtRow)
    : rows(rowCount)
{
    report.name = QStringLiteral("QRRows");
    report.title = QStringLiteral("Satır Listesi");
    auto band = std::make_unique<Band>();
    band->name = QStringLiteral("Detail");
    band->kind = BandKind::Detail;
    band->heightMm = 8;
    auto label = std::make_unique<Label>();
    label->name = QStringLiteral("EdSatir");
    label->boxMm = QRectF(20, 1, 100, 5);
    // cell is a raw pointer to the label. It still points at the same object after the unique_ptr
    // moves into the band, so OnNeedData can set its caption.
    Label *cell = label.get();
    band->elements.push_back(std::move(label));
    report.bands.push_back(std::move(band));
    // Both callbacks capture this, so a RowsReport must stay where it was built; a copy's
    // callbacks would still change the original's counters.
    report.beforePrint = [this] {
        next = 0;
        ++runs;
    };
    // Each call yields one row: with 3 rows, the calls caption "Satır 1", "Satır 2" and "Satır 3",
    // and the fourth sets more to false. next rises before the failure check, so failAtRow 2
    // throws on the second row. A failAtRow of 0 never matches, because next is at least 1 there.
    report.onNeedData = [this, cell, failAtRow](bool &more) {
        more = next < rows;
        if (!more)
            return;
        ++next;
        if (next == failAtRow)
            throw vesk::ConversionError(QStringLiteral("\"12a\" bir sayı değil."));
        cell->caption = QStringLiteral("Satır %1").arg(next);
    };
}
