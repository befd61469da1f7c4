// SPDX-License-Identifier: GPL-3.0-or-later
#include "GamePak.h"

#include "gamefiles/GameFiles.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <utility>
#include <vector>

namespace bench {

namespace {

// gfx.wad as the game has it: the console background, CONCHARS and the palette lump.
std::string gfxWad() {
  std::string conchars(128 * 128, '\0');
  for (std::size_t i = 0; i < conchars.size(); ++i)
    conchars[i] = static_cast<char>((i * 7 + i / 128) & 0xff);
  return testing_support::wadFile(
      {{"CONBACK", std::string(320 * 200 + 8, 'b')}, {"CONCHARS", conchars}, {"PALETTE", std::string(768, 'p')}});
}

} // namespace

void writeGamePak(const std::string &folder) {
  constexpr int kEntries = 340;
  constexpr std::size_t kTotal = 20u << 20;
  const std::string filler(kTotal / (kEntries - 2), 'q');
  std::vector<std::pair<std::string, std::string>> entries;
  for (int i = 0; i < kEntries - 2; ++i) {
    if (i == kEntries / 2) {
      entries.emplace_back("gfx.wad", gfxWad());
      entries.emplace_back("gfx/palette.lmp", std::string(768, 'c'));
    }
    entries.emplace_back("sound/ambience/sample" + std::to_string(i) + ".wav", filler);
  }
  const std::string pak = testing_support::pakFile(entries);

  std::filesystem::create_directories(folder + "/id1");
  std::ofstream out(folder + "/id1/pak0.pak", std::ios::binary | std::ios::trunc);
  out.write(pak.data(), std::streamsize(pak.size()));
  out.close();
  if (!out)
    throw std::runtime_error("cannot write " + folder + "/id1/pak0.pak");
}

} // namespace bench
