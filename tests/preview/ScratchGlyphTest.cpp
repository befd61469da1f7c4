#include "preview/ScratchGlyph.h"
#include "charset/GlyphTable.h"
#include "platform/AppError.h"
#include "support/TestFiles.h"

using namespace testing_support;

namespace {

class ScratchGlyph : public ::testing::Test {
protected:
  void SetUp() override {
    installProgramFiles(dir);
    charset::loadGlyphTable(table);
  }
  StartupDir dir;
  charset::GlyphPixels table;
};

TEST_F(ScratchGlyph, WritesTheCellBottomRowFirstAndTouchesNothingElse) {
  const std::string tail = "trailing bytes stay";
  writeFile("tilk2.bmp", shippedScratch() + tail);
  const std::string before = readFile("tilk2.bmp");

  preview::WriteScratchGlyph(table, 13, 9);

  const std::string after = readFile("tilk2.bmp");
  ASSERT_EQ(after.size(), before.size());
  EXPECT_EQ(after.substr(0, 1078), before.substr(0, 1078));
  EXPECT_EQ(after.substr(1142), tail);
  for (int gy = 0; gy < 8; ++gy)
    for (int gx = 0; gx < 8; ++gx)
      EXPECT_EQ(static_cast<std::uint8_t>(after[1078 + (7 - gy) * 8 + gx]), fixturePixel(8 * 13 + gx, 8 * 9 + gy))
          << gx << "," << gy;

  preview::BlankScratchGlyph();
  EXPECT_EQ(readFile("tilk2.bmp"), before.substr(0, 1078) + std::string(64, '\0') + tail);
}

TEST_F(ScratchGlyph, FailuresLeaveTheFileAsItWas) {
  const std::string shipped = shippedScratch();
  struct Case {
    const char *what;
    std::string content; // empty: no file at all
    bool readOnly;
    const char *message;
  };
  const std::vector<Case> cases = {
      {"missing", "", false, "File not found"},
      {"shorter than its headers", shipped.substr(0, 1000), false, "Read beyond end of file"},
      {"headers without all pixels", shipped.substr(0, 1100), false, "Read beyond end of file"},
      {"one pixel short", shipped.substr(0, 1141), false, "Read beyond end of file"},
      {"read-only", shipped, true, "File access denied"},
  };
  std::error_code ignored;
  for (const auto &c : cases) {
    std::filesystem::remove("tilk2.bmp", ignored);
    if (!c.content.empty())
      writeFile("tilk2.bmp", c.content);
    if (c.readOnly)
      makeReadOnly("tilk2.bmp");
    EXPECT_EQ(failureOf([&] { preview::WriteScratchGlyph(table, 1, 1); }), c.message) << c.what;
    EXPECT_EQ(readFile("tilk2.bmp"), c.content) << c.what;
    EXPECT_EQ(exists("tilk2.bmp"), !c.content.empty()) << c.what;
    std::filesystem::permissions("tilk2.bmp", std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                 ignored);
  }
}

} // namespace
