/*
 * libFuzzer entry that takes the first byte as a one-byte separator, the second as a field number
 * and the rest as text. It aborts whenever FieldAt, SectionView, SectionToList or Envelope::Cut
 * breaks one of the rules checked below.
 */
#include "text/envelope.h"
#include "text/fields.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

// Fields and sections of arbitrary replies: no crash, and the results keep their promises.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 2)
        return 0;
    const char separator = static_cast<char>(data[0]);
    // data[1] % 16 − 2 spans −2 to 13, so both numbers below 1 and numbers past the last field are
    // tried.
    const int n = data[1] % 16 - 2;
    const QByteArray text(reinterpret_cast<const char *>(data + 2), static_cast<qsizetype>(size - 2));

    const QByteArray field = vesk::FieldAt(text, QByteArrayView(&separator, 1), n);
    if (field.contains(separator) || (!field.isEmpty() && !text.contains(field)))
        std::abort();
    if (n < 1 && !field.isEmpty())
        std::abort();

    const QByteArrayView section = vesk::SectionView(text, "<DATA>");
    if (!section.isEmpty() &&
        (section.data() < text.data() || section.data() + section.size() > text.data() + text.size()))
        std::abort();

    QByteArrayList rows;
    const bool any = vesk::SectionToList(text, rows, "<DATA>");
    if (any != !vesk::JoinLines(rows).isEmpty())
        std::abort();
    for (const QByteArray &row : rows) {
        if (row.contains('\r') || row.contains('\n') || row.contains('\0'))
            std::abort();
    }

    const vesk::Envelope envelope = vesk::Envelope::Cut(text);
    // Cut must yield the same rows as SectionToList on the same text.
    if (envelope.rows != rows)
        std::abort();
    if (envelope.hasData() != !vesk::TrimBytes(vesk::JoinLines(envelope.rows)).isEmpty())
        std::abort();
    // Rows −1 through size and columns 0 to 3 include out-of-range lookups, which must not crash.
    for (int row = -1; row <= envelope.rows.size(); ++row) {
        for (int k = 0; k < 4; ++k)
            (void)envelope.field(row, k);
    }
    (void)envelope.fixedField(n);
    return 0;
}
