// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandLine.h"
#include "platform/Programs.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace app {

namespace {

// The exit code of every refusal, apart from the 0 that --help and --version give.
constexpr int kUsageError = 2;

// The options QGuiApplication, QApplication and the X11 plugin take out of the command line
// themselves, spelt with one dash or two; a session manager restarts us with -session.
constexpr std::array<std::string_view, 15> kQtOptionsWithValue = {
    "platform", "platformpluginpath", "platformtheme", "plugin",  "qwindowgeometry", "geometry",   "qwindowtitle",
    "title",    "qwindowicon",        "icon",          "session", "style",           "stylesheet", "display",
    "name"};
// Qt options that take no value, so the next argument is checked as an option of its own.
constexpr std::array<std::string_view, 4> kQtFlags = {"reverse", "testability", "widgetcount", "sync"};
// Options whose value follows '=' in the same argument, matched by prefix: "-style=fusion" passes
// without using up the next argument, while "-style fusion" goes through kQtOptionsWithValue.
constexpr std::array<std::string_view, 3> kQtOptionsWithJoinedValue = {"style=", "stylesheet=", "qmljsdebugger="};

// Exact match only: "styles" is not "style".
template <std::size_t N> bool listed(const std::array<std::string_view, N> &names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// Prefix test: substr(0, n) of a shorter name is the whole name, so "style" never matches
// "style=".
bool joinedQtOption(std::string_view name) {
  return std::any_of(kQtOptionsWithJoinedValue.begin(), kQtOptionsWithJoinedValue.end(),
                     [&](std::string_view prefix) { return name.substr(0, prefix.size()) == prefix; });
}

std::string helpText() {
  return "Usage: glyphnick [OPTION]\n"
         "Compose a Quake player name from the game's console font and save it as a name\n"
         "script into the game's id1 folder. Without an option, the window opens.\n"
         "\n"
         "  -h, --help     show this help and exit\n"
         "      --version  show the version and licence and exit\n"
         "\n"
         "Qt's own options, such as -platform and -style, are passed on to Qt.\n" +
         std::string(platform::hasManualPages() ? "The manual: man glyphnick."
                                                : "The manual: Help > Guide in the window.") +
         " Home page: " GLYPHNICK_HOMEPAGE "\n";
}

std::string versionText() {
  return "Glyphnick " GLYPHNICK_VERSION "\n"
         "Licence: " GLYPHNICK_LICENSE " <https://spdx.org/licenses/" GLYPHNICK_LICENSE ".html>\n"
         "This is free software: you are free to change and redistribute it.\n"
         "There is NO WARRANTY, to the extent permitted by law.\n";
}

// Refusals go to standard error and stop the program before a window opens.
CommandLineAnswer refusal(const std::string &what) {
  return {false, "glyphnick: " + what + "\nTry 'glyphnick --help' for more information.\n", true, kUsageError};
}

} // namespace

// The first argument that decides wins: "--version -x" prints the version, and "-x --help" is
// refused.
CommandLineAnswer readCommandLine(const std::vector<std::string> &arguments) {
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string &argument = arguments[i];
    if (argument == "-h" || argument == "--help")
      return {false, helpText(), false, 0};
    if (argument == "--version")
      return {false, versionText(), false, 0};
    // A bare "-", an empty argument or a file name is refused here.
    if (argument.size() < 2 || argument[0] != '-')
      return refusal("unexpected argument '" + argument + "'");
    std::string_view name(argument);
    // One or two dashes are stripped: "--" leaves an empty name, and "---x" leaves "-x"; both are
    // then refused as unknown.
    name.remove_prefix(name[1] == '-' ? 2 : 1);
    // The value is skipped without being checked: ["-platform", "xcb"] moves i from 0 to 2 and
    // ends the loop. A trailing "-platform" with no value just ends the loop and is left for Qt.
    if (listed(kQtOptionsWithValue, name))
      ++i; // its value, as Qt reads it
    else if (!listed(kQtFlags, name) && !joinedQtOption(name))
      return refusal("unknown option '" + argument + "'");
  }
  // The defaults: start the window, with no text and exit code 0.
  return {};
}

} // namespace app
