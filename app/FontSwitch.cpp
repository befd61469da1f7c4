// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/FontSwitch.h"

#include "app/Session.h"
#include "gamefont/FontError.h"
#include "gamefont/GameFont.h"
#include "gamefont/GlyphSheet.h"
#include "preview/PreviewStrip.h"
#include "settings/GameFolder.h"
#include "settings/Preferences.h"
#include "settings/SettingsFile.h"
#include "widgets/ErrorBox.h"

#include <QAction>
#include <QActionGroup>

namespace app {

namespace {

constexpr char kFontKey[] = "font";
constexpr char kGameFont[] = "game";
constexpr char kGlyphnickFont[] = "glyphnick";

QImage pictureOf(const charset::GlyphPixels &table, const charset::RgbPalette &palette) {
  QImage picture(charset::kPictureWidth, charset::kPictureHeight, QImage::Format_Indexed8);
  QList<QRgb> colours;
  for (std::size_t i = 0; i < 256; ++i)
    colours << qRgb(palette[3 * i], palette[3 * i + 1], palette[3 * i + 2]);
  picture.setColorTable(colours);
  for (int y = 0; y < charset::kPictureHeight; ++y) {
    uchar *line = picture.scanLine(y);
    for (int x = 0; x < charset::kPictureWidth; ++x)
      line[x] = table.at(x, y);
  }
  return picture;
}

charset::RgbPalette paletteOf(const QImage &picture) {
  charset::RgbPalette palette{};
  const QList<QRgb> colours = picture.colorTable();
  for (std::size_t i = 0; i < 256 && i < std::size_t(colours.size()); ++i) {
    const QRgb colour = colours[qsizetype(i)];
    palette[3 * i] = std::uint8_t(qRed(colour));
    palette[3 * i + 1] = std::uint8_t(qGreen(colour));
    palette[3 * i + 2] = std::uint8_t(qBlue(colour));
  }
  return palette;
}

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
}

void FontSwitch::startUp() {
  shippedTable_ = parts_.session.GlyphTable;
  const bool game = settings::Preferences().value(kFontKey, kGameFont) != kGlyphnickFont;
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
    if (const auto note = settings::Preferences().setValue(kFontKey, game ? kGameFont : kGlyphnickFont))
      emit statusChanged(QString::fromUtf8(note->c_str()));
  });
}

void FontSwitch::showGameFont(bool quietWhenAbsent) {
  std::string folder;
  try {
    folder = settings::gameDirectory();
  } catch (const platform::AppError &) {
    // No tilk.set yet: Options has never been left with Ok.
    showShipped();
    if (!quietWhenAbsent)
      emit statusChanged(QStringLiteral("No game folder chosen, showing Glyphnick's font"));
    return;
  }
  std::optional<gamefont::GameFont> font;
  try {
    font = gamefont::loadGameFont(folder);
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
  face.palette = font->palette ? *font->palette : paletteOf(shippedFace().picture);
  face.picture = pictureOf(face.table, face.palette);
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
  return Face{shippedTable_, parts_.shippedPicture, paletteOf(parts_.shippedPicture)};
}

} // namespace app
