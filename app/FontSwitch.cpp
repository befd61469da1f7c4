// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/FontSwitch.h"

#include "app/Session.h"
#include "gamefont/FontError.h"
#include "gamefont/GameFont.h"
#include "gamefont/GlyphSheet.h"
#include "preview/FontPicture.h"
#include "preview/PreviewStrip.h"
#include "settings/FontChoice.h"
#include "widgets/ErrorBox.h"

#include <QAction>
#include <QActionGroup>

namespace app {

FontSwitch::FontSwitch(Parts parts, QObject *parent) : QObject(parent), parts_(std::move(parts)) {
  auto *group = new QActionGroup(this);
  group->setExclusive(true);
  for (QAction *action : {parts_.gameFont, parts_.glyphnickFont}) {
    action->setCheckable(true);
    group->addAction(action);
  }
  connect(parts_.gameFont, &QAction::triggered, this, [this] { choose(true); });
  connect(parts_.glyphnickFont, &QAction::triggered, this, [this] { choose(false); });
}

void FontSwitch::startUp() {
  shippedTable_ = parts_.session.GlyphTable;
  const bool game = settings::chosenFont() == settings::FontChoice::Game;
  (game ? parts_.gameFont : parts_.glyphnickFont)->setChecked(true);
  // The strip is blanked right after, in the palette set here.
  redrawOnChange_ = false;
  if (game)
    showGameFont(true);
  else
    showShipped();
  redrawOnChange_ = true;
}

void FontSwitch::gameFolderChanged() {
  if (parts_.gameFont->isChecked())
    widgets::guarded([&] { showGameFont(false); });
}

void FontSwitch::choose(bool game) {
  widgets::guarded([&] {
    if (game) {
      showGameFont(false);
    } else {
      showShipped();
      emit statusChanged(QStringLiteral("Showing Glyphnick's font"));
    }
    if (const auto note = settings::storeFont(game ? settings::FontChoice::Game : settings::FontChoice::Glyphnick))
      emit statusChanged(QString::fromUtf8(note->c_str()));
  });
}

void FontSwitch::showGameFont(bool quietWhenAbsent) {
  const auto folder = parts_.session.gameFolder.knownGameDirectory();
  if (!folder) {
    // No tilk.set yet: Options has never been left with Ok.
    showShipped();
    if (!quietWhenAbsent)
      emit statusChanged(QStringLiteral("No game folder chosen, showing Glyphnick's font"));
    return;
  }
  std::optional<gamefont::GameFont> font;
  try {
    font = gamefont::loadGameFont(*folder);
  } catch (const gamefont::FontError &error) {
    // The file and its fault fill the status line; the picture shows which font is left.
    showShipped();
    emit statusChanged(QString::fromUtf8(error.what()));
    return;
  }
  if (!font) {
    showShipped();
    if (!quietWhenAbsent)
      emit statusChanged(QStringLiteral("No game font found in id1, showing Glyphnick's font"));
    return;
  }
  Face face;
  face.table = gamefont::composeGlyphTable(font->conchars);
  face.palette = font->palette ? *font->palette : preview::paletteOf(shippedFace().picture);
  face.picture = preview::fontPicture(face.table, face.palette);
  show(face, true);
  emit statusChanged(QStringLiteral("Showing the game's font from ") + QString::fromStdString(font->source));
}

void FontSwitch::show(const Face &face, bool game) {
  // The scratch picture first: if it fails, the font in use stays whole.
  preview::patchScratchPalette(face.palette);
  parts_.session.GlyphTable = face.table;
  emit pictureChanged(face.picture);
  gameShown_ = game;
  if (redrawOnChange_)
    parts_.strip.redraw();
}

void FontSwitch::showShipped() {
  // Already shown, as at start-up: only a scratch picture left by the game font needs mending.
  if (!gameShown_)
    preview::patchScratchPalette(shippedFace().palette);
  else
    show(shippedFace(), false);
}

FontSwitch::Face FontSwitch::shippedFace() {
  return Face{shippedTable_, parts_.shippedPicture, preview::paletteOf(parts_.shippedPicture)};
}

} // namespace app
