// SPDX-License-Identifier: GPL-3.0-or-later
#include "charset/GlyphTable.h"
#include "platform/AppError.h"
#include "support/TestFiles.h"

using namespace testing_support;
using charset::GlyphPixels;
using charset::loadGlyphTable;

namespace {

// The glyph picture is 128 by 120 pixels at one byte each, 15360 bytes in all.
constexpr std::size_t kPixels = 128 * 120;

// Writes the bytes as tilk.bmp, which the tests expect loadGlyphTable to read. Returns the
// AppError message, or "loaded" on success.
std::string loadInto(GlyphPixels &table, const std::string &bytes) {
  writeFile("tilk.bmp", bytes);
  try {
    loadGlyphTable(table);
  } catch (const platform::AppError &error) {
    return error.what();
  }
  return "loaded";
}

class GlyphTableLoad : public ::testing::Test {
protected:
  StartupDir dir;
  GlyphPixels table;
};

TEST_F(GlyphTableLoad, RowsComeBottomUpAndPixelsLandWhereTheyAreDrawn) {
  const std::string file = fixtureCharset();
  ASSERT_EQ(loadInto(table, file), "loaded");
  for (int x = 0; x < 128; ++x)
    for (int y = 0; y < 120; ++y)
      ASSERT_EQ(table.at(x, y), fixturePixel(x, y)) << x << "," << y;
  // Pixel bytes start at offset 1078, and the file stores rows from the bottom up. So picture row
  // 0 is file row 119 at 1078 + 119 * 128, and picture row 119 begins at 1078 itself.
  EXPECT_EQ(table.at(0, 0), static_cast<std::uint8_t>(file[1078 + 119 * 128]));
  EXPECT_EQ(table.at(127, 119), static_cast<std::uint8_t>(file[1078 + 127]));
}

TEST_F(GlyphTableLoad, RowsFromTopAreTheFilesRowsInTheOtherOrder) {
  const std::string file = fixtureCharset();
  ASSERT_EQ(loadInto(table, file), "loaded");
  // rowsFromTop undoes the bottom-up order: its row y is file row 119 - y.
  const std::vector<std::uint8_t> rows = charset::rowsFromTop(table);
  ASSERT_EQ(rows.size(), kPixels);
  for (int y = 0; y < 120; ++y)
    ASSERT_EQ(std::string(rows.begin() + y * 128, rows.begin() + (y + 1) * 128),
              file.substr(1078 + (119 - y) * 128, 128))
        << y;
}

TEST_F(GlyphTableLoad, HeadersAreTakenAsTheyLie) {
  // A longer file, and one whose headers claim 24 bits and compression, load by their bytes.
  std::string file = fixtureCharset() + std::string(5000, '\x7f');
  // Offset 28 is the BMP bits-per-pixel field and offset 30 is the compression field. Both are
  // ignored, and so are the 5000 extra bytes at the end.
  file[28] = 24;
  file[30] = 1;
  ASSERT_EQ(loadInto(table, file), "loaded");
  EXPECT_EQ(table.at(5, 5), fixturePixel(5, 5));
  EXPECT_EQ(table.at(127, 119), fixturePixel(127, 119));
}

TEST_F(GlyphTableLoad, AShortFileKeepsTheRowsReadAndLeavesTheRestZero) {
  // Two and a half rows of pixels: picture rows 119, 118 and half of 117.
  const std::string file = fixtureCharset().substr(0, 1078 + 2 * 128 + 64);
  EXPECT_EQ(loadInto(table, file), "Read beyond end of file");
  EXPECT_EQ(table.at(0, 119), fixturePixel(0, 119));
  EXPECT_EQ(table.at(127, 118), fixturePixel(127, 118));
  EXPECT_EQ(table.at(63, 117), fixturePixel(63, 117));
  EXPECT_EQ(table.at(64, 117), 0);
  EXPECT_EQ(table.at(0, 0), 0);
}

TEST_F(GlyphTableLoad, FailuresByCause) {
  // The three cases are an empty file, a file one byte short of the pixel data, and a file one
  // pixel short.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"", "Read beyond end of file"},
      {fixtureCharset().substr(0, 1077), "Read beyond end of file"},
      {fixtureCharset().substr(0, 1078 + kPixels - 1), "Read beyond end of file"},
  };
  for (const auto &[bytes, message] : cases) {
    // A fresh table for each case keeps pixels from an earlier partial read out of the next one.
    GlyphPixels fresh;
    EXPECT_EQ(loadInto(fresh, bytes), message) << bytes.size() << " bytes";
  }
  // With the file removed, the failure is an IoError rather than a short-read message.
  std::remove("tilk.bmp");
  EXPECT_THROW(loadGlyphTable(table), platform::IoError);
}

} // namespace
