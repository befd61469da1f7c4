// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>

namespace bench {

// Writes `<folder>/id1/pak0.pak` the size of a real pak0.pak: about 20 MB in 340 entries, with
// gfx.wad (CONCHARS among its lumps) and gfx/palette.lmp in the middle of the directory, as
// the game's own has them among sounds, models and maps. Throws on a failed write.
void writeGamePak(const std::string &folder);

// Writes `<folder>/id1/pak0.pk3`: 50 MB in 2000 entries, stored textures of random bytes (already
// compressed, as JPEGs are), with gfx/conchars.png, a 1024 x 1024 charset, in the middle of the
// directory. Throws on a failed write.
void writeCharsetPk3(const std::string &folder);

// A game folder in the temporary folder, written by `write` and removed when this goes; its path
// is empty when it could not be made.
class TemporaryGame {
public:
  explicit TemporaryGame(const std::function<void(const std::string &)> &write);
  ~TemporaryGame();
  TemporaryGame(const TemporaryGame &) = delete;
  TemporaryGame &operator=(const TemporaryGame &) = delete;
  const std::string &path() const { return path_; }

private:
  std::string path_;
};

} // namespace bench
