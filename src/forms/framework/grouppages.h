#pragma once

#include "engine/report.h"

#include <QByteArray>
#include <functional>
#include <optional>

namespace vesk::forms {

// Marker rows open a group (a ledger item, an upper-level account, a province): each group starts
// on a fresh page with its own heading and fresh totals, and a marker never prints as a detail line.
//
// The fetch meets the marker, remembers it and asks for the page break; the page start that this
// break causes begins the group (startGroup with the marker: heading, totals to 0). Any other page
// start keeps the current group. This matters when a group's last row does not fit on its page: the
// row has already been fetched when the page ends, so the row at the counter may already be the next
// group's marker; looking at it would put the overflowing row under the next group's heading and
// into its totals. Its page therefore belongs to its own group until the marker's break.
class GroupPages
{
public:
    using IsMarker = std::function<bool(const QByteArray &row)>;
    using StartGroup = std::function<void(const QByteArray &marker)>;

    GroupPages(IsMarker isMarker, StartGroup startGroup);

    // At the start of each generation: no group yet.
    void reset();
    bool isMarker(const QByteArray &row) const { return m_isMarker(row); }

    // From the fetch, for the marker at the counter: ends the current page (its footer and page-level
    // elements still show the previous group) and starts the next one, where the group begins. The
    // first marker only starts page 1. Outside a generation the group begins at once.
    void breakFor(engine::Report &report, const QByteArray &marker);

    // The report's OnStartPage: begins the remembered group on the page its marker's break started.
    void startPage();

    // While the page ends because a group begins, that group's marker (the next page's group); empty
    // at every other moment.
    const std::optional<QByteArray> &comingGroup() const { return m_pending; }
    // Groups begun in this generation.
    int groupCount() const { return m_groups; }

private:
    void begin();

    IsMarker m_isMarker;
    StartGroup m_startGroup;
    std::optional<QByteArray> m_pending;
    int m_groups = 0;
};

} // namespace vesk::forms
