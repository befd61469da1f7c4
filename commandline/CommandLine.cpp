// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandline/CommandLine.h"
#include "platform/Programs.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace commandline {

namespace {

// The exit status for a refused command line, distinct from 0 for help and version.
constexpr int kUsageError = 2;

// The options QGuiApplication, QApplication and the X11 plugin take out of the command line
// themselves, spelt with one dash or two; a session manager restarts us with -session.
constexpr std::array<std::string_view, 15> kQtOptionsWithValue = {
    "platform", "platformpluginpath", "platformtheme", "plugin",  "qwindowgeometry", "geometry",   "qwindowtitle",
    "title",    "qwindowicon",        "icon",          "session", "style",           "stylesheet", "display",
    "name"};
// Qt options that take no value.
constexpr std::array<std::string_view, 4> kQtFlags = {"reverse", "testability", "widgetcount", "sync"};
// Qt options whose value follows an equals sign in the same argument, matched as prefixes.
constexpr std::array<std::string_view, 3> kQtOptionsWithJoinedValue = {"style=", "stylesheet=", "qmljsdebugger="};

// An exact match against one of the lists, after the leading dashes are removed.
template <std::size_t N> bool listed(const std::array<std::string_view, N> &names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// For example, "style=fusion" matches the prefix "style=" and is left for Qt.
bool joinedQtOption(std::string_view name) {
  return std::any_of(kQtOptionsWithJoinedValue.begin(), kQtOptionsWithJoinedValue.end(),
                     [&](std::string_view prefix) { return name.substr(0, prefix.size()) == prefix; });
}

constexpr std::string_view kLanguageOption = "--language";

std::vector<platform::Text> helpText() {
  const platform::Text usage{
      GLYPHNICK_TEXT("commandline", "Usage: glyphnick [OPTION]\n"
                                    "Compose a Quake player name from the game's console font and save it as a name\n"
                                    "script into the game's id1 folder. Without an option, the window opens.\n"
                                    "\n"
                                    "  -h, --help       show this help and exit\n"
                                    "      --version    show the version and licence and exit\n"
                                    "      --language CODE\n"
                                    "                   speak this language (de, en, pl, pt_BR, ru) and keep it\n"
                                    "\n"
                                    "Qt's own options, such as -platform and -style, are passed on to Qt.\n")};
  // The manual line mentions man pages only where the platform has them; otherwise it points to
  // the Guide in the window.
  const platform::Marked manual =
      platform::hasManualPages()
          ? GLYPHNICK_TEXT("commandline", "The manual: man glyphnick. Home page: %1\n")
          : GLYPHNICK_TEXT("commandline", "The manual: Help > Guide in the window. Home page: %1\n");
  // %1 in the manual line is filled with the home page.
  return {usage, platform::Text{manual, {GLYPHNICK_HOMEPAGE}}};
}

std::vector<platform::Text> versionText() {
  return {"Glyphnick " GLYPHNICK_VERSION "\n",
          platform::Text{GLYPHNICK_TEXT("commandline",
                                        "Licence: %1\n"
                                        "This is free software: you are free to change and redistribute it.\n"
                                        "There is NO WARRANTY, to the extent permitted by law.\n"),
                         {GLYPHNICK_LICENSE " <https://spdx.org/licenses/" GLYPHNICK_LICENSE ".html>"}}};
}

// A refusal goes to standard error with exit status 2. The program name comes before the message
// and the hint to try --help after it.
CommandLineAnswer refusal(const platform::Text &what) {
  return {false,
          {"glyphnick: ", what,
           platform::Text{GLYPHNICK_TEXT("commandline", "\nTry 'glyphnick --help' for more information.\n")}},
          true,
          kUsageError};
}

// What a person typed, as much of it as a message needs.
std::string shown(const std::string &argument) {
  // Longer arguments are cut to 80 characters plus "...", so a pasted blob cannot flood the
  // message.
  constexpr std::size_t kLongest = 80;
  return argument.size() > kLongest ? argument.substr(0, kLongest) + "..." : argument;
}

} // namespace

CommandLineAnswer readCommandLine(const std::vector<std::string> &arguments) {
  std::string language;
  // Arguments are read left to right, and whatever decides first wins. "--help -x" prints help,
  // "-x --help" is refused, and a later --language overrides an earlier one.
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string &argument = arguments[i];
    if (argument == "-h" || argument == "--help")
      return {false, helpText(), false, 0};
    if (argument == "--version")
      return {false, versionText(), false, 0};
    if (argument == kLanguageOption) {
      // A --language given last has no value and is refused.
      if (++i == arguments.size())
        return refusal(GLYPHNICK_TEXT("commandline", "option '--language' needs a language code"));
      language = arguments[i];
      continue;
    }
    // Matches the 11 characters "--language=", so "--language=de" gives "de". "--language=" alone
    // gives an empty code, the same as none.
    if (argument.compare(0, kLanguageOption.size() + 1, std::string(kLanguageOption) + "=") == 0) {
      language = argument.substr(kLanguageOption.size() + 1);
      continue;
    }
    // A lone "-" and any argument not starting with a dash are unexpected.
    if (argument.size() < 2 || argument[0] != '-')
      return refusal({GLYPHNICK_TEXT("commandline", "unexpected argument '%1'"), {shown(argument)}});
    std::string_view name(argument);
    // One dash or two are both accepted, so "-platform" and "--platform" match the same name.
    // "---x" leaves "-x", which no list holds.
    name.remove_prefix(name[1] == '-' ? 2 : 1);
    if (listed(kQtOptionsWithValue, name))
      ++i; // its value, as Qt reads it
    else if (!listed(kQtFlags, name) && !joinedQtOption(name))
      return refusal({GLYPHNICK_TEXT("commandline", "unknown option '%1'"), {shown(argument)}});
  }
  // Reaching the end means the window starts; language may still be empty.
  CommandLineAnswer answer;
  answer.language = language;
  return answer;
}

// Joins the English of each part in order, as it would be printed.
std::string CommandLineAnswer::english() const {
  std::string whole;
  for (const platform::Text &part : text)
    whole += part.english();
  return whole;
}

// Never refuses, and is read before any translator exists. It skips Qt options' values just as
// readCommandLine does, so in "-title --language=ru --language de" the title's value is passed
// over and the code is "de".
std::string languageOption(const std::vector<std::string> &arguments) {
  std::string language;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string &argument = arguments[i];
    // A --language given last with no value is ignored here, where readCommandLine refuses it.
    if (argument == kLanguageOption && i + 1 < arguments.size()) {
      language = arguments[++i];
    } else if (argument.compare(0, kLanguageOption.size() + 1, std::string(kLanguageOption) + "=") == 0) {
      language = argument.substr(kLanguageOption.size() + 1);
    } else if (argument.size() >= 2 && argument[0] == '-') {
      std::string_view name(argument);
      name.remove_prefix(name[1] == '-' ? 2 : 1);
      if (listed(kQtOptionsWithValue, name))
        ++i; // a value, even when it looks like --language
    }
  }
  return language;
}

} // namespace commandline
