/*
 * Tests PictureDocument's undo history and its static adjustments on a 4 x 2 sample split into red
 * and blue halves. Rotate, Crop, BrightnessContrast and Greyscale each return a new image from the
 * one they are given. apply makes that image current so that undo can bring back the one before,
 * and setImage starts over with no history.
 */
#include "scan/picturedocument.h"

#include <gtest/gtest.h>

using vesk::scan::PictureDocument;

namespace {

// 4 x 2: red on the left half, blue on the right.
QImage Sample()
{
    QImage image(4, 2, QImage::Format_RGB32);
    image.fill(Qt::red);
    for (int y = 0; y < 2; ++y) {
        image.setPixel(2, y, qRgb(0, 0, 255));
        image.setPixel(3, y, qRgb(0, 0, 255));
    }
    return image;
}

} // namespace

TEST(PictureDocument, AdjustmentsAreUndoneInReverseOrderAndANewPictureForgetsThem)
{
    PictureDocument document;
    document.setImage(Sample());
    EXPECT_FALSE(document.canUndo());
    // A quarter turn makes the 4 x 2 sample 2 x 4, and cropping to (0, 0, 2, 2) leaves 2 x 2. Each
    // undo steps back once: first to 2 x 4, then to the sample.
    document.apply(PictureDocument::Rotate(document.image(), 1));
    document.apply(PictureDocument::Crop(document.image(), QRect(0, 0, 2, 2)));
    EXPECT_EQ(document.image().size(), QSize(2, 2));
    document.undo();
    EXPECT_EQ(document.image().size(), QSize(2, 4));
    document.undo();
    EXPECT_EQ(document.image(), Sample());
    EXPECT_FALSE(document.canUndo());

    document.apply(PictureDocument::Greyscale(document.image()));
    // Setting a new picture drops the greyscale step, so nothing can be undone.
    document.setImage(Sample());
    EXPECT_FALSE(document.canUndo());
}

TEST(PictureDocument, Adjustments)
{
    const QImage sample = Sample();
    // A clockwise quarter turn puts the left (red) half on top.
    const QImage turned = PictureDocument::Rotate(sample, 1);
    EXPECT_EQ(turned.size(), QSize(2, 4));
    EXPECT_EQ(QColor(turned.pixel(0, 0)), QColor(Qt::red));
    EXPECT_EQ(QColor(turned.pixel(0, 3)), QColor(Qt::blue));
    // Turns count in quarters modulo four: 4 changes nothing, and -1 equals 3.
    EXPECT_EQ(PictureDocument::Rotate(sample, 4), sample);
    EXPECT_EQ(PictureDocument::Rotate(sample, -1), PictureDocument::Rotate(sample, 3));

    // Cropping is clipped to the picture; a region that misses it changes nothing.
    const QImage cropped = PictureDocument::Crop(sample, QRect(2, -5, 10, 10));
    EXPECT_EQ(cropped.size(), QSize(2, 2));
    EXPECT_EQ(QColor(cropped.pixel(0, 0)), QColor(Qt::blue));
    EXPECT_EQ(PictureDocument::Crop(sample, QRect(10, 10, 3, 3)), sample);

    // Zero brightness and contrast leaves the pixels as they were once the result is converted
    // back to RGB32. Brightness +100 turns red to white, and -100 turns it to black.
    EXPECT_EQ(PictureDocument::BrightnessContrast(sample, 0, 0).convertToFormat(QImage::Format_RGB32),
              sample);
    EXPECT_EQ(QColor(PictureDocument::BrightnessContrast(sample, 100, 0).pixel(0, 0)), QColor(Qt::white));
    EXPECT_EQ(QColor(PictureDocument::BrightnessContrast(sample, -100, 0).pixel(0, 0)), QColor(Qt::black));
    // Greyscale of pure red gives three equal channels strictly between 0 and 255.
    const QRgb grey = PictureDocument::Greyscale(sample).pixel(0, 0);
    EXPECT_EQ(qRed(grey), qGreen(grey));
    EXPECT_EQ(qRed(grey), qBlue(grey));
    EXPECT_GT(qRed(grey), 0);
    EXPECT_LT(qRed(grey), 255);
}
