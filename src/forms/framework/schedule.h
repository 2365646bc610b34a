#pragma once

#include "engine/report.h"
#include "forms/framework/fieldtable.h"
#include "forms/framework/grouppages.h"
#include "forms/framework/rowfetch.h"
#include "text/envelope.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <initializer_list>
#include <vector>

namespace vesk::forms {

// One figure of a year-end schedule (a quantity or an amount): the row fields summed for the total
// line and the five total cells under its columns. Total = carried over + entered; carried forward =
// total - exited. The total line is page-level, so each page shows the group's rows printed so far.
struct ScheduleFigure
{
    int carriedField;
    int enteredField;
    int exitedField;
    QString carriedTotal;
    QString enteredTotal;
    QString totalTotal;
    QString exitedTotal;
    QString forwardTotal;
};

// The figures of the schedules: the quantity (fields 7, 9, 13), the amount (8, 10, 14) and the
// quantity recorded at a nominal value (17, 18, 20), each with its total cells.
ScheduleFigure QuantityFigure();
ScheduleFigure AmountFigure();
ScheduleFigure NominalQuantityFigure();

// What differs between the schedules besides their columns.
struct ScheduleRules
{
    // Marker rows (field 1 non-empty) open an upper-level account: a fresh page, fresh totals and
    // the account's name (marker field 2) in `upperAccount`. Without markers all rows are one group.
    bool markers = true;
    // The first data row read (the main-account schedule never prints row 0).
    int firstRow = 0;
    // A printed row is added only when this field is non-empty (the server's sub-total rows carry no
    // sequence number); 0 adds every printed row.
    int countedWhenField = 0;
    // The detail band: rows are added when it has printed, whatever any single cell holds.
    QString detailBand;
    QString upperAccount = QStringLiteral("EdUstDuzey");
    // The code cell and how its code is cut (nullptr prints it as sent).
    QString codeLabel = QStringLiteral("EdDuzey");
    QString (*codeCut)(QStringView) = nullptr;
    // How the total cells print: the first four, and the carried-forward cell.
    QByteArray (*totalFormat)(double) = nullptr;   // RunningValue when nullptr
    QByteArray (*forwardFormat)(double) = nullptr; // RunningValue when nullptr
    // The page-number element printed by its handler ("Sayfa: " n); empty for a form without one.
    QString pageNumber = QStringLiteral("QRSysData1");
};

// The year-end schedule mechanism shared by T.M.Y.13 to T.M.Y.18, the main-account and the level
// schedules: header fill, row fetch with marker rows and group pages, rows added as they print, and
// the page-level total line. A schedule form is its column table, its figures and its layout; the
// schedule installs the report's handlers itself.
class Schedule
{
public:
    Schedule(engine::Report &report, const Envelope &envelope, const ScheduleRules &rules,
             std::initializer_list<FieldBinding> header, std::initializer_list<FieldBinding> columns,
             std::vector<ScheduleFigure> figures);
    // The report's handlers hold on to the schedule.
    Schedule(const Schedule &) = delete;
    Schedule &operator=(const Schedule &) = delete;

    // Sums of the current group, by figure (in the order given) and by what they hold.
    double carried(int figure) const { return m_sums.at(figure).carried; }
    double entered(int figure) const { return m_sums.at(figure).entered; }
    double exited(int figure) const { return m_sums.at(figure).exited; }
    double forward(int figure) const { return carried(figure) + entered(figure) - exited(figure); }
    // Rows added to the current group.
    const double &itemCount() const { return m_itemCount; }

    QStringList elementNames() const;

    // The handlers, installed on the report by the constructor.
    void BeforePrint();
    void NeedData(bool &moreData);
    void StartPage();
    void DetailAfterPrint(bool bandPrinted);

private:
    struct Sums
    {
        double carried = 0;
        double entered = 0;
        double exited = 0;
    };
    void startGroup(const QByteArray &marker);

    engine::Report &m_report;
    const Envelope &m_envelope;
    ScheduleRules m_rules;
    RowCursor m_rows;
    GroupPages m_groups;
    FieldTable m_header;
    FieldTable m_columns;
    RowFetchSteps m_fetch;
    std::vector<ScheduleFigure> m_figures;
    std::vector<Sums> m_sums;
    double m_itemCount = 0;
    engine::Label *m_upperAccount = nullptr;
};

} // namespace vesk::forms
