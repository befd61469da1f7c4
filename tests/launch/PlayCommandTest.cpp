// SPDX-License-Identifier: GPL-3.0-or-later
#include "launch/PlayCommand.h"
#include "launch/Play.h"
#include "platform/Paths.h"
#include "platform/Programs.h"
#include "script/Autoexec.h"
#include "support/TestFiles.h"

#include <filesystem>
#include <gtest/gtest.h>

using namespace testing_support;
using engine::Family;
using launch::FoundEngine;
using launch::Place;

namespace {

namespace fs = std::filesystem;

using Arguments = std::vector<std::string>;

TEST(PlayCommand, TheEngineRunsTheScriptOnTheGameFolder) {
  const FoundEngine quakespasm{"quakespasm", Place::Path, "/usr/games/quakespasm"};
  const auto command = launch::playCommand(quakespasm, Family::NetQuake, "/home/me/My Quake", "p.cfg", "");
  EXPECT_EQ(command.program, "/usr/games/quakespasm");
  EXPECT_EQ(command.arguments, (Arguments{"-basedir", "/home/me/My Quake", "+exec", "p.cfg"}));
  EXPECT_EQ(command.workingFolder, "/home/me/My Quake");

  const FoundEngine flatpak{"io.github.Novum.vkQuake", Place::Flatpak, "io.github.Novum.vkQuake"};
  const auto throughFlatpak =
      launch::playCommand(flatpak, Family::NetQuake, "/games/quake", "my nick.cfg", "/usr/bin/flatpak");
  EXPECT_EQ(throughFlatpak.program, "/usr/bin/flatpak");
  EXPECT_EQ(throughFlatpak.arguments, (Arguments{"run", "--filesystem=/games/quake", "io.github.Novum.vkQuake",
                                                 "-basedir", "/games/quake", "+exec", "\"my nick.cfg\""}));
  // flatpak would read what follows a colon as the kind of access.
  EXPECT_EQ(launch::playCommand(flatpak, Family::NetQuake, "/games/a:b", "p.cfg", "/usr/bin/flatpak").arguments[1],
            "io.github.Novum.vkQuake");
}

TEST(PlayCommand, ScriptNamesTheCommandLineCarriesWhole) {
  // Quake joins its arguments and cuts them at every + and at a blank before -, quotes or not.
  // What it joins is a console line, so the name is the console's word for the family, as in
  // the exec line: quoted where the console would split it or read a comment.
  struct Case {
    std::string name;
    Family family;
    std::optional<std::string> carried;
  };
  const std::vector<Case> cases = {
      {"p.cfg", Family::NetQuake, "p.cfg"},
      {"my-nick.cfg", Family::NetQuake, "my-nick.cfg"},
      {"my nick.cfg", Family::NetQuake, "\"my nick.cfg\""},
      {"a;quit", Family::NetQuake, "\"a;quit\""},
      {"a(b).cfg", Family::NetQuake, "\"a(b).cfg\""},
      {"//x.cfg", Family::QuakeWorld, "\"//x.cfg\""},
      {"$n.cfg", Family::DarkPlaces, "\"$$n.cfg\""},
      {"a+b.cfg", Family::NetQuake, std::nullopt},
      {"a +quit", Family::NetQuake, std::nullopt},
      {"a -b.cfg", Family::NetQuake, std::nullopt},
      {"-game", Family::NetQuake, std::nullopt},
      {"a\"b", Family::NetQuake, std::nullopt},
      {"", Family::NetQuake, std::nullopt},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(launch::commandLineScriptName(c.name, c.family), c.carried) << c.name;
    if (c.carried) {
      EXPECT_EQ("exec " + *c.carried, script::execCommand(c.name, c.family)) << c.name;
    }
  }
}

TEST(PlayCommand, TheChoiceWinsOverTheFirstFound) {
  const std::vector<FoundEngine> found = {{"quakespasm", Place::Path, "/usr/games/quakespasm"},
                                          {"io.github.Novum.vkQuake", Place::Flatpak, "io.github.Novum.vkQuake"}};
  EXPECT_EQ(launch::engineToPlay("", found), found[0]);
  EXPECT_EQ(launch::engineToPlay("flatpak:io.github.Novum.vkQuake", found), found[1]);
  EXPECT_EQ(launch::engineToPlay("/opt/quake/my-engine", found),
            (FoundEngine{"my-engine", Place::Chosen, "/opt/quake/my-engine"}));
  EXPECT_EQ(launch::engineToPlay("flatpak:org.example.Engine", {}),
            (FoundEngine{"org.example.Engine", Place::Flatpak, "org.example.Engine"}));
  EXPECT_FALSE(launch::engineToPlay("", {}));
  for (const FoundEngine &engine : found)
    EXPECT_EQ(launch::chosenEngine(launch::choiceText(engine), found), engine);
}

class Play : public ::testing::Test {
protected:
  std::string failure(const launch::PlayRequest &request) {
    return failureOf([&] { launch::commandToPlay(request, places); });
  }
  StartupDir dir;
  launch::SearchPlaces places;
};

TEST_F(Play, EachFailureSaysWhatIsWrong) {
  places.pathFolders = {dir.file("bin")};
  places.gameFolder = dir.file("quake");
  launch::PlayRequest request{Family::NetQuake, "", places.gameFolder, "p.cfg"};
  EXPECT_EQ(failure(request), "No engine found for NetQuake (Quakespasm, Ironwail, vkQuake) (looked for quakespasm, "
                              "ironwail, vkquake, quakespasm-sdl2).\nChoose one in Options, under \"Play starts\"");
  try {
    launch::commandToPlay(request, places);
  } catch (const platform::AppError &error) {
    EXPECT_EQ(error.path(), launch::placesLooked(places));
  }

  request.choice = dir.file("notes.txt");
  writeFile(request.choice, "not a program");
  EXPECT_EQ(failure(request),
            "Not a program that can be started: notes.txt.\nChoose another in Options, under \"Play starts\"");
  request.choice = "flatpak:org.example.Engine";
  EXPECT_EQ(failure(request), "Flatpak is not installed: org.example.Engine cannot start");

  request.scriptName = "a+b.cfg";
  EXPECT_NE(failure(request).find("cannot carry the script name a+b.cfg"), std::string::npos);
  request.scriptName = "p.cfg";
  request.gameFolder = dir.file("quake+mods");
  EXPECT_NE(failure(request).find("+ in the game folder"), std::string::npos);
}

TEST(WindowsCommandLine, QuotesOnlyWhereTheRunTimeWouldSplit) {
  const std::vector<std::pair<Arguments, std::string>> cases = {
      {{"C:\\Games\\quakespasm.exe", "-basedir", "C:\\Games"}, "C:\\Games\\quakespasm.exe -basedir C:\\Games"},
      {{"C:\\My Games\\q.exe", "+exec", "\"my nick.cfg\""}, "\"C:\\My Games\\q.exe\" +exec \"\\\"my nick.cfg\\\"\""},
      {{"a\\b", "a\\\\\"b", "end\\ "}, "a\\b \"a\\\\\\\\\\\"b\" \"end\\ \""},
      {{"C:\\My Games\\"}, "\"C:\\My Games\\\\\""},
      {{"", "tab\there"}, "\"\" \"tab\there\""},
  };
  for (const auto &[parts, line] : cases)
    EXPECT_EQ(platform::windowsCommandLine(parts), line);
}

} // namespace
