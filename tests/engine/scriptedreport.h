#pragma once

#include "engine/generator.h"
#include "engine/pagestore.h"
#include "engine/report.h"

#include <QStringList>
#include <functional>

// A small report built in code that writes every event it receives into a log:
//   BP            report BeforePrint
//   N:r1 / N:end  fetch handing out row 1 / answering no more data
//   S1 / E1       OnStartPage / OnEndPage of page 1
//   PH CH D SUM F a band's AfterPrint after it printed; "F:off" when it did not
//   L:r1          OnPrint of the detail label
//   PL1           OnPrint of the page-level label at the end of page 1
//
// Paper 100 x 60 mm, margins 5 mm. Page header 5 mm and column header 5 mm leave the body from
// 15 mm; detail rows are 10 mm; the 5 mm page footer, while enabled, keeps the rows above 50 mm.
// So three rows fit on a page with the footer on and four with it off.
class ScriptedReport
{
public:
    explicit ScriptedReport(int rows);

    vesk::engine::Report report;
    vesk::engine::PageStore store;
    QStringList log;
    int rows = 0;
    int next = 0; // row counter: next row to hand out, from 0

    vesk::engine::Band *pageHeader = nullptr;
    vesk::engine::Band *columnHeader = nullptr;
    vesk::engine::Band *detail = nullptr;
    vesk::engine::Band *summary = nullptr;
    vesk::engine::Band *footer = nullptr;
    vesk::engine::Label *cell = nullptr;      // detail label "EdCell", caption "r<n>"
    vesk::engine::Label *pageLabel = nullptr; // page-level label "EdPage"
    vesk::engine::Rule *cellRule = nullptr;   // vertical rule over the detail band's height

    // Runs inside the fetch after the row is read (row from 1), e.g. to force a page break.
    std::function<void(int row)> afterFetch;

    QString joinedLog() const { return log.join(u' '); }
};

// Texts of one page, in the order they were placed.
QStringList PageTexts(const vesk::engine::PageStore &store, int index);
// A compact dump of every page's texts with their boxes, to compare two generations.
QString DumpPages(const vesk::engine::PageStore &store);
