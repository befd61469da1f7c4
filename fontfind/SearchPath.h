// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gamefont/Pak.h"
#include "gamefont/Zip.h"
#include "platform/Text.h"

#include <optional>
#include <string>
#include <vector>

namespace fontfind {

// The engines whose charset search Glyphnick follows; each looks in its own folders and orders
// the archives in each folder its own way (docs/engines.md, "The console font").
enum class Engine { Quakespasm, EzQuake, Fte, DarkPlaces };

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
  std::optional<gamefont::PakEntry> pakEntry;
  std::optional<gamefont::ZipEntry> zipEntry;

  // "qw/textures/charsets/mine.png", "gfx/conchars.tga in id1/fonts.pk3".
  platform::Text shown() const;
};

// The places an engine searches, the first to be searched first, in the game folder and the
// engine's own folder in `home`. Folders that do not exist are left out; archives are listed
// (at most a few thousand entries a folder are looked at) but not opened.
std::vector<Place> placesFor(Engine engine, const std::string &gameFolder, const std::string &home);

// An engine's file search over its places. Each archive's directory is read once, when first
// searched; a damaged archive throws FontError naming it.
class SearchPath {
public:
  explicit SearchPath(std::vector<Place> places);

  // The first place holding `name` ('/'-separated, compared in any letter case). Anything at all
  // standing under that name on disk counts, so that a pipe or a broken link named like a
  // charset is found and reported when read instead of passed over.
  std::optional<Found> find(const std::string &name);

private:
  struct Archive {
    bool read = false;
    std::vector<gamefont::PakEntry> pak;
    std::vector<gamefont::ZipEntry> zip;
  };
  void open(const Place &place, Archive &archive);

  std::vector<Place> places_;
  std::vector<Archive> archives_;
};

// The bytes of a found file, at most `largest` of them (more is a fault of the file). Loose
// files are opened only if they are regular files, following no pipe; an archive entry is
// inflated as readZipEntry does. Throws FontError naming the file.
std::string readFound(const Found &found, std::size_t largest);

} // namespace fontfind
