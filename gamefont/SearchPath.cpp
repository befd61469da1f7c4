// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamefont/SearchPath.h"

#include "gamefind/CaseFolder.h"
#include "gamefont/FontError.h"
#include "platform/AppError.h"
#include "platform/DirectoryTree.h"
#include "platform/FileKind.h"
#include "platform/Paths.h"

#include <algorithm>
#include <filesystem>

namespace gamefont {

namespace {

// A game folder holds a few dozen entries; a folder far bigger is not listed to its end.
constexpr std::size_t kMostEntries = 4096;

// The length test is strict and only the tail is lowered, so a bare ".pak" is not an archive;
// `suffix` must be passed in lower case.
bool endsWith(const std::string &name, const std::string &suffix) {
  return name.size() > suffix.size() && platform::lowerAscii(name.substr(name.size() - suffix.size())) == suffix;
}

// pak0.<ext>, pak1.<ext>, ... as spelt on disk, up to the first missing number; the exact
// spelling wins over another.
std::vector<std::string> numberedArchives(const std::vector<std::string> &names, const std::string &extension) {
  std::vector<std::string> found;
  // Counts up from 0 and stops at the first gap, so a folder with pak0 and pak2 but no pak1 yields
  // only pak0.
  for (int i = 0;; ++i) {
    const std::string wanted = "pak" + std::to_string(i) + "." + extension;
    auto it = std::find(names.begin(), names.end(), wanted);
    // The case-blind match is tried only when the exact spelling is absent, and it takes the first
    // such name in listing order.
    if (it == names.end())
      it = std::find_if(names.begin(), names.end(),
                        [&](const std::string &name) { return platform::equalsIgnoringCase(name, wanted); });
    if (it == names.end())
      return found;
    found.push_back(*it);
  }
}

// Archives of an extension other than the numbered ones, the last in name order searched first.
std::vector<std::string> otherArchives(const std::vector<std::string> &names, const std::string &extension,
                                       const std::vector<std::string> &numbered) {
  std::vector<std::string> found;
  // Walks the listing backward, so the last listed name comes first. Numbered archives are left
  // out by exact comparison, which works because numberedArchives returns names as spelt in the
  // same listing.
  for (auto it = names.rbegin(); it != names.rend(); ++it)
    if (endsWith(*it, "." + extension) && std::find(numbered.begin(), numbered.end(), *it) == numbered.end())
      found.push_back(*it);
  return found;
}

// The archives of one folder, the first searched first.
std::vector<std::string> archivesOf(Engine engine, const std::string &folder) {
  const std::vector<std::string> names = platform::entryNames(folder, kMostEntries);
  const auto pakN = numberedArchives(names, "pak"), pk3N = numberedArchives(names, "pk3");
  std::vector<std::string> order;
  // Appends a list as it is or reversed; numbered archives are reversed so the highest number is
  // searched first, e.g. pak0, pak1, pak2 become pak2, pak1, pak0.
  const auto add = [&](const std::vector<std::string> &more, bool reversed) {
    if (reversed)
      order.insert(order.end(), more.rbegin(), more.rend());
    else
      order.insert(order.end(), more.begin(), more.end());
  };
  switch (engine) {
  // No numbered list is passed, so pak0.pak is ordered among the other paks instead of being
  // pulled out.
  case Engine::DarkPlaces:
    // Every *.pk3 over every *.pak, each the last in name order first (fs.c FS_AddGameDirectory).
    add(otherArchives(names, "pk3", {}), false);
    add(otherArchives(names, "pak", {}), false);
    break;
  case Engine::Fte:
    add(otherArchives(names, "pk3", pk3N), false);
    add(pk3N, true);
    add(otherArchives(names, "pak", pakN), false);
    add(pakN, true);
    break;
  // Only numbered paks are added, so a pak of any other name is never searched here, while pk3s of
  // any name are.
  case Engine::EzQuake:
    add(otherArchives(names, "pk3", pk3N), false);
    add(pk3N, true);
    add(pakN, true);
    break;
  // Quakespasm gets numbered paks only and no pk3 at all.
  case Engine::Quakespasm:
    add(pakN, true);
    break;
  }
  return order;
}

std::optional<std::string> folderIn(const std::string &parent, const std::string &name) {
  const auto spelt = gamefind::entryIgnoringCase(parent, name, true);
  // The folder is joined under its spelling on disk, or none when no spelling is found.
  return spelt ? std::optional(platform::joinPath(parent, *spelt)) : std::nullopt;
}

// `name`'s path below `folder` as spelt on disk (a copy from Steam holds ID1/GFX.WAD), the
// exact spelling first; the last part anything standing there.
std::optional<std::string> looseFile(const std::string &folder, const std::string &name) {
  // `relative` gathers the path as spelt on disk; `at` is the folder reached so far.
  std::string relative, at = folder;
  std::size_t start = 0;
  while (true) {
    // Splits at each '/', e.g. "gfx/conchars.tga" gives "gfx" and then the last part
    // "conchars.tga".
    const std::size_t slash = name.find('/', start);
    const std::string part = name.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    const bool last = slash == std::string::npos;
    std::optional<std::string> spelt;
    const auto kind = platform::entryKind(platform::joinPath(at, part));
    // Only a last part with something standing under that exact name is kept as given. Every
    // earlier part, and a last part that is missing or of unknown kind, goes through
    // entryIgnoringCase, so GFX.WAD on disk answers "gfx.wad".
    if (last && kind != platform::FileKind::Missing && kind != platform::FileKind::Unknown)
      spelt = part;
    else
      spelt = gamefind::entryIgnoringCase(at, part, !last);
    // A part with no spelling on disk ends the search with none.
    if (!spelt)
      return std::nullopt;
    relative += (relative.empty() ? "" : "/") + *spelt;
    at = platform::joinPath(at, *spelt);
    if (last)
      return relative;
    start = slash + 1;
  }
}

// On a failed open, a folder gets its own message and any other failure passes on the error's
// text; both name the file by `shown`.
std::unique_ptr<platform::BinaryFile> openFile(const std::string &path, const std::string &shown) {
  try {
    return std::make_unique<platform::BinaryFile>(
        platform::BinaryFile::openExisting(path, platform::BinaryFile::Access::Read));
  } catch (const platform::AppError &error) {
    if (platform::fileKind(path) == platform::FileKind::Folder)
      throw FontError(shown, platform::Text{GLYPHNICK_TEXT("gamefont", "a folder, not a file")});
    throw FontError(shown, error.what());
  }
}

// E.g. shown "id1" and archive "pak0.pak" give "id1/pak0.pak"; loose files give just "id1".
std::string placeShown(const Place &place) {
  return place.archive.empty() ? place.shown : place.shown + "/" + place.archive;
}

platform::Text tooLarge(std::uint64_t size, std::size_t largest) {
  return {GLYPHNICK_TEXT("gamefont", "is %1 bytes, more than the %2 a charset may need"),
          {std::to_string(size), std::to_string(largest)}};
}

} // namespace

bool pakEntriesInAnyCase(Engine engine) { return engine == Engine::EzQuake || engine == Engine::Fte; }

platform::Text Found::shown() const {
  // A loose file's name is built as plain text, while an archive entry goes through the translated
  // "%1 in %2" form.
  if (place.archive.empty())
    return place.shown + "/" + name;
  return {GLYPHNICK_TEXT("gamefont", "%1 in %2"), {name, placeShown(place)}};
}

// For an archive entry the file on disk is the archive itself, so the name comes from the place
// alone.
std::string Found::fileShown() const { return place.archive.empty() ? shown().english() : placeShown(place); }

std::vector<Place> placesFor(Engine engine, const std::string &gameFolder, const std::string &home) {
  // The order of the pushes below is the search order of the folders.
  std::vector<std::pair<std::string, std::string>> folders; // on disk, shown
  const auto inGame = [&](const char *name) {
    if (const auto folder = folderIn(gameFolder, name))
      folders.emplace_back(*folder, std::filesystem::u8path(*folder).filename().u8string());
  };
  const auto inHome = [&](const std::string &relative) {
    const std::string folder = platform::joinPath(home, relative);
    // An empty home adds nothing.
    if (!home.empty() && platform::fileKind(folder) == platform::FileKind::Folder)
      folders.emplace_back(folder, "~/" + relative);
  };
  switch (engine) {
  case Engine::EzQuake:
    inHome(".ezquake");
    inGame("qw");
    inGame("ezquake");
    inGame("id1");
    break;
  case Engine::Fte:
    inGame("fte");
    inGame("qw");
    inGame("id1");
    break;
  case Engine::DarkPlaces:
    inHome(".darkplaces/id1");
    inGame("id1");
    break;
  case Engine::Quakespasm:
    inGame("id1");
    break;
  }
  std::vector<Place> places;
  for (const auto &[folder, shown] : folders) {
    // Quakespasm puts each pak before the folder's loose files (Quake/common.c
    // COM_AddGameDirectory); the others search the loose files first.
    const bool looseFirst = engine != Engine::Quakespasm;
    if (looseFirst)
      places.push_back({folder, shown, ""});
    for (const std::string &archive : archivesOf(engine, folder))
      places.push_back({folder, shown, archive});
    if (!looseFirst)
      places.push_back({folder, shown, ""});
  }
  return places;
}

// `archives_` holds one slot per place, indexed like `places_`; the slots of loose-file places
// stay unused.
SearchPath::SearchPath(Engine engine, const std::string &gameFolder, const std::string &home)
    : pakInAnyCase_(pakEntriesInAnyCase(engine)), places_(placesFor(engine, gameFolder, home)),
      archives_(places_.size()) {}

void SearchPath::open(const Place &place, Archive &archive) {
  // Marked read before opening, so an archive whose open or directory read throws is not retried;
  // its lists stay empty and later searches pass over it.
  archive.read = true;
  const std::string shown = placeShown(place);
  const auto file = openFile(platform::joinPath(place.folder, place.archive), shown);
  const Region whole{file.get(), 0, file->size(), shown};
  // A ".pak" suffix in any case gives a pak directory; any other archive is read as a zip.
  if (endsWith(place.archive, ".pak"))
    archive.pak = readPakDirectory(whole);
  else
    archive.zip = readZipDirectory(whole);
}

// Places are tried in order and the first hit returns. Archives are opened lazily, so a damaged
// archive throws only once the search reaches it.
std::optional<Found> SearchPath::find(const std::string &name) {
  for (std::size_t i = 0; i < places_.size(); ++i) {
    const Place &place = places_[i];
    if (place.archive.empty()) {
      if (const auto loose = looseFile(place.folder, name))
        return Found{place, *loose, std::nullopt, std::nullopt};
      continue;
    }
    Archive &archive = archives_[i];
    if (!archive.read)
      open(place, archive);
    // Each archive fills only one of `zip` and `pak`, so the other lookup finds nothing; zip names
    // always match in any case.
    if (const auto *entry = findZipEntry(archive.zip, name))
      return Found{place, entry->name, std::nullopt, *entry};
    for (const PakEntry &entry : archive.pak)
      if (entry.name == name || (pakInAnyCase_ && platform::equalsIgnoringCase(entry.name, name)))
        return Found{place, entry.name, entry, std::nullopt};
  }
  return std::nullopt;
}

OpenFound::OpenFound(const Found &found) {
  const std::string shown = found.fileShown();
  // A loose file opens folder/name; an archive entry opens the whole archive.
  file_ = openFile(
      platform::joinPath(found.place.folder, found.place.archive.empty() ? found.name : found.place.archive), shown);
  region_ = Region{file_.get(), 0, file_->size(), shown};
  // A pak entry narrows the region to its own stretch, while a zip entry keeps the whole archive
  // for readZipEntry.
  if (found.pakEntry)
    region_ = entryRegion(region_, *found.pakEntry);
}

std::string readFound(const Found &found, std::size_t largest) {
  const OpenFound opened(found);
  // A zip entry's size is checked inside readZipEntry; loose files and pak entries are checked
  // here before the buffer is made.
  if (found.zipEntry)
    return readZipEntry(opened.region(), *found.zipEntry, largest);
  const Region &region = opened.region();
  if (region.length > largest)
    throw FontError(found.shown(), tooLarge(region.length, largest));
  // The buffer holds exactly the region's length, filled by one read.
  std::string bytes(std::size_t(region.length), '\0');
  readRegion(region, 0, bytes.data(), bytes.size());
  return bytes;
}

} // namespace gamefont
