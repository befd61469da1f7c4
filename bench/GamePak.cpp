#include "GamePak.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <utility>
#include <vector>

namespace bench {

namespace {

void put32(std::string &bytes, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i)
    bytes[at + std::size_t(i)] = static_cast<char>((value >> (8 * i)) & 0xff);
}

std::string name(const std::string &text, std::size_t size) {
  std::string field = text;
  field.resize(size, '\0');
  return field;
}

std::string gfxWad() {
  std::string conchars(128 * 128, '\0');
  for (std::size_t i = 0; i < conchars.size(); ++i)
    conchars[i] = static_cast<char>((i * 7 + i / 128) & 0xff);
  const std::vector<std::pair<std::string, std::string>> lumps = {
      {"CONBACK", std::string(320 * 200 + 8, 'b')}, {"CONCHARS", conchars}, {"PALETTE", std::string(768, 'p')}};
  std::string wad(12, '\0');
  wad.replace(0, 4, "WAD2");
  std::string directory;
  for (const auto &[lumpName, data] : lumps) {
    std::string entry(16, '\0');
    put32(entry, 0, std::uint32_t(wad.size()));
    put32(entry, 4, std::uint32_t(data.size()));
    put32(entry, 8, std::uint32_t(data.size()));
    entry[12] = 'D';
    directory += entry + name(lumpName, 16);
    wad += data;
  }
  put32(wad, 4, std::uint32_t(lumps.size()));
  put32(wad, 8, std::uint32_t(wad.size()));
  return wad + directory;
}

} // namespace

void writeGamePak(const std::string &folder) {
  constexpr int kEntries = 340;
  constexpr std::size_t kTotal = 20u << 20;
  std::filesystem::create_directories(folder + "/id1");
  std::ofstream out(folder + "/id1/pak0.pak", std::ios::binary | std::ios::trunc);
  std::string header(12, '\0');
  header.replace(0, 4, "PACK");
  out.write(header.data(), std::streamsize(header.size()));

  std::string directory;
  std::uint32_t offset = 12;
  const auto add = [&](const std::string &entryName, const std::string &data) {
    out.write(data.data(), std::streamsize(data.size()));
    std::string numbers(8, '\0');
    put32(numbers, 0, offset);
    put32(numbers, 4, std::uint32_t(data.size()));
    directory += name(entryName, 56) + numbers;
    offset += std::uint32_t(data.size());
  };
  const std::string filler(kTotal / (kEntries - 2), 'q');
  for (int i = 0; i < kEntries - 2; ++i) {
    if (i == kEntries / 2) {
      add("gfx.wad", gfxWad());
      add("gfx/palette.lmp", std::string(768, 'c'));
    }
    add("sound/ambience/sample" + std::to_string(i) + ".wav", filler);
  }
  put32(header, 4, offset);
  put32(header, 8, std::uint32_t(directory.size()));
  out.write(directory.data(), std::streamsize(directory.size()));
  out.seekp(0);
  out.write(header.data(), std::streamsize(header.size()));
  out.close();
  if (!out)
    throw std::runtime_error("cannot write " + folder + "/id1/pak0.pak");
}

} // namespace bench
