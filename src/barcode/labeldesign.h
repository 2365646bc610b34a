#pragma once

#include "text/envelope.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <vector>

namespace vesk::barcode {

// One row of the element settings grid, as text (the grid is edited as text; numbers are read
// when the layout pass runs).
struct ElementRow
{
    QString heading;  // "Veri Başlığı"
    QString row;      // "Satır (mm)" from the label's top; negative hides the element's data
    QString column;   // "Sütun (mm)" from the label's left
    QString shown;    // "Başlığı Var mı?": "Yok" hides the heading, anything else shows it
    QString fontName; // "Yazı Tipi", with blanks
    QString size;     // "Puntosu"; on a barcode row it selects the symbology
    bool operator==(const ElementRow &) const = default;
};
using ElementRows = std::array<ElementRow, 9>;

// The sheet geometry editors, whole millimetres and counts.
struct SheetGeometry
{
    int top = 0;
    int left = 0;
    int width = 60;
    int horizontalGap = 2;
    int height = 20;
    int verticalGap = 2;
    int across = 1;
    int down = 1;
    int column = 0;    // stored and sent back, not used by the layout
    int printType = 0; // 0 "Yatay", 1 "Dikey"
    bool operator==(const SheetGeometry &) const = default;
};

// The institution line, the last line of the design.
struct Institution
{
    QString directoryId;
    QString unitName;
    QString location;
    QString unit;
    QString person;
    QString date;
};

// The label design as the server sends it in the fixed fields: nine element lines, the page
// settings line (only when there are at least 11 lines) and the institution line last.
struct LabelDesign
{
    ElementRows rows;
    SheetGeometry geometry;
    bool hasPageSettings = false;
    QString defaultFontName = QStringLiteral("MS Sans Serif");
    int defaultFontSize = 10;
    Institution institution;
};

// Reads the design. Fewer than nine element lines fill the rows they have; the others keep a
// default element. Font names come back with "²" turned into blanks; an empty one is the default
// font. Rows 8 and 9 are always "Yeri/Sicil No." and "Kare Barkod". A page settings value that
// is no whole number throws ConversionError.
LabelDesign ParseDesign(const QByteArray &fixedFields);

// The design text sent to the server when the design is stored: nine element records and the
// page settings record joined with "@", each field followed by "|", blanks in font names written
// as "²"; code page 1254 bytes.
QByteArray DesignText(const ElementRows &rows, const SheetGeometry &geometry);

// The one-letter key of an element from its heading: "Ş..." is A, "Kare Barkod" R, "Birim" M,
// anything else its first letter.
QChar ElementKey(const QString &heading);

// The item grid: one row of seven texts per data row.
struct LabelItems
{
    std::vector<std::array<QString, 7>> rows;
    QString locationHeader; // header of column 6: "Yeri/Odası" or "Sicil Numarası"
    // The longest barcode number (column 4); the first among equal lengths.
    QString longestNumber() const;
};

LabelItems ReadItems(const Envelope &envelope, const Institution &institution);

extern const QStringList ItemHeaders; // the headers of columns 0 to 5
extern const QStringList SettingsHeaders;

} // namespace vesk::barcode
