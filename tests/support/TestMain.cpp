// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/Fixtures.h"
#include "support/System.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// What one test leaves running must not reach into the next: the suites also run as one process.
class EndOfTest : public ::testing::EmptyTestEventListener {
  void OnTestEnd(const ::testing::TestInfo &) override { testing_support::endModalWatches(); }
};

} // namespace

// Every suite runs headless, with or without a display.
int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // Glyphnick looks for the game in the home folder: the tester's own installations stay out
  // of every test, and a test that wants one makes it in this empty home.
  QTemporaryDir home;
  testing_support::useHome(QDir::toNativeSeparators(home.path()).toStdString());
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new EndOfTest);
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
