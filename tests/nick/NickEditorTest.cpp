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
  // Declared before editor so that, by member order, it exists before editor is built from it; the
  // checks read accepted changes back from this nick.
  NickString nick;
  NickEditor editor{nick};

  // Accepts the change only when one is offered, and returns whether there was one, so a loop such
  // as undo-until-false stops once the editor has nothing left to give.
  bool run(const std::optional<NickChange> &change) {
    if (change)
      editor.accept(*change);
    return change.has_value();
  }
  // Offers each character as its own one-code insertion, so each becomes its own undo step: typing
  // "Hi" then three undos leaves "", and the third undo does nothing. A character the editor
  // refuses (a full nick) is dropped.
  void type(const std::string &text) {
    for (char c : text)
      run(editor.insertion(std::uint8_t(c)));
  }
};

// Each case starts from an empty nick, runs its steps in order, then checks the bytes and the
// cursor.
TEST(NickEditor, CommandsWorkAtTheCursor) {
  using Step = std::function<void(Editing &)>;
  // The text is captured by value, so the step keeps its own copy after the helper returns.
  const auto type = [](std::string text) { return Step([text](Editing &e) { e.type(text); }); };
  // Moving the cursor makes no change and no history entry; it stays inside the nick, so to(9) on
  // "Hi" leaves the cursor at 2.
  const auto to = [](int position) { return Step([position](Editing &e) { e.editor.placeCursor(position); }); };
  const Step backSpace = [](Editing &e) { e.run(e.editor.backSpace()); };
  const Step del = [](Editing &e) { e.run(e.editor.deletion()); };
  const Step erase = [](Editing &e) { e.run(e.editor.erasure()); };
  const Step undo = [](Editing &e) { e.run(e.editor.undo()); };
  const Step redo = [](Editing &e) { e.run(e.editor.redo()); };
  // A paste is one insertion of many codes, kept to fifteen in all: "abc" plus twenty z's keeps
  // twelve of them, with the cursor at 15.
  const auto paste = [](std::string text) {
    return Step([text](Editing &e) { e.run(e.editor.insertion(std::vector<std::uint8_t>(text.begin(), text.end()))); });
  };
  struct Case {
    const char *what;
    std::vector<Step> steps;
    std::string nick;
    int cursor;
  };
  // In "a paste into a full nick does nothing" the refused paste leaves no history, so the undo
  // removes the last typed 'o', leaving 14 codes with the cursor at 14. In "an edit ends redo",
  // typing after an undo drops what could be redone, so redo leaves "ac".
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
  // A fresh Editing per case, so no history or cursor carries from one case into the next.
  for (const auto &c : cases) {
    Editing e;
    for (const auto &step : c.steps)
      step(e);
    // The case's description names which case failed.
    EXPECT_EQ(e.nick.bytes(), c.nick) << c.what;
    EXPECT_EQ(e.editor.cursor(), c.cursor) << c.what;
  }
}

// Changes worked out but never accepted must leave the nick, the cursor and the history as they
// were.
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
  // Undo still finds the typed 'i' as the newest step, so none of the three unaccepted changes
  // entered the history.
  EXPECT_TRUE(e.run(e.editor.undo()));
  EXPECT_EQ(e.nick.bytes(), "H");
  ASSERT_TRUE(e.editor.redo());
  // A second redo offers the same change again, so asking for a redo does not use it up; the
  // change's text holds the nick as it would stand once accepted.
  EXPECT_EQ(e.editor.redo()->text.nick.bytes(), "Hi");
}

// 10,000 rounds of one typed code and one BackSpace make 20,000 changes, and every one of them
// must still be undoable.
TEST(NickEditor, HistoryHasNoLimitWithinTheRun) {
  Editing e;
  for (int i = 0; i < 10000; ++i) {
    e.type("a");
    e.run(e.editor.backSpace());
  }
  int undone = 0;
  // The loop ends once undo offers no change.
  while (e.run(e.editor.undo()))
    ++undone;
  EXPECT_EQ(undone, 20000);
  EXPECT_FALSE(e.editor.canUndo());
  EXPECT_TRUE(e.editor.canRedo());
}

} // namespace

namespace {

TEST(NickEditor, ASelectionIsReplacedOrRemovedAsOneChange) {
  using Step = std::function<void(Editing &)>;
  const auto type = [](std::string text) { return Step([text](Editing &e) { e.type(text); }); };
  const auto to = [](int position) { return Step([position](Editing &e) { e.editor.placeCursor(position); }); };
  // Selecting runs from the cursor to the given position and moves the cursor there: with the
  // cursor at 5, selectTo(2) selects {2, 5} with the cursor at 2.
  const auto select = [](int position) { return Step([position](Editing &e) { e.editor.selectTo(position); }); };
  // Selects the whole nick with the cursor at its end: on "Hi" this gives {0, 2} and cursor 2.
  const Step all = [](Editing &e) { e.editor.selectAll(); };
  const Step backSpace = [](Editing &e) { e.run(e.editor.backSpace()); };
  const Step del = [](Editing &e) { e.run(e.editor.deletion()); };
  const Step undo = [](Editing &e) { e.run(e.editor.undo()); };
  const auto paste = [](std::string text) {
    return Step([text](Editing &e) { e.run(e.editor.insertion(std::vector<std::uint8_t>(text.begin(), text.end()))); });
  };
  // A rewrite replaces the scope with codes of the same length; another length, or the same codes,
  // gives no change.
  const auto rewrite = [](std::string text) {
    return Step([text](Editing &e) { e.run(e.editor.rewriting(std::vector<std::uint8_t>(text.begin(), text.end()))); });
  };
  // Puts the two brackets around the scope, or does nothing when the nick has no room for both.
  const Step wrap = [](Editing &e) { e.run(e.editor.wrapping('[', ']')); };
  const std::string full = "abcdefghijklmno";
  struct Case {
    const char *what;
    std::vector<Step> steps;
    std::string nick;
    int cursor;
    // An empty selection is a range whose two ends are both at the cursor.
    nick::Range selection;
  };
  // "typing over part of a full nick": selecting "cd" out of 15 codes and typing XYZ turns "cd"
  // into X (14 codes), Y fills the fifteenth place and Z is refused, giving "abXYefghijklmno" with
  // the cursor at 4. "wrap with room for one only" has 14 codes, so the two brackets do not fit
  // and nothing changes.
  const std::vector<Case> cases = {
      {"select backwards", {type("Hello"), select(2)}, "Hello", 2, {2, 5}},
      {"select back to where it started selects nothing", {type("Hello"), select(2), select(5)}, "Hello", 5, {5, 5}},
      {"a cursor move ends the selection", {type("Hello"), select(2), to(1)}, "Hello", 1, {1, 1}},
      {"select all", {type("Hi"), to(0), all}, "Hi", 2, {0, 2}},
      {"select all of nothing", {all}, "", 0, {0, 0}},
      {"typing replaces the selection", {type("Hello"), to(1), select(4), type("X")}, "HXo", 2, {2, 2}},
      {"typing over all of a full nick", {type(full), all, type("Z")}, "Z", 1, {1, 1}},
      {"typing over part of a full nick", {type(full), to(2), select(4), type("XYZ")}, "abXYefghijklmno", 4, {4, 4}},
      {"BackSpace removes the selection", {type("Hello"), to(1), select(3), backSpace}, "Hlo", 1, {1, 1}},
      {"Delete removes the selection", {type("Hello"), select(3), del}, "Hel", 3, {3, 3}},
      {"a paste replaces the selection", {type("Hello"), to(1), select(4), paste("ipp")}, "Hippo", 4, {4, 4}},
      {"a paste over a full nick fills what the selection freed",
       {type(full), to(0), select(2), paste("XYZ")},
       "XYcdefghijklmno",
       2,
       {2, 2}},
      {"undo of a replaced selection brings the selection back",
       {type("Hello"), to(1), select(4), type("X"), undo},
       "Hello",
       4,
       {1, 4}},
      {"a rewrite of the selection keeps it", {type("abcd"), to(1), select(3), rewrite("XY")}, "aXYd", 3, {1, 3}},
      {"a rewrite without a selection takes the whole nick", {type("ab"), to(1), rewrite("AB")}, "AB", 1, {1, 1}},
      {"a rewrite of another length does nothing", {type("ab"), rewrite("ABC"), undo}, "a", 1, {1, 1}},
      {"a rewrite that changes nothing is no change", {type("ab"), rewrite("ab"), undo}, "a", 1, {1, 1}},
      {"a rewrite is undone at once", {type("abc"), all, rewrite("ABC"), undo}, "abc", 3, {0, 3}},
      {"wrap the selection", {type("abcd"), to(1), select(3), wrap}, "a[bc]d", 4, {2, 4}},
      {"wrap the whole nick", {type("ab"), to(1), wrap}, "[ab]", 4, {4, 4}},
      {"wrap nothing", {wrap, undo}, "", 0, {0, 0}},
      {"wrap with room for one only", {type("abcdefghijklmn"), all, wrap}, "abcdefghijklmn", 14, {0, 14}},
      {"wrap up to fifteen", {type("abcdefghijklm"), to(0), select(3), wrap}, "[abc]defghijklm", 4, {1, 4}},
      {"wrap is undone at once", {type("abc"), to(1), select(2), wrap, undo}, "abc", 2, {1, 2}},
  };
  // Each case again starts from a fresh Editing.
  for (const auto &c : cases) {
    Editing e;
    for (const auto &step : c.steps)
      step(e);
    EXPECT_EQ(e.nick.bytes(), c.nick) << c.what;
    EXPECT_EQ(e.editor.cursor(), c.cursor) << c.what;
    // The selection is checked as well as the bytes and the cursor.
    EXPECT_EQ(e.editor.selection(), c.selection) << c.what;
  }
}

// The scope is what rewriting and wrapping work on.
TEST(NickEditor, TheScopeIsTheSelectionOrTheWholeNick) {
  Editing e;
  e.type("abcd");
  // With nothing selected, the scope is the whole nick.
  EXPECT_EQ(e.editor.scope(), (nick::Range{0, 4}));
  EXPECT_EQ(e.editor.codesIn(e.editor.scope()), (std::vector<std::uint8_t>{'a', 'b', 'c', 'd'}));
  e.editor.placeCursor(3);
  // The cursor at 3, selecting back to 1, gives the scope {1, 3}, which is "bc".
  e.editor.selectTo(1);
  EXPECT_EQ(e.editor.scope(), (nick::Range{1, 3}));
  EXPECT_EQ(e.editor.codesIn(e.editor.scope()), (std::vector<std::uint8_t>{'b', 'c'}));
  // A range running past the end is held to the nick: {3, 99} on "abcd" yields only 'd'.
  EXPECT_TRUE(e.editor.codesIn({3, 99}).size() == 1);
}

} // namespace
