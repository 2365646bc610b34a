#pragma once

#include "engine/report.h"
#include "forms/framework/fieldplace.h"
#include "text/envelope.h"

#include <QByteArray>
#include <functional>

namespace vesk::forms {

// The row counter of a form over the envelope's data rows, and the reads the handlers make
// through it. Conversions name the row and the field when they fail.
class RowCursor
{
public:
    explicit RowCursor(const Envelope &envelope)
        : m_envelope(envelope)
    {}

    void reset() { m_counter = 0; }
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
    // Marker rows open a group: the fetch forces a page break, calls startGroup, skips the marker
    // and reads the row after it. Each group therefore begins on a fresh page.
    std::function<bool(const QByteArray &row)> isMarker;
    std::function<void()> startGroup;
};

// One turn of the fetch: returns whether a row was read (the engine's MoreData).
bool FetchRow(engine::Report &report, RowCursor &rows, const RowFetchSteps &steps);

} // namespace vesk::forms
