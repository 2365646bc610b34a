/*
 * Tests ZoomControl, which keeps a zoom list's text, a slider in tenths of a percent and the zoom
 * value in step. Table cases cover list text, slider moves and mouse zoom, and each case checks
 * the resulting slider value, zoom and text.
 */
#include "scan/zoomcontrol.h"

#include <gtest/gtest.h>

using vesk::scan::ZoomControl;

namespace {

// One list input, with the slider value, zoom and list text expected after it.
struct ListCase
{
    const char *name;
    QString text;
    int slider;
    double zoom;
    QString shown;
};

} // namespace

// The list's rules: a number sets the slider to its tenths and the zoom follows the slider, so a
// number beyond the slider's ends is held at them; anything else counts as 10 %. The list then
// shows the zoom it gave.
TEST(ZoomControl, ListTextSetsSliderAndZoom)
{
    // The fit zoom passed in; fit text keeps it exactly while the slider takes its tenths cut
    // down, which gives 375.
    const double fit = 37.58;
    const ListCase cases[] = {
        {"whole percent", QStringLiteral("200"), 2000, 200, QStringLiteral("200")},
        {"list entry 1600", QStringLiteral("1600"), 16000, 1600, QStringLiteral("1600")},
        {"decimal comma", QStringLiteral("12,5"), 125, 12.5, QStringLiteral("12,5")},
        {"decimal point", QStringLiteral("12.5"), 125, 12.5, QStringLiteral("12,5")},
        {"tenths are cut, not rounded", QStringLiteral("33,37"), 333, 33.3, QStringLiteral("33,3")},
        {"not a number", QStringLiteral("abc"), 100, 10, QStringLiteral("10")},
        {"empty text", QString(), 100, 10, QStringLiteral("10")},
        {"above the slider's end", QStringLiteral("5000"), 20000, 2000, QStringLiteral("2000")},
        {"zero is held at the slider's start", QStringLiteral("0"), 1, 0.1, QStringLiteral("0,1")},
        {"negative", QStringLiteral("-50"), 1, 0.1, QStringLiteral("0,1")},
        {"fit keeps the fitted zoom", QStringLiteral("Sığdır"), 375, fit, QStringLiteral("Sığdır")},
    };
    for (const ListCase &c : cases) {
        // A fresh control for each case, so no state carries over between cases.
        ZoomControl zoom;
        const auto &state = zoom.listChanged(c.text, fit);
        EXPECT_EQ(state.slider, c.slider) << c.name;
        EXPECT_DOUBLE_EQ(state.zoom, c.zoom) << c.name;
        EXPECT_EQ(state.text, c.shown) << c.name;
    }
}

TEST(ZoomControl, SliderAndMouseZoom)
{
    const struct
    {
        const char *name;
        bool mouse;
        double value;
        int slider;
        double zoom;
        QString text;
    } cases[] = {
        {"slider tenths", false, 1234, 1234, 123.4, QStringLiteral("123,4")},
        {"slider whole", false, 2000, 2000, 200, QStringLiteral("200")},
        {"mouse rounds to a whole percent", true, 156.25, 1560, 156, QStringLiteral("156")},
        {"mouse half goes to the even neighbour below", true, 150.5, 1500, 150, QStringLiteral("150")},
        {"mouse half goes to the even neighbour above", true, 151.5, 1520, 152, QStringLiteral("152")},
        {"mouse 12.5 rounds to 12", true, 12.5, 120, 12, QStringLiteral("12")},
        {"mouse below 0.5 is held at the slider's start", true, 0.4, 1, 0.1, QStringLiteral("0,1")},
        {"mouse beyond the end", true, 2600, 20000, 2000, QStringLiteral("2000")},
    };
    for (const auto &c : cases) {
        ZoomControl zoom;
        // The slider takes an int number of tenths. A mouse zoom is first rounded half to even to
        // a whole percent and then clamped through the slider's range of 1 to 20000, so 0.4
        // becomes 0 and then 0.1 %, and 2600 becomes 2000 %.
        const auto &state = c.mouse ? zoom.mouseZoomed(c.value) : zoom.sliderMoved(int(c.value));
        EXPECT_EQ(state.slider, c.slider) << c.name;
        EXPECT_DOUBLE_EQ(state.zoom, c.zoom) << c.name;
        EXPECT_EQ(state.text, c.text) << c.name;
    }
}
