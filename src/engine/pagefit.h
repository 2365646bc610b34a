#pragma once

#include "engine/report.h"

#include <QSizeF>
#include <vector>

namespace vesk::engine {

// The generator's page-fit arithmetic, apart from its events: how far down the rows may go, whether
// a band fits where the rows have reached or moves to the next column or page, where a newspaper
// column stands, and how much a stretching label grows its band. Numbers in, numbers out (mm).
class PageFit
{
public:
    struct Footer
    {
        double heightMm = 0;
        bool enabled = true;
    };
    enum class Move { Here, NextColumn, NextPage };

    PageFit(const PageSetup &setup, QSizeF pageMm);

    // The lowest point the rows may reach: the paper's height less the bottom margin less the height
    // of every page footer, enabled or not (a footer switched on later must not land on rows). With
    // footersFinal (the summary: no fetch is left to switch one on) a disabled footer's room is free.
    double bodyLimit(const std::vector<Footer> &footers, bool footersFinal) const;

    // Where a band of `heightMm` that would start at `topMm` goes. It stays when it fits above
    // `limitMm`, or when it starts at the top of the body (a band taller than an empty page prints
    // there, and the generator cuts it at `limitMm`). Otherwise a columned detail band filling down moves to the next column
    // while there is one; everything else moves to the next page.
    Move place(double topMm, double heightMm, double bodyTopMm, double limitMm, int column,
               bool columned) const;

    // A column's width: the layout's own, or what the margins leave shared by the columns.
    double columnWidth() const;
    // How far right of its design position a band in `column` (from 0) draws: column x pitch,
    // the pitch being the width plus the spacing.
    double columnOffset(int column) const;

    // What a stretching label adds to its band: lines x line height beyond the label's height.
    static double growth(std::size_t lines, double lineHeightMm, double boxHeightMm);

    static constexpr double Tolerance = 1e-6;

private:
    PageSetup m_setup;
    QSizeF m_pageMm;
};

} // namespace vesk::engine
