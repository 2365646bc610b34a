/*
 * Drives a year-end schedule report through the handlers the constructor installs on the report,
 * each of which captures this. BeforePrint resets the row cursor, the group pages and the sums,
 * and fills the header from the fixed fields. NeedData fetches rows through m_fetch, which fills
 * the columns and, with markers on, passes marker rows to the group pages; those call startGroup.
 * DetailAfterPrint adds each printed row's carried, entered and exited amounts per figure. Each
 * figure's five total cells read those sums when they print.
 */
#include "forms/framework/schedule.h"

#include "forms/framework/formats.h"
#include "forms/framework/pagelevel.h"
#include "text/fields.h"

#include <algorithm>

namespace vesk::forms {

using namespace Qt::StringLiterals;

// Fields in the order carried over, entered, exited (7, 9, 13), then the five total labels:
// carried, entered, total, exited, forward.
ScheduleFigure QuantityFigure()
{
    return {7,
            9,
            13,
            u"EdGYYekunMiktar"_s,
            u"EdGirenYekunMiktar"_s,
            u"EdToplamYekunMiktar"_s,
            u"EdCikanYekunMiktar"_s,
            u"EdDevirYekunMiktar"_s};
}

// Same layout as the quantity figure: fields 8, 10 and 14 with the amount's total labels.
ScheduleFigure AmountFigure()
{
    return {8,
            10,
            14,
            u"EdGYYekunTutar"_s,
            u"EdGirenYekunTutar"_s,
            u"EdToplamYekunTutar"_s,
            u"EdCikanYekunTutar"_s,
            u"EdDevirYekunTutar"_s};
}

// Same layout, on fields 17, 18 and 20.
ScheduleFigure NominalQuantityFigure()
{
    return {17,
            18,
            20,
            u"EdGYYekunMiktar2"_s,
            u"EdGirenYekunMiktar2"_s,
            u"EdToplamYekunMiktar2"_s,
            u"EdCikanYekunMiktar2"_s,
            u"EdDevirYekunMiktar2"_s};
}

// Members are built in declaration order, so m_sums gets one zeroed Sums per figure only after
// m_figures is moved in. A row counts as a marker when its field 1 is non-empty.
Schedule::Schedule(engine::Report &report, const Envelope &envelope, const ScheduleRules &rules,
                   std::initializer_list<FieldBinding> header, std::initializer_list<FieldBinding> columns,
                   std::vector<ScheduleFigure> figures)
    : m_report(report)
    , m_envelope(envelope)
    , m_rules(rules)
    , m_rows(envelope, rules.firstRow)
    , m_groups([](const QByteArray &row) { return !FieldAt(row, "|", 1).isEmpty(); },
               [this](const QByteArray &marker) { startGroup(marker); })
    , m_header(report, header)
    , m_columns(report, columns)
    , m_figures(std::move(figures))
    , m_sums(m_figures.size())
{
    // Without an upper-account name, m_upperAccount stays null, and BeforePrint and startGroup
    // leave every caption alone.
    if (!m_rules.upperAccount.isEmpty())
        m_upperAccount = &report.label(m_rules.upperAccount);
    m_fetch.read = [this](const QByteArray &row, const FieldPlace &place) { m_columns.fill(row, place); };
    // m_fetch.groups is only set with markers, so startGroup runs only for a schedule that has
    // markers.
    if (m_rules.markers)
        m_fetch.groups = &m_groups;

    report.beforePrint = [this] { BeforePrint(); };
    report.onNeedData = [this](bool &moreData) { NeedData(moreData); };
    report.onStartPage = [this] { StartPage(); };
    report.band(m_rules.detailBand).afterPrint = [this](bool printed) { DetailAfterPrint(printed); };
    if (m_rules.codeCut) {
        // The cut runs on the value each time the code label prints. The label's caption itself is
        // left as filled.
        report.label(m_rules.codeLabel).onPrint = [cut = m_rules.codeCut](QString &value) {
            value = cut(value);
        };
    }
    // dynamic_cast to a reference throws std::bad_cast if the named element is not a PageNumber.
    if (!m_rules.pageNumber.isEmpty())
        UsePageNumberHandler(dynamic_cast<engine::PageNumber &>(report.element(m_rules.pageNumber)));

    // A null format in the rules falls back to RunningValue, separately for the first four cells
    // and the forward cell.
    QByteArray (*const totalFormat)(double) = m_rules.totalFormat ? m_rules.totalFormat : RunningValue;
    QByteArray (*const forwardFormat)(double) = m_rules.forwardFormat ? m_rules.forwardFormat : RunningValue;
    // Each figure i binds its cells to m_sums[i] by reference; total and forward are lambdas
    // evaluated at print time. For example, carried 100, entered 40 and exited 30 print total 140
    // and forward 110.
    for (int i = 0; i < int(m_figures.size()); ++i) {
        const ScheduleFigure &f = m_figures[size_t(i)];
        ShowTotal(report.label(f.carriedTotal), m_sums[size_t(i)].carried, totalFormat);
        ShowTotal(report.label(f.enteredTotal), m_sums[size_t(i)].entered, totalFormat);
        ShowTotal(
            report.label(f.totalTotal), [this, i] { return carried(i) + entered(i); }, totalFormat);
        ShowTotal(report.label(f.exitedTotal), m_sums[size_t(i)].exited, totalFormat);
        ShowTotal(
            report.label(f.forwardTotal), [this, i] { return forward(i); }, forwardFormat);
    }
}

// Collects the names of every report element this schedule touches, the optional upper-account and
// page-number names only when set.
QStringList Schedule::elementNames() const
{
    QStringList names = m_header.labelNames() + m_columns.labelNames();
    names << m_rules.detailBand << m_rules.codeLabel;
    if (!m_rules.upperAccount.isEmpty())
        names << m_rules.upperAccount;
    if (!m_rules.pageNumber.isEmpty())
        names << m_rules.pageNumber;
    for (const ScheduleFigure &f : m_figures)
        names << f.carriedTotal << f.enteredTotal << f.totalTotal << f.exitedTotal << f.forwardTotal;
    return names;
}

void Schedule::BeforePrint()
{
    m_rows.reset();
    m_groups.reset();
    // Sums and count are zeroed here as well as at each marker, so a second print of the report
    // starts from zero.
    std::fill(m_sums.begin(), m_sums.end(), Sums{});
    m_itemCount = 0;
    // Pages before the first upper-level account name none.
    if (m_upperAccount)
        m_upperAccount->caption.clear();
    // The header comes from the envelope's fixed fields, not from a data row.
    m_header.fill(m_envelope.fixedFields, FieldPlace::Fixed());
}

void Schedule::NeedData(bool &moreData)
{
    // FetchRow's result becomes moreData, which tells the report whether another detail row
    // follows.
    moreData = FetchRow(m_report, m_rows, m_fetch);
}

void Schedule::StartPage()
{
    m_groups.startPage();
}

void Schedule::DetailAfterPrint(bool bandPrinted)
{
    // Added when the row has printed, so the total line holds exactly the rows on paper. Added for
    // the whole row: an empty carried-over cell must not keep the entered and exited amounts out.
    if (!bandPrinted)
        return;
    // With countedWhenField 0 every printed row counts. Otherwise a row whose field is empty in
    // the printing row adds nothing, not even to itemCount.
    if (m_rules.countedWhenField > 0 && m_rows.printingField(m_rules.countedWhenField).isEmpty())
        return;
    // The amounts are read from the row now printing, one triple per figure, in figure order.
    for (size_t i = 0; i < m_figures.size(); ++i) {
        m_sums[i].carried += m_rows.printingAmount(m_figures[i].carriedField);
        m_sums[i].entered += m_rows.printingAmount(m_figures[i].enteredField);
        m_sums[i].exited += m_rows.printingAmount(m_figures[i].exitedField);
    }
    ++m_itemCount;
}

void Schedule::startGroup(const QByteArray &marker)
{
    // A marker opens a group: its sums and count start at zero, and its field 2 becomes the
    // upper-account caption.
    std::fill(m_sums.begin(), m_sums.end(), Sums{});
    m_itemCount = 0;
    if (m_upperAccount)
        SetCaption(*m_upperAccount, FieldAt(marker, "|", 2));
}

} // namespace vesk::forms
