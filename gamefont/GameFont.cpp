// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamefont/GameFont.h"

#include "gamefind/CaseFolder.h"
#include "gamefont/FontError.h"
#include "gamefont/Pak.h"
#include "gamefont/Wad.h"
#include "platform/AppError.h"
#include "platform/BinaryFile.h"
#include "platform/FileKind.h"
#include "platform/Paths.h"

#include <algorithm>
#include <vector>

namespace gamefont {

namespace {

constexpr std::uint8_t kConcharsType = 68; // 'D'

// One game file, open for reading, named as messages call it.
struct GameFile {
  platform::BinaryFile file;
  std::uint64_t size;
  std::string name;

  Region whole() { return Region{&file, 0, size, name}; }
};

// Opens a game file; none when it does not exist, which ends the pak search without a fault.
std::optional<GameFile> openGameFile(const std::string &gameDirectory, const std::string &name) {
  const std::string path = platform::joinPath(gameDirectory, name);
  try {
    auto file = platform::BinaryFile::openExisting(path, platform::BinaryFile::Access::Read);
    const std::uint64_t size = file.size();
    return GameFile{std::move(file), size, name};
  } catch (const platform::AppError &error) {
    const auto kind = platform::fileKind(path);
    if (kind == platform::FileKind::Missing)
      return std::nullopt;
    if (kind == platform::FileKind::Folder)
      throw FontError(name, platform::Text{GLYPHNICK_TEXT("gamefont", "a folder, not a file")});
    throw FontError(name, error.what());
  }
}

// Where a file was found: an entry of a pak, or loose in id1.
struct Location {
  std::string file;
  std::optional<PakEntry> entry;
};

struct Found {
  std::optional<Location> wad;
  std::optional<Location> palette;
};

// Whether anything at all stands at `path`: a folder or a broken link named like a game file is
// still found, so that opening it says what is wrong instead of the search passing over it.
bool standsThere(const std::string &path) {
  const auto kind = platform::entryKind(path);
  return kind != platform::FileKind::Missing && kind != platform::FileKind::Unknown;
}

// A file in the game folder as it is spelt on disk: a copy from Steam holds ID1/PAK0.PAK, and
// the engines on case-blind systems read it. `parts` are the folders below id1, then the name;
// the exact spelling wins whatever it is. `id1` is that folder as spelt on disk.
std::optional<std::string> spelledOnDisk(const std::string &gameDirectory, const std::string &id1,
                                         const std::vector<std::string> &parts) {
  std::string relative = id1;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const bool last = i + 1 == parts.size();
    const std::string folder = platform::joinPath(gameDirectory, relative);
    const auto entry = last && standsThere(platform::joinPath(folder, parts[i]))
                           ? std::optional(parts[i])
                           : gamefind::entryIgnoringCase(folder, parts[i], !last);
    if (!entry)
      return std::nullopt;
    relative += platform::separator() + *entry;
  }
  return relative;
}

Found search(const std::string &gameDirectory) {
  Found found;
  // Looked up once: spelt otherwise than "id1", finding it means reading the game folder.
  const auto id1 = gamefind::entryIgnoringCase(gameDirectory, "id1", true);
  if (!id1)
    return found;
  for (int i = 0;; ++i) {
    const auto name = spelledOnDisk(gameDirectory, *id1, {"pak" + std::to_string(i) + ".pak"});
    if (!name)
      break;
    auto pak = openGameFile(gameDirectory, *name);
    if (!pak)
      break;
    const auto entries = readPakDirectory(pak->whole());
    // A higher number overrides a lower one.
    if (const PakEntry *entry = findPakEntry(entries, "gfx.wad"))
      found.wad = Location{*name, *entry};
    if (const PakEntry *entry = findPakEntry(entries, "gfx/palette.lmp"))
      found.palette = Location{*name, *entry};
  }
  const std::vector<std::string> wad = {"gfx.wad"}, palette = {"gfx", "palette.lmp"};
  for (auto [location, parts] : {std::pair{&found.wad, &wad}, std::pair{&found.palette, &palette}})
    if (!*location)
      if (const auto loose = spelledOnDisk(gameDirectory, *id1, *parts))
        *location = Location{*loose, std::nullopt};
  return found;
}

// Opens the file a location names and gives the stretch that holds the found file.
Region open(const std::string &gameDirectory, const Location &location, std::optional<GameFile> &holder) {
  holder.reset();
  auto opened = openGameFile(gameDirectory, location.file);
  if (!opened)
    throw FontError(location.file, platform::Text{GLYPHNICK_TEXT("gamefont", "vanished while being read")});
  holder.emplace(std::move(*opened));
  return location.entry ? entryRegion(holder->whole(), *location.entry) : holder->whole();
}

Conchars readConchars(const Region &wad) {
  const auto lump = findWadLump(wad, "CONCHARS");
  if (!lump)
    throw FontError(wad.name, platform::Text{GLYPHNICK_TEXT("gamefont", "holds no CONCHARS lump")});
  if (lump->compression != 0)
    throw FontError(wad.name, platform::Text{GLYPHNICK_TEXT("gamefont", "CONCHARS is compressed")});
  if (lump->type != kConcharsType)
    throw FontError(wad.name, platform::Text{GLYPHNICK_TEXT("gamefont", "CONCHARS is of type %1, not 68"),
                                             {std::to_string(lump->type)}});
  if (lump->size != kConcharsSize || lump->diskSize < kConcharsSize)
    throw FontError(wad.name, platform::Text{GLYPHNICK_TEXT("gamefont", "CONCHARS holds %1 bytes, not 16384"),
                                             {std::to_string(std::min(lump->size, lump->diskSize))}});
  Conchars conchars{};
  readRegion(wad, lump->offset, conchars.data(), conchars.size());
  return conchars;
}

charset::RgbPalette readPalette(const Region &lump) {
  if (lump.length < charset::kRgbPaletteSize)
    throw FontError(lump.name, platform::Text{GLYPHNICK_TEXT("gamefont", "%1 bytes, a palette needs 768"),
                                              {std::to_string(lump.length)}});
  charset::RgbPalette palette{};
  readRegion(lump, 0, palette.data(), palette.size());
  return palette;
}

} // namespace

std::optional<GameFont> loadGameFont(const std::string &gameDirectory) {
  if (gameDirectory.empty())
    return std::nullopt;
  const Found found = search(gameDirectory);
  if (!found.wad)
    return std::nullopt;

  GameFont font;
  std::optional<GameFile> holder;
  font.conchars = readConchars(open(gameDirectory, *found.wad, holder));
  font.source = found.wad->file;
  if (found.palette)
    font.palette = readPalette(open(gameDirectory, *found.palette, holder));
  return font;
}

} // namespace gamefont
