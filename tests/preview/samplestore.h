#pragma once

#include "engine/pagestore.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// A three-page voucher-like store built by hand: a bold title, a column header, amounts printed
// the Turkish way, a code with dots, a leading-zero number, Turkish letters, a line, a box and a
// small image. "Kağıt" is printed on pages 1 and 3 only.
void FillSampleStore(vesk::engine::PageStore &store);

// Adds one page with the given lines of text, one label per line.
void AddTextPage(vesk::engine::PageStore &store, const QStringList &lines);

// Runs an outside program; returns its standard output, or fails the test.
QByteArray RunProgram(const QString &program, const QStringList &arguments, int *exitCode = nullptr);

#include "engine/report.h"

// A report of `rows` detail lines "Satır n" on A4, starting again from row 1 at each run (its
// BeforePrint resets the row counter, as the forms do). `failAtRow` > 0 makes that row throw.
struct RowsReport
{
    explicit RowsReport(int rows, int failAtRow = 0);
    vesk::engine::Report report;
    int rows = 0;
    int next = 0;
    int runs = 0;
};

#include <ostream>
// Readable QString values in test failures.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}
