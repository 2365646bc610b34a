/*
 * Builds a small report for engine tests: a 100 x 60 mm page with 5 mm margins, the bands PH, CH,
 * D, SUM and F in that order, and two page-level elements. Every band's afterPrint, the onPrint of
 * the detail cell and page label, and the report's beforePrint, onNeedData, onStartPage and
 * onEndPage append a token to log. A test can then compare the order of engine calls against an
 * expected list. PageTexts and DumpPages read a filled PageStore back as text.
 */
#include "scriptedreport.h"

using namespace vesk::engine;

namespace {

// report.bands owns the band, and the returned pointer stays valid while it does. afterPrint logs
// the name, or name:off when the engine reports the band was not printed.
Band *AddBand(Report &report, QStringList &log, const QString &name, BandKind kind, double height)
{
    auto band = std::make_unique<Band>();
    band->name = name;
    band->kind = kind;
    band->heightMm = height;
    band->afterPrint = [&log, name](bool printed) {
        log << (printed ? name : name + QStringLiteral(":off"));
    };
    report.bands.push_back(std::move(band));
    return report.bands.back().get();
}

// Ownership stays with the list; the T* return lets callers set fields such as caption without a
// cast.
template<typename T>
T *AddElement(std::vector<std::unique_ptr<Element>> &elements, const QString &name, const QRectF &box)
{
    auto element = std::make_unique<T>();
    element->name = name;
    element->boxMm = box;
    T *raw = element.get();
    elements.push_back(std::move(element));
    return raw;
}

} // namespace

ScriptedReport::ScriptedReport(int rowCount)
    : rows(rowCount)
{
    report.name = QStringLiteral("QRTest");
    report.page.paperMm = QSizeF(100, 60);
    report.page.topMm = report.page.bottomMm = report.page.leftMm = report.page.rightMm = 5;

    pageHeader = AddBand(report, log, QStringLiteral("PH"), BandKind::PageHeader, 5);
    AddElement<Label>(pageHeader->elements, QStringLiteral("Title"), QRectF(5, 0, 90, 5))->caption =
        QStringLiteral("BAŞLIK");
    columnHeader = AddBand(report, log, QStringLiteral("CH"), BandKind::ColumnHeader, 5);
    detail = AddBand(report, log, QStringLiteral("D"), BandKind::Detail, 10);
    cell = AddElement<Label>(detail->elements, QStringLiteral("EdCell"), QRectF(10, 0, 30, 5));
    // The L: entries show which value reached each printed detail cell.
    cell->onPrint = [this](QString &value) { log << QStringLiteral("L:") + value; };
    cellRule = AddElement<Rule>(detail->elements, QStringLiteral("CellRule"), QRectF(8, 0, 0, 10));
    summary = AddBand(report, log, QStringLiteral("SUM"), BandKind::Summary, 5);
    AddElement<Label>(summary->elements, QStringLiteral("Total"), QRectF(10, 0, 30, 5))->caption =
        QStringLiteral("Toplam");
    footer = AddBand(report, log, QStringLiteral("F"), BandKind::PageFooter, 5);
    AddElement<Label>(footer->elements, QStringLiteral("Foot"), QRectF(10, 0, 30, 5))->caption =
        QStringLiteral("Ara");

    // Sits below the rule at 55 mm, inside the bottom margin. Its onPrint replaces the placeholder
    // "0" with the page number and logs PLn, which shows when page elements run relative to the Sn
    // and En entries.
    pageLabel = AddElement<Label>(report.pageElements, QStringLiteral("EdPage"), QRectF(10, 56, 40, 3));
    pageLabel->caption = QStringLiteral("0");
    pageLabel->onPrint = [this](QString &value) {
        log << QStringLiteral("PL%1").arg(report.pageNumber());
        value = QStringLiteral("page %1").arg(report.pageNumber());
    };
    AddElement<Rule>(report.pageElements, QString(), QRectF(5, 55, 90, 0));

    // Resetting next lets a second run of the same report start again at the first row.
    report.beforePrint = [this] {
        log << QStringLiteral("BP");
        next = 0;
    };
    // With rows 2 the calls log N:r1, N:r2, then N:end. afterFetch, when set, receives the number
    // of rows handed out so far.
    report.onNeedData = [this](bool &more) {
        more = next < rows;
        if (!more) {
            log << QStringLiteral("N:end");
            return;
        }
        log << QStringLiteral("N:r%1").arg(next + 1);
        cell->caption = QStringLiteral("r%1").arg(next + 1);
        ++next;
        if (afterFetch)
            afterFetch(next);
    };
    report.onStartPage = [this] { log << QStringLiteral("S%1").arg(report.pageNumber()); };
    report.onEndPage = [this] { log << QStringLiteral("E%1").arg(report.pageNumber()); };
}

// The texts of one stored page, in the order they were added.
QStringList PageTexts(const PageStore &store, int index)
{
    QStringList texts;
    for (const TextItem &item : store.page(index).texts)
        texts << item.text;
    return texts;
}

// Pages are numbered from 1 here while store indices start at 0. Each text line gives its box,
// point size, "bold" when set and the alignment as a number, followed by the page's line items.
QString DumpPages(const PageStore &store)
{
    QString dump;
    for (int i = 0; i < store.pageCount(); ++i) {
        dump += QStringLiteral("page %1\n").arg(i + 1);
        for (const TextItem &item : store.page(i).texts) {
            const FontSpec &font = store.font(item.font);
            dump += QStringLiteral("  %1 [%2,%3 %4x%5] %6 %7%8\n")
                        .arg(item.text)
                        .arg(item.boxMm.x())
                        .arg(item.boxMm.y())
                        .arg(item.boxMm.width())
                        .arg(item.boxMm.height())
                        .arg(font.sizePt)
                        .arg(font.bold ? QStringLiteral("bold") : QString())
                        .arg(int(item.align));
        }
        for (const LineItem &line : store.page(i).lines) {
            dump += QStringLiteral("  line %1,%2-%3,%4\n")
                        .arg(line.fromMm.x())
                        .arg(line.fromMm.y())
                        .arg(line.toMm.x())
                        .arg(line.toMm.y());
        }
    }
    return dump;
}
