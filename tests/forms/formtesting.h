#pragma once

#include "engine/generator.h"
#include "engine/pagestore.h"
#include "engine/textmetrics.h"
#include "text/cp1254.h"
#include "text/envelope.h"

#include <QGuiApplication>
#include <QStringList>
#include <algorithm>
#include <map>
#include <vector>

namespace vesk::forms::testing {

// Envelopes written the way the server writes them: code page 1254, "|"-ended fields.
inline QByteArray Fields(const QStringList &fields)
{
    QByteArray out;
    for (const QString &field : fields)
        out += ToCp1254(field) + '|';
    return out;
}

struct EnvelopeOptions
{
    // Fixed fields written: at least this many, and up to the highest number given.
    int fixedFieldCount = 31;
    // The server writes "<DATA>\r\n..." for some reports: row 0 is then empty and the given rows
    // start at row 1.
    bool breakAfterDataTag = false;
};

// Fixed fields by number (from 1, any number of them; a value may hold line breaks, written as
// given) and data rows, each row's fields "|"-ended and the row ended by CR LF.
inline Envelope MakeEnvelope(const QByteArray &code, const QByteArray &variant,
                             const std::map<int, QString> &fixed, const std::vector<QStringList> &rows,
                             const EnvelopeOptions &options = {})
{
    int count = options.fixedFieldCount;
    if (!fixed.empty())
        count = std::max(count, fixed.rbegin()->first);
    QStringList fixedFields(count);
    for (const auto &[number, value] : fixed)
        fixedFields[number - 1] = value;
    QByteArray data = options.breakAfterDataTag ? "\r\n" : "";
    for (const QStringList &row : rows)
        data += Fields(row) + "\r\n";
    const QByteArray reply = "<SAYFA>" + code + "<SAYFA><TIP>" + variant + "<TIP><SABIT>" +
                             Fields(fixedFields) + "<SABIT><DATA>" + data + "<DATA>";
    return Envelope::Cut(reply);
}

// The texts of one page, in paint order.
inline std::vector<engine::TextItem> Texts(const engine::PageStore &store, int page)
{
    return store.page(page).texts;
}

inline QStringList Strings(const engine::PageStore &store, int page)
{
    QStringList out;
    for (const engine::TextItem &item : store.page(page).texts)
        out << item.text;
    return out;
}

// The part of the page a form's table rows occupy, millimetres from the paper's top edge.
struct TableArea
{
    double topMm;
    double bottomMm;
};

// The transaction voucher's rows: below the column headings, above the bottom box.
constexpr TableArea Tmy5Table{97.0, 203.5};

// Texts whose box starts within [fromMm, toMm) horizontally and lies inside the table area.
inline QStringList Column(const engine::PageStore &store, int page, double fromMm, double toMm,
                          const TableArea &area)
{
    QStringList out;
    for (const engine::TextItem &item : store.page(page).texts) {
        const double x = item.boxMm.left();
        if (x >= fromMm && x < toMm && item.boxMm.top() > area.topMm && item.boxMm.bottom() < area.bottomMm)
            out << item.text;
    }
    return out;
}

// The transaction voucher's table.
inline QStringList Column(const engine::PageStore &store, int page, double fromMm, double toMm)
{
    return Column(store, page, fromMm, toMm, Tmy5Table);
}

inline const engine::TextItem *Find(const engine::PageStore &store, int page, const QString &text)
{
    for (const engine::TextItem &item : store.page(page).texts) {
        if (item.text == text)
            return &item;
    }
    return nullptr;
}

inline const engine::TextItem *FindStarting(const engine::PageStore &store, int page, const QString &start)
{
    for (const engine::TextItem &item : store.page(page).texts) {
        if (item.text.startsWith(start))
            return &item;
    }
    return nullptr;
}

// Where a text shows ink on paper: a wrapped one within its box's width on the lines that show, an
// unwrapped one as wide as it measures, placed by its alignment.
inline QRectF InkedBox(const engine::PageStore &store, const engine::TextItem &item)
{
    const engine::FontMetricsMm &metrics = engine::TextMetrics::of(store.font(item.font));
    if (item.wordWrap) {
        std::vector<engine::TextLine> lines;
        metrics.wrap(item.text, item.boxMm.width(), lines);
        std::size_t shown = 1;
        while (shown < lines.size() &&
               (double(shown) + 0.5) * metrics.lineHeightMm() <= item.boxMm.height() + 1e-6)
            ++shown;
        return {item.boxMm.left(), item.boxMm.top(), item.boxMm.width(),
                double(shown) * metrics.lineHeightMm()};
    }
    const double width = metrics.widthMm(item.text);
    double left = item.boxMm.left();
    if (item.align == engine::Alignment::Right)
        left = item.boxMm.right() - width;
    else if (item.align == engine::Alignment::Center)
        left = item.boxMm.center().x() - width / 2;
    return {left, item.boxMm.top(), width, metrics.lineHeightMm()};
}

// A QGuiApplication for fonts and painting, made once per test program.
inline void EnsureApplication()
{
    static int argc = 1;
    static char name[] = "forms_test";
    static char *argv[] = {name, nullptr};
    if (!QGuiApplication::instance())
        new QGuiApplication(argc, argv);
}

} // namespace vesk::forms::testing
