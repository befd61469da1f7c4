// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/System.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <random>

// The suites of the rooms without Qt. Glyphnick looks for the game in the home folder: the
// tester's own installations stay out of every test, and a test that wants one makes it in this
// empty home.
int main(int argc, char **argv) {
  namespace fs = std::filesystem;
  std::random_device seed;
  fs::path home;
  do
    home = fs::temp_directory_path() / ("glyphnick-home-" + std::to_string(seed() % 1000000000));
  while (!fs::create_directory(home));
  testing_support::useHome(home.u8string());
  ::testing::InitGoogleTest(&argc, argv);
  const int result = RUN_ALL_TESTS();
  std::error_code ignored;
  fs::remove_all(home, ignored);
  return result;
}
