/*
 * Compresses a whole buffer in one call at the best compression level, choosing the zlib, gzip or
 * raw deflate wrapper through zlib's windowBits. The output buffer is sized up front, so a single
 * Z_FINISH either completes the stream or the call throws.
 */
#include "bodycompression.h"

#include <stdexcept>
#include <zlib.h>

namespace vesk::peer {

QByteArray Deflate(QByteArrayView data, DeflateWrapper wrapper)
{
    // zlib's convention: 15 gives a zlib header, 31 (15 + 16) gives gzip, and -15 gives raw
    // deflate with no header.
    const int windowBits = wrapper == DeflateWrapper::Zlib ? 15 : wrapper == DeflateWrapper::Gzip ? 31 : -15;
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, windowBits, 9, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("deflateInit2 failed");
    // deflateBound plus a small margin, so one Z_FINISH call has room for the whole stream.
    QByteArray out(qsizetype(deflateBound(&stream, uLong(data.size()))) + 32, Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.data()));
    stream.avail_in = uInt(data.size());
    stream.next_out = reinterpret_cast<Bytef *>(out.data());
    stream.avail_out = uInt(out.size());
    const int result = deflate(&stream, Z_FINISH);
    // total_out is read before deflateEnd releases the stream.
    const auto written = qsizetype(stream.total_out);
    deflateEnd(&stream);
    // Any result other than Z_STREAM_END, for example Z_OK when output room ran out, throws after
    // the stream has already been freed.
    if (result != Z_STREAM_END)
        throw std::runtime_error("deflate failed");
    out.truncate(written);
    return out;
}

} // namespace vesk::peer
