/*
 * Converts between three forms of the zoom: the slider position in tenths of a percent, the zoom
 * in percent, and the list text. Each change stores the result in m_state and returns it for the
 * dialog to show. Every path except "Sığdır" goes through sliderMoved, so the zoom is then always
 * a whole number of tenths.
 */
#include "scan/zoomcontrol.h"

#include <cmath>

namespace vesk::scan {

const QString &ZoomControl::FitText()
{
    static const QString text = QStringLiteral("Sığdır");
    return text;
}

int ZoomControl::clampSlider(double tenths)
{
    // NaN, infinities and values below 1 give 1, values above 20000 give 20000, and the rest are
    // truncated, e.g. 1234.9 gives 1234.
    if (!std::isfinite(tenths) || tenths < SliderMinimum)
        return SliderMinimum;
    if (tenths > SliderMaximum)
        return SliderMaximum;
    return int(tenths);
}

const ZoomControl::State &ZoomControl::sliderMoved(int position)
{
    m_state.slider = clampSlider(position);
    m_state.zoom = m_state.slider / 10.0;
    m_state.text = ZoomText(m_state.zoom);
    return m_state;
}

const ZoomControl::State &ZoomControl::listChanged(const QString &text, double fitZoom)
{
    if (text == FitText()) {
        m_state.zoom = fitZoom;
        m_state.slider = clampSlider(std::trunc(fitZoom * 10));
        m_state.text = FitText();
        return m_state;
    }
    QString number = text.trimmed();
    number.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double percent = number.toDouble(&ok);
    // The list then shows what the zoom became.
    return sliderMoved(ok && std::isfinite(percent) ? clampSlider(std::trunc(percent * 10)) : 100);
}

const ZoomControl::State &ZoomControl::mouseZoomed(double zoom)
{
    // std::nearbyint rounds halves to even under the default rounding mode.
    return sliderMoved(clampSlider(std::nearbyint(zoom) * 10));
}

QString ZoomControl::ZoomText(double zoom)
{
    // E.g. 12.46 rounds to 125 tenths, whole part 12 and fraction 5, giving "12,5".
    const double tenths = std::round(zoom * 10);
    const qint64 whole = qint64(tenths) / 10;
    const int fraction = int(qint64(tenths) % 10);
    QString text = QString::number(whole);
    if (fraction != 0)
        text += QLatin1Char(',') + QString::number(fraction);
    return text;
}

} // namespace vesk::scan
