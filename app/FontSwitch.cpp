// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/FontSwitch.h"

#include "app/CharsetFace.h"
#include "app/FontMenu.h"
#include "app/Session.h"
#include "gamefind/Surroundings.h"
#include "gamefont/CharsetReduction.h"
#include "gamefont/FontError.h"
#include "gamefont/GameFont.h"
#include "gamefont/GlyphSheet.h"
#include "platform/Paths.h"
#include "preview/FontPicture.h"
#include "preview/PreviewStrip.h"
#include "settings/EngineChoice.h"
#include "settings/FontChoice.h"
#include "settingswatch/SettingsWatch.h"
#include "widgets/ErrorBox.h"
#include "widgets/Translated.h"

#include <QAction>
#include <QActionGroup>
#include <QFileSystemWatcher>
#include <utility>

namespace app {

namespace {
// How long the files must stay still before the fonts are looked for again.
constexpr int kSettleMilliseconds = 300;
} // namespace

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
  watch_ = new QFileSystemWatcher(this);
  // A copy or an unpacking touches a folder many times: one look once it has settled.
  settle_.setSingleShot(true);
  settle_.setInterval(kSettleMilliseconds);
  connect(&settle_, &QTimer::timeout, this, &FontSwitch::sourcesChanged);
  connect(watch_, &QFileSystemWatcher::directoryChanged, this, [this] { settle_.start(); });
  connect(watch_, &QFileSystemWatcher::fileChanged, this, [this] {
    shownFileChanged_ = true;
    settle_.start();
  });
  connect(&settingswatch::SettingsWatch::instance(), &settingswatch::SettingsWatch::settingsUpdated, this,
          &FontSwitch::settingsUpdated);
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
  // Another font of the game's, picked from the list, gives way to what the engine draws now. A
  // game without a font is no news here: the settings may have changed on disk, unasked.
  if (!parts_.glyphnickFont->isChecked())
    widgets::guarded([&] { showGameFont(true); });
  else
    listFonts();
}

void FontSwitch::settingsUpdated() {
  // Nothing is listed before start-up has chosen the font.
  if (!listedFamily_)
    return;
  if (parts_.session.gameFolder.knownGameDirectory() != listedFolder_ || settings::chosenFamily() != listedFamily_)
    gameFolderChanged();
}

bool FontSwitch::listFonts() {
  const auto folder = parts_.session.gameFolder.knownGameDirectory();
  listedFolder_ = folder;
  listedFamily_ = settings::chosenFamily();
  if (!folder) {
    catalogue_ = {};
    menu_->list(catalogue_);
    return false;
  }
  const std::string home = gamefind::currentSurroundings().home;
  catalogue_ = fontfind::findFonts(*listedFamily_, *folder, home);
  menu_->list(catalogue_);
  watchSources(*folder, home);
  return true;
}

void FontSwitch::watchSources(const std::string &gameFolder, const std::string &home) {
  if (!watch_->files().isEmpty() || !watch_->directories().isEmpty())
    watch_->removePaths(watch_->files() + watch_->directories());
  QStringList paths;
  for (const std::string &path : fontfind::fontSources(settings::chosenFamily(), gameFolder, home))
    paths.push_back(QString::fromStdString(path));
  // The file the engine's font comes from, rewritten in place.
  if (catalogue_.engineDefault)
    if (const auto &file = catalogue_.choices[*catalogue_.engineDefault].file)
      paths.push_back(QString::fromStdString(
          platform::joinPath(file->place.folder, file->place.archive.empty() ? file->name : file->place.archive)));
  if (!paths.isEmpty())
    watch_->addPaths(paths);
}

void FontSwitch::sourcesChanged() {
  const auto titleOf = [](const fontfind::FontCatalogue &catalogue) {
    return catalogue.engineDefault ? catalogue.choices[*catalogue.engineDefault].title().english() : std::string();
  };
  const std::string before = titleOf(catalogue_);
  const bool fileChanged = std::exchange(shownFileChanged_, false);
  widgets::guarded([&] {
    // Another of the game's fonts, picked from the list, stays as it is; the engine's own follows
    // the files, and the menu lists what is there now.
    if (parts_.glyphnickFont->isChecked()) {
      listFonts();
    } else if (parts_.gameFont->isChecked()) {
      listFonts();
      if (fileChanged || titleOf(catalogue_) != before)
        showGameFont(false);
    }
  });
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
  QString source = widgets::translated(chosen.title());
  if (!chosen.why.empty())
    //: A font, then why the engine draws it.
    source = tr("%1 (%2)").arg(source, widgets::translated(chosen.why));
  emit sourceChanged(source);
  emit statusChanged(status);
}

FontSwitch::Face FontSwitch::charsetFace(const fontfind::FontChoice &choice, const charset::RgbPalette &palette) const {
  const gamefont::RgbaImage image = fontfind::loadChoice(choice, catalogue_, decodeCharsetImage, palette);
  Face face;
  const gamefont::RgbaImage overBlack = gamefont::charsetOverBlack(image);
  face.picture = charsetPicture(overBlack, palette);
  face.table = gamefont::reducedGlyphTable(overBlack, palette);
  face.palette = palette;
  face.ownGlyphs = true;
  return face;
}

void FontSwitch::show(const Face &face, bool game) {
  // The scratch picture first: if it fails, the font in use stays whole.
  scratch::patchScratchPalette(face.palette);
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
  emit sourceChanged(QStringLiteral("Glyphnick's own, tilk.bmp"));
  // Already shown, as at start-up: only a scratch picture left by the game font needs mending.
  if (!gameShown_)
    scratch::patchScratchPalette(shippedFace().palette);
  else
    show(shippedFace(), false);
}

FontSwitch::Face FontSwitch::shippedFace() {
  return Face{shippedTable_, parts_.shippedPicture, preview::paletteOf(parts_.shippedPicture)};
}

} // namespace app
