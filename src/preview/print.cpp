/*
 * Moves print choices between a store's PrintSettings and a QPrinter, and prints a store's pages
 * through QPainter. PrintStore builds the sequence of pages to emit, sets each page's layout
 * before that page starts, and paints it at the printer's resolution. A printer that cannot start
 * becomes a FileFormatError, with the reason taken from WhyPrinterFails. PrintReport regenerates a
 * report synchronously into a temporary store and then prints through the same path.
 */
#include "preview/print.h"

#include "engine/generator.h"
#include "engine/render.h"
#include "engine/report.h"
#include "text/errors.h"

#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace vesk {

using namespace engine;

void ApplyPrintSettings(const PrintSettings &settings, QPrinter &printer)
{
    // Only a native-format printer takes the saved printer name; file printers are left as they
    // were set up.
    if (!settings.printerName.isEmpty() && printer.outputFormat() == QPrinter::NativeFormat)
        printer.setPrinterName(settings.printerName);
    printer.setCopyCount(std::max(1, settings.copies));
    printer.setCollateCopies(settings.collate);
    printer.setColorMode(settings.color ? QPrinter::Color : QPrinter::GrayScale);
    printer.setDuplex(QPrinter::DuplexMode(settings.duplex));
    printer.setPaperSource(QPrinter::PaperSource(settings.paperSource));
    // A nonzero first or last selects a range, and 0 on either side falls back to the page-1 or
    // first-page bound. For example, first 3 with last 0 gives 3..3, and first 0 with last 5 gives
    // 1..5.
    if (settings.firstPage > 0 || settings.lastPage > 0) {
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(std::max(1, settings.firstPage), std::max(settings.firstPage, settings.lastPage));
    } else {
        printer.setPrintRange(QPrinter::AllPages);
    }
}

PrintSettings ReadPrintSettings(const QPrinter &printer)
{
    PrintSettings settings;
    settings.printerName = printer.printerName();
    settings.copies = std::max(1, printer.copyCount());
    settings.collate = printer.collateCopies();
    settings.color = printer.colorMode() == QPrinter::Color;
    settings.duplex = int(printer.duplex());
    settings.paperSource = int(printer.paperSource());
    if (printer.printRange() == QPrinter::PageRange) {
        settings.firstPage = printer.fromPage();
        settings.lastPage = printer.toPage();
    }
    return settings;
}

QString WhyPrinterFails(const QPrinter &printer)
{
    // For PDF output the cause is looked for in the file path, in this order: no file name, then a
    // missing folder, else a file that cannot be written.
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        const QString file = printer.outputFileName();
        if (file.isEmpty())
            return QStringLiteral("yazdırılacak dosyanın adı verilmemiş.");
        const QFileInfo info(file);
        if (!info.dir().exists())
            return QStringLiteral("\"%1\" klasörü yok.").arg(QDir::toNativeSeparators(info.absolutePath()));
        return QStringLiteral("\"%1\" dosyasına yazılamıyor (yazma izni yok ya da dosya başka bir programda "
                              "açık).")
            .arg(QDir::toNativeSeparators(info.absoluteFilePath()));
    }
    if (printer.printerName().isEmpty()) {
        return QPrinterInfo::availablePrinterNames().isEmpty()
                   ? QStringLiteral(
                         "sistemde tanımlı bir yazıcı yok. \"Yazıcı Ayarı\" ile dosyaya yazdırmayı "
                         "seçebilirsiniz.")
                   : QStringLiteral("bir yazıcı seçilmemiş. \"Yazıcı Ayarı\" ile bir yazıcı seçiniz.");
    }
    // Separates a printer name that the system does not know, or a printer Qt reports as invalid,
    // from a printer that exists but refused the job.
    if (QPrinterInfo::printerInfo(printer.printerName()).isNull() || !printer.isValid())
        return QStringLiteral("\"%1\" yazıcısı bulunamadı ya da kullanılamıyor.").arg(printer.printerName());
    return QStringLiteral("\"%1\" yazıcısı işi kabul etmedi.").arg(printer.printerName());
}

void PrintStore(const PageStore &store, QPrinter &printer)
{
    const PrintSettings &settings = store.printSettings();
    const int count = store.pageCount();
    const int first = settings.firstPage > 0 ? settings.firstPage : 1;
    // The last page is capped at the page count, but the first page is not. A first page beyond
    // the last, such as first 8 in a 5-page store, prints nothing.
    const int last = settings.lastPage > 0 ? std::min(settings.lastPage, count) : count;
    if (count == 0 || first > last)
        return;

    // Copies are made here page by page: PDF and some drivers ignore the copy count.
    const int copies = std::max(1, settings.copies);
    // Copies are expanded into the page order below, so the device's own copy count is set to 1 to
    // keep them from being multiplied again.
    printer.setCopyCount(1);
    printer.setFullPage(true);
    printer.setDocName(store.title());
    std::vector<int> order;
    // For 2 copies of pages 1..3, the collated order is 1,2,3,1,2,3 and the uncollated order is
    // 1,1,2,2,3,3.
    if (settings.collate) {
        for (int c = 0; c < copies; ++c)
            for (int p = first; p <= last; ++p)
                order.push_back(p);
    } else {
        for (int p = first; p <= last; ++p)
            for (int c = 0; c < copies; ++c)
                order.push_back(p);
    }

    auto layoutFor = [](const Page &page) {
        const bool landscape = page.landscape();
        // QPageSize is given the portrait size. A landscape page's size is transposed back to
        // portrait, and the orientation is passed separately.
        const QSizeF portrait = landscape ? page.sizeMm.transposed() : page.sizeMm;
        return QPageLayout(QPageSize(portrait, QPageSize::Millimeter),
                           landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                           QPageLayout::Millimeter);
    };
    // The first page's layout must be set before painter.begin, which opens that page. Each later
    // layout is set before newPage.
    printer.setPageLayout(layoutFor(store.page(order.front() - 1)));
    QPainter painter;
    if (!painter.begin(&printer))
        throw FileFormatError(QStringLiteral("Yazıcı başlatılamadı: ") + WhyPrinterFails(printer));
    // PaintPage is given dots per millimetre; at 600 dpi this is about 23.6.
    const double dotsPerMm = printer.resolution() / 25.4;
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (i > 0) {
            printer.setPageLayout(layoutFor(store.page(order[i] - 1)));
            printer.newPage();
        }
        painter.save();
        PaintPage(painter, store, order[i] - 1, dotsPerMm);
        painter.restore();
    }
    painter.end();
}

void PrintReport(Report &report, const PrintSettings &settings, QPrinter &printer)
{
    PageStore fresh;
    fresh.setTitle(report.title);
    fresh.printSettings() = settings;
    ReportGenerator generator(report, fresh);
    generator.run();
    // Title and settings are assigned again after the run, so the caller's values apply even if
    // generation changed them.
    fresh.setTitle(report.title);
    fresh.printSettings() = settings;
    PrintStore(fresh, printer);
}

} // namespace vesk
