/*
 * Converts between the server's label design text and the editing structures, and turns an
 * envelope's data rows into the item grid. ParseDesign reads the newline-separated fixed fields,
 * and DesignText writes rows and geometry back as '@'-joined records for storing. ReadItems fills
 * blanks in each data row from the Institution that ParseDesign read from the design's last line.
 * Text crosses the wire as code page 1254 bytes, and blanks in font names travel as BlankMark.
 */
#include "barcode/labeldesign.h"

#include "text/cp1254.h"
#include "text/errors.h"
#include "text/fields.h"

#include <QStringList>

namespace vesk::barcode {

using namespace Qt::StringLiterals;

const QStringList ItemHeaders = {u"Taşınırın Adı"_s, u"Verilen/Alınan Birim"_s, u"Teslim Eden/Teslim Alan"_s,
                                 u"Tarih"_s,         u"Taşınır Barkodu"_s,      u"Harcama Birimi"_s};
const QStringList SettingsHeaders = {u"Veri Başlığı"_s,    u"Satır (mm)"_s, u"Sütun (mm)"_s,
                                     u"Başlığı Var mı?"_s, u"Yazı Tipi"_s,  u"Puntosu"_s};

namespace {

// Written in place of each blank in a font name by DesignText, and turned back into a blank by
// ParseDesign.
constexpr char16_t BlankMark = u'²';

const QString LocationHeading = u"Yeri/Sicil No."_s;
const QString SquareHeading = u"Kare Barkod"_s;

// A readable label for a design the server sent short: the unit's name, the item, its number and
// the barcode below them; the rest hidden.
ElementRows DefaultRows(const QString &font, int size)
{
    const QString pt = QString::number(size);
    // Rows 7 and 8 use the same constants that ParseDesign and DesignText compare against. A row
    // of -1 hides the element's data. The barcode row's size "1" and the square row's "0" are read
    // as sizes by the layout pass.
    return {{{u"Eşya"_s, u"5"_s, u"2"_s, u"Yok"_s, font, pt},
             {u"Birim"_s, u"-1"_s, u"2"_s, u"Yok"_s, font, pt},
             {u"Şahıs"_s, u"-1"_s, u"2"_s, u"Yok"_s, font, pt},
             {u"Tarih"_s, u"-1"_s, u"2"_s, u"Yok"_s, font, pt},
             {u"Numara"_s, u"9"_s, u"2"_s, u"Yok"_s, font, pt},
             {u"Barkod"_s, u"13"_s, u"2"_s, u"Yok"_s, font, u"1"_s},
             {u"Kurum"_s, u"1"_s, u"2"_s, u"Yok"_s, font, pt},
             {LocationHeading, u"-1"_s, u"2"_s, u"Yok"_s, font, pt},
             {SquareHeading, u"-1"_s, u"2"_s, u"Yok"_s, font, u"0"_s}}};
}

// Surrounding blanks are allowed: " 12 " gives 12, while "12mm" or an empty field throws
// ConversionError quoting the text.
int WholeNumber(const QByteArray &text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok)
        throw ConversionError(u"'%1' geçerli bir tamsayı değil."_s.arg(FromCp1254(text)));
    return value;
}

// Fields are split on '|' by FieldAt and decoded from code page 1254; ParseDesign and ReadItems
// read every field through this.
QString Field(const QByteArray &line, int n)
{
    return FromCp1254(FieldAt(line, "|", n));
}

} // namespace

// The tests run in order: any heading starting with 'Ş' is A before the other checks, and "Birim"
// gives M only on an exact match, so "Birim Adı" gives B. An empty heading gives a null QChar,
// which LabelSheet::apply skips.
QChar ElementKey(const QString &heading)
{
    if (heading.startsWith(u'Ş'))
        return u'A';
    if (heading == SquareHeading)
        return u'R';
    if (heading == u"Birim")
        return u'M';
    return heading.isEmpty() ? QChar() : heading.front();
}

LabelDesign ParseDesign(const QByteArray &fixedFields)
{
    LabelDesign design;
    QByteArrayList lines = TrimBytes(fixedFields).split('\n');
    for (QByteArray &line : lines) {
        // Lines may end in CRLF or LF; chopping the CR keeps '\r' out of each line's last field.
        if (line.endsWith('\r'))
            line.chop(1);
    }
    // Empty input splits into one empty line; clearing it keeps that line from being read as an
    // institution line.
    if (lines.size() == 1 && lines.front().isEmpty())
        lines.clear();

    // With 11 or more lines, index 9 holds ten page values in SheetGeometry order, and a blank
    // print type means 0. Otherwise the geometry keeps its defaults (one 60 x 20 mm label) and
    // hasPageSettings stays false.
    if (lines.size() >= 11) {
        const QByteArray &page = lines[9];
        SheetGeometry &g = design.geometry;
        int *values[] = {&g.top,         &g.left,   &g.width, &g.horizontalGap, &g.height,
                         &g.verticalGap, &g.across, &g.down,  &g.column};
        for (int i = 0; i < 9; ++i)
            *values[i] = WholeNumber(FieldAt(page, "|", i + 1));
        const QByteArray printType = FieldAt(page, "|", 10);
        g.printType = printType.trimmed().isEmpty() ? 0 : WholeNumber(printType);
        design.hasPageSettings = true;
    }

    design.rows = DefaultRows(design.defaultFontName, design.defaultFontSize);
    // The last line is the institution line, never an element.
    const qsizetype elementLines = std::min<qsizetype>(9, std::max<qsizetype>(0, lines.size() - 1));
    for (qsizetype i = 0; i < elementLines; ++i) {
        const QByteArray &line = lines[i];
        ElementRow &row = design.rows[std::size_t(i)];
        row.heading = Field(line, 1);
        row.row = Field(line, 2);
        row.column = Field(line, 3);
        row.shown = Field(line, 4);
        const QString font = Field(line, 5).replace(BlankMark, u' ');
        row.fontName = font.isEmpty() ? design.defaultFontName : font;
        row.size = Field(line, 6);
    }
    // Set after parsing, whatever the server sent, so the exact comparisons in DesignText and the
    // layout pass find these rows.
    design.rows[7].heading = LocationHeading;
    design.rows[8].heading = SquareHeading;

    // The last line is read as the institution even when it is the only line.
    if (!lines.isEmpty()) {
        const QByteArray &last = lines.back();
        design.institution = {Field(last, 1), Field(last, 2), Field(last, 3),
                              Field(last, 4), Field(last, 5), Field(last, 6)};
    }
    return design;
}

QByteArray DesignText(const ElementRows &rows, const SheetGeometry &geometry)
{
    QString text;
    for (const ElementRow &row : rows) {
        QString name = row.heading;
        if (name == LocationHeading)
            name = u"Yeri"_s;
        else if (name == SquareHeading)
            name = u"Kare"_s;
        QString font = row.fontName;
        font.replace(u' ', BlankMark);
        text += u'@' + name + u'|' + row.row + u'|' + row.column + u'|' + row.shown + u'|' + font + u'|' +
                row.size + u'|';
    }
    // Every record is prefixed with '@', and only the first one is removed, so records are joined
    // by '@'. Example: "Eşya",5,2,"Yok","MS Sans Serif",10 gives "Eşya|5|2|Yok|MS²Sans²Serif|10|".
    text.remove(0, 1);
    const SheetGeometry &g = geometry;
    text += u'@';
    for (int value : {g.top, g.left, g.width, g.horizontalGap, g.height, g.verticalGap, g.across, g.down,
                      g.column, g.printType})
        text += QString::number(value) + u'|';
    return ToCp1254(text);
}

QString LabelItems::longestNumber() const
{
    QString longest;
    for (const auto &row : rows) {
        if (row[4].size() > longest.size())
            longest = row[4];
    }
    return longest;
}

LabelItems ReadItems(const Envelope &envelope, const Institution &institution)
{
    LabelItems items;
    auto either = [](const QString &own, const QString &fallback) { return own.isEmpty() ? fallback : own; };
    for (const QByteArray &line : envelope.rows) {
        // Location precedence: a room is used only when the row has no registry number. Otherwise
        // the institution's location is used when set, else the registry number, which may be
        // empty.
        const QString registry = Field(line, 3);
        const QString room = Field(line, 7);
        QString location;
        if (!room.isEmpty() && registry.isEmpty())
            location = room;
        else if (!institution.location.isEmpty())
            location = institution.location;
        else
            location = registry;
        // The seven texts follow LabelSheet::KeysWithData order E, M, A, T, N, K, Y, so column 4
        // is field 2, the barcode number. Blank unit, person and date take the institution's
        // values.
        items.rows.push_back({Field(line, 1), either(Field(line, 4), institution.unit),
                              either(Field(line, 5), institution.person),
                              either(Field(line, 6), institution.date), Field(line, 2), institution.unitName,
                              location});
    }
    // The header follows the same precedence: the institution's location wins. Otherwise the first
    // row alone decides, and a registry number there gives "Sicil Numarası" even if later rows
    // have only rooms.
    if (!institution.location.isEmpty())
        items.locationHeader = u"Yeri/Odası"_s;
    else if (!envelope.rows.isEmpty() && !FieldAt(envelope.rows.front(), "|", 3).isEmpty())
        items.locationHeader = u"Sicil Numarası"_s;
    else
        items.locationHeader = u"Yeri/Odası"_s;
    return items;
}

} // namespace vesk::barcode
