#pragma once

#include <QDialog>
#include <QImage>
#include <QRect>

class QCheckBox;
class QLabel;
class QSlider;

namespace vesk::scan {

// The adjustments of the picture, each a dialog with a preview of the result; OK gives back the
// adjusted picture, which the window applies as one undoable step.
class AdjustDialog : public QDialog
{
    Q_OBJECT
public:
    // "Renk": brightness and contrast, or grey tones.
    static AdjustDialog *Colour(const QImage &image, QWidget *parent);
    // "Etkiler": turning by quarter turns and cutting to the selected region.
    static AdjustDialog *Effects(const QImage &image, const QRect &selection, QWidget *parent);

    QImage result() const { return m_result; }

    // Controls, for tests and the window's screenshots.
    QSlider *brightness() const { return m_brightness; }
    QSlider *contrast() const { return m_contrast; }
    QCheckBox *greyscale() const { return m_greyscale; }
    void turn(int quarterTurns);
    void cropToSelection();

private:
    AdjustDialog(const QImage &image, QWidget *parent);
    void showPreview();
    void recolour();

    QImage m_original;
    QImage m_result;
    QRect m_selection;
    int m_turns = 0;
    bool m_cropped = false;
    QLabel *m_preview = nullptr;
    QSlider *m_brightness = nullptr;
    QSlider *m_contrast = nullptr;
    QCheckBox *m_greyscale = nullptr;
};

} // namespace vesk::scan
