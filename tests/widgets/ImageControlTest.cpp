// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/ImageControl.h"
#include "platform/AppError.h"
#include "support/Fixtures.h"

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

} // namespace
