#pragma once

#include "forms/framework/fieldtable.h"
#include "forms/framework/grouppages.h"
#include "forms/framework/reportform.h"
#include "forms/framework/rowfetch.h"

#include <functional>

namespace vesk::forms {

// An item's totals on its ledger sheet.
struct LedgerSums
{
    double entered = 0;
    double exited = 0;
    double enteredAmount = 0;
    double exitedAmount = 0;
};

// How a ledger counts one movement row into its item's totals.
using LedgerCount = std::function<void(const QByteArray &row, const FieldPlace &place, LedgerSums &sums)>;
// The consumables ledger counts quantities: entered and exited quantity and amount fields.
LedgerCount CountQuantities(int entered, int exited, int enteredAmount, int exitedAmount);
// The other ledgers count pieces: one row per piece, exited when its exit document number is
// filled; the piece's amount counts in the entries and, once exited, in the exits too.
LedgerCount CountPieces(int exitDocument, int amount);

struct LedgerSetup
{
    QString layout;
    QString footerBand; // the page footer with the totals
    LedgerCount count;
    bool pageWord = false; // the ledger page number as "Sayfa: n" rather than bare
};

// The item ledgers (consumables, durable goods, museum, library): one sheet per item, the entry
// half at the left and the exit half at the right, the item's totals and what remains in the page
// footer.
//
// Each item comes as a marker row (field 1, the ledger page number, filled: page number, name,
// code, unit) followed by its movement rows. A marker starts a fresh page that takes the item's
// block and fresh totals; a movement row is counted when it is fetched. The item begins on the page
// that its marker's break starts (GroupPages), never on whatever page comes next: the last movement
// of an item that does not fit on its page has been fetched and counted when that page ends, and it
// prints on a continuation page that keeps its own item's block and totals. The next item's marker
// then breaks to a fresh page after it. Rows before any marker print under a blank item block.
class LedgerForm : public ReportForm
{
public:
    LedgerForm(const Envelope &envelope, const LedgerSetup &setup, std::initializer_list<FieldBinding> header,
               std::initializer_list<FieldBinding> movement);

    QStringList elementNames() const override;

protected:
    // A rule of the form's own after the movement table is filled (a joined cell).
    std::function<void(const QByteArray &row)> m_readRule;

private:
    void beforePrint();
    void startItem(const QByteArray &marker);
    void readMovement(const QByteArray &row, const FieldPlace &place);
    void showTotals();

    LedgerSetup m_setup;
    RowCursor m_rows;
    GroupPages m_items;
    FieldTable m_header;
    FieldTable m_item;
    FieldTable m_movement;
    RowFetchSteps m_fetch;
    LedgerSums m_sums;

    engine::Label &m_edMevcut;
    engine::Label &m_edGToplam;
    engine::Label &m_edCToplam;
    engine::Label &m_edGYekun;
    engine::Label &m_edCYekun;
};

} // namespace vesk::forms
