// SPDX-License-Identifier: GPL-3.0-or-later
#include "GamePak.h"

#include "gamefiles/CharsetFiles.h"
#include "gamefiles/GameFiles.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <utility>
#include <vector>

namespace bench {

namespace {

// gfx.wad as the game has it: the console background, CONCHARS and the palette lump.
std::string gfxWad() {
  // CONCHARS is 128 x 128 pixels at one byte each, 16384 bytes, and each byte gets a value from
  // its own index.
  std::string conchars(128 * 128, '\0');
  for (std::size_t i = 0; i < conchars.size(); ++i)
    conchars[i] = static_cast<char>((i * 7 + i / 128) & 0xff);
  return testing_support::wadFile(
      {{"CONBACK", std::string(320 * 200 + 8, 'b')}, {"CONCHARS", conchars}, {"PALETTE", std::string(768, 'p')}});
}

void writeFile(const std::string &path, const std::string &bytes) {
  // Truncating means a rerun with the same folder replaces the pak rather than growing it.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), std::streamsize(bytes.size()));
  // The stream is closed before it is checked, so a failure while flushing also raises the error.
  out.close();
  if (!out)
    throw std::runtime_error("cannot write " + path);
}

} // namespace

void writeGamePak(const std::string &folder) {
  constexpr int kEntries = 340;
  constexpr std::size_t kTotal = 20u << 20;
  // Each of the 338 sounds gets 20 MiB / 338 = 62045 bytes. The 310 bytes left over are dropped,
  // and gfx.wad and the palette bring the count to 340 entries.
  const std::string filler(kTotal / (kEntries - 2), 'q');
  std::vector<std::pair<std::string, std::string>> entries;
  for (int i = 0; i < kEntries - 2; ++i) {
    // At i = 170 the two graphics entries are pushed before sound 170, so they sit at positions
    // 170 and 171 of 340.
    if (i == kEntries / 2) {
      entries.emplace_back("gfx.wad", gfxWad());
      entries.emplace_back("gfx/palette.lmp", std::string(768, 'c'));
    }
    entries.emplace_back("sound/ambience/sample" + std::to_string(i) + ".wav", filler);
  }
  const std::string pak = testing_support::pakFile(entries);

  std::filesystem::create_directories(folder + "/id1");
  writeFile(folder + "/id1/pak0.pak", pak);
}

void writeCharsetPk3(const std::string &folder) {
  constexpr std::size_t kEntries = 2000, kTotal = 50u << 20;
  const std::string png = testing_support::pngFile(64);
  // The 1999 textures share what the PNG leaves of the 50 MiB, each rounded down.
  const std::size_t each = (kTotal - png.size()) / (kEntries - 1);
  // The fixed seed gives the same bytes on every run, so runs are comparable.
  std::mt19937 random(7);
  std::vector<testing_support::ZipItem> items;
  for (std::size_t i = 0; i + 1 < kEntries; ++i) {
    std::string data(each, '\0');
    for (char &c : data)
      c = char(random());
    items.push_back({"textures/wall" + std::to_string(i) + ".jpg", std::move(data), false});
    // The charset follows texture 1000, making 2000 entries in all.
    if (i == kEntries / 2)
      items.push_back({"gfx/conchars.png", png, false});
  }
  std::filesystem::create_directories(folder + "/id1");
  writeFile(folder + "/id1/pak0.pk3", testing_support::zipFile(items));
}

TemporaryGame::TemporaryGame(const std::function<void(const std::string &)> &write) {
  path_ = (std::filesystem::temp_directory_path() / "glyphnick-bench-XXXXXX").string();
  // mkdtemp fills in the trailing XXXXXX in the string's own buffer. On failure the path stays
  // empty and `write` is never called.
  if (!::mkdtemp(path_.data()))
    path_.clear();
  else
    write(path_);
}

TemporaryGame::~TemporaryGame() {
  // The error_code overload keeps the destructor from throwing when removal fails.
  std::error_code ignored;
  if (!path_.empty())
    std::filesystem::remove_all(path_, ignored);
}

} // namespace bench
