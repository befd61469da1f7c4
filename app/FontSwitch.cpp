// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/FontSwitch.h"

#include "app/CharsetFace.h"
#include "app/FontMenu.h"
#include "app/Session.h"
#include "gamefind/Surroundings.h"
#include "gamefont/FontError.h"
#include "gamefont/GameFont.h"
#include "gamefont/GlyphSheet.h"
#include "preview/FontPicture.h"
#include "preview/PreviewStrip.h"
#include "settings/EngineChoice.h"
#include "settings/FontChoice.h"
#include "widgets/ErrorBox.h"
#include "widgets/Translated.h"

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
  menu_ = new FontMenu(parts_.gameFont, parts_.glyphnickFont, group, this);
  connect(menu_, &FontMenu::chosen, this, [this](std::size_t choice) {
    widgets::guarded([&] {
      showChoice(choice);
      if (const auto note = settings::storeFont(settings::FontChoice::Game))
        emit statusChanged(QString::fromUtf8(note->c_str()));
    });
  });
}

void FontSwitch::startUp() {
  shippedTable_ = parts_.session.GlyphTable;
  const bool game = settings::chosenFont() == settings::FontChoice::Game;
  (game ? parts_.gameFont : parts_.glyphnickFont)->setChecked(true);
  // The strip is blanked right after, in the palette set here.
  redrawOnChange_ = false;
  if (game) {
    showGameFont(true);
  } else {
    showShipped();
    // The menu lists the game's fonts all the same.
    listFonts();
  }
  redrawOnChange_ = true;
}

void FontSwitch::gameFolderChanged() {
  // Another font of the game's, picked from the list, gives way to what the engine draws now.
  if (!parts_.glyphnickFont->isChecked())
    widgets::guarded([&] { showGameFont(false); });
  else
    listFonts();
}

bool FontSwitch::listFonts() {
  const auto folder = parts_.session.gameFolder.knownGameDirectory();
  if (!folder) {
    catalogue_ = {};
    menu_->list(catalogue_);
    return false;
  }
  catalogue_ = fontfind::findFonts(settings::chosenFamily(), *folder, gamefind::currentSurroundings().home);
  menu_->list(catalogue_);
  return true;
}

void FontSwitch::choose(bool game) {
  widgets::guarded([&] {
    if (game) {
      showGameFont(false);
    } else {
      showShipped();
      emit statusChanged(tr("Showing Glyphnick's font"));
    }
    if (const auto note = settings::storeFont(game ? settings::FontChoice::Game : settings::FontChoice::Glyphnick))
      emit statusChanged(QString::fromUtf8(note->c_str()));
  });
}

void FontSwitch::showGameFont(bool quietWhenAbsent) {
  if (!listFonts()) {
    // No tilk.set yet: Options has never been left with Ok.
    showShipped();
    if (!quietWhenAbsent)
      emit statusChanged(tr("No game folder chosen, showing Glyphnick's font"));
    return;
  }
  if (catalogue_.engineDefault)
    return showChoice(*catalogue_.engineDefault);
  if (!catalogue_.problems.empty()) {
    // The file and its fault fill the status line; the font shown stays.
    if (!gameShown_)
      showShipped();
    emit statusChanged(widgets::translated(catalogue_.problems.front()));
    return;
  }
  showShipped();
  if (!quietWhenAbsent)
    emit statusChanged(tr("No game font found in id1, showing Glyphnick's font"));
}

void FontSwitch::showChoice(std::size_t choice) {
  const fontfind::FontChoice &chosen = catalogue_.choices.at(choice);
  const auto &wad = catalogue_.wad;
  const charset::RgbPalette palette = wad && wad->palette ? *wad->palette : preview::paletteOf(shippedFace().picture);
  Face face;
  QString status;
  if (chosen.wad && !chosen.fteTint && wad) {
    face.table = gamefont::composeGlyphTable(wad->conchars);
    face.palette = palette;
    face.picture = preview::fontPicture(face.table, face.palette);
    status = tr("Showing the game's font from %1").arg(QString::fromStdString(wad->source));
  } else {
    try {
      face = charsetFace(chosen, palette);
    } catch (const gamefont::FontError &error) {
      if (!gameShown_)
        showShipped();
      emit statusChanged(widgets::translated(error.text()));
      return;
    }
    status = tr("Showing %1").arg(widgets::translated(chosen.title()));
  }
  show(face, true);
  menu_->check(choice);
  emit statusChanged(status);
}

FontSwitch::Face FontSwitch::charsetFace(const fontfind::FontChoice &choice, const charset::RgbPalette &palette) const {
  const gamefont::RgbaImage image = fontfind::loadChoice(choice, catalogue_, decodeCharsetImage, palette);
  Face face;
  face.picture = charsetPicture(image, palette);
  face.table = reducedGlyphTable(face.picture, palette);
  face.palette = palette;
  face.ownGlyphs = true;
  return face;
}

void FontSwitch::show(const Face &face, bool game) {
  // The scratch picture first: if it fails, the font in use stays whole.
  preview::patchScratchPalette(face.palette);
  parts_.session.GlyphTable = face.table;
  if (face.ownGlyphs)
    parts_.strip.setGlyphSource(
        [picture = face.picture](std::uint8_t code) { return preview::glyphOf(picture, code); });
  else
    parts_.strip.setGlyphSource(nullptr);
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
