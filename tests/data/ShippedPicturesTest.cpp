// SPDX-License-Identifier: GPL-3.0-or-later
#include "charset/CellCode.h"
#include "support/Fixtures.h"

#include <QFile>
#include <QImage>
#include <cstdint>
#include <set>

using namespace testing_support;

namespace {

// Reads four bytes from at as a little-endian number, the byte order of bitmap headers. It starts
// from the highest byte and shifts each one in, so bytes 0x36 0x40 0x00 0x00 give 0x4036, which is
// 16438.
std::uint32_t u32(const std::string &bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (int i = 3; i >= 0; --i)
    value = value << 8 | static_cast<std::uint8_t>(bytes[at + static_cast<std::size_t>(i)]);
  return value;
}
// Reads two bytes from at, little-endian: the byte at at + 1 is the high one.
std::uint16_t u16(const std::string &bytes, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<std::uint8_t>(bytes[at]) | static_cast<std::uint8_t>(bytes[at + 1])
                                                                               << 8);
}

// The 1024 palette bytes the pictures must carry: the game's palette as blue, green, red, 0.
std::string gamePaletteAsBitmapStores() {
  const std::string lmp = readFile(GLYPHNICK_GAME_PALETTE);
  std::string bgr0;
  // The game palette holds red, green, blue triples. Each is written reversed with a zero byte
  // after it, and a trailing partial triple is dropped by the i + 2 < size bound.
  for (std::size_t i = 0; i + 2 < lmp.size(); i += 3)
    bgr0 += std::string{lmp[i + 2], lmp[i + 1], lmp[i], '\0'};
  return bgr0;
}

// Holds one expected header field: its offset, whether it is read as two or four bytes, and its
// value.
struct Header {
  std::size_t at;
  int width; // 2 or 4 bytes
  std::uint32_t value;
};

void expectHeader(const std::string &file, const std::vector<Header> &fields) {
  // A bitmap's file and info headers take 54 bytes, so a shorter file stops here before any field
  // is read.
  ASSERT_GE(file.size(), 54u);
  EXPECT_EQ(file.substr(0, 2), "BM");
  for (const auto &field : fields)
    EXPECT_EQ(field.width == 2 ? u16(file, field.at) : u32(file, field.at), field.value) << "offset " << field.at;
}

TEST(ShippedPictures, CharsetHasTheExactLayoutAndTheGamePalette) {
  const std::string file = shippedCharset();
  // 1078 is the 54 header bytes plus 1024 palette bytes. Then 128 by 120 pixels follow at one byte
  // each, 15360 bytes, with no row padding since 128 is a multiple of four.
  ASSERT_EQ(file.size(), 1078u + 128 * 120);
  expectHeader(file, {{2, 4, 16438},
                      {6, 4, 0},
                      {10, 4, 1078},
                      {14, 4, 40},
                      {18, 4, 128},
                      {22, 4, 120},
                      {26, 2, 1},
                      {28, 2, 8},
                      {30, 4, 0},
                      {34, 4, 15360},
                      {38, 4, 0},
                      {42, 4, 0},
                      {46, 4, 256},
                      {50, 4, 256}});
  ASSERT_EQ(gamePaletteAsBitmapStores().size(), 1024u);
  EXPECT_EQ(file.substr(54, 1024), gamePaletteAsBitmapStores());
}

TEST(ShippedPictures, ScratchIsBlankWithTheSamePalette) {
  const std::string file = shippedScratch();
  ASSERT_EQ(file.size(), 1142u);
  expectHeader(file, {{2, 4, 1142},
                      {10, 4, 1078},
                      {14, 4, 40},
                      {18, 4, 8},
                      {22, 4, 8},
                      {26, 2, 1},
                      {28, 2, 8},
                      {30, 4, 0},
                      {46, 4, 256}});
  EXPECT_EQ(file.substr(54, 1024), gamePaletteAsBitmapStores());
  EXPECT_EQ(file.substr(1078), std::string(64, '\0'));
}

TEST(ShippedPictures, EveryCodeHasAGlyphAndTheRestIsBackground) {
  const std::string file = shippedCharset();
  // Bitmap rows are stored from the bottom up, so picture row y is stored row 119 - y. Index 0 is
  // background and any other index is ink.
  const auto pixel = [&](int x, int y) { return static_cast<std::uint8_t>(file[1078 + (119 - y) * 128 + x]); };
  const auto shape = [&](int column, int row) {
    std::string mask;
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x)
        mask += pixel(8 * column + x, 8 * row + y) ? '#' : '.';
    return mask;
  };
  const std::string blank(64, '.');
  for (int row = 0; row < 15; ++row)
    for (int column = 0; column < 16; ++column) {
      const auto code = charset::CellCode(column, row);
      // Cells with no code, the blank and code 160 must be empty, and every other cell must draw
      // something.
      if (!code || *code == ' ' || *code == 160)
        EXPECT_EQ(shape(column, row), blank) << "cell " << column << "," << row;
      else
        EXPECT_NE(shape(column, row), blank) << "code " << int(*code);
    }
  // The second colour repeats the first's shapes, drawn in colours of its own.
  const auto inks = [&](int column, int row) {
    std::set<int> used;
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x)
        if (const int index = pixel(8 * column + x, 8 * row + y))
          used.insert(index);
    return used;
  };
  // Rows 6 to 11 repeat rows 0 to 5 pixel for pixel but share no ink index with them.
  for (int row = 6; row < 12; ++row)
    for (int column = 0; column < 16; ++column) {
      EXPECT_EQ(shape(column, row), shape(column, row - 6)) << "cell " << column << "," << row;
      for (int ink : inks(column, row))
        EXPECT_EQ(inks(column, row - 6).count(ink), 0u) << "cell " << column << "," << row << " shares a colour";
    }
}

TEST(ShippedPictures, TheProgramShowsTheSamePictureAndItsIcon) {
  QFile embedded(":/pictures/tilk.bmp");
  ASSERT_TRUE(embedded.open(QIODevice::ReadOnly));
  // The resource embedded in the program must be byte for byte the shipped charset, and Qt must
  // read it as a 128 by 120 image.
  EXPECT_EQ(embedded.readAll().toStdString(), shippedCharset());
  const QImage charset(":/pictures/tilk.bmp");
  EXPECT_EQ(charset.size(), QSize(128, 120));

  const QImage icon(":/pictures/icon.bmp");
  EXPECT_EQ(icon.size(), QSize(32, 32));
  // The icon must use more than two and at most sixteen colours.
  EXPECT_LE(icon.colorCount(), 16);
  EXPECT_GT(icon.colorCount(), 2);
}

} // namespace
