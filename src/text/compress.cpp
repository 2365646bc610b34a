#include "text/compress.h"

#include "text/errors.h"

#include <QString>
#include <algorithm>
#include <limits>
#include <zlib.h>

namespace vesk {

namespace {

constexpr qsizetype Chunk = 64 * 1024;
// zlib counts in 32-bit units; larger inputs are fed in slices.
constexpr qsizetype MaxSlice = qsizetype(1) << 30;

// Room for the next output: grows geometrically (linear time overall), but never far past the limit.
qsizetype GrownSize(qsizetype produced, qint64 limit)
{
    const qsizetype wanted = std::max(produced + Chunk, produced + produced / 2);
    return std::max(produced + Chunk, std::min<qsizetype>(wanted, qsizetype(limit) + Chunk));
}

enum class Wrapper { Zlib, Gzip, Raw };

Wrapper Recognise(QByteArrayView data)
{
    if (data.size() >= 2) {
        const auto cmf = static_cast<unsigned char>(data[0]);
        const auto flg = static_cast<unsigned char>(data[1]);
        if ((cmf & 0x0F) == 8 && (cmf * 256 + flg) % 31 == 0)
            return Wrapper::Zlib;
        if (cmf == 0x1F && flg == 0x8B)
            return Wrapper::Gzip;
    }
    return Wrapper::Raw;
}

[[noreturn]] void ThrowCorrupt()
{
    throw FileFormatError(QStringLiteral("Sıkıştırılmış veri bozuk, açılamıyor."));
}

class InflateStream
{
public:
    explicit InflateStream(int windowBits)
    {
        if (inflateInit2(&m_stream, windowBits) != Z_OK)
            throw FileFormatError(QStringLiteral("Sıkıştırılmış veri açılamıyor: bellek yetersiz."));
    }
    ~InflateStream() { inflateEnd(&m_stream); }
    InflateStream(const InflateStream &) = delete;
    InflateStream &operator=(const InflateStream &) = delete;
    z_stream *operator->() { return &m_stream; }
    z_stream *get() { return &m_stream; }

private:
    z_stream m_stream{};
};

} // namespace

// An empty body is a failure, not an empty text: a compressed reply always holds at least the
// stream's header and end, so an empty one means the transfer or the server went wrong.
QByteArray Inflate(QByteArrayView data, qint64 limit)
{
    if (data.isEmpty())
        throw FileFormatError(QStringLiteral("Sıkıştırılmış veri boş."));
    const Wrapper wrapper = Recognise(data);
    const int windowBits = wrapper == Wrapper::Zlib ? 15 : wrapper == Wrapper::Gzip ? 15 + 16 : -15;
    InflateStream stream(windowBits);

    QByteArray out;
    const auto *input = reinterpret_cast<const Bytef *>(data.data());
    qsizetype consumed = 0;
    qsizetype produced = 0;
    for (;;) {
        if (stream->avail_in == 0 && consumed < data.size()) {
            const qsizetype slice = std::min(MaxSlice, data.size() - consumed);
            stream->next_in = const_cast<Bytef *>(input + consumed);
            stream->avail_in = static_cast<uInt>(slice);
            consumed += slice;
        }
        // The output grows a chunk at a time, so a body that inflates past the limit fails before
        // the limit's worth of memory is taken.
        if (out.size() - produced < Chunk)
            out.resize(GrownSize(produced, limit));
        const qsizetype room = std::min(MaxSlice, out.size() - produced);
        stream->next_out = reinterpret_cast<Bytef *>(out.data() + produced);
        stream->avail_out = static_cast<uInt>(room);
        const int result = inflate(stream.get(), Z_NO_FLUSH);
        produced += room - qsizetype(stream->avail_out);
        if (produced > limit) {
            throw FileFormatError(QStringLiteral("Açılan veri %1 bayt sınırını aşıyor.").arg(limit));
        }
        if (result == Z_STREAM_END) {
            // Further gzip members (as `cat a.gz b.gz` gives) belong to the same text; other bytes
            // after the end of the stream are ignored, as the tools do.
            const qsizetype rest = stream->avail_in + (data.size() - consumed);
            const qsizetype at = data.size() - rest;
            if (wrapper == Wrapper::Gzip && rest >= 2 && static_cast<unsigned char>(data[at]) == 0x1F &&
                static_cast<unsigned char>(data[at + 1]) == 0x8B) {
                if (inflateReset(stream.get()) != Z_OK)
                    ThrowCorrupt();
                continue;
            }
            break;
        }
        if (result == Z_BUF_ERROR && stream->avail_in == 0 && consumed == data.size())
            throw FileFormatError(QStringLiteral("Sıkıştırılmış veri eksik, yarıda kesilmiş."));
        if (result != Z_OK && result != Z_BUF_ERROR)
            ThrowCorrupt();
    }
    out.truncate(produced);
    out.squeeze();
    return out;
}

QByteArray GzipDeflate(QByteArrayView data)
{
    z_stream stream{};
    if (deflateInit2(&stream, 9, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY) != Z_OK)
        throw FileFormatError(QStringLiteral("Sıkıştırma başlatılamadı."));
    QByteArray out;
    const auto *input = reinterpret_cast<const Bytef *>(data.data());
    qsizetype consumed = 0;
    qsizetype produced = 0;
    int result = Z_OK;
    while (result != Z_STREAM_END) {
        if (stream.avail_in == 0 && consumed < data.size()) {
            const qsizetype slice = std::min(MaxSlice, data.size() - consumed);
            stream.next_in = const_cast<Bytef *>(input + consumed);
            stream.avail_in = static_cast<uInt>(slice);
            consumed += slice;
        }
        if (out.size() - produced < Chunk)
            out.resize(GrownSize(produced, std::numeric_limits<qsizetype>::max() / 2));
        const qsizetype room = std::min(MaxSlice, out.size() - produced);
        stream.next_out = reinterpret_cast<Bytef *>(out.data() + produced);
        stream.avail_out = static_cast<uInt>(room);
        const int flush = consumed == data.size() && stream.avail_in == 0 ? Z_FINISH : Z_NO_FLUSH;
        result = deflate(&stream, flush);
        produced += room - qsizetype(stream.avail_out);
        if (result == Z_STREAM_ERROR) {
            deflateEnd(&stream);
            throw FileFormatError(QStringLiteral("Sıkıştırma başarısız."));
        }
    }
    deflateEnd(&stream);
    out.truncate(produced);
    return out;
}

} // namespace vesk
