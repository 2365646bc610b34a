#pragma once

#include "engine/pagestore.h"

#include <QByteArray>
#include <QString>

namespace vesk::engine {

// The file exports of a page store. Each writes a temporary file beside `path` and renames it
// over `path` only when complete, so a failed export leaves any older file untouched. Failures
// throw FileFormatError with a Turkish message naming the file.

// One HTML page, each printed page a box of absolutely placed texts in millimetres, texts in
// reading order. Code page 1254 bytes under a windows-1254 declaration (characters outside the
// code page as numeric references), so the e-mail text read from it stays 8-bit Turkish.
QByteArray HtmlDocument(const PageStore &store);
void ExportHtml(const PageStore &store, const QString &path);

// An Excel 97-2003 workbook (BIFF8 in a compound document): the texts on a grid of rows and
// columns, one page after another; printed amounts become number cells showing the same text.
QByteArray XlsWorkbook(const PageStore &store);
void ExportXls(const PageStore &store, const QString &path);

// Rich text, one paragraph per printed line with tab stops at the labels' places, a page break
// between pages.
QByteArray RtfDocument(const PageStore &store);
void ExportRtf(const PageStore &store, const QString &path);

// One line per printed line, fields on the same columns as the workbook, separated by ";" (the
// list separator of Turkish spreadsheets, where "," is the decimal comma), code page 1254, CR LF.
QByteArray CsvDocument(const PageStore &store);
void ExportCsv(const PageStore &store, const QString &path);

// Chooses by extension, case-insensitive: .htm/.html, .xls, .doc/.rtf, .csv, .pdf, .qrp (prepared
// report). Throws FileFormatError for any other extension.
void ExportByExtension(const PageStore &store, const QString &path);

// Writes `bytes` to `path` through a temporary file and a rename.
void WriteFileAtomically(const QString &path, const QByteArray &bytes);

} // namespace vesk::engine
