// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamescene/GameScene.h"

#include "charset/CellCode.h"
#include "scratch/ScratchGlyph.h"

#include <algorithm>
#include <cstdio>

namespace gamescene {

namespace {

// The scoreboard's frame characters in the font's second colour, and the gold brackets the game
// puts around the frags of the player's own row (16 and 17 have no cell; these look the same).
constexpr std::uint8_t kRuleStart = 157, kRuleMiddle = 158, kRuleEnd = 159;
constexpr std::uint8_t kOwnLeft = 144, kOwnRight = 145;
constexpr int kGlyph = 8;

// What the game shows beside the name; any plausible figures do.
constexpr int kPing = 25, kLoss = 0, kMinutes = 12, kFrags = 42;

// Lays the scene out as the game would draw it.
class Layout {
public:
  void glyph(int x, int y, std::uint8_t code) { items.push_back({x, y, code}); }
  int text(int x, int y, const std::string &bytes) {
    for (char c : bytes)
      glyph(x, y, std::uint8_t(c)), x += kGlyph;
    return x;
  }
  int nick(int x, int y, const nick::NickString &nick) {
    for (int i = 0; i < nick.length(); ++i)
      glyph(x, y, nick[i]), x += kGlyph;
    return x;
  }
  // A chat line: every glyph as the family's console draws chat.
  void chat(int x, int y, const nick::NickString &nick, const std::string &said, engine::Family family) {
    for (int i = 0; i < nick.length(); ++i)
      glyph(x, y, chatCode(nick[i], family)), x += kGlyph;
    for (char c : said)
      glyph(x, y, chatCode(std::uint8_t(c), family)), x += kGlyph;
  }
  void fill(int x, int y, int width, int height, std::uint8_t index) {
    items.push_back({x, y, 0, width, height, index});
  }

  std::vector<SceneItem> items;
};

std::string padded(int value, int width) {
  char text[16];
  std::snprintf(text, sizeof text, "%*d", width, value);
  return text;
}

// ---- -- ---- ----- ---- ----------------, drawn with the frame characters.
void rule(Layout &canvas, int y) {
  int x = kBoardLeft;
  for (int length : {4, 2, 4, 5, 4, 16}) {
    for (int i = 0; i < length; ++i)
      canvas.glyph(x + i * kGlyph, y, i == 0 ? kRuleStart : i == length - 1 ? kRuleEnd : kRuleMiddle);
    x += (length + 1) * kGlyph;
  }
}

void quakeWorldBoard(Layout &canvas, const nick::NickString &nick, const settings::PlayerLook &look) {
  canvas.text(kBoardLeft, kHeadingTop, "ping pl time frags team name");
  rule(canvas, kHeadingTop + kGlyph);

  canvas.text(kBoardLeft, kRowTop, padded(kPing, 4));
  canvas.text(kBoardLeft + 32, kRowTop, padded(kLoss, 3));
  canvas.text(kBoardLeft + 64, kRowTop, padded(kMinutes, 4));
  canvas.fill(kBoxLeft, kRowTop, kBoxWidth, 4, colourIndex(look.top));
  canvas.fill(kBoxLeft, kRowTop + 4, kBoxWidth, 4, colourIndex(look.bottom));
  canvas.text(kBoxLeft + 8, kRowTop, padded(kFrags, 3));
  canvas.glyph(kBoxLeft, kRowTop, kOwnLeft);
  canvas.glyph(kBoxLeft + 32, kRowTop, kOwnRight);
  canvas.text(kTeamLeft, kRowTop, look.team.substr(0, kTeamShown));
  canvas.nick(kNameLeft, kRowTop, nick);
}

// The game's own heading here is a picture ("gfx/ranking.lmp"), not text; the player's row is
// marked with code 12, which id's font leaves blank.
void netQuakeBoard(Layout &canvas, const nick::NickString &nick, const settings::PlayerLook &look) {
  canvas.fill(kNetQuakeBoxLeft, kRowTop, kBoxWidth, 4, colourIndex(look.top));
  canvas.fill(kNetQuakeBoxLeft, kRowTop + 4, kBoxWidth, 4, colourIndex(look.bottom));
  canvas.text(kNetQuakeBoxLeft + 8, kRowTop, padded(kFrags, 3));
  canvas.nick(kNetQuakeNameLeft, kRowTop, nick);
}

} // namespace

std::uint8_t colourIndex(int colour) { return std::uint8_t(std::clamp(colour, 0, 13) * 16 + 8); }

std::uint8_t chatCode(std::uint8_t code, engine::Family family) {
  constexpr std::uint8_t kBrownRed = 0x80;
  return family == engine::Family::DarkPlaces ? code : std::uint8_t(code | kBrownRed);
}

bool showsTeam(engine::Family family) { return family == engine::Family::QuakeWorld; }

std::vector<SceneItem> sceneItems(const nick::NickString &nick, const settings::PlayerLook &look,
                                  engine::Family family) {
  Layout canvas;
  if (showsTeam(family))
    quakeWorldBoard(canvas, nick, look);
  else
    netQuakeBoard(canvas, nick, look);
  canvas.chat(kLineLeft, kChatTop, nick, ": gg", family);
  canvas.text(canvas.nick(kLineLeft, kJoinTop, nick), kJoinTop, " entered the game");
  return canvas.items;
}

void drawScene(const nick::NickString &nick, const settings::PlayerLook &look, engine::Family family,
               const charset::GlyphPixels &table, ScenePixels &pixels) {
  pixels.assign(std::size_t(kSceneWidth) * kSceneHeight, 0);
  const auto put = [&](int x, int y, std::uint8_t index) {
    if (x >= 0 && x < kSceneWidth && y >= 0 && y < kSceneHeight)
      pixels[std::size_t(y * kSceneWidth + x)] = index;
  };
  for (const SceneItem &item : sceneItems(nick, look, family)) {
    if (item.isBox()) {
      for (int row = item.y; row < item.y + item.height; ++row)
        for (int column = item.x; column < item.x + item.width; ++column)
          put(column, row, item.fill);
      continue;
    }
    const auto cell = charset::cellOfCode(item.code);
    const scratch::GlyphBytes bytes =
        cell ? scratch::glyphBytes(table, cell->column, cell->row) : scratch::placeholderGlyph();
    for (int row = 0; row < kGlyph; ++row)
      for (int column = 0; column < kGlyph; ++column) {
        // Bottom row first, as the bitmap keeps it; index 0 lets the background show.
        const std::uint8_t index = bytes[std::size_t((kGlyph - 1 - row) * kGlyph + column)];
        if (index != 0)
          put(item.x + column, item.y + row, index);
      }
  }
}

int sceneScale(int width, int height) {
  return std::clamp(std::min(width / kSceneWidth, height / kSceneHeight), 1, kLargestScale);
}

} // namespace gamescene
