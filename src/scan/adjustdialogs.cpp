/*
 * Builds the two picture-adjustment dialogs through factory functions that share one constructor.
 * That constructor holds the original image, the working result and a fixed-size preview label.
 * The colour dialog recomputes the result from the original on every slider or checkbox change.
 * The effects dialog keeps a running quarter-turn count and a crop flag, and it rebuilds the
 * result from the original each time rather than from the previous result. Both factories return
 * heap dialogs parented to the given widget, and the caller reads result() once the dialog is
 * accepted.
 */
#include "scan/adjustdialogs.h"

#include "scan/picturedocument.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

namespace vesk::scan {

namespace {

// Side of the square preview label in pixels. The image is scaled to 4 pixels less so it fits
// inside the label's border.
constexpr int PreviewSide = 260;

// The sliders run from -100 to 100, start at 0 and show ticks every 50; their values go unchanged
// to BrightnessContrast.
QSlider *PercentSlider(QWidget *parent, const QString &name)
{
    auto *slider = new QSlider(Qt::Horizontal, parent);
    slider->setObjectName(name);
    slider->setRange(-100, 100);
    slider->setValue(0);
    slider->setTickPosition(QSlider::TicksBelow);
    slider->setTickInterval(50);
    slider->setMinimumWidth(220);
    return slider;
}

} // namespace

// m_result starts as the unmodified image, so accepting without changes gives the picture back as
// it was.
AdjustDialog::AdjustDialog(const QImage &image, QWidget *parent)
    : QDialog(parent)
    , m_original(image)
    , m_result(image)
{
    setModal(true);
    m_preview = new QLabel(this);
    m_preview->setObjectName(QStringLiteral("onizleme"));
    m_preview->setFixedSize(PreviewSide, PreviewSide);
    m_preview->setAlignment(Qt::AlignCenter);
    m_preview->setStyleSheet(QStringLiteral("QLabel { background: white; border: 1px solid #a0a0a0; }"));
}

AdjustDialog *AdjustDialog::Colour(const QImage &image, QWidget *parent)
{
    auto *dialog = new AdjustDialog(image, parent);
    dialog->setObjectName(QStringLiteral("frmRenk"));
    dialog->setWindowTitle(QStringLiteral("Renk Ayarları"));
    auto *form = new QFormLayout;
    dialog->m_brightness = PercentSlider(dialog, QStringLiteral("parlaklik"));
    dialog->m_contrast = PercentSlider(dialog, QStringLiteral("karsitlik"));
    dialog->m_greyscale = new QCheckBox(QStringLiteral("Gri tonlara çevir"), dialog);
    dialog->m_greyscale->setObjectName(QStringLiteral("gri"));
    form->addRow(QStringLiteral("Parlaklık:"), dialog->m_brightness);
    form->addRow(QStringLiteral("Karşıtlık:"), dialog->m_contrast);
    form->addRow(QString(), dialog->m_greyscale);
    // Any change to either slider or to the checkbox recomputes the whole colour result.
    for (QSlider *slider : {dialog->m_brightness, dialog->m_contrast})
        connect(slider, &QSlider::valueChanged, dialog, &AdjustDialog::recolour);
    connect(dialog->m_greyscale, &QCheckBox::toggled, dialog, &AdjustDialog::recolour);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Uygula"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Vazgeç"));
    connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    auto *layout = new QHBoxLayout(dialog);
    layout->addWidget(dialog->m_preview);
    auto *right = new QVBoxLayout;
    right->addLayout(form);
    right->addStretch();
    right->addWidget(buttons);
    layout->addLayout(right);
    dialog->showPreview();
    return dialog;
}

AdjustDialog *AdjustDialog::Effects(const QImage &image, const QRect &selection, QWidget *parent)
{
    auto *dialog = new AdjustDialog(image, parent);
    dialog->setObjectName(QStringLiteral("frmEtkiler"));
    dialog->setWindowTitle(QStringLiteral("Etkiler"));
    // The selection is clipped to the image, so one lying wholly outside the image becomes empty
    // and leaves cropping disabled.
    dialog->m_selection = selection.intersected(image.rect());
    auto *right = new QVBoxLayout;
    // Creates a named button, connects its click to the given action on the dialog and adds it to
    // the right-hand column.
    const auto addButton = [dialog, right](const QString &name, const QString &text, auto action) {
        auto *button = new QPushButton(text, dialog);
        button->setObjectName(name);
        connect(button, &QPushButton::clicked, dialog, action);
        right->addWidget(button);
        return button;
    };
    addButton(QStringLiteral("solaDondur"), QStringLiteral("Sola 90° döndür"),
              [dialog] { dialog->turn(-1); });
    addButton(QStringLiteral("sagaDondur"), QStringLiteral("Sağa 90° döndür"), [dialog] { dialog->turn(1); });
    addButton(QStringLiteral("ters"), QStringLiteral("180° döndür"), [dialog] { dialog->turn(2); });
    QPushButton *crop = addButton(QStringLiteral("kirp"), QStringLiteral("Seçili bölgeyi kırp"),
                                  [dialog] { dialog->cropToSelection(); });
    crop->setEnabled(!dialog->m_selection.isEmpty());
    if (dialog->m_selection.isEmpty())
        crop->setToolTip(QStringLiteral("Önce resim üzerinde bir bölge seçiniz."));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Uygula"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Vazgeç"));
    connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    right->addStretch();
    right->addWidget(buttons);
    auto *layout = new QHBoxLayout(dialog);
    layout->addWidget(dialog->m_preview);
    layout->addLayout(right);
    dialog->showPreview();
    return dialog;
}

void AdjustDialog::recolour()
{
    // Brightness and contrast are applied to the original and greyscale comes last, so unticking
    // the checkbox restores the colours.
    QImage image =
        PictureDocument::BrightnessContrast(m_original, m_brightness->value(), m_contrast->value());
    if (m_greyscale->isChecked())
        image = PictureDocument::Greyscale(image);
    m_result = image;
    showPreview();
}

void AdjustDialog::turn(int quarterTurns)
{
    // Turns accumulate without wrapping, and Rotate gets the running total; for example, one left
    // turn followed by two right turns gives 1.
    m_turns += quarterTurns;
    // The crop is reapplied before rotating, so the selection is always taken in the original
    // image's coordinates.
    QImage image = m_cropped ? PictureDocument::Crop(m_original, m_selection) : m_original;
    m_result = PictureDocument::Rotate(image, m_turns);
    showPreview();
}

void AdjustDialog::cropToSelection()
{
    // The crop button is disabled when there is no selection, and this guard also stops direct
    // calls.
    if (m_selection.isEmpty())
        return;
    // Once set, the crop flag stays on, so later turns keep the cropped region.
    m_cropped = true;
    m_result = PictureDocument::Rotate(PictureDocument::Crop(m_original, m_selection), m_turns);
    showPreview();
}

void AdjustDialog::showPreview()
{
    // A null result clears the label rather than scaling an empty image.
    if (m_result.isNull()) {
        m_preview->clear();
        return;
    }
    // The preview fits into 256 × 256 while keeping the aspect ratio; result() keeps the full-size
    // image.
    m_preview->setPixmap(QPixmap::fromImage(
        m_result.scaled(PreviewSide - 4, PreviewSide - 4, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

} // namespace vesk::scan
