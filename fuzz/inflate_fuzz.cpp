/*
 * libFuzzer entry that inflates arbitrary bytes under a 1 MiB limit, where only FileFormatError
 * may escape and output longer than the limit aborts. Inputs under 4096 bytes must also come back
 * unchanged from GzipDeflate followed by Inflate.
 */
#include "text/compress.h"
#include "text/errors.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView input(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    constexpr qint64 limit = 1 << 20;
    try {
        if (vesk::Inflate(input, limit).size() > limit)
            std::abort();
    } catch (const vesk::FileFormatError &) {
    }
    // Whatever the bytes, packing and unpacking them gives them back.
    if (size < 4096 && vesk::Inflate(vesk::GzipDeflate(input)) != input)
        std::abort();
    return 0;
}
