// SPDX-License-Identifier: GPL-3.0-or-later
// docs/architecture.md follows a click, a save, a paste and the game's font through the code,
// one table row a step: the file, then the functions. A rename or a move that the text does not
// follow fails here, naming the row.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path kSource = GLYPHNICK_SOURCE_DIR;

std::string readText(const fs::path &path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The `quoted` names of a table cell, in their order.
std::vector<std::string> quotedIn(const std::string &cell) {
  std::vector<std::string> names;
  static const std::regex quoted("`([^`]+)`");
  for (auto it = std::sregex_iterator(cell.begin(), cell.end(), quoted); it != std::sregex_iterator(); ++it)
    names.push_back((*it)[1]);
  return names;
}

std::vector<std::string> cellsOf(const std::string &row) {
  std::vector<std::string> cells;
  std::size_t start = 1;
  for (std::size_t bar; (bar = row.find('|', start)) != std::string::npos; start = bar + 1)
    cells.push_back(row.substr(start, bar - start));
  return cells;
}

struct Step {
  std::string journey;
  std::string file;
  std::vector<std::string> functions;
};

// Every row of every table below "## Four journeys through the code".
std::vector<Step> journeySteps() {
  std::istringstream in(readText(kSource / "docs/architecture.md"));
  std::vector<Step> steps;
  bool inJourneys = false;
  std::string journey;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("## ", 0) == 0)
      inJourneys = line.find("journeys") != std::string::npos;
    else if (inJourneys && line.rfind("### ", 0) == 0)
      journey = line.substr(4);
    else if (inJourneys && line.rfind("| `", 0) == 0) {
      const auto cells = cellsOf(line);
      if (cells.size() < 3)
        continue;
      const auto files = quotedIn(cells[0]);
      steps.push_back({journey, files.empty() ? std::string() : files.front(), quotedIn(cells[1])});
    }
  }
  return steps;
}

// The room folders, whose names are namespaces: `script::saveRefusal` is saveRefusal in script/.
std::set<std::string> roomNames() {
  std::set<std::string> rooms;
  const std::string table = readText(kSource / "cmake/Rooms.cmake");
  static const std::regex row("\\n  \"(\\w+)\\s+(core|widget)");
  for (auto it = std::sregex_iterator(table.begin(), table.end(), row); it != std::sregex_iterator(); ++it)
    rooms.insert((*it)[1]);
  return rooms;
}

// Whether `name` (`Class::member`, `room::function` or `function`) is defined or declared in
// `text`: a member by its class, a function by its name and an opening parenthesis.
bool holds(const std::string &text, const std::string &name, const std::set<std::string> &rooms, bool header) {
  const auto colons = name.rfind("::");
  const std::string last = colons == std::string::npos ? name : name.substr(colons + 2);
  const std::regex called("\\b" + last + "\\s*\\(");
  if (!std::regex_search(text, called))
    return false;
  if (colons == std::string::npos || header)
    return true;
  const std::string owner = name.substr(0, colons);
  return rooms.count(owner) > 0 || text.find(name) != std::string::npos;
}

TEST(Architecture, EveryFunctionAJourneyNamesIsInTheFileItNames) {
  const auto steps = journeySteps();
  const auto rooms = roomNames();
  ASSERT_GE(steps.size(), 40u) << "the journeys' tables were not found";
  ASSERT_TRUE(rooms.count("app") && rooms.count("platform"));
  std::set<std::string> journeys;
  for (const Step &step : steps) {
    journeys.insert(step.journey);
    SCOPED_TRACE(step.journey + ": " + step.file);
    ASSERT_FALSE(step.file.empty());
    const fs::path path = kSource / step.file;
    ASSERT_TRUE(fs::is_regular_file(path)) << step.file << " does not exist";
    const std::string text = readText(path);
    EXPECT_FALSE(step.functions.empty());
    for (const std::string &function : step.functions)
      EXPECT_TRUE(holds(text, function, rooms, path.extension() == ".h")) << function << " is not in " << step.file;
  }
  EXPECT_EQ(journeys.size(), 4u);
}

} // namespace
