#include "engine/generator.h"
#include "engine/textmetrics.h"
#include "scriptedreport.h"
#include "text/errors.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

using namespace vesk::engine;

namespace {

struct EventCase
{
    const char *name;
    int rows;
    void (*setup)(ScriptedReport &);
    const char16_t *log;
    int pages;
};

void PrintTo(const EventCase &c, std::ostream *os)
{
    *os << c.name;
}

void NoSetup(ScriptedReport &) {}

// Expected logs follow the geometry in scriptedreport.h: three 10 mm rows fit on a page while the
// footer is enabled, four while it is not.
const EventCase EventCases[] = {
    {"rows that fit on one page", 2, NoSetup, u"BP N:r1 S1 PH CH L:r1 D N:r2 L:r2 D N:end SUM F PL1 E1", 1},
    // The fetch of row 4 has run (and the page-level label sees its values) before page 1 ends.
    {"a row that does not fit ends the page first", 4, NoSetup,
     u"BP N:r1 S1 PH CH L:r1 D N:r2 L:r2 D N:r3 L:r3 D N:r4 F PL1 E1 S2 PH CH L:r4 D N:end SUM F PL2 E2", 2},
    // No empty page before the first group, and a page begun by a break has no column header.
    {"forced break in the first fetch only starts page 1", 2,
     [](ScriptedReport &s) {
         s.afterFetch = [&s](int row) {
             if (row == 1)
                 s.report.newPage();
         };
     },
     u"BP N:r1 S1 PH L:r1 D N:r2 L:r2 D N:end SUM F PL1 E1", 1},
    {"forced break mid-report ends the page inside the fetch", 3,
     [](ScriptedReport &s) {
         s.afterFetch = [&s](int row) {
             if (row == 2) {
                 s.report.newPage();
                 s.log << QStringLiteral("after-break");
             }
         };
     },
     u"BP N:r1 S1 PH CH L:r1 D N:r2 F PL1 E1 S2 PH after-break L:r2 D N:r3 L:r3 D N:end SUM F PL2 E2", 2},
    // The footer's height stays free even while it is off, so switching it on later is safe.
    {"disabled footer still turns unprinted and keeps its space", 4,
     [](ScriptedReport &s) { s.footer->enabled = false; },
     u"BP N:r1 S1 PH CH L:r1 D N:r2 L:r2 D N:r3 L:r3 D N:r4 F:off PL1 E1 S2 PH CH L:r4 D N:end SUM F:off PL2 "
     u"E2",
     2},
    {"footer switched on by the fetch of the overflowing row prints on that page", 4,
     [](ScriptedReport &s) {
         s.footer->enabled = false;
         s.afterFetch = [&s](int row) { s.footer->enabled = row == 4; };
     },
     u"BP N:r1 S1 PH CH L:r1 D N:r2 L:r2 D N:r3 L:r3 D N:r4 F PL1 E1 S2 PH CH L:r4 D N:end SUM F PL2 E2", 2},
    {"break asked for in a label's OnPrint waits until its band is complete", 3,
     [](ScriptedReport &s) {
         s.cell->onPrint = [&s](QString &value) {
             s.log << QStringLiteral("L:") + value;
             if (value == u"r1")
                 s.report.newPage();
         };
     },
     u"BP N:r1 S1 PH CH L:r1 D F PL1 E1 S2 PH N:r2 L:r2 D N:r3 L:r3 D N:end SUM F PL2 E2", 2},
    {"break asked for while a page starts or ends is ignored", 1,
     [](ScriptedReport &s) {
         s.report.onStartPage = [&s] {
             s.log << QStringLiteral("S%1").arg(s.report.pageNumber());
             s.report.newPage();
         };
         s.report.onEndPage = [&s] {
             s.log << QStringLiteral("E%1").arg(s.report.pageNumber());
             s.report.newPage();
         };
     },
     u"BP N:r1 S1 PH CH L:r1 D N:end SUM F PL1 E1", 1},
    {"empty caption neither prints nor runs its handler", 2,
     [](ScriptedReport &s) {
         s.afterFetch = [&s](int row) {
             if (row == 2)
                 s.cell->caption.clear();
         };
     },
     u"BP N:r1 S1 PH CH L:r1 D N:r2 D N:end SUM F PL1 E1", 1},
    {"band BeforePrint can skip the band", 3,
     [](ScriptedReport &s) {
         s.detail->beforePrint = [&s](bool &print) { print = s.cell->caption != u"r2"; };
     },
     u"BP N:r1 S1 PH CH L:r1 D N:r2 D:off N:r3 L:r3 D N:end SUM F PL1 E1", 1},
    {"disabled detail band turns unprinted for each row", 2,
     [](ScriptedReport &s) { s.detail->enabled = false; },
     u"BP N:r1 S1 PH CH D:off N:r2 D:off N:end SUM F PL1 E1", 1},
    {"summary that does not fit goes to a new page", 3, [](ScriptedReport &s) { s.summary->heightMm = 6; },
     u"BP N:r1 S1 PH CH L:r1 D N:r2 L:r2 D N:r3 L:r3 D N:end F PL1 E1 S2 PH CH SUM F PL2 E2", 2},
    // After the last row nothing can switch a disabled footer on any more: its room is free.
    {"summary uses the room of a footer that is off at the end", 3,
     [](ScriptedReport &s) {
         s.summary->heightMm = 6;
         s.footer->enabled = false;
     },
     u"BP N:r1 S1 PH CH L:r1 D N:r2 L:r2 D N:r3 L:r3 D N:end SUM F:off PL1 E1", 1},
    {"no rows and PrintIfEmpty off: no page at all", 0, NoSetup, u"BP N:end", 0},
    {"no rows and PrintIfEmpty on: one page", 0, [](ScriptedReport &s) { s.report.printIfEmpty = true; },
     u"BP N:end S1 PH CH SUM F PL1 E1", 1},
};

class EventOrder : public ::testing::TestWithParam<EventCase>
{};

TEST_P(EventOrder, RaisesEventsInOrder)
{
    const EventCase &c = GetParam();
    ScriptedReport s(c.rows);
    c.setup(s);
    ReportGenerator generator(s.report, s.store);
    bool finished = false;
    QObject::connect(&generator, &ReportGenerator::finished, [&] { finished = true; });
    generator.run();
    EXPECT_EQ(s.joinedLog(), QString::fromUtf16(c.log));
    EXPECT_EQ(s.store.pageCount(), c.pages);
    EXPECT_TRUE(s.store.isFinished());
    EXPECT_TRUE(finished);
    EXPECT_EQ(s.report.pageNumber(), 0) << "no page number outside a generation";
}

INSTANTIATE_TEST_SUITE_P(Generator, EventOrder, ::testing::ValuesIn(EventCases),
                         [](const ::testing::TestParamInfo<EventCase> &param) {
                             std::string name;
                             for (const char *p = param.param.name; *p; ++p)
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return name;
                         });

const TextItem *FindText(const PageStore &store, int page, const QString &text)
{
    for (const TextItem &item : store.page(page).texts) {
        if (item.text == text)
            return &item;
    }
    return nullptr;
}

// Runs the event loop until the generator stops or a generous limit passes.
void WaitWhileRunning(const ReportGenerator *generator, const bool *gone = nullptr)
{
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if ((gone && *gone) || !generator->isRunning())
            loop.quit();
    });
    poll.start(1);
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
}

TEST(Generator, PlacesBandsDownThePageAndTheFooterAtTheBottom)
{
    ScriptedReport s(2);
    ReportGenerator(s.report, s.store).run();
    ASSERT_EQ(s.store.pageCount(), 1);
    EXPECT_EQ(s.store.page(0).sizeMm, QSizeF(100, 60));
    EXPECT_EQ(FindText(s.store, 0, QStringLiteral("BAŞLIK"))->boxMm, QRectF(5, 5, 90, 5));
    EXPECT_EQ(FindText(s.store, 0, QStringLiteral("r1"))->boxMm, QRectF(10, 15, 30, 5));
    EXPECT_EQ(FindText(s.store, 0, QStringLiteral("r2"))->boxMm, QRectF(10, 25, 30, 5));
    EXPECT_EQ(FindText(s.store, 0, QStringLiteral("Toplam"))->boxMm, QRectF(10, 35, 30, 5));
    EXPECT_EQ(FindText(s.store, 0, QStringLiteral("Ara"))->boxMm, QRectF(10, 50, 30, 5));
    EXPECT_EQ(FindText(s.store, 0, QStringLiteral("page 1"))->boxMm, QRectF(10, 56, 40, 3));
}

TEST(Generator, FooterSitsOnTheBottomMarginBelowTheLastRow)
{
    ScriptedReport s(3);
    s.footer->enabled = false;
    s.afterFetch = [&s](int row) { s.footer->enabled = row == 3; };
    ReportGenerator(s.report, s.store).run();
    EXPECT_EQ(FindText(s.store, 0, QStringLiteral("r3"))->boxMm.top(), 35);
    EXPECT_EQ(FindText(s.store, 0, QStringLiteral("Ara"))->boxMm.top(), 50);
}

TEST(Generator, PrintsTheReplacedValueAndKeepsTheCaption)
{
    ScriptedReport s(2);
    s.cell->onPrint = [&s](QString &value) {
        EXPECT_EQ(value, s.cell->caption);
        value = QStringLiteral("[%1]").arg(value);
    };
    ReportGenerator(s.report, s.store).run();
    EXPECT_EQ(PageTexts(s.store, 0).filter(QStringLiteral("[")),
              QStringList({QStringLiteral("[r1]"), QStringLiteral("[r2]")}));
    EXPECT_EQ(s.cell->caption, QStringLiteral("r2"));
    EXPECT_EQ(s.pageLabel->caption, QStringLiteral("0"));
}

TEST(Generator, ReplacementToEmptyPrintsNothing)
{
    ScriptedReport s(1);
    s.cell->onPrint = [](QString &value) { value.clear(); };
    ReportGenerator(s.report, s.store).run();
    EXPECT_FALSE(s.store.pageContains(0, QStringLiteral("r1"), Qt::CaseSensitive));
}

TEST(Generator, PageLevelElementsShowWhatTheyHoldWhenThePageEnds)
{
    // The fetch of the row that overflows runs before page 1 ends; a page-level label shows the
    // value that fetch left, and a page-level element disabled at that moment is not drawn.
    ScriptedReport s(4);
    auto last = std::make_unique<Label>();
    last->name = QStringLiteral("EdLast");
    last->boxMm = QRectF(50, 56, 40, 3);
    Label *lastLabel = last.get();
    s.report.pageElements.push_back(std::move(last));
    s.afterFetch = [&](int row) {
        lastLabel->caption = QStringLiteral("last r%1").arg(row);
        s.pageLabel->enabled = row != 4;
    };
    ReportGenerator(s.report, s.store).run();
    ASSERT_EQ(s.store.pageCount(), 2);
    EXPECT_TRUE(s.store.pageContains(0, QStringLiteral("last r4"), Qt::CaseSensitive));
    EXPECT_FALSE(s.store.pageContains(0, QStringLiteral("page 1"), Qt::CaseSensitive));
    EXPECT_EQ(s.joinedLog().count(QStringLiteral("PL")), 0);
}

TEST(Generator, PageNumberPrintsPrefixAndNumberOrItsHandlersValue)
{
    ScriptedReport s(4);
    auto number = std::make_unique<PageNumber>();
    number->prefix = QStringLiteral("Sayfa:  ");
    number->boxMm = QRectF(60, 0, 30, 4);
    PageNumber *raw = number.get();
    s.report.pageElements.push_back(std::move(number));
    ReportGenerator generator(s.report, s.store);
    generator.run();
    EXPECT_TRUE(s.store.pageContains(0, QStringLiteral("Sayfa:  1"), Qt::CaseSensitive));
    EXPECT_TRUE(s.store.pageContains(1, QStringLiteral("Sayfa:  2"), Qt::CaseSensitive));

    raw->prefix.clear();
    raw->onPrint = [&s](QString &value) { value = QStringLiteral("Sayfa: %1").arg(s.report.pageNumber()); };
    generator.run();
    EXPECT_TRUE(s.store.pageContains(1, QStringLiteral("Sayfa: 2"), Qt::CaseSensitive));
}

TEST(Generator, AutoStretchGrowsTheRowAndMovesTheRowsBelow)
{
    ScriptedReport s(3);
    s.cell->wordWrap = true;
    s.cell->autoStretch = true;
    const QString longText = QStringLiteral("Masa çekmeceli ahşap kaplamalı büyük boy yönetici masası");
    s.afterFetch = [&](int row) {
        if (row == 2)
            s.cell->caption = longText;
    };
    ReportGenerator(s.report, s.store).run();

    const FontMetricsMm &metrics = TextMetrics::of(s.cell->font);
    std::vector<TextLine> lines;
    metrics.wrap(longText, 30, lines);
    ASSERT_GE(lines.size(), 3u);
    const double grown = double(lines.size()) * metrics.lineHeightMm();
    const double growth = grown - 5;

    const TextItem *second = FindText(s.store, 0, longText);
    ASSERT_NE(second, nullptr);
    EXPECT_DOUBLE_EQ(second->boxMm.top(), 25);
    EXPECT_DOUBLE_EQ(second->boxMm.height(), grown);
    EXPECT_TRUE(second->wordWrap);

    // The rule that spans the band runs down the grown row; the others keep their length.
    const auto &rules = s.store.page(0).lines;
    ASSERT_EQ(rules.size(), 3u); // two rows' rules and the page-level rule
    EXPECT_DOUBLE_EQ(rules[0].toMm.y() - rules[0].fromMm.y(), 10);
    EXPECT_DOUBLE_EQ(rules[1].fromMm.y(), 25);
    EXPECT_DOUBLE_EQ(rules[1].toMm.y(), 35 + growth);

    // Row 3 no longer fits below the grown row: it opens page 2.
    ASSERT_EQ(s.store.pageCount(), 2);
    EXPECT_EQ(FindText(s.store, 1, QStringLiteral("r3"))->boxMm.top(), 15);
}

TEST(Generator, AutoStretchedRowBelowMovesDown)
{
    ScriptedReport s(2);
    s.report.page.paperMm = QSizeF(100, 200);
    s.cell->wordWrap = true;
    s.cell->autoStretch = true;
    s.afterFetch = [&](int row) {
        if (row == 1)
            s.cell->caption = QStringLiteral("bir iki üç dört beş altı yedi sekiz dokuz on");
    };
    ReportGenerator(s.report, s.store).run();
    const TextItem *first = &s.store.page(0).texts[1];
    const TextItem *second = FindText(s.store, 0, QStringLiteral("r2"));
    ASSERT_GT(first->boxMm.height(), 5);
    EXPECT_DOUBLE_EQ(second->boxMm.top(), 15 + 10 + first->boxMm.height() - 5);
}

TEST(Generator, DetailBandWithRowsOfItsOwn)
{
    // One fetch answers both the report and its detail band: the report reads row 1, the band
    // then reads rows 2 and 3 before printing, and the report's next question finds no rows.
    ScriptedReport s(3);
    s.detail->onNeedData = s.report.onNeedData;
    ReportGenerator generator(s.report, s.store);
    generator.run();
    EXPECT_EQ(s.joinedLog(),
              QStringLiteral("BP N:r1 S1 PH CH N:r2 L:r2 D N:r3 L:r3 D N:end N:end SUM F PL1 E1"));

    // The same pages when made in turns from the event loop.
    const QString expected = DumpPages(s.store);
    s.log.clear();
    generator.start();
    WaitWhileRunning(&generator);
    EXPECT_EQ(DumpPages(s.store), expected);
}

TEST(Generator, DetailBandsInNewspaperColumns)
{
    // Two 42.5 mm columns 5 mm apart: three rows fill the first column, the next three the
    // second, then a new page.
    ScriptedReport s(7);
    s.report.page.columns = 2;
    s.report.page.columnSpacingMm = 5;
    ReportGenerator(s.report, s.store).run();
    ASSERT_EQ(s.store.pageCount(), 2);
    const QRectF r1 = FindText(s.store, 0, QStringLiteral("r1"))->boxMm;
    const QRectF r4 = FindText(s.store, 0, QStringLiteral("r4"))->boxMm;
    const QRectF r6 = FindText(s.store, 0, QStringLiteral("r6"))->boxMm;
    EXPECT_EQ(r1, QRectF(10, 15, 30, 5));
    EXPECT_EQ(r4, QRectF(10 + 42.5 + 5, 15, 30, 5));
    EXPECT_EQ(r6, QRectF(10 + 42.5 + 5, 35, 30, 5));
    EXPECT_EQ(FindText(s.store, 1, QStringLiteral("r7"))->boxMm, QRectF(10, 15, 30, 5));
    // Headers, footer and summary keep the full width.
    EXPECT_EQ(FindText(s.store, 1, QStringLiteral("Toplam"))->boxMm, QRectF(10, 25, 30, 5));
    EXPECT_EQ(FindText(s.store, 0, QStringLiteral("Ara"))->boxMm, QRectF(10, 50, 30, 5));
}

TEST(Generator, BandLengthenedByOnPrintMovesToTheNextPageWhole)
{
    // Row 3 fits as designed (35 to 45 mm, above the footer at 50 mm), but its label's OnPrint
    // makes the text four lines long: the band would reach past 50 mm, so it goes to the top of
    // page 2 with its rule, and its handlers do not run a second time.
    ScriptedReport s(4);
    s.cell->wordWrap = true;
    s.cell->autoStretch = true;
    const QString longText = QStringLiteral("bir iki üç dört beş altı yedi sekiz dokuz on yirmi otuz kırk");
    s.cell->onPrint = [&](QString &value) {
        s.log << QStringLiteral("L:") + value;
        if (value == u"r3")
            value = longText;
    };
    ReportGenerator(s.report, s.store).run();

    // Page 3 holds the summary, which no longer fits below row 4.
    ASSERT_EQ(s.store.pageCount(), 3) << DumpPages(s.store).toStdString();
    EXPECT_EQ(s.joinedLog().count(QStringLiteral("L:r3")), 1);
    EXPECT_FALSE(s.store.pageContains(0, longText, Qt::CaseSensitive)) << DumpPages(s.store).toStdString();
    const TextItem *moved = FindText(s.store, 1, longText);
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(moved->boxMm.top(), 15);
    EXPECT_GT(moved->boxMm.height(), 15) << "the text wraps to four lines";
    // The band (10 mm + the label's growth) ends 5 mm below the label; row 4 follows it, and the
    // band's full-height rule moved and grew with it.
    const double bandBottom = moved->boxMm.bottom() + 5;
    EXPECT_NEAR(FindText(s.store, 1, QStringLiteral("r4"))->boxMm.top(), bandBottom, 1e-9);
    const auto &lines = s.store.page(1).lines;
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const LineItem &line) {
        return line.fromMm.y() == 15 && std::abs(line.toMm.y() - bandBottom) < 1e-9;
    }));
    // Page 1 keeps rows 1 and 2 and nothing of the moved band.
    for (const LineItem &line : s.store.page(0).lines) {
        if (line.fromMm.x() == line.toMm.x()) {
            EXPECT_LE(line.toMm.y(), 50 + 1e-9) << "a row's rule past the footer";
        }
    }
}

TEST(Generator, BandLengthenedByOnPrintOnAnEmptyPageStays)
{
    // A band that starts the body has nowhere better to go: it stays and is cut as a too-tall band is
    // (the summary then takes the next page).
    ScriptedReport s(1);
    s.cell->wordWrap = true;
    s.cell->autoStretch = true;
    const QString longText = QString(QStringLiteral("uzun metin ")).repeated(20).trimmed();
    s.cell->onPrint = [&](QString &value) { value = longText; };
    ReportGenerator(s.report, s.store).run();
    ASSERT_NE(FindText(s.store, 0, longText), nullptr);
    EXPECT_EQ(FindText(s.store, 0, longText)->boxMm.top(), 15);
}

TEST(Generator, RowTallerThanThePageIsCutAtTheTableBottomWithAMarkAndAWarning)
{
    // A 10,000-character name without blanks in row 2 of 3: its row alone outgrows an empty page.
    // Nothing of it may reach the footer or the paper's edge; the cut shows on the page and is
    // reported with its row and field, and the rows after it go on as usual.
    ScriptedReport s(3);
    s.cell->wordWrap = true;
    s.cell->autoStretch = true;
    const QString huge(10000, u'X');
    s.afterFetch = [&](int row) { s.cell->caption = row == 2 ? huge : QStringLiteral("r%1").arg(row); };
    ReportGenerator generator(s.report, s.store);
    generator.run();

    ASSERT_EQ(s.store.pageCount(), 3);
    const Page &cut = s.store.page(1);
    const double tableBottom = 50; // the footer's top
    for (const TextItem &text : cut.texts) {
        if (text.boxMm.top() < tableBottom) {
            EXPECT_LE(text.boxMm.bottom(), tableBottom + 1e-6) << text.text.left(20).toStdString();
        }
    }
    for (const LineItem &line : cut.lines) {
        if (line.fromMm.y() < tableBottom) {
            EXPECT_LE(std::max(line.fromMm.y(), line.toMm.y()), tableBottom + 1e-6);
        }
    }
    const TextItem *cell = FindText(s.store, 1, huge);
    ASSERT_NE(cell, nullptr);
    EXPECT_DOUBLE_EQ(cell->boxMm.top(), 15);
    const QStringList texts = PageTexts(s.store, 1);
    EXPECT_TRUE(texts.contains(QStringLiteral("… devamı sayfaya sığmadı, kesildi")))
        << texts.join(u'|').toStdString();
    EXPECT_EQ(
        generator.warnings(),
        QStringList{QStringLiteral("2. sayfa, 2. satır (\"D\"): sayfaya sığmadı, kesildi; alan: EdCell.")});
    EXPECT_EQ(FindText(s.store, 2, QStringLiteral("r3"))->boxMm.top(), 15);

    // A second generation starts with no warnings of the first.
    s.next = 0;
    s.afterFetch = nullptr;
    s.cell->caption = QStringLiteral("r");
    generator.run();
    EXPECT_TRUE(generator.warnings().isEmpty());
}

struct ColumnCase
{
    const char *name;
    int columns;
    double widthMm, spacingMm;
    PageSetup::ColumnOrder order;
    int rows;
    struct Place
    {
        int row, page;
        double x, y;
    };
    std::vector<Place> places;
};

void PrintTo(const ColumnCase &c, std::ostream *os)
{
    *os << c.name;
}

class GeneratorColumns : public ::testing::TestWithParam<ColumnCase>
{};

// The scripted report's body runs from 15 to 50 mm (three 10 mm rows); its label stands at x 10.
const ColumnCase ColumnCases[] = {
    // 100 mm paper less 5 + 5 margins less one 5 mm gap leaves two 42.5 mm columns: pitch 47.5.
    {"width from the margins, down",
     2,
     0,
     5,
     PageSetup::ColumnOrder::Down,
     7,
     {{1, 0, 10, 15}, {3, 0, 10, 35}, {4, 0, 57.5, 15}, {6, 0, 57.5, 35}, {7, 1, 10, 15}}},
    // The pitch is the 30 mm width plus the 2 mm gap, whatever the margins leave.
    {"explicit width, down",
     3,
     30,
     2,
     PageSetup::ColumnOrder::Down,
     10,
     {{3, 0, 10, 35}, {4, 0, 42, 15}, {7, 0, 74, 15}, {9, 0, 74, 35}, {10, 1, 10, 15}}},
    // Across: one row of three side by side, then the next row below; the fourth row of cells
    // would end at 55 mm, past the footer, so it starts page 2.
    {"explicit width, across",
     3,
     30,
     2,
     PageSetup::ColumnOrder::Across,
     10,
     {{1, 0, 10, 15}, {2, 0, 42, 15}, {3, 0, 74, 15}, {4, 0, 10, 25}, {9, 0, 74, 35}, {10, 1, 10, 15}}},
    {"width from the margins, across",
     2,
     0,
     5,
     PageSetup::ColumnOrder::Across,
     3,
     {{1, 0, 10, 15}, {2, 0, 57.5, 15}, {3, 0, 10, 25}}},
};

TEST_P(GeneratorColumns, PlaceEveryRowInItsColumn)
{
    const ColumnCase &c = GetParam();
    ScriptedReport s(c.rows);
    s.report.page.columns = c.columns;
    s.report.page.columnWidthMm = c.widthMm;
    s.report.page.columnSpacingMm = c.spacingMm;
    s.report.page.columnOrder = c.order;
    ReportGenerator(s.report, s.store).run();
    for (const auto &place : c.places) {
        const TextItem *text = FindText(s.store, place.page, QStringLiteral("r%1").arg(place.row));
        ASSERT_NE(text, nullptr) << "row " << place.row << " on page " << place.page + 1;
        EXPECT_EQ(text->boxMm.topLeft(), QPointF(place.x, place.y)) << "row " << place.row;
    }
    // The summary keeps the full width and comes below the lowest row.
    const TextItem *total = FindText(s.store, s.store.pageCount() - 1, QStringLiteral("Toplam"));
    ASSERT_NE(total, nullptr);
    EXPECT_EQ(total->boxMm.left(), 10);
}

INSTANTIATE_TEST_SUITE_P(Generator, GeneratorColumns, ::testing::ValuesIn(ColumnCases),
                         [](const ::testing::TestParamInfo<ColumnCase> &param) {
                             std::string name;
                             for (const char *p = param.param.name; *p; ++p)
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return name;
                         });

TEST(Generator, BarcodeElementsArePlacedAsNothingYet)
{
    ScriptedReport s(1);
    auto barcode = std::make_unique<Barcode>();
    barcode->boxMm = QRectF(50, 1, 30, 8);
    barcode->data = QStringLiteral("123");
    s.detail->elements.push_back(std::move(barcode));
    ReportGenerator(s.report, s.store).run();
    EXPECT_TRUE(s.store.page(0).bars.empty());
    EXPECT_FALSE(s.store.pageContains(0, QStringLiteral("123"), Qt::CaseSensitive));
}

TEST(Generator, PicturesAndBarsArePlacedWithTheirBand)
{
    ScriptedReport s(2);
    auto picture = std::make_unique<Picture>();
    picture->boxMm = QRectF(50, 1, 10, 8);
    picture->image = QImage(2, 2, QImage::Format_RGB32);
    s.detail->elements.push_back(std::move(picture));
    auto bars = std::make_unique<Bars>();
    bars->boxMm = QRectF(70, 2, 20, 6);
    bars->barsMm = {QRectF(0, 0, 0.5, 6), QRectF(1, 0, 1, 6)};
    s.detail->elements.push_back(std::move(bars));
    auto empty = std::make_unique<Picture>();
    empty->boxMm = QRectF(5, 5, 5, 5);
    s.report.pageElements.push_back(std::move(empty));
    ReportGenerator(s.report, s.store).run();

    const Page &page = s.store.page(0);
    ASSERT_EQ(page.images.size(), 2u) << "a picture without an image draws nothing";
    EXPECT_EQ(page.images[1].boxMm, QRectF(50, 26, 10, 8));
    ASSERT_EQ(page.bars.size(), 2u);
    EXPECT_EQ(page.bars[1].barsMm, std::vector<QRectF>({QRectF(70, 27, 0.5, 6), QRectF(71, 27, 1, 6)}));
}

TEST(Generator, SecondGenerationGivesTheSamePages)
{
    ScriptedReport s(7);
    s.afterFetch = [&s](int row) {
        if (row == 5)
            s.report.newPage();
    };
    ReportGenerator generator(s.report, s.store);
    generator.run();
    const QString first = DumpPages(s.store);
    const QString firstLog = s.joinedLog();
    s.log.clear();
    generator.run();
    EXPECT_EQ(DumpPages(s.store), first);
    EXPECT_EQ(s.joinedLog(), firstLog);
}

TEST(Generator, StartMakesTheSamePagesAsRunAndReportsEachPage)
{
    ScriptedReport s(10);
    ReportGenerator generator(s.report, s.store);
    generator.run();
    const QString expected = DumpPages(s.store);
    const int pages = s.store.pageCount();
    ASSERT_GT(pages, 2);

    QList<int> finishedPages;
    int finishedCount = 0;
    QObject::connect(&generator, &ReportGenerator::pageFinished, [&](int count) { finishedPages << count; });
    QObject::connect(&generator, &ReportGenerator::finished, [&] { ++finishedCount; });
    generator.start();
    EXPECT_TRUE(generator.isRunning());
    WaitWhileRunning(&generator);
    EXPECT_FALSE(generator.isRunning());
    EXPECT_EQ(DumpPages(s.store), expected);
    EXPECT_TRUE(s.store.isFinished());
    EXPECT_EQ(finishedCount, 1);
    QList<int> counts;
    for (int i = 1; i <= pages; ++i)
        counts << i;
    EXPECT_EQ(finishedPages, counts);
}

TEST(Generator, StartReturnsToTheEventLoopBetweenPages)
{
    ScriptedReport s(30);
    ReportGenerator generator(s.report, s.store);
    int pagesWhenTimerRan = -1;
    QObject::connect(&generator, &ReportGenerator::pageFinished, [&](int count) {
        if (count == 1)
            QTimer::singleShot(0, [&] { pagesWhenTimerRan = s.store.pageCount(); });
    });
    generator.start();
    EXPECT_EQ(s.store.pageCount(), 0) << "start() returns before any work";
    WaitWhileRunning(&generator);
    EXPECT_GE(pagesWhenTimerRan, 1);
    EXPECT_LT(pagesWhenTimerRan, s.store.pageCount());
}

TEST(Generator, RunOrStartAgainAbandonsTheGenerationUnderWay)
{
    ScriptedReport s(30);
    ReportGenerator generator(s.report, s.store);
    generator.run();
    const QString expected = DumpPages(s.store);
    int finished = 0;
    QObject::connect(&generator, &ReportGenerator::finished, [&] { ++finished; });

    // run() while a start() waits for its next turn: the start is dropped, run() completes.
    generator.start();
    QCoreApplication::processEvents();
    generator.run();
    EXPECT_FALSE(generator.isRunning());
    EXPECT_EQ(DumpPages(s.store), expected);
    QCoreApplication::processEvents();
    EXPECT_EQ(finished, 1);

    // start() from a slot of the running generation begins again from the first page.
    bool restarted = false;
    const auto connection = QObject::connect(&generator, &ReportGenerator::pageFinished, [&](int count) {
        if (count == 2 && !restarted) {
            restarted = true;
            generator.start();
        }
    });
    s.log.clear();
    generator.start();
    WaitWhileRunning(&generator);
    QObject::disconnect(connection);
    EXPECT_TRUE(restarted);
    EXPECT_EQ(s.log.count(QStringLiteral("BP")), 2);
    EXPECT_EQ(DumpPages(s.store), expected);
    EXPECT_EQ(finished, 2);

    // cancel() between turns stops at once.
    generator.start();
    generator.cancel();
    EXPECT_FALSE(generator.isRunning());
    QCoreApplication::processEvents();
    EXPECT_EQ(finished, 2);
}

TEST(Generator, HandlerErrorsPropagateFromRunAndFailStart)
{
    ScriptedReport s(5);
    s.afterFetch = [](int row) {
        if (row == 5)
            throw vesk::ConversionError(QStringLiteral("\"x1\" bir sayı değil."));
    };
    ReportGenerator generator(s.report, s.store);
    EXPECT_THROW(generator.run(), vesk::ConversionError);
    EXPECT_FALSE(s.store.isFinished());
    EXPECT_FALSE(generator.isRunning());

    QString failure;
    bool finished = false;
    QObject::connect(&generator, &ReportGenerator::failed,
                     [&](const QString &message) { failure = message; });
    QObject::connect(&generator, &ReportGenerator::finished, [&] { finished = true; });
    generator.start();
    WaitWhileRunning(&generator);
    EXPECT_EQ(failure, QStringLiteral("\"x1\" bir sayı değil."));
    EXPECT_FALSE(finished);
    EXPECT_FALSE(s.store.isFinished());
    EXPECT_EQ(s.store.pageCount(), 1);
}

TEST(Generator, CancelFromASlotStopsAfterThatPage)
{
    ScriptedReport s(20);
    ReportGenerator generator(s.report, s.store);
    bool finished = false;
    const auto connection = QObject::connect(&generator, &ReportGenerator::pageFinished, [&](int count) {
        if (count == 2)
            generator.cancel();
    });
    QObject::connect(&generator, &ReportGenerator::finished, [&] { finished = true; });
    generator.start();
    WaitWhileRunning(&generator);
    EXPECT_FALSE(generator.isRunning());
    EXPECT_EQ(s.store.pageCount(), 2);
    EXPECT_FALSE(s.store.isFinished());
    EXPECT_FALSE(finished);

    // The generator can run again after a cancel.
    QObject::disconnect(connection);
    generator.run();
    EXPECT_TRUE(s.store.isFinished());
}

TEST(Generator, CancelBeforeTheFirstPageMakesNothing)
{
    ScriptedReport s(3);
    ReportGenerator generator(s.report, s.store);
    generator.start();
    generator.cancel();
    WaitWhileRunning(&generator);
    EXPECT_TRUE(s.log.isEmpty());
    EXPECT_EQ(s.store.pageCount(), 0);
}

TEST(Generator, DeletingTheStoreOrTheGeneratorWhileGeneratingStopsCleanly)
{
    {
        ScriptedReport s(20);
        auto *store = new PageStore;
        ReportGenerator generator(s.report, *store);
        QObject::connect(&generator, &ReportGenerator::pageFinished, [&](int count) {
            if (count == 1)
                delete store;
        });
        generator.start();
        WaitWhileRunning(&generator);
        EXPECT_FALSE(generator.isRunning());
        EXPECT_EQ(s.log.count(QStringLiteral("E2")), 0);
    }
    {
        ScriptedReport s(20);
        auto *generator = new ReportGenerator(s.report, s.store);
        bool gone = false;
        QObject::connect(generator, &ReportGenerator::pageFinished, [&](int count) {
            if (count == 1) {
                delete generator;
                gone = true;
            }
        });
        generator->start();
        WaitWhileRunning(generator, &gone);
        QCoreApplication::processEvents();
        EXPECT_TRUE(gone);
        EXPECT_EQ(s.store.pageCount(), 1);
        // The report is free for another generator.
        ReportGenerator again(s.report, s.store);
        again.run();
        EXPECT_TRUE(s.store.isFinished());
    }
}

TEST(Generator, DeletingTheReportAndStoreWhileGeneratingStopsCleanly)
{
    // The preview closing the form while pages are still being made.
    auto s = std::make_unique<ScriptedReport>(20);
    ReportGenerator generator(s->report, s->store);
    QObject::connect(&generator, &ReportGenerator::pageFinished, [&](int count) {
        if (count == 1)
            s.reset();
    });
    generator.start();
    WaitWhileRunning(&generator);
    EXPECT_FALSE(generator.isRunning());
    EXPECT_EQ(s, nullptr);
}

TEST(Generator, ProgressFromHandlersIsSignalled)
{
    ScriptedReport s(3);
    s.afterFetch = [&s](int row) { s.report.setProgress(row * 30); };
    ReportGenerator generator(s.report, s.store);
    QList<int> progress;
    QObject::connect(&generator, &ReportGenerator::progress, [&](int percent) { progress << percent; });
    generator.run();
    EXPECT_EQ(progress, QList<int>({30, 60, 90}));
}

TEST(Generator, TitleGoesToTheStore)
{
    ScriptedReport s(1);
    s.report.title = QStringLiteral("T.M.Y.5 - Taşınır İşlem Fişi");
    ReportGenerator(s.report, s.store).run();
    EXPECT_EQ(s.store.title(), s.report.title);
}

} // namespace
