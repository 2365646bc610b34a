/*
 * Builds the item ledgers on top of ReportForm. The constructor looks up every label, wires the
 * report's handlers and gives FetchRow a read step plus the GroupPages that treats rows with field
 * 1 filled as item markers. In each generation, beforePrint resets the cursor, groups and sums and
 * fills the header. Each marker's page start calls startItem, which fills the item block and
 * zeroes the sums. Each movement row fills the movement table and is counted by the setup's
 * LedgerCount, and the footer's BeforePrint prints the sums.
 */
#include "forms/framework/ledger.h"

#include "forms/framework/formats.h"
#include "text/fields.h"
#include "text/numbers.h"

namespace vesk::forms {

using namespace Qt::StringLiterals;

namespace {

double AmountAt(const QByteArray &row, const FieldPlace &place, int field)
{
    // Fields are split on "|"; a text that ParseAmount cannot convert throws through ConvertAt,
    // naming the place and the field.
    const QByteArray text = FieldAt(row, "|", field);
    return ConvertAt(place, field, [&] { return ParseAmount(text); });
}

} // namespace

LedgerCount CountQuantities(int entered, int exited, int enteredAmount, int exitedAmount)
{
    // The four field numbers are captured by value, so the returned counter stays usable after
    // this call.
    return [=](const QByteArray &row, const FieldPlace &place, LedgerSums &sums) {
        sums.entered += AmountAt(row, place, entered);
        sums.exited += AmountAt(row, place, exited);
        sums.enteredAmount += AmountAt(row, place, enteredAmount);
        sums.exitedAmount += AmountAt(row, place, exitedAmount);
    };
}

LedgerCount CountPieces(int exitDocument, int amount)
{
    return [=](const QByteArray &row, const FieldPlace &place, LedgerSums &sums) {
        const double value = AmountAt(row, place, amount);
        // Each row is one piece: entered grows by 1 and the piece's amount goes into enteredAmount
        // whether or not it has left.
        sums.entered += 1;
        sums.enteredAmount += value;
        // A filled exit document marks the piece as exited. For example, rows of 100 and 50 where
        // only the first has a document give entered 2, exited 1, enteredAmount 150 and
        // exitedAmount 100.
        if (!FieldAt(row, "|", exitDocument).isEmpty()) {
            sums.exited += 1;
            sums.exitedAmount += value;
        }
    };
}

// Members are built in declaration order, so m_report, set by the base, is ready for the tables
// and labels, which are all looked up here; a missing element therefore fails at construction. The
// startItem callback runs only during a generation.
LedgerForm::LedgerForm(const Envelope &envelope, const LedgerSetup &setup,
                       std::initializer_list<FieldBinding> header,
                       std::initializer_list<FieldBinding> movement)
    : ReportForm(envelope, setup.layout)
    , m_setup(setup)
    , m_rows(envelope)
    , m_items([](const QByteArray &row) { return !FieldAt(row, "|", 1).isEmpty(); },
              [this](const QByteArray &marker) { startItem(marker); })
    , m_header(*m_report, header)
    , m_item(*m_report, {{1, u"EdSayfa"_s}, {2, u"EdUrunAdi"_s}, {3, u"EdSicilNo"_s}, {4, u"EdUrunBirimi"_s}})
    , m_movement(*m_report, movement)
    , m_edMevcut(m_report->label(u"EdMevcut"_s))
    , m_edGToplam(m_report->label(u"EdGToplam"_s))
    , m_edCToplam(m_report->label(u"EdCToplam"_s))
    , m_edGYekun(m_report->label(u"EdGYekun"_s))
    , m_edCYekun(m_report->label(u"EdCYekun"_s))
{
    // Markers never reach this step, because FetchRow consumes them through m_fetch.groups before
    // reading.
    m_fetch.read = [this](const QByteArray &row, const FieldPlace &place) { readMovement(row, place); };
    m_fetch.groups = &m_items;

    // The handlers of every ledger: BeforePrint, NeedData, StartPage, the footer's BeforePrint, the
    // item code's and (with the word) the page number's OnPrint.
    engine::Report &r = *m_report;
    // beforePrint resets all state, so every generation starts from the first row with empty
    // totals.
    r.beforePrint = [this] { beforePrint(); };
    // FetchRow's result becomes MoreData; false ends the rows.
    r.onNeedData = [this](bool &moreData) { moreData = FetchRow(*m_report, m_rows, m_fetch); };
    // A pending item begins only here, on the page its marker's break started.
    r.onStartPage = [this] { m_items.startPage(); };
    // The captions are set just before the footer prints, so they show the sums as they stand when
    // that page ends.
    r.band(m_setup.footerBand).beforePrint = [this](bool &) { showTotals(); };
    // The raw code set by fill is dotted only when it prints.
    r.label(u"EdSicilNo"_s).onPrint = [](QString &value) { value = DottedCode(value); };
    // Without pageWord the bare number prints.
    if (m_setup.pageWord)
        r.label(u"EdSayfa"_s).onPrint = [](QString &value) { value = u"Sayfa: "_s + value; };
}

QStringList LedgerForm::elementNames() const
{
    // The footer band's name is listed with the labels, so the element-name check covers it too.
    return m_header.labelNames() + m_item.labelNames() + m_movement.labelNames() +
           QStringList{m_setup.footerBand, u"EdMevcut"_s, u"EdGToplam"_s,
                       u"EdCToplam"_s,     u"EdGYekun"_s, u"EdCYekun"_s};
}

void LedgerForm::beforePrint()
{
    // Clearing the item table gives rows before any marker a blank item block; the header is
    // refilled from the fixed fields in every generation.
    m_rows.reset();
    m_items.reset();
    m_sums = {};
    m_item.clear();
    m_header.fill(m_envelope.fixedFields, FieldPlace::Fixed());
}

void LedgerForm::startItem(const QByteArray &marker)
{
    // The item block comes from the marker's own fields, and the sums start over for the new item.
    m_item.fill(marker, FieldPlace::Row(m_rows.counter()));
    m_sums = {};
}

void LedgerForm::readMovement(const QByteArray &row, const FieldPlace &place)
{
    // m_readRule runs after the fill, so it can replace captions the fill just set.
    m_movement.fill(row, place);
    if (m_readRule)
        m_readRule(row);
    // Counted when fetched: a row moved to the next page is already in the totals of the page it
    // was fetched for.
    m_setup.count(row, place, m_sums);
}

void LedgerForm::showTotals()
{
    // What remains is entered minus exited: entered 5 and exited 2 print "Kalan: 3".
    SetCaption(m_edMevcut, "Kalan: " + PlainCount(m_sums.entered - m_sums.exited));
    SetCaption(m_edGToplam, PlainCount(m_sums.entered));
    SetCaption(m_edCToplam, PlainCount(m_sums.exited));
    // Amounts print grouped with two decimals, while counts print in their shortest form.
    SetCaption(m_edGYekun, TwoDecimals(m_sums.enteredAmount));
    SetCaption(m_edCYekun, TwoDecimals(m_sums.exitedAmount));
}

} // namespace vesk::forms
