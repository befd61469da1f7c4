// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/Preferences.h"
#include "charset/PictureScale.h"
#include "settings/EngineChoice.h"
#include "settings/FontChoice.h"
#include "settings/OwnSettings.h"
#include "settings/PlayEngine.h"
#include "settings/Settings.h"
#include "settings/StoredRecent.h"
#include "settings/ViewChoice.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

namespace {

using namespace testing_support;

// Each setValue reaches the file at once, since fresh Preferences objects read the values back.
// Setting font again rewrites its value in place.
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

// Each broken file, whether missing, a folder, containing a NUL, or too large, yields the caller's
// default. This holds even when the oversized file begins with a valid font line.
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

// Only what Glyphnick itself could have written is its own; a file that merely looks alike is not.
// A full path as Options stores it on this system.
#ifdef _WIN32
const std::string kFull = "C:\\games\\quake";
#else
const std::string kFull = "/games/quake";
#endif

// A game-folder file passes only if it is blank or holds exactly one absolute path line, with
// trailing blanks allowed. A preferences file passes only if it is blank or made of comment and
// key=value lines in UTF-8. Files of comments alone or only unknown keys fail, while one known key
// among unknown ones passes.
TEST(OwnSettings, OnlyWhatGlyphnickWritesIsOurs) {
  struct Case {
    const char *what;
    std::string bytes;
    bool gameFolderFile, preferencesFile;
  } cases[] = {
      {"empty", "", true, true},
      {"blank lines", " \r\n\r\n", true, true},
      {"one full path, CR LF", kFull + "\r\n", true, false},
      {"one full path, no line end, blanks a cut rewrite left", kFull + "   ", true, false},
      {"a playlist of full paths", kFull + "\n" + kFull + "\n", false, false},
      {"a relative path", "games/quake\r\n", false, false},
      {"a path with a control byte",
       kFull + "\x01"
               "a\r\n",
       false, false},
      {"our keys", "engine=darkplaces\r\nfont=game\r\n", false, true},
      {"our key among others and comments", "# mine\r\n; also\r\ncolour=red\r\nrecent=4142\r\n", false, true},
      {"an .env file", "DB_HOST=db\nDB_PASSWORD=secret\n", false, false},
      {"comments alone", "# nothing\n", false, false},
      {"a line without =", "font=game\nhello\n", false, false},
      {"binary bytes without a NUL", "font=game\n\x01\x02\n", false, false},
      {"not UTF-8", "font=g\xff\xfe\n", false, false},
      {"UTF-8", "look.team=t\xc3\xa9" "am\n", false, true},
  };
  // The same bytes are checked against both rules, so one file can count as neither kind, or as
  // both when it is blank.
  for (const auto &c : cases) {
    EXPECT_EQ(settings::isOwnGameFolderFile(c.bytes), c.gameFolderFile) << c.what;
    EXPECT_EQ(settings::isOwnPreferencesFile(c.bytes), c.preferencesFile) << c.what;
  }
}

// A write appends the new key using the file's own LF line ends and keeps comments in place.
TEST(Preferences, AWriteKeepsTheFilesLineEndsAndStaysUnder64KB) {
  StartupDir dir;
  writeFile("glyphnick.ini", "engine=darkplaces\n# mine\n");
  settings::Preferences().setValue("font", "game");
  EXPECT_EQ(readFile("glyphnick.ini"), "engine=darkplaces\n# mine\nfont=game\n");

  // Filler is 2 + 65496 + 1 = 65499 bytes, and the recent line adds 28 more. Appending
  // "font=glyphnick\n" (15) would reach 65542. Dropping ",474849" (7) brings the file to 65535.
  const std::string filler = "# " + std::string(65536 - 40, 'x') + "\n";
  writeFile("glyphnick.ini", filler + "recent=414243,444546,474849\n");
  settings::Preferences().setValue("font", "glyphnick");
  // The oldest nick makes room; the rest stay.
  EXPECT_EQ(readFile("glyphnick.ini"), filler + "recent=414243,444546\nfont=glyphnick\n");
  EXPECT_EQ(settings::Preferences().value("font", ""), "glyphnick");
}

} // namespace

namespace {

// Until a family is stored, and for a stored name that matches no family, chosenFamily reads
// NetQuake.
TEST(EngineChoice, NetQuakeUntilChosenAndForAnythingUnknown) {
  testing_support::StartupDir dir;
  settings::current().reload();
  EXPECT_EQ(settings::chosenFamily(), engine::Family::NetQuake);
  for (engine::Family family : engine::kFamilies) {
    settings::storeFamily(family);
    EXPECT_EQ(settings::chosenFamily(), family);
  }
  testing_support::writeFile(dir.file("glyphnick.ini"), "engine=quake5\r\n");
  settings::current().reload();
  EXPECT_EQ(settings::chosenFamily(), engine::Family::NetQuake);
}

} // namespace

namespace {

// A false return from storeFont means no note to show. Storing Glyphnick and then Game leaves a
// single font line. The stored value must match exactly: "Glyphnick" with a capital reads as Game.
TEST(FontChoice, TheGamesUntilGlyphnicksIsChosen) {
  testing_support::StartupDir dir;
  settings::current().reload();
  EXPECT_EQ(settings::chosenFont(), settings::FontChoice::Game);
  for (settings::FontChoice font : {settings::FontChoice::Glyphnick, settings::FontChoice::Game}) {
    EXPECT_FALSE(settings::storeFont(font));
    EXPECT_EQ(settings::chosenFont(), font);
  }
  EXPECT_EQ(testing_support::readFile(dir.file("glyphnick.ini")), "font=game\r\n");
  settings::storeFont(settings::FontChoice::Glyphnick);
  EXPECT_EQ(testing_support::readFile(dir.file("glyphnick.ini")), "font=glyphnick\r\n");
  testing_support::writeFile(dir.file("glyphnick.ini"), "font=Glyphnick\r\n");
  settings::current().reload();
  EXPECT_EQ(settings::chosenFont(), settings::FontChoice::Game);
}

// storeRecent merges with what is already stored, so the nick another copy saved stays after the
// newer ones.
TEST(StoredRecent, NewerNicksGoFirstOverWhatAnotherCopyStored) {
  testing_support::StartupDir dir;
  settings::current().reload();
  EXPECT_TRUE(settings::storedRecent().nicks().empty());
  nicktext::RecentNicks other;
  other.remember(testing_support::nickOf("other"));
  settings::storeRecent(other);
  nicktext::RecentNicks newer;
  newer.remember(testing_support::nickOf("old"));
  newer.remember(testing_support::nickOf("new"));
  settings::storeRecent(newer);
  std::vector<std::string> stored;
  const nicktext::RecentNicks recent = settings::storedRecent();
  for (const auto &nick : recent.nicks())
    stored.push_back(nick.bytes());
  EXPECT_EQ(stored, (std::vector<std::string>{"new", "old", "other"}));
  // A file that is not ours is left as it is, and the note says so.
  testing_support::writeFile(dir.file("glyphnick.ini"), "not ours\r\n");
  settings::current().reload();
  EXPECT_TRUE(settings::storeRecent(newer));
  EXPECT_EQ(testing_support::readFile(dir.file("glyphnick.ini")), "not ours\r\n");
}

// Engine choices are kept per family, and a value with spaces or "=" survives intact. Any line
// break or NUL is refused with "Invalid filename" and the earlier value stays.
TEST(PlayEngine, EachFamilyKeepsItsOwnChoice) {
  testing_support::StartupDir dir;
  settings::current().reload();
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

// Only an exact decimal string within range reads back: 5 and 12 do, while 0, negatives, 13,
// 10000, stray blanks or letters, empty text and an overflowing number give kDefaultScale.
TEST(ViewChoice, AnAbsurdStoredScaleReadsAsTheDefault) {
  StartupDir dir;
  settings::current().reload();
  EXPECT_EQ(settings::chosenScale(), charset::kDefaultScale);
  settings::storeScale(5);
  EXPECT_EQ(settings::chosenScale(), 5);
  for (const char *stored : {"0", "-2", "10000", "13", "text", "4x", " 4", "", "99999999999999999999"}) {
    settings::current().setValue("scale", stored);
    EXPECT_EQ(settings::chosenScale(), charset::kDefaultScale) << stored;
  }
  settings::current().setValue("scale", "12");
  EXPECT_EQ(settings::chosenScale(), 12);
}

// Only the value storeCellGrid(true) writes counts as on; any other stored text reads as off.
TEST(ViewChoice, TheCellGridIsOffUntilStoredOn) {
  StartupDir dir;
  settings::current().reload();
  EXPECT_FALSE(settings::cellGridShown());
  settings::storeCellGrid(true);
  EXPECT_TRUE(settings::cellGridShown());
  settings::storeCellGrid(false);
  EXPECT_FALSE(settings::cellGridShown());
  settings::current().setValue("cell-grid", "yes please");
  EXPECT_FALSE(settings::cellGridShown());
}

} // namespace
