#pragma once

#include <QString>

namespace vesk::scan {

// The zoom list, the slider and the picture's zoom kept in step. The slider runs from 1 to 20000
// and stands for tenths of a percent; the list holds "Sığdır" or a percentage as text.
class ZoomControl
{
public:
    static constexpr int SliderMinimum = 1;
    static constexpr int SliderMaximum = 20000;
    static const QString &FitText(); // "Sığdır"

    struct State
    {
        int slider = 1000;
        double zoom = 100; // percent
        QString text = QStringLiteral("100");
    };

    const State &state() const { return m_state; }

    // The slider moved: zoom := position ÷ 10, and the list shows it.
    const State &sliderMoved(int position);
    // A list entry was chosen or typed. "Sığdır" takes `fitZoom` and sets the slider to its tenths;
    // any other text is read as a number ("," or "." for decimals), 100 tenths when it is none,
    // and the zoom follows the slider.
    const State &listChanged(const QString &text, double fitZoom);
    // The view was zoomed with the mouse: the slider takes the new zoom rounded to a whole
    // percent, halves to the even neighbour, and the zoom follows the slider.
    const State &mouseZoomed(double zoom);

    // 100 -> "100", 12.5 -> "12,5": no machine locale.
    static QString ZoomText(double zoom);

private:
    static int clampSlider(double tenths);

    State m_state;
};

} // namespace vesk::scan
