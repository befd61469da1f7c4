// SPDX-License-Identifier: GPL-3.0-or-later
#include "nick/NickEditor.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using nick::NickChange;
using nick::NickEditor;
using nick::NickString;

namespace {

// Applies a command's change where there is one, as the strip does once it has shown it.
struct Editing {
  NickString nick;
  NickEditor editor{nick};

  bool run(const std::optional<NickChange> &change) {
    if (change)
      editor.accept(*change);
    return change.has_value();
  }
  void type(const std::string &text) {
    for (char c : text)
      run(editor.insertion(std::uint8_t(c)));
  }
};

TEST(NickEditor, CommandsWorkAtTheCursor) {
  using Step = std::function<void(Editing &)>;
  const auto type = [](std::string text) { return Step([text](Editing &e) { e.type(text); }); };
  const auto to = [](int position) { return Step([position](Editing &e) { e.editor.placeCursor(position); }); };
  const Step backSpace = [](Editing &e) { e.run(e.editor.backSpace()); };
  const Step del = [](Editing &e) { e.run(e.editor.deletion()); };
  const Step erase = [](Editing &e) { e.run(e.editor.erasure()); };
  const Step undo = [](Editing &e) { e.run(e.editor.undo()); };
  const Step redo = [](Editing &e) { e.run(e.editor.redo()); };
  const auto paste = [](std::string text) {
    return Step([text](Editing &e) { e.run(e.editor.insertion(std::vector<std::uint8_t>(text.begin(), text.end()))); });
  };
  struct Case {
    const char *what;
    std::vector<Step> steps;
    std::string nick;
    int cursor;
  };
  const std::vector<Case> cases = {
      {"typing", {type("Hi")}, "Hi", 2},
      {"insert in the middle", {type("Hlo"), to(1), type("el")}, "Hello", 3},
      {"insert at the start", {type("i"), to(0), type("H")}, "Hi", 1},
      {"backspace before the cursor", {type("Hoi"), to(2), backSpace}, "Hi", 1},
      {"backspace at the start does nothing", {type("Hi"), to(0), backSpace}, "Hi", 0},
      {"delete after the cursor", {type("Hoi"), to(1), del}, "Hi", 1},
      {"delete at the end does nothing", {type("Hi"), del}, "Hi", 2},
      {"a full nick takes nothing more", {type("abcdefghijklmno"), to(3), type("X")}, "abcdefghijklmno", 3},
      {"the cursor stays within the nick", {type("Hi"), to(9)}, "Hi", 2},
      {"undo of an insert", {type("Hlo"), to(1), type("e"), undo}, "Hlo", 1},
      {"undo of backspace and delete", {type("abc"), to(2), backSpace, del, undo, undo}, "abc", 2},
      {"undo after erase", {type("Hi"), to(1), erase, undo}, "Hi", 1},
      {"redo after undo", {type("Hi"), erase, undo, redo}, "", 0},
      {"undo as far as the start", {type("Hi"), undo, undo, undo}, "", 0},
      {"redo as far as the end", {type("Hi"), undo, undo, redo, redo, redo}, "Hi", 2},
      {"an edit ends redo", {type("ab"), undo, type("c"), redo}, "ac", 2},
      {"a cursor move alone is not undone", {type("ab"), to(0), undo}, "a", 1},
      {"paste at the cursor", {type("abc"), to(1), paste("XY")}, "aXYbc", 3},
      {"a paste is cut at fifteen", {type("abc"), paste(std::string(20, 'z'))}, "abc" + std::string(12, 'z'), 15},
      {"a paste into a full nick does nothing",
       {type("abcdefghijklmno"), to(0), paste("q"), undo},
       "abcdefghijklmn",
       14},
      {"an empty paste does nothing", {type("ab"), paste(""), undo}, "a", 1},
      {"a paste is undone at once", {type("ab"), to(1), paste("XYZ"), undo}, "ab", 1},
  };
  for (const auto &c : cases) {
    Editing e;
    for (const auto &step : c.steps)
      step(e);
    EXPECT_EQ(e.nick.bytes(), c.nick) << c.what;
    EXPECT_EQ(e.editor.cursor(), c.cursor) << c.what;
  }
}

TEST(NickEditor, AChangeNotAcceptedLeavesEverythingAsItWas) {
  Editing e;
  e.type("Hi");
  e.editor.placeCursor(1);
  // Worked out, never accepted: as when the strip cannot show it.
  ASSERT_TRUE(e.editor.insertion('X'));
  ASSERT_TRUE(e.editor.deletion());
  ASSERT_TRUE(e.editor.erasure());
  EXPECT_EQ(e.nick.bytes(), "Hi");
  EXPECT_EQ(e.editor.cursor(), 1);
  EXPECT_TRUE(e.run(e.editor.undo()));
  EXPECT_EQ(e.nick.bytes(), "H");
  ASSERT_TRUE(e.editor.redo());
  EXPECT_EQ(e.editor.redo()->text.nick.bytes(), "Hi");
}

TEST(NickEditor, HistoryHasNoLimitWithinTheRun) {
  Editing e;
  for (int i = 0; i < 10000; ++i) {
    e.type("a");
    e.run(e.editor.backSpace());
  }
  int undone = 0;
  while (e.run(e.editor.undo()))
    ++undone;
  EXPECT_EQ(undone, 20000);
  EXPECT_FALSE(e.editor.canUndo());
  EXPECT_TRUE(e.editor.canRedo());
}

} // namespace
