#pragma once

#include <QByteArray>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <optional>
#include <vector>

namespace vesk::barcode {

// The symbologies a label can carry, numbered as the size value that selects them in the label
// design ("Puntosu" of the barcode rows).
enum class Symbology {
    Code128 = 1,
    Gs1_128 = 2,
    Interleaved2of5 = 3,
    Coop2of5 = 4,
    Datalogic2of5 = 5,
    Matrix2of5 = 6,
    Code11 = 7,
    Pdf417 = 8,
    Code93FullAscii = 9,
    Code93 = 10,
    Codabar = 11,
};

// The symbology a size value selects; nullopt for a value that selects none (0, 12, ...).
std::optional<Symbology> SymbologyForSize(int size);
QString SymbologyName(Symbology symbology);

// An encoded symbol: bars as filled rectangles in modules, top-left at (0, 0), without quiet
// zones or a human-readable line. `error` is a short Turkish text when the data can not be
// encoded (then there are no bars).
struct Symbol
{
    std::vector<QRectF> bars;
    QSizeF size;          // in modules
    bool stacked = false; // rows of bars (PDF417) rather than one row of full-height bars
    QString error;
    bool ok() const { return error.isEmpty() && !bars.empty(); }
};

// Encodes `data` (code page 1254 bytes). Empty data gives an empty symbol without an error.
// GS1-128 takes data in GS1 field syntax ("[90]123", or "(90)123"); a plain number is written
// under the application identifier 90 (data agreed between the parties), so the symbol stays a
// valid GS1-128 and a reader gives back "90" followed by the number.
Symbol EncodeSymbol(Symbology symbology, const QByteArray &data);

// The bars of `symbol` placed in a box of `boxMm` (bars relative to the box's top-left corner, in
// millimetres). Linear symbols fill the box's height and its width less a quiet zone of ten
// modules each side; stacked symbols keep their proportions and sit at the box's top left within
// a quiet zone of two modules.
std::vector<QRectF> PlaceBars(const Symbol &symbol, const QSizeF &boxMm);

} // namespace vesk::barcode
