// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandline/CommandLine.h"
#include "platform/Programs.h"

#include <gtest/gtest.h>

namespace {

using commandline::readCommandLine;

// Each line here must leave startWindow set, so Qt's own options, their values and an empty line
// all reach the window instead of being refused as unknown.
TEST(CommandLine, QtsOwnOptionsAndTheirValuesGoOnToTheWindow) {
  const std::vector<std::vector<std::string>> lines = {
      {},
      {"-platform", "offscreen"},
      {"--platform", "offscreen"},
      {"-style=Fusion"},
      {"-stylesheet", "my.qss", "-reverse"},
      {"-session", "10d2a5c8_1"},     // how a session manager restarts the program
      {"-qwindowtitle", "--version"}, // a value, even when it looks like an option
      {"-platform"},                  // a value missing at the end, as Qt takes it
  };
  for (const auto &line : lines) {
    const commandline::CommandLineAnswer answer = readCommandLine(line);
    // On failure the message shows the line and the sentence readCommandLine gave instead of
    // starting the window.
    EXPECT_TRUE(answer.startWindow) << testing::PrintToString(line) << ": " << answer.english();
  }
}

// Each case stops the program before the window. Answers such as help and version exit 0 on
// standard output, and refusals exit 2 on standard error. The first argument that decides wins:
// --version before --bogus answers, while --bogus before --version refuses.
TEST(CommandLine, AnswersAndRefusals) {
  const struct Case {
    std::vector<std::string> line;
    int exitCode;
    bool onStandardError;
    std::string firstLine;
  } cases[] = {
      {{"--help"}, 0, false, "Usage: glyphnick [OPTION]"},
      {{"-h"}, 0, false, "Usage: glyphnick [OPTION]"},
      {{"-platform", "offscreen", "--help"}, 0, false, "Usage: glyphnick [OPTION]"},
      {{"--version"}, 0, false, "Glyphnick "},
      {{"--version", "--bogus"}, 0, false, "Glyphnick "},
      {{"--bogus", "--version"}, 2, true, "glyphnick: unknown option '--bogus'"},
      {{"-help"}, 2, true, "glyphnick: unknown option '-help'"},
      {{"--versions"}, 2, true, "glyphnick: unknown option '--versions'"},
      {{"--"}, 2, true, "glyphnick: unknown option '--'"},
      {{"-"}, 2, true, "glyphnick: unexpected argument '-'"},
      {{"mynick.cfg"}, 2, true, "glyphnick: unexpected argument 'mynick.cfg'"},
      {{"-reverse", "mynick.cfg"}, 2, true, "glyphnick: unexpected argument 'mynick.cfg'"},
      {{"--language"}, 2, true, "glyphnick: option '--language' needs a language code"},
      {{"--language", "de", "--help"}, 0, false, "Usage: glyphnick [OPTION]"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.line));
    const commandline::CommandLineAnswer answer = readCommandLine(c.line);
    EXPECT_FALSE(answer.startWindow);
    EXPECT_EQ(answer.exitCode, c.exitCode);
    EXPECT_EQ(answer.onStandardError, c.onStandardError);
    // rfind with position 0 only matches at index 0, so this is a prefix test: firstLine must open
    // the English text.
    EXPECT_EQ(answer.english().rfind(c.firstLine, 0), 0u) << answer.english();
    if (c.onStandardError) {
      // Every refusal must also carry the hint to run --help, on a line of its own.
      EXPECT_NE(answer.english().find("\nTry 'glyphnick --help' for more information.\n"), std::string::npos);
    }
  }
}

// The windows translate what the command line says: every sentence is marked, only the program's
// name, the version and what was typed stand as they are.
TEST(CommandLine, SentencesAreMarkedForTranslation) {
  // There is one line for each kind of answer: help, version, an unknown option, a stray argument
  // and a missing language code.
  for (const std::vector<std::string> &line :
       std::vector<std::vector<std::string>>{{"--help"}, {"--version"}, {"--bogus"}, {"mynick.cfg"}, {"--language"}}) {
    SCOPED_TRACE(testing::PrintToString(line));
    bool marked = false;
    // A part with a null source is left as it stands, and one part with a source in the
    // commandline context is enough to pass.
    for (const platform::Text &part : readCommandLine(line).text)
      marked = marked || (part.source != nullptr && std::string(part.context) == "commandline");
    EXPECT_TRUE(marked);
  }
}

TEST(CommandLine, LanguageIsKeptForTheWindow) {
  for (const std::vector<std::string> &line :
       std::vector<std::vector<std::string>>{{"--language", "pt_BR"}, {"--language=pt_BR"}}) {
    const commandline::CommandLineAnswer answer = readCommandLine(line);
    EXPECT_TRUE(answer.startWindow);
    EXPECT_EQ(answer.language, "pt_BR");
    // languageOption reads the code from the arguments apart from readCommandLine, and it must
    // agree for both the separate and the = spelling.
    EXPECT_EQ(commandline::languageOption(line), "pt_BR");
  }
}

// Windows has no manual pages: there --help names the guide in the window.
TEST(CommandLine, HelpNamesTheManualAsThisSystemReadsIt) {
  const std::string text = readCommandLine({"--help"}).english();
  const bool man = text.find("The manual: man glyphnick.") != std::string::npos;
  const bool guide = text.find("The manual: Help > Guide in the window.") != std::string::npos;
  // Exactly one of the two manual sentences appears, chosen by whether the platform has manual
  // pages.
  EXPECT_EQ(man, platform::hasManualPages());
  EXPECT_EQ(guide, !platform::hasManualPages());
}

} // namespace
