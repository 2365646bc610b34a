/*
 * Writes the report's text grid as semicolon-separated CSV in code page 1254, with one CRLF-ended
 * line per grid row. Empty fields pad out to each cell's column, so cells at columns 0 and 2 give
 * "a;;b".
 */
#include "engine/export.h"
#include "engine/exportgrid.h"
#include "text/cp1254.h"

namespace vesk::engine {

namespace {

constexpr char Separator = ';';

QByteArray field(const QString &text)
{
    QByteArray bytes = ToCp1254(text);
    if (bytes.contains(Separator) || bytes.contains(',') || bytes.contains('"') || bytes.contains('\n') ||
        bytes.contains('\r')) {
        // Quotes are doubled before the field is wrapped, so a"b becomes "a""b".
        bytes.replace("\"", "\"\"");
        bytes = '"' + bytes + '"';
    }
    return bytes;
}

} // namespace

QByteArray CsvDocument(const PageStore &store)
{
    // A spreadsheet sheet has 256 columns at most; the same grid keeps both exports alike.
    const TextGrid grid(store, 256);
    QByteArray out;
    for (const TextGrid::Row &row : grid.rows()) {
        int column = 0;
        for (const TextGrid::Cell &cell : row.cells) {
            for (; column < cell.column; ++column)
                out += Separator;
            out += field(cell.text);
        }
        out += "\r\n";
    }
    return out;
}

} // namespace vesk::engine
