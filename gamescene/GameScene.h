// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "charset/GlyphTable.h"
#include "engine/Family.h"
#include "nick/NickString.h"
#include "settings/PlayerLook.h"

#include <cstdint>
#include <string>
#include <vector>

namespace gamescene {

// The scene is laid out on the game's 320-pixel-wide screen, in 8 x 8 characters.
constexpr int kSceneWidth = 320;
constexpr int kSceneHeight = 72;
constexpr int kLargestScale = 4;

// Where the parts sit, in scene pixels: QuakeWorld's teamplay scoreboard (Sbar_DeathmatchOverlay)
// puts the colour boxes 104 pixels in from the ping, the 4-character team at 152, the name at 192.
constexpr int kBoardLeft = 4;
constexpr int kHeadingTop = 0;
constexpr int kRowTop = 16;
constexpr int kBoxLeft = kBoardLeft + 104;
constexpr int kBoxWidth = 40;
constexpr int kTeamLeft = kBoardLeft + 152;
constexpr int kTeamShown = 4;
constexpr int kNameLeft = kBoardLeft + 192;
// NetQuake's scoreboard (Sbar_DeathmatchOverlay) has no team and no ping: the colour boxes at 80
// with the frags in them, the name 64 pixels on.
constexpr int kNetQuakeBoxLeft = 80;
constexpr int kNetQuakeNameLeft = kNetQuakeBoxLeft + 64;
constexpr int kChatTop = 40;
constexpr int kJoinTop = 56;
constexpr int kLineLeft = 8;

// A player colour's palette index, as the scoreboard fills its boxes (Sbar_ColorForMap): the
// middle of the colour's row of 16, colours past 13 taken as 13.
std::uint8_t colourIndex(int colour);

// Palette indices, row by row, kSceneWidth a row; index 0 is the background.
using ScenePixels = std::vector<std::uint8_t>;

// One thing the scene draws, in scene pixels: a glyph of 8 x 8, or a box of a palette colour.
struct SceneItem {
  int x, y;
  std::uint8_t code;         // the glyph's; for a box, unused
  int width = 0, height = 0; // a box's; 0 for a glyph
  std::uint8_t fill = 0;     // a box's palette index
  bool isBox() const { return width > 0; }
};

// A glyph of a chat line as the family's console draws it. NetQuake prints chat as a line that
// starts with code 1, and its console then sets the brown-red bit of every character (Quakespasm
// Con_Print, `c | mask`); QuakeWorld clients do the same for chat (`con_ormask`). So white turns
// brown-red and the brown-red half, gold included, stays. DarkPlaces draws chat as it is, in its
// colour codes' colours.
std::uint8_t chatCode(std::uint8_t code, engine::Family family);

// Whether the family's scoreboard shows a team: QuakeWorld's does, NetQuake's has none.
bool showsTeam(engine::Family family);

// The family's scoreboard (QuakeWorld's heading and row; NetQuake's row of frags and name), the
// chat line `nick: gg` (in chatCode's glyphs) and the join line `nick entered the game`, in the
// order they are drawn.
std::vector<SceneItem> sceneItems(const nick::NickString &nick, const settings::PlayerLook &look,
                                  engine::Family family);

// Draws sceneItems, each glyph from `table` (the placeholder where a code has no cell).
void drawScene(const nick::NickString &nick, const settings::PlayerLook &look, engine::Family family,
               const charset::GlyphPixels &table, ScenePixels &pixels);

// The largest whole-number scale, 1 to 4, at which the scene fits `width` x `height`.
int sceneScale(int width, int height);

} // namespace gamescene
