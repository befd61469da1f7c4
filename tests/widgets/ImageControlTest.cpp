// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/ImageControl.h"
#include "platform/AppError.h"
#include "support/Fixtures.h"
#include "widgets/WholePixels.h"

#include <QSignalSpy>
#include <QTest>

using namespace testing_support;

namespace {

std::string loadError(widgets::ImageControl &control, const std::string &path) {
  try {
    control.loadFromFile(path, QSize(8, 8));
  } catch (const platform::AppError &error) {
    return error.what();
  }
  return "loaded";
}

TEST(ImageControl, LoadsABitmapAndRejectsWhatIsNotOne) {
  StartupDir dir;
  writeFile("good.bmp", shippedScratch());
  writeFile("text.bmp", "not a picture at all, just words");
  writeFile("cut.bmp", shippedScratch().substr(0, 60));
  widgets::ImageControl control;
  EXPECT_EQ(loadError(control, "good.bmp"), "loaded");
  EXPECT_EQ(control.picture().size(), QSize(8, 8));
  EXPECT_EQ(loadError(control, "text.bmp"), "Bitmap image is not valid");
  EXPECT_EQ(loadError(control, "cut.bmp"), "Bitmap image is not valid");
  EXPECT_EQ(loadError(control, "absent.bmp"), "File not found");
  // A failed load keeps the picture shown before.
  EXPECT_EQ(control.picture().size(), QSize(8, 8));
}

TEST(ImageControl, EnlargesPixelForPixelAtItsScaleWithoutSmoothing) {
  QImage checker(2, 2, QImage::Format_RGB32);
  checker.setPixel(0, 0, qRgb(255, 0, 0));
  checker.setPixel(1, 0, qRgb(0, 0, 255));
  checker.setPixel(0, 1, qRgb(0, 255, 0));
  checker.setPixel(1, 1, qRgb(255, 255, 255));
  widgets::ImageControl control;
  control.setScale(2);
  control.resize(control.sizeHint());
  ASSERT_EQ(control.size(), QSize(16, 16));
  control.setPicture(checker);
  const QImage shown = control.grab().toImage();
  EXPECT_EQ(shown.pixel(7, 7), qRgb(255, 0, 0));
  EXPECT_EQ(shown.pixel(8, 7), qRgb(0, 0, 255));
  EXPECT_EQ(shown.pixel(7, 8), qRgb(0, 255, 0));
  EXPECT_EQ(shown.pixel(15, 15), qRgb(255, 255, 255));
}

TEST(ImageControl, ReportsLeftClicksWhereTheyLand) {
  widgets::ImageControl control;
  control.resize(100, 50);
  control.show();
  QSignalSpy clicks(&control, &widgets::ImageControl::clicked);
  QTest::mouseClick(&control, Qt::LeftButton, {}, QPoint(99, 49));
  QTest::mouseClick(&control, Qt::RightButton, {}, QPoint(10, 10));
  ASSERT_EQ(clicks.count(), 1);
  EXPECT_EQ(clicks.at(0).at(0).toPoint(), QPoint(99, 49));
}

// An 8-bit picture of the character set's size, as tilk.bmp and the game's font come, enlarged
// to every zoom scale: each pixel a whole block of its own colour, with no column or row slipping
// anywhere in the picture (Qt's own enlargement of such a picture slips a pixel at 6x).
TEST(WholePixels, EnlargeAPalettedPictureExactlyAtEveryScale) {
  QImage picture(128, 120, QImage::Format_Indexed8);
  QList<QRgb> colours;
  for (int i = 0; i < 256; ++i)
    colours << qRgb(i, 255 - i, (i * 7) & 255);
  picture.setColorTable(colours);
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      picture.setPixel(x, y, uint((x * 3 + y * 5) & 255));
  for (int scale = 1; scale <= 12; ++scale) {
    const QImage large = widgets::nearestScaled(picture, picture.size() * scale);
    ASSERT_EQ(large.size(), picture.size() * scale);
    for (int y = 0; y < large.height(); ++y)
      for (int x = 0; x < large.width(); ++x)
        ASSERT_EQ(large.pixel(x, y), picture.pixel(x / scale, y / scale)) << x << "," << y << " at " << scale;
  }
  // Reduced by a whole factor, every second pixel shows in its own colour.
  const QImage half = widgets::nearestScaled(picture, picture.size() / 2);
  for (int y = 0; y < half.height(); ++y)
    for (int x = 0; x < half.width(); ++x)
      ASSERT_EQ(half.pixel(x, y), picture.pixel(2 * x, 2 * y)) << x << "," << y;
}

} // namespace
