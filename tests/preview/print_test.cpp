/*
 * Checks three things about printing. PrintStore must honour the store's page range, copy count
 * and collation. Print settings must pass through a QPrinter and come back unchanged. PrintReport
 * must start a report from its first row on every run. Each print goes to a PDF in a temporary
 * folder, and the external pdftotext program turns it back into text so the pages can be compared
 * by their first line.
 */
#include "preview/print.h"
#include "samplestore.h"

#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vesk;
using namespace vesk::engine;

namespace {

// The first line of text of each page of a PDF.
QStringList PdfPageHeads(const QString &file)
{
    // With "-" as its output, pdftotext writes to standard output and ends each page with a form
    // feed.
    const QString text =
        QString::fromUtf8(RunProgram(QStringLiteral("pdftotext"), {file, QStringLiteral("-")}));
    QStringList heads;
    // SkipEmptyParts drops the empty piece after the last form feed, so the list holds one entry
    // per page.
    for (const QString &page : text.split(QLatin1Char('\f'), Qt::SkipEmptyParts))
        heads << page.trimmed().section(QLatin1Char('\n'), 0, 0).trimmed();
    return heads;
}

} // namespace

TEST(PrintStore, RangeCopiesAndCollationReachThePrinter)
{
    struct Case
    {
        const char *name;
        int first, last, copies;
        bool collate;
        QStringList heads;
    };
    // These are the first lines of the sample store's pages 2 and 3; every case starts at page 2
    // or later, so page 1's title never appears.
    const QString a = QStringLiteral("Ara toplam sayfası"), k = QStringLiteral("Kağıt ve ğüşöçıİ €");
    // A lastPage of 0 prints to the end, and a lastPage past the page count stops at the last
    // page: 2–9 on three pages prints 2 and 3. Collated copies repeat the whole range (a, k, a,
    // k); grouped copies repeat each page (a, a, k, k).
    const Case cases[] = {
        {"pages 2-3 twice collated", 2, 3, 2, true, {a, k, a, k}},
        {"pages 2-3 twice grouped", 2, 3, 2, false, {a, a, k, k}},
        {"from page 3 to the end", 3, 0, 1, true, {k}},
        {"last page beyond the count", 2, 9, 1, true, {a, k}},
    };
    QTemporaryDir dir;
    PageStore store;
    FillSampleStore(store);
    // The same store serves every case, and each case sets all four settings, so nothing carries
    // over from the case before.
    for (const Case &c : cases) {
        store.printSettings().firstPage = c.first;
        store.printSettings().lastPage = c.last;
        store.printSettings().copies = c.copies;
        store.printSettings().collate = c.collate;
        // The case name becomes the file name, so each case leaves its own PDF in the folder.
        const QString file = dir.filePath(QString::fromUtf8(c.name) + QStringLiteral(".pdf"));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        PrintStore(store, printer);
        EXPECT_EQ(PdfPageHeads(file), c.heads) << c.name;
    }
}

TEST(PrintStore, SettingsSurviveThePrinterRoundTrip)
{
    PrintSettings settings;
    settings.copies = 4;
    settings.collate = false;
    settings.color = false;
    // duplex holds the QPrinter enum as an int; it is applied here but not checked on the way
    // back.
    settings.duplex = int(QPrinter::DuplexLongSide);
    settings.firstPage = 2;
    settings.lastPage = 5;
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    ApplyPrintSettings(settings, printer);
    const PrintSettings back = ReadPrintSettings(printer);
    EXPECT_EQ(back.copies, 4);
    EXPECT_FALSE(back.collate);
    EXPECT_FALSE(back.color);
    EXPECT_EQ(back.firstPage, 2);
    EXPECT_EQ(back.lastPage, 5);
}

TEST(PrintReport, RerunStartsFromTheFirstRowEachTime)
{
    // RowsReport's BeforePrint resets its row counter, so the second run again prints rows 1 to 3
    // rather than none.
    RowsReport rows(3);
    QTemporaryDir dir;
    PrintSettings settings;
    for (int run = 1; run <= 2; ++run) {
        const QString file = dir.filePath(QStringLiteral("run%1.pdf").arg(run));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        PrintReport(rows.report, settings, printer);
        const QString text =
            QString::fromUtf8(RunProgram(QStringLiteral("pdftotext"), {file, QStringLiteral("-")}));
        EXPECT_TRUE(text.contains(QStringLiteral("Satır 1"))) << run;
        EXPECT_TRUE(text.contains(QStringLiteral("Satır 3"))) << run;
    }
    // BeforePrint ran once for each PrintReport call.
    EXPECT_EQ(rows.runs, 2);
}
