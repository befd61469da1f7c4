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

// The script's name is written for the console of the engine started: DarkPlaces puts an
// argument with a space in quotes of its own, and reads $ and \ as the DarkPlaces family does.
TEST(PlayCommand, TheScriptsNameIsWrittenForTheEngineStarted) {
  struct Case {
    FoundEngine engine;
    Family family;
    std::string name;
    std::string carried;
  };
  const FoundEngine darkPlaces{"darkplaces", Place::Path, "/usr/games/darkplaces"};
  const FoundEngine quakespasm{"quakespasm", Place::Path, "/usr/games/quakespasm"};
  const FoundEngine ezQuake{"ezquake", Place::Path, "/usr/lib/games/ezquake/ezquake"};
  const std::vector<Case> cases = {
      {darkPlaces, Family::DarkPlaces, "my nick.cfg", "my nick.cfg"},
      {darkPlaces, Family::DarkPlaces, "a$b c.cfg", "a$$b c.cfg"},
      {darkPlaces, Family::DarkPlaces, "a;b.cfg", "\"a;b.cfg\""},
      {darkPlaces, Family::DarkPlaces, "p.cfg", "p.cfg"},
      // The engine decides, whatever family the script was saved for.
      {darkPlaces, Family::NetQuake, "my nick.cfg", "my nick.cfg"},
      {quakespasm, Family::DarkPlaces, "my nick.cfg", "\"my nick.cfg\""},
      {ezQuake, Family::QuakeWorld, "my nick.cfg", "\"my nick.cfg\""},
      {{"io.github.DarkPlacesEngine.darkplaces", Place::Flatpak, "io.github.DarkPlacesEngine.darkplaces"},
       Family::DarkPlaces,
       "my nick.cfg",
       "my nick.cfg"},
      // An engine Glyphnick does not know reads the family's console.
      {{"my-engine", Place::Chosen, "/opt/my-engine"}, Family::NetQuake, "my nick.cfg", "\"my nick.cfg\""},
  };
  for (const Case &c : cases)
    EXPECT_EQ(launch::playCommand(c.engine, c.family, "/games/quake", c.name, "/usr/bin/flatpak").arguments.back(),
              c.carried)
        << c.engine.program << " " << c.name;
}

TEST(PlayCommand, NamesTheEngineAsItsPlayersKnowIt) {
  EXPECT_EQ(launch::engineTitle({"ezquake", Place::Path, "/usr/games/ezquake"}), "ezQuake");
  EXPECT_EQ(launch::engineTitle({"quakespasm", Place::Steam, "/steam/Quake/QuakeSpasm-SDL2.exe"}), "Quakespasm");
  EXPECT_EQ(launch::engineTitle({"io.github.Novum.vkQuake", Place::Flatpak, "io.github.Novum.vkQuake"}),
            "io.github.Novum.vkQuake");
  EXPECT_EQ(launch::engineTitle({"my-engine", Place::Chosen, "/opt/my-engine"}), "my-engine");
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
  // The first found is kept as no choice, so Play follows the list when it changes.
  EXPECT_EQ(launch::choiceToKeep("/usr/games/quakespasm", found), "");
  EXPECT_EQ(launch::choiceToKeep("flatpak:io.github.Novum.vkQuake", found), "flatpak:io.github.Novum.vkQuake");
  EXPECT_EQ(launch::choiceToKeep("/opt/quake/my-engine", {}), "/opt/quake/my-engine");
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

  // Started from the game folder, a relative path would start whatever lies there.
  request.choice = "bin/quakespasm";
  EXPECT_EQ(failure(request), "The engine chosen for Play is not named by a full path: bin/quakespasm.\nChoose it "
                              "again in Options, under \"Play starts\"");
  request.choice = "";

  request.scriptName = "a+b.cfg";
  EXPECT_NE(failure(request).find("cannot carry the script name a+b.cfg"), std::string::npos);
  request.scriptName = "p.cfg";
  request.gameFolder = dir.file("quake+mods");
  EXPECT_NE(failure(request).find("+ in the game folder"), std::string::npos);
}

#ifndef _WIN32
// Debian's /usr/games/ezquake runs the engine with a -basedir of its own before Play's, which the
// engine would take: Play starts the engine behind it, or says so before anything starts.
TEST_F(Play, ALauncherWithAGameFolderOfItsOwnIsPassedOrRefused) {
  const auto program = [&](const std::string &path, const std::string &text) {
    fs::create_directories(fs::u8path(path).parent_path());
    writeFile(path, text);
    fs::permissions(fs::u8path(path), fs::perms::owner_exec, fs::perm_options::add);
    return path;
  };
  const std::string engine = program(dir.file("lib/ezquake/ezquake"), std::string("\x7f"
                                                                                  "ELF",
                                                                                  4));
  places.pathFolders = {dir.file("games")};
  places.gameFolder = dir.file("quake");
  fs::create_directories(dir.file("quake/id1"));
  const launch::PlayRequest request{Family::QuakeWorld, "", places.gameFolder, "my nick.cfg"};

  const std::string launcher = program(dir.file("games/ezquake"), "#!/bin/sh\ngamedir=\"$HOME/.config/ezquake\"\n" +
                                                                      engine + " -basedir $gamedir $@\n");
  const auto command = launch::commandToPlay(request, places);
  EXPECT_EQ(command.program, engine);
  EXPECT_EQ(command.arguments, (Arguments{"-basedir", places.gameFolder, "+exec", "\"my nick.cfg\""}));

  // A launcher that passes everything on is started as it is.
  program(launcher, "#!/bin/sh\nexec " + engine + " \"$@\"\n");
  EXPECT_EQ(launch::commandToPlay(request, places).program, launcher);

  // One that names no engine Play could start instead is refused before starting.
  program(launcher, "#!/bin/sh\nexec ezquake-real -basedir ~/.config/ezquake \"$@\"\n");
  EXPECT_EQ(failure(request), "ezquake is a launcher that starts the engine on a game folder of its own (-basedir), "
                              "so it would not use yours.\nChoose the engine's own program in Options, under \"Play "
                              "starts\"");
}
#endif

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
