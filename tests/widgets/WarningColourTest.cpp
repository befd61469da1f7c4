// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/WarningColour.h"

#include <QApplication>
#include <QStyle>
#include <gtest/gtest.h>

namespace {

TEST(WarningColour, ContrastRatiosAsWcagDefinesThem) {
  // WCAG's ratio is (lighter + 0.05) / (darker + 0.05) of relative luminance, so argument order
  // does not matter: black and white give 1.05 / 0.05 = 21.
  EXPECT_NEAR(widgets::contrastRatio(Qt::black, Qt::white), 21.0, 0.01);
  EXPECT_NEAR(widgets::contrastRatio(Qt::white, Qt::black), 21.0, 0.01);
  // Grey 119 on white sits just under the 4.5 threshold.
  EXPECT_NEAR(widgets::contrastRatio(QColor(119, 119, 119), Qt::white), 4.48, 0.01);
  // Identical colours have equal luminances, so the ratio is exactly 1.
  EXPECT_DOUBLE_EQ(widgets::contrastRatio(Qt::red, Qt::red), 1.0);
}

// A red that reads as well as body text must (4.5 : 1) on light and dark windows alike.
TEST(WarningColour, ARedThatReadsOnLightAndDarkWindows) {
  // The style's own window colour is included so whatever the platform uses is covered too.
  const std::vector<std::pair<const char *, QColor>> windows = {
      {"the style's own", QApplication::style()->standardPalette().color(QPalette::Window)},
      {"white", Qt::white},
      {"light grey", QColor(239, 239, 239)},
      {"dark grey", QColor(53, 53, 53)},
      {"near black", QColor(30, 30, 30)},
      {"black", Qt::black},
  };
  for (const auto &[what, window] : windows) {
    QPalette palette;
    // Only Window is set; warningColour must derive its choice from that colour alone.
    palette.setColor(QPalette::Window, window);
    const QColor warning = widgets::warningColour(palette);
    EXPECT_GE(widgets::contrastRatio(warning, window), 4.5) << what;
    // A margin of 100 over green and blue keeps red clearly the dominant channel.
    EXPECT_GT(warning.red(), warning.green() + 100) << what;
    EXPECT_GT(warning.red(), warning.blue() + 100) << what;
  }
}

} // namespace
