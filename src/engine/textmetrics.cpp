/*
 * Measures text in millimetres and breaks it into lines. Each FontMetricsMm measures its font once
 * against a 1x1 image set to a fixed 1200 dpi, so the results do not depend on the screen or
 * printer. Advances for code units below 0x180 are filled in by the constructor; any other code
 * unit is measured on first use and kept in a hash. TextMetrics::of keeps one FontMetricsMm per
 * distinct FontSpec in a cache that is never trimmed. makeFont builds the QFont that is measured
 * here.
 */
#include "engine/textmetrics.h"

#include <QFontMetricsF>
#include <QImage>

namespace vesk::engine {

namespace {

constexpr double ReferenceDpi = 1200;

const QImage &ReferenceDevice()
{
    // Built once, on first use; this static image is the measuring device shared by every font.
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        // Dots per metre are dots per inch divided by 0.0254: 1200 / 0.0254 gives about 47244.
        const int dotsPerMeter = qRound(ReferenceDpi / 0.0254);
        image.setDotsPerMeterX(dotsPerMeter);
        image.setDotsPerMeterY(dotsPerMeter);
        return image;
    }();
    return device;
}

bool IsBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

} // namespace

FontMetricsMm::FontMetricsMm(const FontSpec &spec)
    : m_spec(spec)
    , m_font(TextMetrics::makeFont(spec, spec.sizePt))
{
    const QFontMetricsF metrics(m_font, &ReferenceDevice());
    // One pixel at the device's logical dpi is 25.4 / dpi millimetres, about 0.0212 mm at 1200
    // dpi.
    m_mmPerPixel = 25.4 / ReferenceDevice().logicalDpiX();
    m_ascentMm = metrics.ascent() * m_mmPerPixel;
    m_lineHeightMm = (metrics.ascent() + metrics.descent()) * m_mmPerPixel;
    // Fills every slot up front, control characters included, so advanceMm never measures these
    // code units again.
    for (std::size_t c = 0; c < m_low.size(); ++c)
        m_low[c] = float(metrics.horizontalAdvance(QChar(char16_t(c))) * m_mmPerPixel);
}

double FontMetricsMm::advanceMm(QChar c) const
{
    const char16_t code = c.unicode();
    if (code < m_low.size())
        return m_low[code];
    // On a miss the code unit is measured with a new QFontMetricsF and stored; m_other is mutable
    // so that this const method can fill it.
    auto it = m_other.constFind(code);
    if (it == m_other.constEnd()) {
        const QFontMetricsF metrics(m_font, &ReferenceDevice());
        it = m_other.insert(code, float(metrics.horizontalAdvance(c) * m_mmPerPixel));
    }
    return *it;
}

double FontMetricsMm::widthMm(QStringView text) const
{
    // The width is the plain sum of per-character advances, with no kerning, matching the font
    // built with kerning off.
    double width = 0;
    for (QChar c : text)
        width += advanceMm(c);
    return width;
}

void FontMetricsMm::wrap(QStringView text, double widthMm, std::vector<TextLine> &lines) const
{
    lines.clear();
    // A hair of tolerance so that a text measured to exactly fill its box stays on one line.
    const double limit = widthMm + 1e-6;
    qsizetype paragraphStart = 0;
    const qsizetype size = text.size();
    // The test is <= so that an empty text yields one empty line and a text ending in a line feed
    // yields an empty last line.
    while (paragraphStart <= size) {
        qsizetype paragraphEnd = paragraphStart;
        while (paragraphEnd < size && text[paragraphEnd] != u'\n')
            ++paragraphEnd;
        qsizetype visibleEnd = paragraphEnd;
        // A carriage return before the line feed is left out, so CRLF text wraps the same way as
        // LF text.
        if (visibleEnd > paragraphStart && text[visibleEnd - 1] == u'\r')
            --visibleEnd;

        qsizetype lineStart = paragraphStart;
        double lineWidth = 0;
        qsizetype lastBreak = -1; // index of the blank after the last word that fits
        qsizetype i = paragraphStart;
        while (i < visibleEnd) {
            const QChar c = text[i];
            const double advance = advanceMm(c);
            // Blanks never cause a break, even when they push lineWidth past the limit. They only
            // add width and mark where the last word ended.
            if (IsBlank(c)) {
                // Only the first blank after a word is recorded, so with "ab  cd" the break is at
                // index 2 and the loop at the break skips the second blank.
                if (i > lineStart && !IsBlank(text[i - 1]))
                    lastBreak = i;
                lineWidth += advance;
                ++i;
                continue;
            }
            // The check i > lineStart makes every line take at least one character, so a glyph
            // wider than the box still moves the wrap forward.
            if (lineWidth + advance > limit && i > lineStart) {
                qsizetype end;
                qsizetype next;
                // Example with a 10 mm box and 3 mm per character, text "abc def": a, b and c
                // reach 9 mm, the blank reaches 12 mm and sets lastBreak = 3, then d breaks off
                // line {0, 3} and the next line starts at 4.
                if (lastBreak > lineStart) {
                    end = lastBreak;
                    next = lastBreak;
                } else {
                    end = i; // the word alone is too wide: break inside it
                    next = i;
                }
                lines.push_back({lineStart, end - lineStart});
                while (next < visibleEnd && IsBlank(text[next]))
                    ++next;
                lineStart = next;
                lastBreak = -1;
                lineWidth = 0;
                i = next;
                continue;
            }
            lineWidth += advance;
            ++i;
        }
        qsizetype end = visibleEnd;
        // Trailing blanks are trimmed from the last line of a paragraph as well; leading blanks of
        // a paragraph are kept.
        while (end > lineStart && IsBlank(text[end - 1]))
            --end;
        lines.push_back({lineStart, end - lineStart});
        paragraphStart = paragraphEnd + 1;
    }
}

const FontMetricsMm &TextMetrics::of(const FontSpec &spec)
{
    static std::vector<std::unique_ptr<FontMetricsMm>> cache;
    static const FontMetricsMm *last = nullptr;
    // Fast path for repeated requests with the same spec. References stay valid as the cache
    // grows, because each FontMetricsMm sits behind its own unique_ptr.
    if (last && last->spec() == spec)
        return *last;
    for (const auto &metrics : cache) {
        if (metrics->spec() == spec) {
            last = metrics.get();
            return *last;
        }
    }
    cache.push_back(std::make_unique<FontMetricsMm>(spec));
    last = cache.back().get();
    return *last;
}

QFont TextMetrics::makeFont(const FontSpec &spec, double pointSize)
{
    QFont font(spec.family);
    font.setPointSizeF(pointSize);
    font.setBold(spec.bold);
    font.setItalic(spec.italic);
    font.setUnderline(spec.underline);
    // Kerning and hinting are off so that per-character widths add up to what a line measures.
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

} // namespace vesk::engine
