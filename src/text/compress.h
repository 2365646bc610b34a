#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace vesk {

// Default ceiling for an inflated body; a body that inflates past it is a failure.
inline constexpr qint64 DefaultInflateLimit = qint64(512) * 1024 * 1024;

// Inflates zlib data, else gzip data, else raw deflate data, recognised from the header.
// Throws FileFormatError on corrupt or truncated data, or when the output passes `limit` bytes.
QByteArray Inflate(QByteArrayView data, qint64 limit = DefaultInflateLimit);

// gzip-wrapped deflate at level 9, memory level 9 (release packages).
QByteArray GzipDeflate(QByteArrayView data);

} // namespace vesk
