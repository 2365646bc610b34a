/*
 * libFuzzer entry for the prepared-report loader. The input is loaded once as a whole file, then
 * once wrapped by WrapAsBody so the header and checksum checks pass. A refused file must leave the
 * store empty, and an accepted one must save, reload and save again to the same bytes; only
 * FileFormatError may leave the loader.
 */
#include "engine/prepared.h"
#include "text/errors.h"

#include <QtEndian>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <zlib.h>

namespace {

// The bytes as the body of a prepared-report file with a correct header, so that the loader's
// parser is reached past the checksum.
QByteArray WrapAsBody(QByteArrayView body)
{
    // Compresses at level 1 into a buffer of compressBound size, then truncates it to the length
    // compress2 reports.
    uLongf packedSize = compressBound(uLong(body.size()));
    QByteArray packed(qsizetype(packedSize), Qt::Uninitialized);
    if (compress2(reinterpret_cast<Bytef *>(packed.data()), &packedSize,
                  reinterpret_cast<const Bytef *>(body.data()), uLong(body.size()), 1) != Z_OK)
        std::abort();
    packed.truncate(qsizetype(packedSize));
    // The 24-byte header is an 8-byte signature followed by four little-endian 32-bit values at
    // offsets 8, 12, 16 and 20: version, packed size, CRC-32 of the packed bytes, and unpacked
    // size.
    char header[24] = {'V', 'E', 'S', 'K', 'Q', 'R', 'P', '\x1A'};
    qToLittleEndian<quint32>(quint32(vesk::engine::PreparedReportVersion), header + 8);
    qToLittleEndian<quint32>(quint32(packed.size()), header + 12);
    qToLittleEndian<quint32>(
        quint32(crc32(0, reinterpret_cast<const Bytef *>(packed.constData()), uInt(packed.size()))),
        header + 16);
    qToLittleEndian<quint32>(quint32(body.size()), header + 20);
    return QByteArray(header, sizeof header) + packed;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using vesk::engine::LoadPreparedReportData;
    using vesk::engine::PageStore;
    using vesk::engine::PreparedReportData;
    const QByteArrayView input(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const QString name = QStringLiteral("fuzz.QRP");
    {
        // This pass gets its own store, destroyed at the end of the block, so the second pass
        // starts empty.
        PageStore store;
        try {
            LoadPreparedReportData(store, input, name);
        } catch (const vesk::FileFormatError &) {
        }
    }
    PageStore store;
    try {
        LoadPreparedReportData(store, WrapAsBody(input), name);
    } catch (const vesk::FileFormatError &) {
        if (store.pageCount() != 0)
            std::abort(); // a refused file changes nothing
        return 0;
    }
    // What was accepted saves and loads back to the same file.
    const QByteArray saved = PreparedReportData(store);
    PageStore again;
    LoadPreparedReportData(again, saved, name);
    if (PreparedReportData(again) != saved)
        std::abort();
    return 0;
}
