/*
 * Saves a PageStore as one byte blob and reads it back. body() writes the title, print settings,
 * fonts and every page primitive in a fixed little-endian order through Writer. PreparedReportData
 * deflates that with zlib and puts the magic and a 16-byte header in front. Loading runs the other
 * way: it checks the header and CRC, inflates to exactly the declared size, then parses with
 * Reader, which throws Corrupt on any overrun or out-of-range value; that is turned into
 * FileFormatError. parse() must read fields in exactly the order body() writes them, and the store
 * is touched only after the whole parse succeeds.
 */
#include "engine/prepared.h"

#include "engine/export.h"
#include "text/errors.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QtEndian>
#include <cmath>
#include <cstring>
#include <zlib.h>

namespace vesk::engine {

namespace {

// Compared byte for byte against the start of the data; anything else is reported as not a report
// file.
constexpr char Magic[8] = {'V', 'E', 'S', 'K', 'Q', 'R', 'P', '\x1A'};
// The magic plus four u32 fields (version, packed length, CRC-32, plain length): 24 bytes before
// the deflated body.
constexpr qsizetype HeaderSize = 8 + 4 + 4 + 4 + 4;
// Far above any report; keeps a forged length from asking for gigabytes.
constexpr quint32 MaxBodyBytes = 256u * 1024 * 1024;

// Appends fields to one growing byte array; floats and doubles go out as their raw bit patterns,
// so they read back bit for bit.
class Writer
{
public:
    void u8(quint8 v) { m_data.append(char(v)); }
    void u16(quint16 v) { put(v); }
    void u32(quint32 v) { put(v); }
    void i32(qint32 v) { put(quint32(v)); }
    void f32(float v)
    {
        quint32 bits;
        std::memcpy(&bits, &v, sizeof bits);
        put(bits);
    }
    void f64(double v)
    {
        quint64 bits;
        std::memcpy(&bits, &v, sizeof bits);
        put(bits);
    }
    // A u32 length prefix and then the raw bytes, which Reader::bytes reads in the same shape.
    void bytes(const QByteArray &b)
    {
        u32(quint32(b.size()));
        m_data += b;
    }
    void string(const QString &s) { bytes(s.toUtf8()); }
    void rect(const QRectF &r)
    {
        f64(r.x());
        f64(r.y());
        f64(r.width());
        f64(r.height());
    }
    const QByteArray &data() const { return m_data; }

private:
    // Little-endian byte order whatever the host, so a file written on one machine reads the same
    // on another.
    template<typename T> void put(T v)
    {
        char b[sizeof(T)];
        qToLittleEndian(v, b);
        m_data.append(b, sizeof(T));
    }
    QByteArray m_data;
};

// Thrown only inside Reader and parse(); LoadPreparedReportData catches it and throws the
// user-facing corrupt-file error instead.
struct Corrupt
{};

// Reads the body; every read checks what is left, every value is checked before use.
class Reader
{
public:
    explicit Reader(QByteArrayView data)
        : m_data(data)
    {}
    quint8 u8() { return quint8(take(1)[0]); }
    quint16 u16() { return qFromLittleEndian<quint16>(take(2).data()); }
    quint32 u32() { return qFromLittleEndian<quint32>(take(4).data()); }
    qint32 i32() { return qint32(u32()); }
    float f32()
    {
        const quint32 bits = u32();
        float v;
        std::memcpy(&v, &bits, sizeof v);
        // finite() rejects NaN, infinities and magnitudes above 1e6, so a value such as 2e6 makes
        // the file corrupt rather than reaching the painter.
        return finite(v);
    }
    double f64()
    {
        const quint64 bits = qFromLittleEndian<quint64>(take(8).data());
        double v;
        std::memcpy(&v, &bits, sizeof v);
        return finite(v);
    }
    QByteArray bytes()
    {
        const quint32 size = u32();
        // take() checks the length against what is left first, so a forged length near 4 GiB
        // throws before any copy is made.
        return take(size).toByteArray();
    }
    QString string() { return QString::fromUtf8(bytes()); }
    QRectF rect()
    {
        const double x = f64(), y = f64(), w = f64(), h = f64();
        return {x, y, w, h};
    }
    // A count of items each at least `minimumBytes` long: more than the rest can hold is corrupt.
    quint32 count(qsizetype minimumBytes)
    {
        const quint32 n = u32();
        // Example: 1000 pages at 36 bytes each need 36000 bytes left; with only 500 left this
        // throws before parse() reserves room for them.
        if (qsizetype(n) * minimumBytes > m_data.size() - m_position)
            throw Corrupt{};
        return n;
    }
    bool atEnd() const { return m_position == m_data.size(); }

private:
    template<typename T> static T finite(T v)
    {
        if (!std::isfinite(v) || std::abs(v) > 1e6)
            throw Corrupt{};
        return v;
    }
    QByteArrayView take(qsizetype n)
    {
        if (n < 0 || n > m_data.size() - m_position)
            throw Corrupt{};
        const QByteArrayView part = m_data.sliced(m_position, n);
        m_position += n;
        return part;
    }
    QByteArrayView m_data;
    qsizetype m_position = 0;
};

// PNG is lossless, so the image decoded on load has the same pixels as the one saved.
QByteArray png(const QImage &image)
{
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "PNG").write(image);
    return out;
}

// The field order here is the file format; any change must be mirrored in parse() and should come
// with a new PreparedReportVersion.
QByteArray body(const PageStore &store)
{
    Writer w;
    w.string(store.title());
    const PrintSettings &ps = store.printSettings();
    w.string(ps.printerName);
    w.i32(ps.copies);
    w.u8(ps.collate);
    w.u8(ps.color);
    w.i32(ps.duplex);
    w.i32(ps.paperSource);
    w.i32(ps.firstPage);
    w.i32(ps.lastPage);
    w.u32(quint32(store.fonts().size()));
    for (const FontSpec &font : store.fonts()) {
        w.string(font.family);
        w.f64(font.sizePt);
        // Bit 1 is bold, 2 italic, 4 underline; bold plus underline is written as 5.
        w.u8(quint8((font.bold ? 1 : 0) | (font.italic ? 2 : 0) | (font.underline ? 4 : 0)));
    }
    w.u32(quint32(store.pageCount()));
    for (int index = 0; index < store.pageCount(); ++index) {
        const Page &page = store.page(index);
        w.f64(page.sizeMm.width());
        w.f64(page.sizeMm.height());
        w.u32(quint32(page.rects.size()));
        for (const RectItem &r : page.rects) {
            w.rect(r.boxMm);
            w.f32(r.penWidthMm);
            w.u8(r.filled);
            w.u32(r.fillRgb);
        }
        w.u32(quint32(page.images.size()));
        for (const ImageItem &image : page.images) {
            w.rect(image.boxMm);
            w.bytes(png(image.image));
        }
        w.u32(quint32(page.bars.size()));
        for (const BarsItem &bars : page.bars) {
            w.u32(quint32(bars.barsMm.size()));
            for (const QRectF &bar : bars.barsMm)
                w.rect(bar);
        }
        w.u32(quint32(page.lines.size()));
        for (const LineItem &line : page.lines) {
            w.f64(line.fromMm.x());
            w.f64(line.fromMm.y());
            w.f64(line.toMm.x());
            w.f64(line.toMm.y());
            w.f32(line.widthMm);
        }
        w.u32(quint32(page.texts.size()));
        for (const TextItem &text : page.texts) {
            w.rect(text.boxMm);
            w.string(text.text);
            w.u16(text.font);
            w.u8(quint8(text.align));
            w.u8(text.wordWrap);
            // The signed rotation goes out as its 16-bit pattern, and parse() casts it back to
            // int16.
            w.u16(quint16(text.rotation));
        }
    }
    return w.data();
}

struct Loaded
{
    QString title;
    PrintSettings printSettings;
    std::vector<FontSpec> fonts;
    std::vector<Page> pages;
};

Loaded parse(QByteArrayView data)
{
    Reader r(data);
    Loaded out;
    out.title = r.string();
    PrintSettings &ps = out.printSettings;
    ps.printerName = r.string();
    // Settings are forced into usable ranges rather than rejected: copies 1 to 999, duplex 0 to 3,
    // a negative page bound becomes 0, meaning unbounded.
    ps.copies = std::clamp(r.i32(), 1, 999);
    ps.collate = r.u8() != 0;
    ps.color = r.u8() != 0;
    ps.duplex = std::clamp(r.i32(), 0, 3);
    ps.paperSource = r.i32();
    ps.firstPage = std::max(0, r.i32());
    ps.lastPage = std::max(0, r.i32());
    const quint32 fontCount = r.count(13);
    // TextItem holds its font index as a uint16, so a file listing more than 65535 fonts is
    // treated as corrupt.
    if (fontCount > 0xFFFF)
        throw Corrupt{};
    for (quint32 i = 0; i < fontCount; ++i) {
        FontSpec font;
        font.family = r.string();
        font.sizePt = r.f64();
        // Written negated so that a size of 0 or less, or 1000 or more, throws.
        if (!(font.sizePt > 0 && font.sizePt < 1000))
            throw Corrupt{};
        const quint8 flags = r.u8();
        font.bold = flags & 1;
        font.italic = flags & 2;
        font.underline = flags & 4;
        out.fonts.push_back(font);
    }
    const quint32 pageCount = r.count(36);
    out.pages.reserve(pageCount);
    for (quint32 p = 0; p < pageCount; ++p) {
        Page page;
        const double width = r.f64(), height = r.f64();
        if (!(width > 0 && height > 0 && width <= 10000 && height <= 10000))
            throw Corrupt{};
        page.sizeMm = QSizeF(width, height);
        for (quint32 i = 0, n = r.count(41); i < n; ++i) {
            RectItem item;
            item.boxMm = r.rect();
            item.penWidthMm = r.f32();
            item.filled = r.u8() != 0;
            // Only the low 24 bits are kept as RGB, e.g. 0xFF123456 becomes 0x123456.
            item.fillRgb = r.u32() & 0xFFFFFF;
            page.rects.push_back(item);
        }
        for (quint32 i = 0, n = r.count(36); i < n; ++i) {
            ImageItem item;
            item.boxMm = r.rect();
            const QByteArray bytes = r.bytes();
            QBuffer buffer;
            buffer.setData(bytes);
            buffer.open(QIODevice::ReadOnly);
            QImageReader reader(&buffer, "PNG");
            // One image that fails to decode makes the whole file corrupt.
            if (!reader.read(&item.image))
                throw Corrupt{};
            page.images.push_back(std::move(item));
        }
        for (quint32 i = 0, n = r.count(4); i < n; ++i) {
            BarsItem item;
            const quint32 bars = r.count(32);
            item.barsMm.reserve(bars);
            for (quint32 b = 0; b < bars; ++b)
                item.barsMm.push_back(r.rect());
            page.bars.push_back(std::move(item));
        }
        for (quint32 i = 0, n = r.count(36); i < n; ++i) {
            LineItem item;
            const double x1 = r.f64(), y1 = r.f64(), x2 = r.f64(), y2 = r.f64();
            item.fromMm = QPointF(x1, y1);
            item.toMm = QPointF(x2, y2);
            item.widthMm = r.f32();
            page.lines.push_back(item);
        }
        for (quint32 i = 0, n = r.count(42); i < n; ++i) {
            TextItem item;
            item.boxMm = r.rect();
            item.text = r.string();
            item.font = r.u16();
            const quint8 align = r.u8();
            item.wordWrap = r.u8() != 0;
            item.rotation = std::int16_t(r.u16());
            // Fonts are read before pages, so every valid index is known here. A text must name
            // one of them, use a defined alignment and have a rotation of 0, 90 or 270.
            if (item.font >= out.fonts.size() || align > quint8(Alignment::Right) ||
                (item.rotation != 0 && item.rotation != 90 && item.rotation != 270))
                throw Corrupt{};
            item.align = Alignment(align);
            page.texts.push_back(std::move(item));
        }
        out.pages.push_back(std::move(page));
    }
    // Bytes left after the last page also count as corrupt, so the body must be consumed exactly.
    if (!r.atEnd())
        throw Corrupt{};
    return out;
}

} // namespace

QByteArray PreparedReportData(const PageStore &store)
{
    const QByteArray plain = body(store);
    // compressBound is zlib's worst-case output size; the buffer is cut to the real packed length
    // once compress2 at level 6 succeeds.
    uLongf packedSize = compressBound(uLong(plain.size()));
    QByteArray packed(qsizetype(packedSize), Qt::Uninitialized);
    if (compress2(reinterpret_cast<Bytef *>(packed.data()), &packedSize,
                  reinterpret_cast<const Bytef *>(plain.constData()), uLong(plain.size()), 6) != Z_OK) {
        throw FileFormatError(QStringLiteral("Rapor dosyası hazırlanamadı."));
    }
    packed.truncate(qsizetype(packedSize));

    Writer header;
    header.u32(quint32(PreparedReportVersion));
    header.u32(quint32(packed.size()));
    // The CRC covers the packed bytes, so the loader can check it before inflating anything.
    header.u32(quint32(crc32(0, reinterpret_cast<const Bytef *>(packed.constData()), uInt(packed.size()))));
    header.u32(quint32(plain.size()));
    return QByteArray(Magic, sizeof Magic) + header.data() + packed;
}

void SavePreparedReport(const PageStore &store, const QString &path)
{
    // The bytes are built entirely in memory first, so a compression failure throws before the
    // file is touched.
    WriteFileAtomically(path, PreparedReportData(store));
}

void LoadPreparedReportData(PageStore &store, QByteArrayView data, const QString &nameForMessages)
{
    // Builds the exception rather than throwing it, so each check below can throw it.
    const auto corrupt = [&] {
        return FileFormatError(
            QStringLiteral("Rapor dosyası bozuk ya da eksik, açılamıyor:\r%1").arg(nameForMessages));
    };
    if (data.isEmpty())
        throw FileFormatError(QStringLiteral("Rapor dosyası boş, açılamıyor:\r%1").arg(nameForMessages));
    // Data shorter than the magic, or with a different start, is reported as a foreign file rather
    // than as a damaged report.
    if (data.size() < qsizetype(sizeof Magic) || std::memcmp(data.data(), Magic, sizeof Magic) != 0)
        throw FileFormatError(QStringLiteral("Bu dosya bir rapor dosyası değil:\r%1").arg(nameForMessages));
    if (data.size() < HeaderSize)
        throw corrupt();
    const quint32 version = qFromLittleEndian<quint32>(data.data() + 8);
    const quint32 packedSize = qFromLittleEndian<quint32>(data.data() + 12);
    const quint32 checksum = qFromLittleEndian<quint32>(data.data() + 16);
    const quint32 plainSize = qFromLittleEndian<quint32>(data.data() + 20);
    // The version is checked before the size checks, so a newer file gets the update message
    // instead of the corrupt one.
    if (version > quint32(PreparedReportVersion)) {
        throw FileFormatError(
            QStringLiteral("Bu rapor dosyası programın daha yeni bir sürümüyle kaydedilmiş; "
                           "açmak için programı güncelleyiniz:\r%1")
                .arg(nameForMessages));
    }
    // The packed length must equal exactly what follows the header, and the declared plain size is
    // capped at MaxBodyBytes, so a forged header cannot demand a huge buffer.
    if (version == 0 || qsizetype(packedSize) != data.size() - HeaderSize || plainSize > MaxBodyBytes)
        throw corrupt();
    const QByteArrayView packed = data.sliced(HeaderSize);
    if (crc32(0, reinterpret_cast<const Bytef *>(packed.data()), uInt(packed.size())) != checksum)
        throw corrupt();

    // uncompress writes no further than plainSize; the length it reports must equal the declared
    // size, so a body that inflates shorter fails too.
    QByteArray plain(qsizetype(plainSize), Qt::Uninitialized);
    uLongf plainLength = plainSize;
    if (uncompress(reinterpret_cast<Bytef *>(plain.data()), &plainLength,
                   reinterpret_cast<const Bytef *>(packed.data()), uLong(packed.size())) != Z_OK ||
        plainLength != plainSize) {
        throw corrupt();
    }

    Loaded loaded;
    try {
        loaded = parse(plain);
    } catch (const Corrupt &) {
        throw corrupt();
    }

    // Only a wholly read file replaces what the store holds.
    store.clear();
    store.setTitle(loaded.title);
    store.printSettings() = loaded.printSettings;
    // Loaded fonts are re-entered through fontIndex, and each text's index is rewritten to the one
    // the store returns. The parse already checked every index, so fontMap[text.font] is in range.
    std::vector<std::uint16_t> fontMap;
    for (const FontSpec &font : loaded.fonts)
        fontMap.push_back(store.fontIndex(font));
    for (Page &page : loaded.pages) {
        for (TextItem &text : page.texts)
            text.font = fontMap[text.font];
        store.addPage(std::move(page));
    }
    // Called after every page is added, so listeners see all pageAdded signals before finished.
    store.setFinished();
}

void LoadPreparedReport(PageStore &store, const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw FileFormatError(
            QStringLiteral("Rapor dosyası açılamadı:\r%1\r%2").arg(path, file.errorString()));
    // Files larger than twice the body cap are turned away before readAll loads them into memory.
    if (file.size() > qint64(MaxBodyBytes) * 2)
        throw FileFormatError(QStringLiteral("Bu dosya bir rapor dosyası değil:\r%1").arg(path));
    const QByteArray data = file.readAll();
    LoadPreparedReportData(store, data, path);
}

} // namespace vesk::engine
