#pragma once

#include <QRect>

namespace vesk {

// Where a page asked its window to be. The height gets 29 pixels for the title bar; a resizable
// window gets 2 more each way for its sizeable border.
class ChildPlacement
{
public:
    static constexpr int TitleBarHeight = 29;
    static constexpr int SizeableBorder = 2;

    void setRequested(const QRect &geometry);
    void setResizable(bool resizable) { m_resizable = resizable; }
    bool resizable() const { return m_resizable; }

    // Stored values: left, top, width as requested, height + 29.
    int left() const { return m_left; }
    int top() const { return m_top; }
    int width() const { return m_width; }
    int height() const { return m_height; }

    // The outer geometry to show the window with; nullopt-like empty rect while no size is known.
    QRect outerGeometry() const;
    // The client area the page asked for (the outer size less the title bar and border added
    // above): what the window's inside gets whatever frame the desktop draws, so that no strip is
    // left along the bottom edge. Empty while no size is known.
    QSize clientSize() const;

private:
    int m_left = 0, m_top = 0, m_width = 0, m_height = 0;
    bool m_resizable = true;
};

} // namespace vesk
