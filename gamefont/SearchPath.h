// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gamefont/Pak.h"
#include "gamefont/Region.h"
#include "gamefont/Zip.h"
#include "platform/BinaryFile.h"
#include "platform/Text.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace gamefont {

// The engines whose file search Glyphnick follows; each looks in its own folders, orders the
// archives in each folder its own way and matches a pak's entries by its own letter-case rule
// (docs/engines.md, "The console font" and "Letter case in the game's files").
enum class Engine { Quakespasm, EzQuake, Fte, DarkPlaces };

// Whether `engine` takes a pak entry spelt otherwise than the name it looks for ("GFX.WAD" for
// "gfx.wad"). Quakespasm compares with strcmp (Quake/common.c COM_FindFile) and DarkPlaces marks
// its paks case-sensitive (fs.c FS_LoadPackPAK); ezQuake looks every name up in its file hash
// in any case first (src/fs.c FS_FLocateFile, Hash_GetInsensitive with fs_cache 1, the default).
// Every engine finds pk3 entries in any case, and loose files as the system does, so they are
// matched in any case as a case-blind system would.
bool pakEntriesInAnyCase(Engine engine);

// What an engine's file search looks through: a folder's loose files or one of its archives.
struct Place {
  std::string folder;  // the folder on disk
  std::string shown;   // how messages call it: "qw", "~/.ezquake"
  std::string archive; // the archive's name in the folder; empty for the loose files
};

// Where a file was found, ready to be read without searching again.
struct Found {
  Place place;
  std::string name; // the entry's name in the archive, or the path below the folder as spelt on disk
  std::optional<PakEntry> pakEntry;
  std::optional<ZipEntry> zipEntry;

  // "qw/textures/charsets/mine.png", "gfx/conchars.tga in id1/fonts.pk3".
  platform::Text shown() const;
  // The file on disk that holds it: "id1/pak0.pak", "id1/gfx.wad".
  std::string fileShown() const;
};

// The places `engine` searches, the first to be searched first, in the game folder and the
// engine's own folder in `home` (none for Quakespasm). Folders that do not exist are left out;
// archives are listed (at most a few thousand entries a folder are looked at) but not opened.
std::vector<Place> placesFor(Engine engine, const std::string &gameFolder, const std::string &home);

// An engine's file search over its places. Each archive's directory is read once, when first
// searched; a damaged archive throws FontError naming it.
class SearchPath {
public:
  SearchPath(Engine engine, const std::string &gameFolder, const std::string &home);

  // The first place holding `name` ('/'-separated), matched by the engine's letter-case rule.
  // Anything at all standing under that name on disk counts, so that a pipe or a broken link
  // named like a game file is found and reported when read instead of passed over.
  std::optional<Found> find(const std::string &name);

private:
  struct Archive {
    bool read = false;
    std::vector<PakEntry> pak;
    std::vector<ZipEntry> zip;
  };
  void open(const Place &place, Archive &archive);

  bool pakInAnyCase_;
  std::vector<Place> places_;
  std::vector<Archive> archives_;
};

// A found file, open: its stretch of the loose file or of the archive that holds it. A pak or
// loose file's stretch can be read at once; a pk3 entry through readZipEntry.
class OpenFound {
public:
  explicit OpenFound(const Found &found);
  // The stretch that holds the found file; for a pk3 entry, the whole archive.
  const Region &region() const { return region_; }

private:
  std::unique_ptr<platform::BinaryFile> file_;
  Region region_;
};

// The bytes of a found file, at most `largest` of them (more is a fault of the file). Loose
// files are opened only if they are regular files, following no pipe; an archive entry is
// inflated as readZipEntry does. Throws FontError naming the file.
std::string readFound(const Found &found, std::size_t largest);

} // namespace gamefont
