// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/Preferences.h"
#include "settings/EngineChoice.h"
#include "settings/PlayEngine.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

namespace {

using namespace testing_support;

TEST(Preferences, StoredChoicesComeBackAndOthersKeepTheirs) {
  StartupDir dir;
  settings::Preferences prefs;
  EXPECT_EQ(prefs.value("font", "shipped"), "shipped");
  prefs.setValue("font", "game");
  prefs.setValue("engine", "darkplaces");
  prefs.setValue("font", "shipped");
  EXPECT_EQ(settings::Preferences().value("font", "x"), "shipped");
  EXPECT_EQ(settings::Preferences().value("engine", "x"), "darkplaces");
  // Each key keeps the line it was first stored on.
  EXPECT_EQ(readFile(dir.file("glyphnick.ini")), "font=shipped\r\nengine=darkplaces\r\n");
}

TEST(Preferences, UnreadableOrGarbledFilesGiveTheDefaults) {
  struct Case {
    const char *what;
    std::function<void(const std::string &)> make;
  } cases[] = {
      {"missing", [](const std::string &) {}},
      {"a folder", [](const std::string &p) { std::filesystem::create_directory(p); }},
      {"binary noise", [](const std::string &p) { writeFile(p, std::string("\0\xff=\n\x01", 5)); }},
      {"too large", [](const std::string &p) { writeFile(p, "font=game\n" + std::string(70000, 'x')); }},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    StartupDir dir;
    c.make(dir.file("glyphnick.ini"));
    EXPECT_EQ(settings::Preferences().value("font", "shipped"), "shipped");
  }
}

} // namespace

namespace {

TEST(EngineChoice, NetQuakeUntilChosenAndForAnythingUnknown) {
  testing_support::StartupDir dir;
  EXPECT_EQ(settings::chosenFamily(), engine::Family::NetQuake);
  for (engine::Family family : engine::kFamilies) {
    settings::storeFamily(family);
    EXPECT_EQ(settings::chosenFamily(), family);
  }
  testing_support::writeFile(dir.file("glyphnick.ini"), "engine=quake5\r\n");
  EXPECT_EQ(settings::chosenFamily(), engine::Family::NetQuake);
}

} // namespace

namespace {

TEST(PlayEngine, EachFamilyKeepsItsOwnChoice) {
  testing_support::StartupDir dir;
  using engine::Family;
  EXPECT_EQ(settings::chosenPlayEngine(Family::NetQuake), "");
  settings::storePlayEngine(Family::NetQuake, "/opt/quake/my engine=1");
  settings::storePlayEngine(Family::DarkPlaces, "flatpak:io.github.DarkPlacesEngine.DarkPlaces");
  EXPECT_EQ(settings::chosenPlayEngine(Family::NetQuake), "/opt/quake/my engine=1");
  EXPECT_EQ(settings::chosenPlayEngine(Family::QuakeWorld), "");
  EXPECT_EQ(settings::chosenPlayEngine(Family::DarkPlaces), "flatpak:io.github.DarkPlacesEngine.DarkPlaces");
  // A line break would make a line of its own; a NUL the whole file unreadable.
  for (const std::string &bad :
       {std::string("/opt/a\nengine=x"), std::string("/opt/a\rb"), std::string("/opt/a\0b", 7)}) {
    EXPECT_EQ(testing_support::failureOf([&] { settings::storePlayEngine(Family::NetQuake, bad); }),
              "Invalid filename");
    EXPECT_EQ(settings::chosenPlayEngine(Family::NetQuake), "/opt/quake/my engine=1");
  }
}

} // namespace
