#pragma once

#include "engine/pagestore.h"

#include <QFont>
#include <QHash>
#include <QString>
#include <QStringView>
#include <array>
#include <memory>
#include <vector>

namespace vesk::engine {

// One line of a wrapped text: a range of the text, without the blanks at which it was broken.
struct TextLine
{
    qsizetype start = 0;
    qsizetype length = 0;
};

// Metrics of one font in millimetres, measured once at a high reference resolution so that line
// breaks do not depend on the screen or printer. Kerning and hinting are off in measurement and in
// painting alike, so a line is as wide on paper as it was measured.
class FontMetricsMm
{
public:
    explicit FontMetricsMm(const FontSpec &spec);

    const FontSpec &spec() const { return m_spec; }
    // Height of one line of text (ascent + descent), as a single-line label needs.
    double lineHeightMm() const { return m_lineHeightMm; }
    double ascentMm() const { return m_ascentMm; }
    double advanceMm(QChar c) const;
    double widthMm(QStringView text) const;

    // Breaks `text` into lines no wider than `widthMm`: at line feeds, then at blanks, and inside a
    // word only when the word alone is too wide.
    void wrap(QStringView text, double widthMm, std::vector<TextLine> &lines) const;

private:
    FontSpec m_spec;
    QFont m_font;
    double m_lineHeightMm = 0;
    double m_ascentMm = 0;
    double m_mmPerPixel = 0;
    // Latin and Turkish letters are looked up directly; anything else goes through the hash.
    std::array<float, 0x180> m_low{};
    mutable QHash<char16_t, float> m_other;
};

// Fonts as the engine makes them (family, size, style, no kerning, no hinting) and their metrics,
// cached for the life of the program. Used from the interface thread only.
class TextMetrics
{
public:
    static const FontMetricsMm &of(const FontSpec &spec);
    // The font at `pointSize` (already scaled to the target device).
    static QFont makeFont(const FontSpec &spec, double pointSize);
};

} // namespace vesk::engine
