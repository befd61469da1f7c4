// SPDX-License-Identifier: GPL-3.0-or-later
#include "launch/EngineSearch.h"

#include "gamefind/Installations.h"
#include "gamefind/Surroundings.h"
#include "platform/DirectoryTree.h"
#include "platform/FileKind.h"
#include "platform/Paths.h"
#include "platform/Programs.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace launch {

namespace {

// Far more entries than a folder of games or of Flatpak apps holds; a bigger one is not read to
// its end.
constexpr std::size_t kMostEntries = 4096;

// The engines put their builds beside id1; the Steam copy of the re-release has it in rerelease/.
constexpr const char *kSteamSubfolders[] = {"", "rerelease"};

void add(std::vector<FoundEngine> &found, FoundEngine engine) {
  const bool known = std::any_of(found.begin(), found.end(),
                                 [&](const FoundEngine &other) { return other.program == engine.program; });
  if (!known)
    found.push_back(std::move(engine));
}

// The family's programs in one folder, their names matched regardless of case.
void searchFolder(const std::string &folder, Place place, engine::Family family, std::vector<FoundEngine> &found) {
  const std::vector<std::string> entries = platform::entryNames(folder, kMostEntries);
  for (std::string_view name : programNames(family)) {
    const std::string wanted = platform::lowerAscii(name) + platform::lowerAscii(platform::programSuffix());
    for (const std::string &entry : entries)
      if (platform::lowerAscii(entry) == wanted && platform::isProgramFile(platform::joinPath(folder, entry)))
        add(found, {std::string(name), place, platform::joinPath(folder, entry)});
  }
}

// An id flatpak takes as an app and never as one of its options: reverse-DNS letters only.
bool isAppId(const std::string &id) {
  if (id.empty() || !std::isalpha(static_cast<unsigned char>(id.front())) || id.find('.') == std::string::npos)
    return false;
  return std::all_of(id.begin(), id.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_' || c == '-';
  });
}

// Flatpak apps whose id ends in one of the family's names (io.github.Novum.vkQuake).
void searchFlatpaks(const SearchPlaces &places, engine::Family family, std::vector<FoundEngine> &found) {
  if (places.flatpakProgram.empty())
    return;
  for (const std::string &installation : places.flatpakInstallations) {
    const std::string apps = platform::joinPath(installation, "app");
    for (const std::string &id : platform::entryNames(apps, kMostEntries)) {
      const std::string last = platform::lowerAscii(id.substr(id.rfind('.') + 1));
      const auto &names = programNames(family);
      const bool ours = std::any_of(names.begin(), names.end(), [&](std::string_view name) { return name == last; });
      // An app removed leaves its folder without the deployment that `current` points to.
      const std::string current = platform::joinPath(platform::joinPath(apps, id), "current");
      if (ours && isAppId(id) && platform::fileKind(current) == platform::FileKind::Folder)
        add(found, {id, Place::Flatpak, id});
    }
  }
}

std::string joined(const std::vector<std::string> &folders) {
  std::string text;
  for (const std::string &folder : folders)
    text += (text.empty() ? "" : ", ") + folder;
  return text;
}

} // namespace

const std::vector<std::string_view> &programNames(engine::Family family) {
  // The names their releases ship under, for Linux and Windows alike: FTE's 64-bit and GL-only
  // builds, Quakespasm's SDL2 one, DarkPlaces' SDL and GLX ones.
  static const std::vector<std::string_view> netQuake = {"quakespasm", "ironwail", "vkquake", "quakespasm-sdl2"};
  static const std::vector<std::string_view> quakeWorld = {"ezquake",   "ezquake-gl.glx", "fteqw64",
                                                           "fteglqw64", "fteqw",          "fteglqw"};
  static const std::vector<std::string_view> darkPlaces = {"darkplaces", "darkplaces-sdl", "darkplaces-glx"};
  switch (family) {
  case engine::Family::QuakeWorld:
    return quakeWorld;
  case engine::Family::DarkPlaces:
    return darkPlaces;
  case engine::Family::NetQuake:
    break;
  }
  return netQuake;
}

SearchPlaces currentSearchPlaces(const std::string &gameFolder) {
  SearchPlaces places;
  places.pathFolders = platform::programFolders();
  places.gameFolder = gameFolder;
  places.steamQuakeFolders = gamefind::steamQuakeFolders(gamefind::currentSurroundings());
  places.flatpakInstallations = platform::flatpakInstallations();
  if (!places.flatpakInstallations.empty())
    for (const std::string &folder : places.pathFolders) {
      const std::string flatpak = platform::joinPath(folder, "flatpak");
      if (platform::isProgramFile(flatpak)) {
        places.flatpakProgram = flatpak;
        break;
      }
    }
  return places;
}

std::vector<FoundEngine> findEngines(const SearchPlaces &places, engine::Family family) {
  std::vector<FoundEngine> found;
  // On PATH a name means the first program of that name, as a shell would take it.
  for (std::string_view name : programNames(family))
    for (const std::string &folder : places.pathFolders) {
      // A folder named from wherever Glyphnick happens to be would start whatever lies there.
      if (!platform::isAbsolutePath(folder))
        continue;
      const std::string path = platform::joinPath(folder, std::string(name) + platform::programSuffix());
      if (platform::isProgramFile(path)) {
        add(found, {std::string(name), Place::Path, path});
        break;
      }
    }
  if (!places.gameFolder.empty())
    searchFolder(places.gameFolder, Place::GameFolder, family, found);
  for (const std::string &steam : places.steamQuakeFolders)
    for (const char *subfolder : kSteamSubfolders)
      searchFolder(*subfolder ? platform::joinPath(steam, subfolder) : steam, Place::Steam, family, found);
  searchFlatpaks(places, family, found);
  return found;
}

namespace {

// The engine's name in lower case as its program file or Flatpak id has it, without .exe.
std::string plainName(const FoundEngine &engine) {
  std::string name =
      platform::lowerAscii(engine.place == Place::Flatpak ? engine.name.substr(engine.name.rfind('.') + 1)
                                                          : platform::lastPart(engine.program));
  const std::string suffix = platform::lowerAscii(platform::programSuffix());
  if (!suffix.empty() && name.size() > suffix.size() &&
      name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
    name.resize(name.size() - suffix.size());
  return name;
}

bool beginsWith(const std::string &text, std::string_view start) { return text.compare(0, start.size(), start) == 0; }

} // namespace

engine::Family consoleFamily(const FoundEngine &engine, engine::Family played) {
  const std::string name = plainName(engine);
  for (engine::Family family : {engine::Family::NetQuake, engine::Family::QuakeWorld, engine::Family::DarkPlaces})
    for (std::string_view program : programNames(family))
      if (beginsWith(name, program))
        return family;
  return played;
}

std::string engineTitle(const FoundEngine &engine) {
  if (engine.place == Place::Flatpak)
    return engine.name;
  static const std::pair<std::string_view, std::string_view> kTitles[] = {
      {"quakespasm", "Quakespasm"}, {"ironwail", "Ironwail"}, {"vkquake", "vkQuake"},
      {"ezquake", "ezQuake"},       {"fteqw", "FTEQW"},       {"darkplaces", "DarkPlaces"}};
  const std::string name = plainName(engine);
  for (const auto &[start, title] : kTitles)
    if (beginsWith(name, start))
      return std::string(title);
  return platform::lastPart(engine.program);
}

std::string placesLooked(const SearchPlaces &places) {
  std::string text = "PATH: " + joined(places.pathFolders);
  if (!places.gameFolder.empty())
    text += "\nbeside the game: " + places.gameFolder;
  if (!places.steamQuakeFolders.empty())
    text += "\nSteam: " + joined(places.steamQuakeFolders);
  if (places.flatpakProgram.empty())
    text += places.flatpakInstallations.empty() ? "" : "\nFlatpak: not installed";
  else
    text += "\nFlatpak apps: " + joined(places.flatpakInstallations);
  return text;
}

std::string describe(const FoundEngine &engine) {
  switch (engine.place) {
  case Place::Flatpak:
    return engine.name + " (Flatpak)";
  case Place::Path:
    return engine.name + " (" + engine.program + ")";
  case Place::GameFolder:
  case Place::Steam:
  case Place::Chosen:
    break;
  }
  return engine.program;
}

} // namespace launch
