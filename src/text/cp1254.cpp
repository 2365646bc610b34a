/*
 * Converts between code page 1254 bytes and UTF-16 text through two tables built at compile time.
 * ToUnicode starts from the identity mapping of bytes to code points and overrides the 0x80..0x9F
 * row and six letters. FromUnicode inverts it: code points below 0x100 are looked up directly, and
 * the others sit in a short array sorted for binary search. Decoding always yields one character
 * per byte, while encoding may yield fewer bytes than characters.
 */
#include "text/cp1254.h"

#include <array>

namespace vesk {

namespace {

// Row 0x80..0x9F differs from Latin-1; the undefined bytes keep their own value (a C1 control) so
// that a round trip through QString loses nothing.
constexpr std::array<char16_t, 32> HighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x008E, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x009E, 0x0178,
};

constexpr std::array<char16_t, 256> MakeToUnicode()
{
    std::array<char16_t, 256> table{};
    for (int i = 0; i < 256; ++i)
        table[i] = char16_t(i);
    for (int i = 0; i < 32; ++i)
        table[0x80 + i] = HighControls[i];
    // The six Turkish letters that replace Icelandic ones of Latin-1.
    table[0xD0] = 0x011E;
    table[0xDD] = 0x0130;
    table[0xDE] = 0x015E;
    table[0xF0] = 0x011F;
    table[0xFD] = 0x0131;
    table[0xFE] = 0x015F;
    return table;
}

constexpr std::array<char16_t, 256> ToUnicode = MakeToUnicode();

struct Reverse
{
    // Only byte 0 maps to U+0000, so a zero stored for any other code point means it has no byte
    // here.
    std::array<unsigned char, 256> low{};                      // U+0000..U+00FF, 0 where not in the code page
    std::array<std::pair<char16_t, unsigned char>, 32> high{}; // the others, sorted by code point
    int highCount = 0;
};

constexpr Reverse MakeReverse()
{
    Reverse r;
    for (int b = 0; b < 256; ++b) {
        const char16_t u = ToUnicode[b];
        if (u < 0x100) {
            r.low[u] = static_cast<unsigned char>(b);
        } else {
            // Code points of 0x100 and above land here in byte order; they are sorted below.
            r.high[r.highCount++] = {u, static_cast<unsigned char>(b)};
        }
    }
    // An insertion sort, which a constexpr function can run, puts the entries in code-point order
    // for EncodeOne's binary search.
    for (int i = 1; i < r.highCount; ++i) {
        for (int j = i; j > 0 && r.high[j - 1].first > r.high[j].first; --j) {
            const auto t = r.high[j];
            r.high[j] = r.high[j - 1];
            r.high[j - 1] = t;
        }
    }
    return r;
}

constexpr Reverse FromUnicode = MakeReverse();

char EncodeOne(char16_t u)
{
    if (u < 0x100) {
        const unsigned char b = FromUnicode.low[u];
        // Example: 'A' (0x41) has low[0x41] equal to 0x41, whereas U+0080, whose byte now maps to
        // another code point, reads 0 and becomes '?'.
        if (b != 0 || u == 0)
            return static_cast<char>(b);
        return '?';
    }
    int lo = 0;
    int hi = FromUnicode.highCount - 1;
    while (lo <= hi) {
        const int mid = (lo + hi) / 2;
        const auto &entry = FromUnicode.high[mid];
        if (entry.first == u)
            return static_cast<char>(entry.second);
        if (entry.first < u)
            lo = mid + 1;
        else
            hi = mid - 1;
    }
    return '?';
}

} // namespace

char16_t Cp1254ToUnicode(unsigned char byte)
{
    return ToUnicode[byte];
}

QString FromCp1254(QByteArrayView bytes)
{
    // The text is sized to the byte count because each byte decodes to exactly one UTF-16 unit.
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(text.data());
    const auto *in = reinterpret_cast<const unsigned char *>(bytes.data());
    for (qsizetype i = 0; i < bytes.size(); ++i)
        out[i] = ToUnicode[in[i]];
    return text;
}

QByteArray ToCp1254(QStringView text)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char *out = bytes.data();
    qsizetype n = 0;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t u = text[i].unicode();
        // A pair is consumed as one character and written as a single '?', so the output can be
        // shorter than the input; a lone surrogate goes to EncodeOne and also becomes '?'.
        if (QChar::isHighSurrogate(u) && i + 1 < size && QChar::isLowSurrogate(text[i + 1].unicode())) {
            // One character outside the code page, written in two UTF-16 units.
            ++i;
            out[n++] = '?';
            continue;
        }
        out[n++] = EncodeOne(u);
    }
    // The buffer was sized for one byte per UTF-16 unit, so the bytes left unused by surrogate
    // pairs are cut off here.
    bytes.truncate(n);
    return bytes;
}

} // namespace vesk
