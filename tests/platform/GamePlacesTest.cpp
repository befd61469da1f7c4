// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/GamePlaces.h"

#include <gtest/gtest.h>

namespace {

// Whatever a registry value holds, only a whole Windows path becomes a folder to look in.
TEST(RegistryFolder, TakesOnlyAWholeWindowsPath) {
  struct Case {
    std::string value, folder;
  } cases[] = {
      {"d:/steam", "d:\\steam"},
      {"D:\\Games\\Steam\\", "D:\\Games\\Steam"},
      {"C:\\", "C:\\"},
      {"\\\\nas\\games\\Steam", "\\\\nas\\games\\Steam"},
      {"", ""},
      {"steam", ""},
      {"Games\\Quake", ""},
      {"C:Games\\Quake", ""},
      {"\\Steam", ""},
      {"\\\\nas", ""},
      {"\\\\?\\D:\\Steam", ""},
      {"D:\\Steam\\steam.exe:stream", ""},
      {"D:\\Steam\r\nC:\\Windows", ""},
      {"\"D:\\Steam\"", ""},
      {"D:\\" + std::string(32764, 'a'), "D:\\" + std::string(32764, 'a')},
      {"D:\\" + std::string(32765, 'a'), ""},
  };
  for (const Case &c : cases)
    EXPECT_EQ(platform::registryFolder(c.value), c.folder) << c.value.substr(0, 40);
}

} // namespace
