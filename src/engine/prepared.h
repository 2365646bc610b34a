#pragma once

#include "engine/pagestore.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace vesk::engine {

// The prepared-report file: the pages of a store as they stand, to be shown, printed or exported
// again later without the report's data. Layout: 8-byte magic, format version, length and CRC-32
// of the body, then the body deflated (title, printer settings, fonts, pages with every primitive;
// images as PNG).
inline constexpr int PreparedReportVersion = 1;

QByteArray PreparedReportData(const PageStore &store);
// Throws FileFormatError when the file cannot be written (an older file stays as it was).
void SavePreparedReport(const PageStore &store, const QString &path);

// Replaces the store's pages with those of the file and marks it finished. Empty, truncated,
// corrupt, foreign and newer-version files throw FileFormatError with a Turkish message naming
// `nameForMessages`; the store is then left exactly as it was.
void LoadPreparedReportData(PageStore &store, QByteArrayView data, const QString &nameForMessages);
void LoadPreparedReport(PageStore &store, const QString &path);

} // namespace vesk::engine
