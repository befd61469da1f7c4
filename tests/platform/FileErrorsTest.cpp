/*
 * Checks how file errors are worded for the player and how the first line of a settings file is
 * read: where the line ends, how far reading goes, and the message shown when the file is absent.
 */
#include "platform/AppError.h"
#include "platform/TextFile.h"
#include "support/TestFiles.h"

#include <vector>

using namespace testing_support;

namespace {

TEST(IoMessages, ClassicCodesReadAsAPlayerKnowsThem) {
  // Codes 2 to 5, 100 and 101 have their own wording, while codes 7 and 32 fall back to "I/O
  // error" followed by the number.
  const std::vector<std::pair<int, std::string>> cases = {
      {2, "File not found"},
      {3, "Invalid filename"},
      {4, "Too many open files"},
      {5, "File access denied"},
      {100, "Read beyond end of file"},
      {101, "Disk full"},
      {7, "I/O error 7"},
      {32, "I/O error 32"},
  };
  for (const auto &[code, text] : cases)
    EXPECT_EQ(platform::ioMessage(code), text) << code;
}

class FirstLine : public ::testing::Test {
protected:
  StartupDir dir;
};

TEST_F(FirstLine, EndsAtCrOrLfOrTheEnd) {
  // A leading CRLF gives an empty line, and bytes above 127 pass through unchanged.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"/games/quake\r\n", "/games/quake"},
      {"/games/quake\n", "/games/quake"},
      {"/games/quake", "/games/quake"},
      {"", ""},
      {"\r\n/other\r\n", ""},
      {"/a b/\xE9t\xE9\r\nsecond\r\n", "/a b/\xE9t\xE9"},
      {std::string(1500, 'd') + "\r\n", std::string(1500, 'd')},
  };
  for (const auto &[content, line] : cases) {
    writeFile("tilk.set", content);
    EXPECT_EQ(platform::readFirstLine("tilk.set", 4096), line);
  }
  EXPECT_EQ(failureOf([] { platform::readFirstLine("absent.set", 4096); }), "File not found");
}

// With 5000 d's, a bound of 4096 gives 4096 d's, and a bound of 2 still returns a two-byte line
// whole.
TEST_F(FirstLine, ReadsNoFurtherThanItsLongest) {
  writeFile("tilk.set", std::string(5000, 'd') + "\r\n");
  EXPECT_EQ(platform::readFirstLine("tilk.set", 4096), std::string(4096, 'd'));
  EXPECT_EQ(platform::readFirstLine("tilk.set", 700), std::string(700, 'd'));
  writeFile("tilk.set", "/q\r\n");
  EXPECT_EQ(platform::readFirstLine("tilk.set", 2), "/q");
}

} // namespace
