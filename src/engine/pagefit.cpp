/*
 * Implements PageFit's arithmetic over a copy of the PageSetup and paper size taken at
 * construction; nothing changes afterwards, so each answer depends only on its arguments.
 */
#include "engine/pagefit.h"

#include <algorithm>

namespace vesk::engine {

PageFit::PageFit(const PageSetup &setup, QSizeF pageMm)
    : m_setup(setup)
    , m_pageMm(pageMm)
{}

double PageFit::bodyLimit(const std::vector<Footer> &footers, bool footersFinal) const
{
    // Example: a 297 mm page, 10 mm bottom margin, an enabled 15 mm footer and a disabled 8 mm one
    // give 264 mm, or 272 mm when footersFinal.
    double limit = m_pageMm.height() - m_setup.bottomMm;
    for (const Footer &footer : footers) {
        if (footer.enabled || !footersFinal)
            limit -= footer.heightMm;
    }
    return limit;
}

PageFit::Move PageFit::place(double topMm, double heightMm, double bodyTopMm, double limitMm, int column,
                             bool columned) const
{
    if (topMm + heightMm <= limitMm + Tolerance || topMm <= bodyTopMm + Tolerance)
        return Move::Here;
    if (columned && m_setup.columnOrder == PageSetup::ColumnOrder::Down && column + 1 < m_setup.columns)
        return Move::NextColumn;
    return Move::NextPage;
}

double PageFit::columnWidth() const
{
    if (m_setup.columnWidthMm > 0)
        return m_setup.columnWidthMm;
    const int columns = std::max(1, m_setup.columns);
    // Example: 210 mm wide, margins 10 and 10, three columns 5 mm apart give (210 - 20 - 10) / 3 =
    // 60 mm, so column 2 starts 130 mm to the right.
    return (m_pageMm.width() - m_setup.leftMm - m_setup.rightMm - (columns - 1) * m_setup.columnSpacingMm) /
           columns;
}

double PageFit::columnOffset(int column) const
{
    return column * (columnWidth() + m_setup.columnSpacingMm);
}

double PageFit::growth(std::size_t lines, double lineHeightMm, double boxHeightMm)
{
    return std::max(0.0, double(lines) * lineHeightMm - boxHeightMm);
}

} // namespace vesk::engine
