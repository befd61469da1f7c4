// SPDX-License-Identifier: GPL-3.0-or-later
// docs/manual.md is the one text of Glyphnick's help: the guide is its first section and the
// manual page is built from all of it. These tests hold the manual to the rules the program saves
// by, the built manual page to the manual, and the README and docs to links that lead somewhere.

#include "engine/Family.h"
#include "engine/NameRules.h"
#include "nick/NickString.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string readText(const fs::path &path) {
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in) << path;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> linesOf(const std::string &text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    lines.push_back(line);
  return lines;
}

const fs::path kSource = GLYPHNICK_SOURCE_DIR;

bool isVisible(unsigned byte) { return byte > ' ' && byte < 127; }

std::string shownByte(unsigned byte) {
  if (byte == ' ')
    return "blank";
  if (byte == '\n')
    return "line end";
  if (isVisible(byte))
    return "`" + std::string(1, char(byte)) + "`";
  return "code " + std::to_string(byte);
}

// The bytes of `set` as the manual lists them: runs of three or more codes without a glyph of
// their own as a range.
std::string shownBytes(const std::string &set) {
  std::string shown;
  const auto add = [&](const std::string &part) { shown += (shown.empty() ? "" : ", ") + part; };
  for (unsigned byte = 0; byte < 256;) {
    if (set.find(char(byte)) == std::string::npos) {
      ++byte;
      continue;
    }
    unsigned last = byte;
    while (!isVisible(byte) && last + 1 < 256 && !isVisible(last + 1) && set.find(char(last + 1)) != std::string::npos)
      ++last;
    if (last >= byte + 2)
      add("codes " + std::to_string(byte) + " to " + std::to_string(last));
    else
      for (unsigned b = byte; b <= last; ++b)
        add(shownByte(b));
    byte = last + 1;
  }
  return shown;
}

// The row the manual's table of engine families must hold for `family`.
std::string familyRow(engine::Family family) {
  const engine::NameRules &rules = engine::rulesFor(family);
  std::string written;
  for (const engine::Escape &escape : rules.escapes)
    written += (written.empty() ? "" : ", ") + shownByte(static_cast<unsigned char>(escape.byte)) + " as `" +
               std::string(escape.written) + "`";
  std::string refused = shownBytes(rules.refused);
  if (rules.refusesColourMarkup)
    refused += ", `&r`, `&c` + 3 hex digits";
  std::string servers(rules.serverRename);
  if (const auto at = servers.find("%s"); at != std::string::npos)
    servers.replace(at, 2, shownBytes(rules.renamedByServers));
  return "| **" + std::string(engine::displayName(family)) + "** | " +
         (written.empty() ? "the nick as it stands" : written) + " | " + refused + " | " + servers +
         (servers.empty() ? "|" : " |");
}

TEST(Manual, StatesTheRulesGlyphnickSavesBy) {
  const std::string manual = readText(kSource / "docs/manual.md");
  for (engine::Family family : engine::kFamilies) {
    const std::string row = familyRow(family);
    EXPECT_NE(manual.find("\n" + row + "\n"), std::string::npos) << "docs/manual.md lacks the row\n" << row;
  }
  EXPECT_NE(manual.find("The nick holds " + std::to_string(nick::NickString::kCapacity) + " characters."),
            std::string::npos);
}

TEST(Manual, ItsPageHoldsEverySectionWithNoMarkdownLeft) {
  const std::string page = readText(GLYPHNICK_MANUAL_PAGE);
  for (const std::string &line : linesOf(readText(kSource / "docs/manual.md")))
    if (line.rfind("## ", 0) == 0) {
      std::string heading = line.substr(3);
      for (char &c : heading)
        c = char(std::toupper(static_cast<unsigned char>(c)));
      EXPECT_NE(page.find("\n.SH \"" + heading + "\"\n"), std::string::npos) << heading;
    }
  for (const std::string &line : linesOf(page))
    for (const char *markdown : {"**", "`", "]("})
      EXPECT_EQ(line.find(markdown), std::string::npos) << markdown << " left in: " << line;
}

// The front door stays a front door, and every link in the README and the docs leads to a file
// of the repository.
TEST(Docs, ReadmeIsShortAndEveryLinkResolves) {
  EXPECT_LE(linesOf(readText(kSource / "README.md")).size(), 150u);
  const std::regex link(R"(\]\(([^)#\s]+)(#[^)]*)?\))");
  std::vector<fs::path> documents{kSource / "README.md"};
  for (const fs::directory_entry &entry : fs::directory_iterator(kSource / "docs"))
    if (entry.path().extension() == ".md")
      documents.push_back(entry.path());
  for (const fs::path &document : documents) {
    const std::string text = readText(document);
    for (auto it = std::sregex_iterator(text.begin(), text.end(), link); it != std::sregex_iterator(); ++it) {
      const std::string target = (*it)[1];
      if (target.find("://") != std::string::npos)
        continue;
      EXPECT_TRUE(fs::exists(document.parent_path() / target)) << document << " links to " << target;
    }
  }
}

} // namespace
