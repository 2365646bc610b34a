/*
 * Turns a JSON layout into a Report: LoadLayout reads the file and passes its bytes to
 * LoadLayoutData, which runs one LayoutReader over them. The reader walks the root object, then
 * the page setup and the default font, then each band with its elements, and last the page-level
 * elements, checking every key and value on the way. Any problem throws FileFormatError through
 * fail(), so a Report comes back only when the whole layout is accepted. m_place names the part
 * being read for messages, and m_names keeps names unique across the whole report.
 */
#include "engine/layout.h"

#include "text/errors.h"

#include <QColor>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <algorithm>
#include <cmath>

namespace vesk::engine {

namespace {

struct PaperSize
{
    const char16_t *name;
    double widthMm, heightMm;
};

// Sizes are width by height in millimetres, portrait; readPage matches the name against them
// without regard to case, so "a4" selects A4.
constexpr PaperSize Papers[] = {{u"A4", 210, 297}, {u"A3", 297, 420}, {u"A5", 148, 210}};

// Reads one layout, keeping the place it is at so every message names the file and the element.
class LayoutReader
{
public:
    explicit LayoutReader(QString file)
        : m_file(std::move(file))
    {}

    std::unique_ptr<Report> read(const QByteArray &json);

private:
    // Every reader error ends here and is thrown, never returned; the message quotes the file name
    // and, when m_place is set, appends the section, band or element being read.
    [[noreturn]] void fail(const QString &problem) const
    {
        QString where = QStringLiteral("\"%1\"").arg(m_file);
        if (!m_place.isEmpty())
            where += QStringLiteral(", ") + m_place;
        throw FileFormatError(QStringLiteral("Rapor düzeni hatalı: %1: %2.").arg(where, problem));
    }

    void checkKeys(const QJsonObject &object, std::initializer_list<const char16_t *> allowed) const;
    double number(const QJsonObject &object, const char16_t *key) const;
    double number(const QJsonObject &object, const char16_t *key, double fallback) const;
    bool boolean(const QJsonObject &object, const char16_t *key, bool fallback) const;
    QString text(const QJsonObject &object, const char16_t *key, const QString &fallback = {}) const;
    QJsonObject object(const QJsonObject &parent, const char16_t *key) const;
    QJsonArray array(const QJsonObject &parent, const char16_t *key) const;

    void readPage(const QJsonObject &root, Report &report);
    void readFont(const QJsonObject &root, Report &report);
    std::unique_ptr<Band> readBand(const QJsonObject &object);
    std::unique_ptr<Element> readElement(const QJsonObject &object, const Report &report);
    void readLabel(const QJsonObject &object, const Report &report, Label &label);
    void claimName(const QString &name);

    QString m_file;
    QString m_place;
    QSet<QString> m_names; // folded to lower case: two names may not differ only in case
};

// Rejects any key not in `allowed`, so a misspelt field fails instead of being silently ignored;
// "comment" is accepted in every checked object. An empty object, which object() returns for an
// absent key, always passes.
void LayoutReader::checkKeys(const QJsonObject &object, std::initializer_list<const char16_t *> allowed) const
{
    for (auto it = object.begin(); it != object.end(); ++it) {
        const QString key = it.key();
        if (key == u"comment")
            continue;
        bool known = false;
        for (const char16_t *name : allowed)
            known = known || key == QStringView(name);
        if (!known)
            fail(QStringLiteral("bilinmeyen alan \"%1\"").arg(key));
    }
}

// The required form: an absent key and a non-number value both fail. JSON has a single number
// type, so integers such as 3 are accepted here too.
double LayoutReader::number(const QJsonObject &object, const char16_t *key) const
{
    const QJsonValue value = object.value(QStringView(key));
    if (!value.isDouble())
        fail(QStringLiteral("\"%1\" sayısı eksik ya da sayı değil").arg(QStringView(key)));
    return value.toDouble();
}

// Only an absent key takes the fallback; a key present with null or a string still goes through
// the required form and fails.
double LayoutReader::number(const QJsonObject &object, const char16_t *key, double fallback) const
{
    if (!object.contains(QStringView(key)))
        return fallback;
    return number(object, key);
}

// As with text(), object() and array(): an absent key gives the fallback, but an explicit null or
// a value of the wrong type fails rather than defaulting.
bool LayoutReader::boolean(const QJsonObject &object, const char16_t *key, bool fallback) const
{
    const QJsonValue value = object.value(QStringView(key));
    if (value.isUndefined())
        return fallback;
    if (!value.isBool())
        fail(QStringLiteral("\"%1\" true ya da false olmalı").arg(QStringView(key)));
    return value.toBool();
}

QString LayoutReader::text(const QJsonObject &object, const char16_t *key, const QString &fallback) const
{
    const QJsonValue value = object.value(QStringView(key));
    if (value.isUndefined())
        return fallback;
    if (!value.isString())
        fail(QStringLiteral("\"%1\" bir metin olmalı").arg(QStringView(key)));
    return value.toString();
}

QJsonObject LayoutReader::object(const QJsonObject &parent, const char16_t *key) const
{
    const QJsonValue value = parent.value(QStringView(key));
    if (value.isUndefined())
        return {};
    if (!value.isObject())
        fail(QStringLiteral("\"%1\" bir nesne olmalı").arg(QStringView(key)));
    return value.toObject();
}

QJsonArray LayoutReader::array(const QJsonObject &parent, const char16_t *key) const
{
    const QJsonValue value = parent.value(QStringView(key));
    if (value.isUndefined())
        return {};
    if (!value.isArray())
        fail(QStringLiteral("\"%1\" bir dizi olmalı").arg(QStringView(key)));
    return value.toArray();
}

// Unnamed bands and elements are skipped. Names are compared lower-cased, so "Total" after "total"
// fails, and the one set spans bands, band elements and page elements alike.
void LayoutReader::claimName(const QString &name)
{
    if (name.isEmpty())
        return;
    const QString folded = name.toLower();
    if (m_names.contains(folded))
        fail(QStringLiteral("\"%1\" adı birden çok kez kullanılmış").arg(name));
    m_names.insert(folded);
}

std::unique_ptr<Report> LayoutReader::read(const QByteArray &json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        fail(QStringLiteral("JSON okunamadı (konum %1: %2)").arg(error.offset).arg(error.errorString()));
    if (!document.isObject())
        fail(QStringLiteral("en dışta bir JSON nesnesi olmalı"));
    const QJsonObject root = document.object();
    checkKeys(root, {u"report", u"title", u"page", u"font", u"printIfEmpty", u"bands", u"page-elements"});

    auto report = std::make_unique<Report>();
    report->name = text(root, u"report");
    // text() defaults to empty, so this catches both a missing and an empty report name.
    if (report->name.isEmpty())
        fail(QStringLiteral("\"report\" adı eksik"));
    report->title = text(root, u"title");
    report->printIfEmpty = boolean(root, u"printIfEmpty", false);
    // Page and font are read before any band, so readLabel can copy report.defaultFont as each
    // label's starting font.
    readPage(root, *report);
    readFont(root, *report);

    const QJsonArray bands = array(root, u"bands");
    for (qsizetype i = 0; i < bands.size(); ++i) {
        m_place = QStringLiteral("%1. bant").arg(i + 1);
        if (!bands[i].isObject())
            fail(QStringLiteral("bant bir JSON nesnesi olmalı"));
        const QJsonObject bandObject = bands[i].toObject();
        auto band = readBand(bandObject);
        // readBand may have appended the band's name to m_place; keeping it lets each element's
        // place read as the band's position and name followed by the element's position, rebuilt
        // for every element so one element's name never carries into the next.
        const QString bandPlace = m_place;
        const QJsonArray elements = array(bandObject, u"elements");
        for (qsizetype j = 0; j < elements.size(); ++j) {
            m_place = QStringLiteral("%1, %2. öğe").arg(bandPlace).arg(j + 1);
            if (!elements[j].isObject())
                fail(QStringLiteral("öğe bir JSON nesnesi olmalı"));
            band->elements.push_back(readElement(elements[j].toObject(), *report));
        }
        report->bands.push_back(std::move(band));
    }

    const QJsonArray pageElements = array(root, u"page-elements");
    for (qsizetype j = 0; j < pageElements.size(); ++j) {
        m_place = QStringLiteral("sayfa öğeleri, %1. öğe").arg(j + 1);
        if (!pageElements[j].isObject())
            fail(QStringLiteral("öğe bir JSON nesnesi olmalı"));
        report->pageElements.push_back(readElement(pageElements[j].toObject(), *report));
    }
    return report;
}

// Fills report.page from the optional "page" object; each field left out keeps a default given
// here or the PageSetup's own initial value, and m_place is cleared at the end so later root-level
// errors do not name the page.
void LayoutReader::readPage(const QJsonObject &root, Report &report)
{
    m_place = QStringLiteral("sayfa");
    const QJsonObject page = object(root, u"page");
    checkKeys(page, {u"paper", u"orientation", u"margins", u"columns", u"columnSpacing", u"columnWidth",
                     u"columnOrder"});
    // "paper" is either an array for a custom size or a name from Papers; a missing "paper" means
    // A4.
    if (const QJsonValue paperValue = page.value(u"paper"); paperValue.isArray()) {
        // Any sheet or label stock: [width, height] in millimetres, as the paper runs through.
        const QJsonArray size = paperValue.toArray();
        // Both sides must be numbers in (0, 2000]: [100, 50] passes, while [100, 0], [100, 2500]
        // and an array of three all fail.
        if (size.size() != 2 || !size[0].isDouble() || !size[1].isDouble() || size[0].toDouble() <= 0 ||
            size[1].toDouble() <= 0 || size[0].toDouble() > 2000 || size[1].toDouble() > 2000)
            fail(QStringLiteral(
                "kâğıt ölçüsü [genişlik, yükseklik] biçiminde, 0 ile 2000 mm arasında iki sayı "
                "olmalı"));
        report.page.paperMm = QSizeF(size[0].toDouble(), size[1].toDouble());
    } else {
        const QString paper = text(page, u"paper", QStringLiteral("A4"));
        bool found = false;
        for (const PaperSize &size : Papers) {
            if (paper.compare(QStringView(size.name), Qt::CaseInsensitive) == 0) {
                report.page.paperMm = QSizeF(size.widthMm, size.heightMm);
                found = true;
            }
        }
        if (!found)
            fail(QStringLiteral("bilinmeyen kâğıt \"%1\"").arg(paper));
    }
    const QString orientation = text(page, u"orientation", QStringLiteral("portrait"));
    if (orientation == u"landscape")
        report.page.landscape = true;
    else if (orientation != u"portrait")
        fail(QStringLiteral("bilinmeyen yön \"%1\"").arg(orientation));

    const double columns = number(page, u"columns", 1);
    // The column count arrives as a JSON double, so it is also checked for being whole: 3 passes,
    // while 2.5, 0 and 21 fail.
    if (columns < 1 || columns > 20 || columns != std::floor(columns))
        fail(QStringLiteral("sütun sayısı 1 ile 20 arasında bir tam sayı olmalı"));
    report.page.columns = int(columns);
    report.page.columnSpacingMm = number(page, u"columnSpacing", 0);
    if (report.page.columnSpacingMm < 0)
        fail(QStringLiteral("sütun aralığı negatif olamaz"));
    report.page.columnWidthMm = number(page, u"columnWidth", 0);
    if (report.page.columnWidthMm < 0)
        fail(QStringLiteral("sütun genişliği negatif olamaz"));
    const QString order = text(page, u"columnOrder", QStringLiteral("down"));
    if (order == u"across")
        report.page.columnOrder = PageSetup::ColumnOrder::Across;
    else if (order != u"down")
        fail(QStringLiteral("bilinmeyen sütun sırası \"%1\" (\"down\" ya da \"across\" olmalı)").arg(order));

    const QJsonObject margins = object(page, u"margins");
    checkKeys(margins, {u"top", u"left", u"right", u"bottom"});
    // Each margin absent from the layout keeps the value PageSetup already holds.
    report.page.topMm = number(margins, u"top", report.page.topMm);
    report.page.leftMm = number(margins, u"left", report.page.leftMm);
    report.page.rightMm = number(margins, u"right", report.page.rightMm);
    report.page.bottomMm = number(margins, u"bottom", report.page.bottomMm);
    const QSizeF size = report.page.sizeMm();
    // Checked after columns and spacing are read, since the gaps between columns count against the
    // width. Example: a 210 mm wide page with margins 10 and 10 and three columns 5 mm apart uses
    // 30 mm, which fits; sums must stay strictly below the width and height.
    if (report.page.topMm < 0 || report.page.bottomMm < 0 || report.page.leftMm < 0 ||
        report.page.rightMm < 0 || report.page.topMm + report.page.bottomMm >= size.height() ||
        report.page.leftMm + report.page.rightMm + (report.page.columns - 1) * report.page.columnSpacingMm >=
            size.width())
        fail(QStringLiteral("kenar boşlukları sayfaya sığmıyor"));
    // A fixed column width must fit from the left margin: 10 + 3 x 60 + 2 x 5 = 200 mm fits a 210
    // mm page; the right margin is not in this sum, and 1e-6 absorbs rounding when the columns
    // fill the width exactly.
    if (report.page.columnWidthMm > 0 && report.page.leftMm +
                                                 report.page.columns * report.page.columnWidthMm +
                                                 (report.page.columns - 1) * report.page.columnSpacingMm >
                                             size.width() + 1e-6)
        fail(QStringLiteral("sütunlar kâğıdın genişliğine sığmıyor"));
    m_place.clear();
}

// Fills report.defaultFont from the optional "font" object. Family and size fall back to the
// Report's initial values, while bold, italic and underline fall back to false; the size is
// checked once all fields are read.
void LayoutReader::readFont(const QJsonObject &root, Report &report)
{
    m_place = QStringLiteral("yazı tipi");
    const QJsonObject font = object(root, u"font");
    checkKeys(font, {u"family", u"size", u"bold", u"italic", u"underline"});
    report.defaultFont.family = text(font, u"family", report.defaultFont.family);
    report.defaultFont.sizePt = number(font, u"size", report.defaultFont.sizePt);
    report.defaultFont.bold = boolean(font, u"bold", false);
    report.defaultFont.italic = boolean(font, u"italic", false);
    report.defaultFont.underline = boolean(font, u"underline", false);
    if (report.defaultFont.sizePt <= 0)
        fail(QStringLiteral("yazı boyu sıfırdan büyük olmalı"));
    m_place.clear();
}

// Reads one band's own fields; its "elements" key is allowed here but read by read(), which
// appends the elements afterwards.
std::unique_ptr<Band> LayoutReader::readBand(const QJsonObject &object)
{
    checkKeys(object, {u"name", u"kind", u"height", u"enabled", u"elements"});
    auto band = std::make_unique<Band>();
    band->name = text(object, u"name");
    if (!band->name.isEmpty())
        m_place += QStringLiteral(" \"%1\"").arg(band->name);
    claimName(band->name);
    const QString kind = text(object, u"kind");
    if (kind == u"pageHeader")
        band->kind = BandKind::PageHeader;
    else if (kind == u"columnHeader")
        band->kind = BandKind::ColumnHeader;
    else if (kind == u"detail")
        band->kind = BandKind::Detail;
    else if (kind == u"summary")
        band->kind = BandKind::Summary;
    else if (kind == u"pageFooter")
        band->kind = BandKind::PageFooter;
    else
        fail(QStringLiteral("bilinmeyen bant türü \"%1\"").arg(kind));
    band->heightMm = number(object, u"height");
    if (band->heightMm < 0)
        fail(QStringLiteral("bant yüksekliği negatif olamaz"));
    band->enabled = boolean(object, u"enabled", true);
    return band;
}

// Builds one element of any kind. The type is validated first, then the x and y every type
// requires, then the type's own keys are checked and read; size and pen checks common to all types
// follow, and name and enabled are set last.
std::unique_ptr<Element> LayoutReader::readElement(const QJsonObject &object, const Report &report)
{
    const QString type = text(object, u"type");
    const QString name = text(object, u"name");
    // As in readBand, the name is appended to m_place first so the errors that follow name this
    // element.
    if (!name.isEmpty())
        m_place += QStringLiteral(" \"%1\"").arg(name);
    claimName(name);

    if (type != u"label" && type != u"pagenumber" && type != u"hline" && type != u"vline" && type != u"box" &&
        type != u"image" && type != u"barcode")
        fail(QStringLiteral("bilinmeyen öğe türü \"%1\"").arg(type));
    std::unique_ptr<Element> element;
    const double x = number(object, u"x");
    const double y = number(object, u"y");
    // Labels and page numbers share readLabel for alignment, font, wrap, stretch and rotation;
    // only the caption or prefix differs, and a page number accepts no wrap or stretch key.
    if (type == u"label" || type == u"pagenumber") {
        if (type == u"label") {
            checkKeys(object,
                      {u"type", u"name", u"x", u"y", u"w", u"h", u"caption", u"align", u"size", u"bold",
                       u"italic", u"underline", u"family", u"wrap", u"stretch", u"enabled", u"rotate"});
            auto label = std::make_unique<Label>();
            readLabel(object, report, *label);
            label->caption = text(object, u"caption");
            element = std::move(label);
        } else {
            checkKeys(object, {u"type", u"name", u"x", u"y", u"w", u"h", u"prefix", u"align", u"size",
                               u"bold", u"italic", u"underline", u"family", u"enabled", u"rotate"});
            auto pageNumber = std::make_unique<PageNumber>();
            readLabel(object, report, *pageNumber);
            pageNumber->prefix = text(object, u"prefix");
            element = std::move(pageNumber);
        }
        element->boxMm = QRectF(x, y, number(object, u"w"), number(object, u"h"));
    } else if (type == u"hline" || type == u"vline") {
        const bool horizontal = type == u"hline";
        // A horizontal rule takes only a width and a vertical one only a height, so the other side
        // of its box is 0; "h" on an hline fails as an unknown key.
        checkKeys(object, {u"type", u"name", u"x", u"y", horizontal ? u"w" : u"h", u"pen", u"enabled"});
        auto rule = std::make_unique<Rule>();
        rule->penWidthMm = number(object, u"pen", rule->penWidthMm);
        rule->boxMm =
            horizontal ? QRectF(x, y, number(object, u"w"), 0) : QRectF(x, y, 0, number(object, u"h"));
        element = std::move(rule);
    } else if (type == u"barcode") {
        checkKeys(object, {u"type", u"name", u"x", u"y", u"w", u"h", u"symbology", u"data", u"enabled"});
        auto barcode = std::make_unique<Barcode>();
        barcode->boxMm = QRectF(x, y, number(object, u"w"), number(object, u"h"));
        // An absent symbology keeps the Barcode's initial value, which is checked against
        // BarcodeSymbologies() like any given one.
        barcode->symbology = text(object, u"symbology", barcode->symbology);
        const auto &known = BarcodeSymbologies();
        if (std::find(known.begin(), known.end(), barcode->symbology) == known.end())
            fail(QStringLiteral("bilinmeyen barkod türü \"%1\"").arg(barcode->symbology));
        barcode->data = text(object, u"data");
        element = std::move(barcode);
    } else if (type == u"image") {
        checkKeys(object, {u"type", u"name", u"x", u"y", u"w", u"h", u"file", u"enabled"});
        auto picture = std::make_unique<Picture>();
        picture->boxMm = QRectF(x, y, number(object, u"w"), number(object, u"h"));
        const QString file = text(object, u"file");
        // The image is loaded while the layout is read, so an unreadable file fails here; an
        // absent or empty "file" leaves the element with no image and no error.
        if (!file.isEmpty() && !picture->image.load(file))
            fail(QStringLiteral("resim okunamadı: \"%1\"").arg(file));
        element = std::move(picture);
    } else {
        checkKeys(object, {u"type", u"name", u"x", u"y", u"w", u"h", u"pen", u"fill", u"enabled"});
        auto box = std::make_unique<Box>();
        box->penWidthMm = number(object, u"pen", box->penWidthMm);
        box->boxMm = QRectF(x, y, number(object, u"w"), number(object, u"h"));
        const QString fill = text(object, u"fill");
        if (!fill.isEmpty()) {
            const QColor colour = QColor::fromString(fill);
            // Only the #RRGGBB form is taken: QColor also parses colour names and other hex
            // lengths, so the leading '#' and the length of 7 are checked as well.
            if (!colour.isValid() || !fill.startsWith(u'#') || fill.size() != 7)
                fail(QStringLiteral("dolgu rengi #RRGGBB biçiminde olmalı, \"%1\" değil").arg(fill));
            box->filled = true;
            // QColor::rgb() carries an opaque alpha byte; masking keeps just red, green and blue,
            // so "#1a2b3c" stores 0x1A2B3C.
            box->fillRgb = colour.rgb() & 0xFFFFFFu;
        }
        element = std::move(box);
    }
    if (element->boxMm.width() < 0 || element->boxMm.height() < 0)
        fail(QStringLiteral("genişlik ve yükseklik negatif olamaz"));
    // Checked on the raw value for whichever types accepted a pen key, since rules and boxes read
    // it with a default and no range check.
    if (const QJsonValue pen = object.value(u"pen"); pen.isDouble() && pen.toDouble() < 0)
        fail(QStringLiteral("kalem kalınlığı negatif olamaz"));
    element->name = name;
    element->enabled = boolean(object, u"enabled", true);
    return element;
}

// Shared by labels and page numbers. The font starts as a copy of the report's default and each
// field given here overrides it; absent style flags keep the default's, unlike readFont where they
// fall back to false.
void LayoutReader::readLabel(const QJsonObject &object, const Report &report, Label &label)
{
    const QString align = text(object, u"align", QStringLiteral("left"));
    if (align == u"left")
        label.align = Alignment::Left;
    else if (align == u"center")
        label.align = Alignment::Center;
    else if (align == u"right")
        label.align = Alignment::Right;
    else
        fail(QStringLiteral("bilinmeyen hizalama \"%1\"").arg(align));
    label.font = report.defaultFont;
    label.font.family = text(object, u"family", label.font.family);
    label.font.sizePt = number(object, u"size", label.font.sizePt);
    if (label.font.sizePt <= 0)
        fail(QStringLiteral("yazı boyu sıfırdan büyük olmalı"));
    label.font.bold = boolean(object, u"bold", label.font.bold);
    label.font.italic = boolean(object, u"italic", label.font.italic);
    label.font.underline = boolean(object, u"underline", label.font.underline);
    label.wordWrap = boolean(object, u"wrap", false);
    label.autoStretch = boolean(object, u"stretch", false);
    const double rotation = number(object, u"rotate", 0);
    // Only 0, 90 and 270 are accepted, so 180 fails; these values are exact, so the int conversion
    // below loses nothing.
    if (rotation != 0 && rotation != 90 && rotation != 270)
        fail(QStringLiteral("döndürme 0, 90 ya da 270 olmalı"));
    label.rotation = int(rotation);
}

} // namespace

// The path doubles as the name in messages, so a failure inside the file quotes the same path as a
// failure to open it.
std::unique_ptr<Report> LoadLayout(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw FileFormatError(QStringLiteral("Rapor düzeni dosyası açılamadı: \"%1\".").arg(path));
    return LoadLayoutData(file.readAll(), path);
}

std::unique_ptr<Report> LoadLayoutData(const QByteArray &json, const QString &nameForMessages)
{
    return LayoutReader(nameForMessages).read(json);
}

} // namespace vesk::engine
