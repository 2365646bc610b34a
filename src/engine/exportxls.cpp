/*
 * Builds an Excel 97-2003 (BIFF8) workbook from the report's text grid and wraps it as the
 * "Workbook" stream of a compound document. Cell records are generated first, sheet by sheet,
 * because they fill the shared string, number format and cell style tables that the workbook
 * globals must list ahead of the sheets. Globals, bound-sheet records, shared strings and sheets
 * are then concatenated. Each bound-sheet record holds the absolute stream offset of its sheet, so
 * all sizes are known before assembly. Printed numbers become NUMBER cells with a matching format,
 * and all other text goes into the shared string table.
 */
#include "engine/export.h"
#include "engine/exportcompound.h"
#include "engine/exportgrid.h"

#include <QHash>
#include <QtEndian>
#include <algorithm>
#include <cstring>
#include <map>

namespace vesk::engine {

namespace {

// BIFF8 limits: 256 columns, 65536 rows per sheet, 8224 bytes of data per record.
constexpr int MaxColumns = 256;
constexpr int MaxRowsPerSheet = 65536;
constexpr int MaxRecordData = 8224;
constexpr int MaxCellText = 32767;

constexpr quint16 BofId = 0x0809, EofId = 0x000A, CodepageId = 0x0042, Window1Id = 0x003D, FontId = 0x0031,
                  FormatId = 0x041E, XfId = 0x00E0, StyleId = 0x0293, BoundSheetId = 0x0085, SstId = 0x00FC,
                  ContinueId = 0x003C, ExtSstId = 0x00FF, DimensionsId = 0x0200, RowId = 0x0208,
                  LabelSstId = 0x00FD, NumberId = 0x0203, ColInfoId = 0x007D, Window2Id = 0x023E;

// Collects a record payload in little-endian order; each writer returns the builder so calls
// chain.
class Bytes
{
public:
    Bytes &u8(quint8 v)
    {
        m_data.append(char(v));
        return *this;
    }
    Bytes &u16(quint16 v)
    {
        char b[2];
        qToLittleEndian(v, b);
        m_data.append(b, 2);
        return *this;
    }
    Bytes &u32(quint32 v)
    {
        char b[4];
        qToLittleEndian(v, b);
        m_data.append(b, 4);
        return *this;
    }
    Bytes &f64(double v)
    {
        quint64 bits;
        // The double's raw IEEE bits are written little-endian.
        std::memcpy(&bits, &v, sizeof bits);
        char b[8];
        qToLittleEndian(bits, b);
        m_data.append(b, 8);
        return *this;
    }
    Bytes &utf16(QStringView text)
    {
        for (const QChar c : text)
            u16(c.unicode());
        return *this;
    }
    // A string with a 16-bit length (FORMAT), always uncompressed UTF-16.
    Bytes &string16(QStringView text) { return u16(quint16(text.size())).u8(0x01).utf16(text); }
    // A string with an 8-bit length (FONT, BOUNDSHEET).
    Bytes &string8(QStringView text) { return u8(quint8(text.size())).u8(0x01).utf16(text); }
    const QByteArray &data() const { return m_data; }
    int size() const { return int(m_data.size()); }

private:
    QByteArray m_data;
};

// Prefixes the payload with its 16-bit id and 16-bit length. sharedStrings splits its output so
// that no payload exceeds MaxRecordData.
void appendRecord(QByteArray &stream, quint16 id, const QByteArray &data)
{
    Bytes header;
    header.u16(id).u16(quint16(data.size()));
    stream += header.data();
    stream += data;
}

QByteArray bof(quint16 kind)
{
    // The kind is 0x0005 for the workbook globals and 0x0010 for a worksheet, as used below.
    return Bytes().u16(0x0600).u16(kind).u16(0x0DBB).u16(0x07CC).u32(0x00000041).u32(0x00000006).data();
}

QByteArray font(bool bold)
{
    return Bytes()
        .u16(200)    // 10 pt in twips
        .u16(0)      // not italic
        .u16(0x7FFF) // automatic colour
        .u16(bold ? 700 : 400)
        .u16(0)
        .u8(0)
        .u8(2)   // swiss family
        .u8(162) // Turkish character set
        .u8(0)
        .string8(u"Arial")
        .data();
}

QByteArray xf(quint16 fontIndex, quint16 formatIndex, bool style)
{
    return Bytes()
        .u16(fontIndex)
        .u16(formatIndex)
        .u16(style ? 0xFFF5 : 0x0001) // style XF / cell XF locked, parent style 0
        .u8(0x20)                     // bottom aligned
        .u8(0)
        .u8(0)
        .u8(style ? 0 : 0xFC) // cell XF: its own format, font, alignment, border, pattern, protection
        .u32(0)
        .u32(0)
        .u16(0x20C0)
        .data();
}

// Strings of the shared table in CONTINUE-split records plus the EXTSST index, for a table that
// starts at stream offset `offset`.
QByteArray sharedStrings(const QStringList &strings, quint32 totalReferences, quint32 offset)
{
    std::vector<QByteArray> records;
    std::vector<quint16> ids;
    // The SST header holds the total count of cell references, duplicates included, and then the
    // count of unique strings.
    QByteArray current = Bytes().u32(totalReferences).u32(quint32(strings.size())).data();
    quint16 currentId = SstId;
    quint32 currentStart = offset;

    // EXTSST bucket size: at least 8 and large enough for at most 128 buckets. For example, 2000
    // strings give 16.
    const int perBucket = std::max(8, int((strings.size() + 127) / 128));
    Bytes ext;
    ext.u16(quint16(perBucket));

    // Closes the current record and advances currentStart by its 4-byte header plus payload; later
    // records are CONTINUE. When a string is cut mid-text, the next record opens with a fresh
    // option byte.
    auto flush = [&](bool continuedText) {
        records.push_back(current);
        ids.push_back(currentId);
        currentStart += quint32(4 + current.size());
        current.clear();
        currentId = ContinueId;
        if (continuedText)
            current.append(char(0x01)); // the rest of the string, uncompressed
    };

    for (int i = 0; i < strings.size(); ++i) {
        const QString &text = strings[i];
        // A string's length and option bytes plus one UTF-16 unit must fit, or a new record
        // starts, so a string header is never split.
        if (current.size() + 3 + 2 > MaxRecordData)
            flush(false);
        if (i % perBucket == 0) {
            // The EXTSST entry holds the string's absolute stream offset, record header included,
            // and its offset inside the current record.
            ext.u32(currentStart + 4 + quint32(current.size())).u16(quint16(4 + current.size())).u16(0);
        }
        current += Bytes().u16(quint16(text.size())).u8(0x01).data();
        qsizetype done = 0;
        while (done < text.size()) {
            // Room is counted in whole UTF-16 units; with none left, the loop retries in a new
            // CONTINUE record.
            const qsizetype room = (MaxRecordData - current.size()) / 2;
            if (room <= 0) {
                flush(true);
                continue;
            }
            const qsizetype take = std::min(room, text.size() - done);
            current += Bytes().utf16(QStringView(text).mid(done, take)).data();
            done += take;
        }
    }
    records.push_back(current);
    ids.push_back(currentId);

    QByteArray out;
    for (std::size_t i = 0; i < records.size(); ++i)
        appendRecord(out, ids[i], records[i]);
    appendRecord(out, ExtSstId, ext.data());
    return out;
}

// Key of a cell XF: number format index and bold flag, ordered so it can serve as a std::map key.
struct CellStyle
{
    quint16 format = 0;
    bool bold = false;
    bool operator<(const CellStyle &o) const { return std::tie(format, bold) < std::tie(o.format, o.bold); }
};

quint16 builtInFormat(const QString &format)
{
    // Returns 0 for any other pattern, which formatOf reads as needing a custom FORMAT record.
    if (format == u"0")
        return 1;
    if (format == u"0.00")
        return 2;
    if (format == u"#,##0")
        return 3;
    if (format == u"#,##0.00")
        return 4;
    return 0;
}

} // namespace

QByteArray XlsWorkbook(const PageStore &store)
{
    const TextGrid grid(store, MaxColumns);

    QStringList strings;
    QHash<QString, quint32> stringIndex;
    quint32 stringReferences = 0;
    QStringList customFormats;
    std::map<CellStyle, quint16> xfIndex;
    // Fifteen style XFs and one default cell XF fill indices 0–15, so the XFs created here start
    // at 16.
    constexpr quint16 FirstCellXf = 16;

    // Custom formats are numbered from 164 in first-use order, so the first pattern that is not
    // built in, such as "#,##0.000", gets 164.
    auto formatOf = [&](const QString &pattern) -> quint16 {
        if (const quint16 builtIn = builtInFormat(pattern))
            return builtIn;
        qsizetype at = customFormats.indexOf(pattern);
        if (at < 0) {
            customFormats << pattern;
            at = customFormats.size() - 1;
        }
        return quint16(164 + at);
    };
    // XF indices are handed out in first-use order of each format and bold pair.
    auto xfOf = [&](CellStyle style) -> quint16 {
        const auto it = xfIndex.find(style);
        if (it != xfIndex.end())
            return it->second;
        const quint16 index = quint16(FirstCellXf + xfIndex.size());
        xfIndex.emplace(style, index);
        return index;
    };

    // Cell records of every sheet first: they fill the string, format and style tables.
    std::vector<QByteArray> sheetBodies;
    std::vector<int> sheetRowCounts;
    const auto &rows = grid.rows();
    // The condition makes at least one sheet even with no rows. Every 65536 rows start a new
    // sheet, so 70000 rows give sheets of 65536 and 4464.
    for (std::size_t first = 0; first < rows.size() || sheetBodies.empty(); first += MaxRowsPerSheet) {
        const std::size_t end = std::min(rows.size(), first + MaxRowsPerSheet);
        QByteArray body;
        // Rows go in blocks of 32: the ROW records of a block come first in the body, then that
        // block's cell records.
        for (std::size_t block = first; block < end; block += 32) {
            const std::size_t blockEnd = std::min(end, block + 32);
            QByteArray cells;
            for (std::size_t r = block; r < blockEnd; ++r) {
                const auto &row = rows[r];
                // Row numbers restart at 0 on each sheet.
                const quint16 rowNumber = quint16(r - first);
                // Empty rows, such as the gaps between pages, get no ROW record but still take a
                // row number.
                if (row.cells.empty())
                    continue;
                Bytes rowRecord;
                // Cells are sorted by column, so the front and back give the first column and one
                // past the last.
                rowRecord.u16(rowNumber)
                    .u16(quint16(row.cells.front().column))
                    .u16(quint16(row.cells.back().column + 1))
                    .u16(0x00FF)
                    .u16(0)
                    .u16(0)
                    .u32(0x00000100u | (15u << 16));
                appendRecord(body, RowId, rowRecord.data());
                for (const TextGrid::Cell &cell : row.cells) {
                    if (const auto number = ParsePrintedNumber(cell.text)) {
                        const quint16 style = xfOf({formatOf(number->excelFormat), cell.bold});
                        appendRecord(cells, NumberId,
                                     Bytes()
                                         .u16(rowNumber)
                                         .u16(quint16(cell.column))
                                         .u16(style)
                                         .f64(number->value)
                                         .data());
                        continue;
                    }
                    // Text is cut to MaxCellText before it is looked up, so long texts with the
                    // same start share one string.
                    const QString text = cell.text.left(MaxCellText);
                    auto found = stringIndex.find(text);
                    if (found == stringIndex.end()) {
                        found = stringIndex.insert(text, quint32(strings.size()));
                        strings << text;
                    }
                    // Every reference counts toward the SST total, repeats included.
                    ++stringReferences;
                    const quint16 style = xfOf({0, cell.bold});
                    appendRecord(
                        cells, LabelSstId,
                        Bytes().u16(rowNumber).u16(quint16(cell.column)).u16(style).u32(*found).data());
                }
            }
            body += cells;
        }
        sheetBodies.push_back(body);
        sheetRowCounts.push_back(int(end - first));
        if (end >= rows.size())
            break;
    }

    // Workbook globals.
    QByteArray head;
    appendRecord(head, BofId, bof(0x0005));
    appendRecord(head, CodepageId, Bytes().u16(1200).data());
    appendRecord(head, Window1Id,
                 Bytes()
                     .u16(0x0168)
                     .u16(0x001E)
                     .u16(0x4000)
                     .u16(0x2800)
                     .u16(0x0038)
                     .u16(0)
                     .u16(0)
                     .u16(1)
                     .u16(0x0258)
                     .data());
    for (int i = 0; i < 4; ++i)
        appendRecord(head, FontId, font(false));
    appendRecord(head, FontId, font(true)); // font index 5 (index 4 does not exist)
    for (int i = 0; i < customFormats.size(); ++i)
        appendRecord(head, FormatId, Bytes().u16(quint16(164 + i)).string16(customFormats[i]).data());
    // The default cell XF follows at index 15.
    for (int i = 0; i < 15; ++i)
        appendRecord(head, XfId, xf(0, 0, true));
    appendRecord(head, XfId, xf(0, 0, false));
    std::vector<std::pair<quint16, CellStyle>> cellStyles;
    for (const auto &[style, index] : xfIndex)
        cellStyles.emplace_back(index, style);
    // The map is ordered by style, so the entries are re-sorted by index to make each XF record's
    // position equal its assigned index.
    std::sort(cellStyles.begin(), cellStyles.end(),
              [](const auto &a, const auto &b) { return a.first < b.first; });
    for (const auto &[index, style] : cellStyles)
        appendRecord(head, XfId, xf(style.bold ? 5 : 0, style.format, false));
    appendRecord(head, StyleId, Bytes().u16(0x8000).u8(0).u8(0xFF).data());

    QStringList sheetNames;
    for (std::size_t i = 0; i < sheetBodies.size(); ++i)
        sheetNames << (i == 0 ? QStringLiteral("Rapor") : QStringLiteral("Rapor %1").arg(i + 1));
    // Each BOUNDSHEET takes a 4-byte header, a 4-byte offset, 2 option bytes, a length byte and a
    // flag byte, and two bytes per name character. It is sized ahead because the SST and sheet
    // offsets come after it.
    qsizetype boundSheetsSize = 0;
    for (const QString &name : sheetNames)
        boundSheetsSize += 4 + 4 + 2 + 2 + name.size() * 2;

    // The SST offset feeds the absolute positions in EXTSST.
    const quint32 sstOffset = quint32(head.size() + boundSheetsSize);
    QByteArray tail = sharedStrings(strings, stringReferences, sstOffset);
    // This EOF closes the workbook globals.
    appendRecord(tail, EofId, {});

    std::vector<QByteArray> sheets;
    for (std::size_t i = 0; i < sheetBodies.size(); ++i) {
        QByteArray sheet;
        appendRecord(sheet, BofId, bof(0x0010));
        for (int c = 0; c < grid.columnCount(); ++c) {
            // Column width in 1/256 of a character; a character of Arial 10 is about 2 mm.
            const int width = std::clamp(int(grid.columnWidthMm(c) / 2.0 * 256), 256, 255 * 256);
            appendRecord(
                sheet, ColInfoId,
                Bytes().u16(quint16(c)).u16(quint16(c)).u16(quint16(width)).u16(15).u16(0).u16(0).data());
        }
        // DIMENSIONS spans rows 0 up to the sheet's row count and at least one column.
        appendRecord(sheet, DimensionsId,
                     Bytes()
                         .u32(0)
                         .u32(quint32(sheetRowCounts[i]))
                         .u16(0)
                         .u16(quint16(std::max(1, grid.columnCount())))
                         .u16(0)
                         .data());
        sheet += sheetBodies[i];
        appendRecord(sheet, Window2Id,
                     Bytes().u16(i == 0 ? 0x06B6 : 0x00B6).u16(0).u16(0).u32(64).u16(0).u16(0).u32(0).data());
        appendRecord(sheet, EofId, {});
        sheets.push_back(sheet);
    }

    QByteArray stream = head;
    // The first sheet starts right after the globals, bound sheets and shared strings; each later
    // sheet starts after the previous one.
    quint32 sheetOffset = quint32(head.size() + boundSheetsSize + tail.size());
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        appendRecord(stream, BoundSheetId,
                     Bytes().u32(sheetOffset).u16(0).string8(sheetNames[int(i)]).data());
        sheetOffset += quint32(sheets[i].size());
    }
    stream += tail;
    for (const QByteArray &sheet : sheets)
        stream += sheet;
    // Excel reads a workbook stream from the big-block area only.
    if (stream.size() < 4096)
        stream.append(4096 - stream.size(), '\0');
    return CompoundDocument({{"Workbook", stream}});
}

} // namespace vesk::engine
