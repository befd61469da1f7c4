// SPDX-License-Identifier: GPL-3.0-or-later
// docs/manual.md is the one text of Glyphnick's help: the guide is its first section and the
// manual page is built from all of it. These tests hold the manual to the rules the program saves
// by, the built manual page to the manual, and the README and docs to links that lead somewhere.

#include "charset/FunKeys.h"
#include "engine/Family.h"
#include "engine/NameRules.h"
#include "nick/NickString.h"
#include "support/GlyphnickRun.h"

#include <QAction>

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
  std::string servers(rules.serverRename.source ? rules.serverRename.source : "");
  if (const auto at = servers.find("%1"); at != std::string::npos)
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

// The part of the manual from `heading` to the next heading of its level or above.
std::string sectionOf(const std::string &manual, const std::string &heading) {
  const auto start = manual.find("\n" + heading + "\n");
  EXPECT_NE(start, std::string::npos) << heading;
  if (start == std::string::npos)
    return {};
  const std::string level = heading.substr(0, heading.find(' ') + 1);
  auto end = manual.find("\n" + level, start + 1);
  if (level == "### ")
    end = std::min(end, manual.find("\n## ", start + 1));
  return manual.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

class ManualKeys : public testing_support::GlyphnickRun {};

// Every key the main window's commands carry is in the manual's table of keys, and every key of
// ezQuake's that types a glyph, or is kept for a command, is in its section.
TEST_F(ManualKeys, ListsEveryShortcutAndEveryEzQuakeKey) {
  start();
  const std::string manual = readText(kSource / "docs/manual.md");
  const std::string keys = sectionOf(manual, "### Keys");
  // The manual spells two keys out in full.
  const auto spelt = [](std::string key) {
    if (key == "Del")
      return std::string("Delete");
    if (key == "Backspace")
      return std::string("BackSpace");
    return key;
  };
  int shortcuts = 0;
  for (const QAction *action : program->Form1->findChildren<QAction *>())
    for (const QKeySequence &sequence : action->shortcuts()) {
      const std::string key = spelt(sequence.toString(QKeySequence::PortableText).toStdString());
      EXPECT_NE(keys.find(key), std::string::npos) << action->objectName().toStdString() << ": " << key;
      ++shortcuts;
    }
  EXPECT_GE(shortcuts, 15);

  const std::string ezQuake = sectionOf(manual, "### ezQuake's keys");
  for (const charset::FunKey &key : charset::funKeys()) {
    const char typed = char(key.typed);
    std::string named = "Ctrl+" + std::string(1, typed);
    if (typed >= 'A' && typed <= 'Z')
      named = "Ctrl+Shift+" + std::string(1, typed);
    if (typed >= 'a' && typed <= 'z')
      named = "Ctrl+" + std::string(1, char(typed - 'a' + 'A'));
    if (typed >= '0' && typed <= '9' && !key.keptFor)
      named = "Ctrl+1 to Ctrl+9";
    if (!key.keptFor) {
      EXPECT_NE(ezQuake.find(named), std::string::npos) << named;
      continue;
    }
    EXPECT_NE(ezQuake.find(named + " (ezQuake's"), std::string::npos) << named;
    EXPECT_NE(ezQuake.find(std::string("is ") + key.keptFor + "."), std::string::npos) << key.keptFor;
  }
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
