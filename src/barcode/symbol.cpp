/*
 * Turns label data into bar rectangles and fits them into a printed box. EncodeSymbol first asks
 * Refusal for a Turkish reason why the symbology cannot carry the bytes. It then either builds the
 * 2/5 COOP symbol here from bar and space widths, or hands EncoderInput's bytes to zint and
 * rescales zint's vector output to modules. The symbology table is indexed by enum value, so its
 * order must follow the enum. PlaceBars then scales modules to millimetres, adding the quiet
 * zones.
 */
#include "barcode/symbol.h"

#include "barcode/coop2of5.h"

#include <zint.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace vesk::barcode {

using namespace Qt::StringLiterals;

namespace {

// One row of the symbology table: the enum value, zint's symbology number, and the name used in
// refusal texts.
struct SymbologyInfo
{
    Symbology symbology;
    int zintId; // 0: encoded here
    const char16_t *name;
};

// Ordered exactly as the enum values 1 to 11, because InfoOf subtracts one from the value;
// inserting or reordering a row shifts every lookup. Both Code 93 rows use the same zint symbology
// and differ only in what Refusal lets through.
constexpr SymbologyInfo Infos[] = {
    {Symbology::Code128, BARCODE_CODE128, u"Code 128"},
    {Symbology::Gs1_128, BARCODE_GS1_128, u"EAN-128 (GS1-128)"},
    {Symbology::Interleaved2of5, BARCODE_C25INTER, u"2/5 Interleaved"},
    {Symbology::Coop2of5, 0, u"2/5 COOP"},
    {Symbology::Datalogic2of5, BARCODE_C25LOGIC, u"2/5 Datalogic"},
    {Symbology::Matrix2of5, BARCODE_C25MATRIX, u"2/5 Matrix"},
    {Symbology::Code11, BARCODE_CODE11, u"Code 11"},
    {Symbology::Pdf417, BARCODE_PDF417, u"PDF417"},
    {Symbology::Code93FullAscii, BARCODE_CODE93, u"Code 93 (tam ASCII)"},
    {Symbology::Code93, BARCODE_CODE93, u"Code 93"},
    {Symbology::Codabar, BARCODE_CODABAR, u"Codabar"},
};

const SymbologyInfo &InfoOf(Symbology symbology)
{
    // No bounds check: callers pass enum values, and SymbologyForSize refuses sizes outside 1 to
    // 11.
    return Infos[int(symbology) - 1];
}

// True when every byte is in `allowed`. The explicit zero test is needed because strchr also finds
// the string's terminating zero, so a NUL byte would otherwise pass. Empty data gives true.
bool AllOf(const QByteArray &data, const char *allowed)
{
    return std::all_of(data.begin(), data.end(),
                       [&](char c) { return c != 0 && std::strchr(allowed, c) != nullptr; });
}

constexpr const char *DigitChars = "0123456789";

// Why the data can not be written in the symbology; empty when it can.
QString Refusal(Symbology symbology, const QByteArray &data)
{
    const QString name = SymbologyName(symbology);
    switch (symbology) {
    case Symbology::Interleaved2of5:
        if (!AllOf(data, DigitChars))
            return u"%1 yalnız rakam yazar"_s.arg(name);
        // A zero put in front would make the symbol read as another number.
        if (data.size() % 2 != 0)
            return u"%1 çift sayıda rakam ister"_s.arg(name);
        return {};
    case Symbology::Coop2of5:
    case Symbology::Datalogic2of5:
    case Symbology::Matrix2of5:
        return AllOf(data, DigitChars) ? QString() : u"%1 yalnız rakam yazar"_s.arg(name);
    case Symbology::Code11:
        return AllOf(data, "0123456789-") ? QString() : u"%1 yalnız rakam ve - yazar"_s.arg(name);
    case Symbology::Code93:
        return AllOf(data, "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%")
                   ? QString()
                   : u"%1 yalnız büyük harf, rakam ve - . $ / + % yazar"_s.arg(name);
    case Symbology::Code93FullAscii:
        // Full ASCII accepts any byte below 0x80; code page 1254 letters such as ç have the high
        // bit set and are refused.
        return std::all_of(data.begin(), data.end(), [](char c) { return (c & 0x80) == 0; })
                   ? QString()
                   : u"%1 Türkçe harf yazmaz"_s.arg(name);
    case Symbology::Codabar: {
        // Start and stop characters A to D are kept only when both ends carry one. For example,
        // "A123B" checks only "123", while "123" is checked whole and framed later in
        // EncoderInput.
        const bool framed = data.size() >= 2 && AllOf(data.left(1), "ABCD") && AllOf(data.right(1), "ABCD");
        const QByteArray body = framed ? data.mid(1, data.size() - 2) : data;
        return AllOf(body, "0123456789-$:/.+") ? QString()
                                               : u"%1 yalnız rakam ve - $ : / . + yazar"_s.arg(name);
    }
    case Symbology::Gs1_128:
        // Data already in GS1 field syntax is left for zint to check in GS1 mode.
        if (data.startsWith('[') || data.startsWith('('))
            return {};
        // A plain number gets the "[90]" prefix later, so only the number itself is checked here:
        // at most 30 letters, digits, "-", "." or "/".
        if (data.size() > 30 ||
            !AllOf(data, "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz-./"))
            return u"%1 için numara en çok 30 harf ve rakam olmalı"_s.arg(name);
        return {};
    case Symbology::Code128:
    case Symbology::Pdf417:
        return {};
    }
    return {};
}

// What is handed to the encoder for data that passed Refusal().
QByteArray EncoderInput(Symbology symbology, const QByteArray &data)
{
    switch (symbology) {
    case Symbology::Codabar:
        if (data.size() >= 2 && AllOf(data.left(1), "ABCD") && AllOf(data.right(1), "ABCD"))
            return data;
        // Unframed Codabar data gets A as both start and stop character, so "123" becomes "A123A".
        return 'A' + data + 'A';
    case Symbology::Gs1_128:
        if (data.startsWith('[') || data.startsWith('('))
            return data;
        // For example, "123" becomes "[90]123", which zint encodes as identifier 90 with the data
        // 123.
        return "[90]" + data;
    default:
        return data;
    }
}

Symbol FromWidths(const std::vector<int> &widths)
{
    Symbol symbol;
    double x = 0;
    // Widths alternate bar, space, bar, starting with a bar, so only even indexes become
    // rectangles while every width advances x. For example, widths 1, 2, 3 give bars at 0 and 3
    // and a size of 6 by 1.
    for (std::size_t i = 0; i < widths.size(); ++i) {
        if (i % 2 == 0)
            symbol.bars.emplace_back(x, 0, widths[i], 1);
        x += widths[i];
    }
    symbol.size = QSizeF(x, 1);
    return symbol;
}

struct ZintDeleter
{
    void operator()(zint_symbol *symbol) const { ZBarcode_Delete(symbol); }
};

Symbol EncodeWithZint(Symbology symbology, const QByteArray &input)
{
    // The unique_ptr frees the zint symbol on every return path, including the error returns
    // below.
    std::unique_ptr<zint_symbol, ZintDeleter> z(ZBarcode_Create());
    Symbol symbol;
    if (!z) {
        symbol.error = u"Barkod çizilemedi"_s;
        return symbol;
    }
    z->symbology = InfoOf(symbology).zintId;
    z->show_hrt = 0;
    // DATA_MODE passes the bytes as given rather than as UTF-8. GS1-128 switches to GS1 mode, also
    // accepting parenthesised identifiers when the data starts with "(".
    z->input_mode = DATA_MODE;
    if (symbology == Symbology::Gs1_128)
        z->input_mode = input.startsWith('(') ? (GS1_MODE | GS1PARENS_MODE) : GS1_MODE;
    const int result = ZBarcode_Encode_and_Buffer_Vector(
        z.get(), reinterpret_cast<const unsigned char *>(input.constData()), int(input.size()), 0);
    // Warnings below ZINT_ERROR still yield a drawn symbol; an error, or a missing vector, yields
    // only the refusal text.
    if (result >= ZINT_ERROR || !z->vector) {
        symbol.error = u"%1 bu numarayı yazamaz"_s.arg(SymbologyName(symbology));
        return symbol;
    }
    for (const zint_vector_rect *r = z->vector->rectangles; r; r = r->next)
        symbol.bars.emplace_back(r->x, r->y, r->width, r->height);
    symbol.size = QSizeF(z->vector->width, z->vector->height);
    symbol.stacked = symbology == Symbology::Pdf417;
    // In modules: zint's width counts them, its vector may be scaled.
    const double module = double(z->vector->width) / std::max(1, z->width);
    if (module > 0) {
        for (QRectF &bar : symbol.bars)
            bar = QRectF(bar.x() / module, bar.y() / module, bar.width() / module, bar.height() / module);
        symbol.size /= module;
    }
    return symbol;
}

} // namespace

std::optional<Symbology> SymbologyForSize(int size)
{
    // Relies on Code128 and Codabar being the lowest and highest enum values, so sizes such as 0
    // or 12 give nullopt.
    if (size < int(Symbology::Code128) || size > int(Symbology::Codabar))
        return std::nullopt;
    return Symbology(size);
}

QString SymbologyName(Symbology symbology)
{
    return QString::fromUtf16(InfoOf(symbology).name);
}

Symbol EncodeSymbol(Symbology symbology, const QByteArray &data)
{
    Symbol symbol;
    // Empty data is not an error: the symbol has neither bars nor error text, so ok() is false and
    // nothing is drawn.
    if (data.isEmpty())
        return symbol;
    symbol.error = Refusal(symbology, data);
    if (!symbol.error.isEmpty())
        return symbol;
    // 2/5 COOP is built here from the widths EncodeCoop2of5 returns; when it returns none, the
    // empty symbol is returned.
    if (symbology == Symbology::Coop2of5) {
        const std::optional<std::vector<int>> widths = EncodeCoop2of5(data);
        return widths ? FromWidths(*widths) : symbol;
    }
    return EncodeWithZint(symbology, EncoderInput(symbology, data));
}

std::vector<QRectF> PlaceBars(const Symbol &symbol, const QSizeF &boxMm)
{
    std::vector<QRectF> placed;
    // A failed or empty symbol, or a box with no area, places nothing.
    if (!symbol.ok() || boxMm.width() <= 0 || boxMm.height() <= 0)
        return placed;
    placed.reserve(symbol.bars.size());
    if (symbol.stacked) {
        // Stacked symbols scale by the smaller of the two ratios, so they keep their proportions.
        // For example, a 50 by 20 module symbol in a 54 by 30 mm box gives min(54/54, 30/24) = 1,
        // drawing it 50 by 20 mm, 2 mm in from the top left.
        const double quiet = 2;
        const double scale = std::min(boxMm.width() / (symbol.size.width() + 2 * quiet),
                                      boxMm.height() / (symbol.size.height() + 2 * quiet));
        for (const QRectF &bar : symbol.bars)
            placed.emplace_back((bar.x() + quiet) * scale, (bar.y() + quiet) * scale, bar.width() * scale,
                                bar.height() * scale);
        return placed;
    }
    // Linear bars are scaled only across and stretched to the box height. For example, a 60-module
    // symbol in a 40 mm box gives 40/80 = 0.5 mm per module, with the first bar starting 5 mm in.
    const double quiet = 10;
    const double sx = boxMm.width() / (symbol.size.width() + 2 * quiet);
    for (const QRectF &bar : symbol.bars)
        placed.emplace_back((bar.x() + quiet) * sx, 0, bar.width() * sx, boxMm.height());
    return placed;
}

} // namespace vesk::barcode
