#pragma once

#include "engine/report.h"
#include "forms/framework/fieldplace.h"
#include "forms/framework/grouppages.h"
#include "text/envelope.h"

#include <QByteArray>
#include <functional>

namespace vesk::forms {

// The row counter of a form over the envelope's data rows, and the reads the handlers make
// through it. Conversions name the row and the field when they fail.
//
// Many lists start at row 1: the line right after "<DATA>" is never printed (it is empty when the
// server begins the section with a line break).
class RowCursor
{
public:
    explicit RowCursor(const Envelope &envelope, int firstRow = 0)
        : m_envelope(envelope)
        , m_firstRow(firstRow)
        , m_counter(firstRow)
    {}

    // At the start of each generation: back to the first row.
    void reset() { m_counter = m_firstRow; }
    int firstRow() const { return m_firstRow; }
    int counter() const { return m_counter; }
    int rowCount() const { return int(m_envelope.rows.size()); }
    bool hasMore() const { return m_counter < rowCount(); }
    void advance() { ++m_counter; }

    // The row at the counter (the one a fetch reads next); empty past the end.
    QByteArray current() const { return m_envelope.rows.value(m_counter); }
    FieldPlace currentPlace() const { return FieldPlace::Row(m_counter); }

    // (counter * 100) div rows - 1, taken before the counter advances: the first row reports -1.
    int progress() const { return rowCount() > 0 ? (m_counter * 100) / rowCount() - 1 : 100; }

    // Print-time reads: a label prints after its fetch advanced the counter, so the row on paper
    // is the one at counter - 1.
    int printingIndex() const { return m_counter - 1; }
    QByteArray printingField(int field) const { return m_envelope.field(m_counter - 1, field); }
    double printingAmount(int field) const; // ParseAmount
    int printingInteger(int field) const;   // the platform's integer conversion

private:
    const Envelope &m_envelope;
    int m_firstRow = 0;
    int m_counter = 0;
};

// The fetch handler shared by the forms (OnNeedData). Steps a form fills in:
struct RowFetchSteps
{
    // Fills the detail labels from the row (field tables, formats, row rules such as the bold
    // rule). Required.
    std::function<void(const QByteArray &row, const FieldPlace &place)> read;
    // After the counter has advanced (band switches that depend on the row just read).
    std::function<void()> afterAdvance;
    // When the rows have run out, before the progress goes to 100.
    std::function<void()> atEnd;
    // Forms with marker rows: at a marker the fetch breaks the page for its group (see GroupPages),
    // skips it and reads the row after it. Several markers in a row each get their page (an empty
    // group prints an empty table); a marker as the last row ends the rows.
    GroupPages *groups = nullptr;
};

// One turn of the fetch: returns whether a row was read (the engine's MoreData). A marker is never
// read as data.
bool FetchRow(engine::Report &report, RowCursor &rows, const RowFetchSteps &steps);

} // namespace vesk::forms
