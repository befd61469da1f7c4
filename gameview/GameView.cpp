// SPDX-License-Identifier: GPL-3.0-or-later
#include "gameview/GameView.h"

#include "preview/PreviewStrip.h"
#include "settings/EngineChoice.h"
#include "settingswatch/SettingsWatch.h"
#include "widgets/ErrorBox.h"
#include "widgets/WholePixels.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QShortcut>
#include <QSpinBox>
#include <QVBoxLayout>
#include <tuple>

namespace gameview {

namespace {

// Paints the scene scaled by whole numbers only, so every glyph pixel stays a square.
class SceneArea : public QWidget {
public:
  // The smallest size holds the scene at scale 1 in a font of 8 x 8 glyphs. WA_OpaquePaintEvent
  // fits here because paintEvent fills the whole rect before drawing anything.
  explicit SceneArea(const GameView &view) : view_(view) {
    setMinimumSize(gamescene::kSceneWidth, gamescene::kSceneHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(QCoreApplication::translate("gameview::GameView", "The nick in the game"));
  }

protected:
  void paintEvent(QPaintEvent *) override {
    QPainter painter(this);
    const QImage &scene = view_.scene();
    // Index 0 of the colour table is the background. A scene from drawInOwnGlyphs is RGB32 and has
    // no colour table, so the border around it is black.
    const QRgb background = scene.colorCount() > 0 ? scene.color(0) : qRgb(0, 0, 0);
    painter.fillRect(rect(), QColor::fromRgb(background));
    // Every scene pixel a whole block of device pixels, at any screen scaling.
    const double ratio = devicePixelRatioF();
    const int pixel = widgets::wholeDevicePixels(view_.scale(), ratio);
    // The scaled copy is rebuilt only when the wanted size or the scene image (its cacheKey)
    // changes. Repaints from resizing within the same scale then cost no rescaling.
    if (shown_.size() != scene.size() * pixel || shownFrom_ != scene.cacheKey()) {
      shown_ = widgets::nearestScaled(scene, scene.size() * pixel);
      shownFrom_ = scene.cacheKey();
    }
    // shown_ is measured in device pixels, so dividing by the ratio gives the logical size to
    // centre. At ratio 2, a 960 x 216 image takes 480 x 108 logical pixels.
    const QSizeF size = QSizeF(shown_.size()) / ratio;
    widgets::drawOnDevicePixels(painter, QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), shown_);
  }

private:
  // The area is a child of the view through its layout, so this reference lives as long as the
  // area.
  const GameView &view_;
  QImage shown_;
  // The cacheKey of the scene that shown_ was scaled from.
  qint64 shownFrom_ = 0;
};

// The range stops at kLastColour; colourIndex also clamps anything past 13.
QSpinBox *colourBox(int value, const char *name) {
  auto *box = new QSpinBox;
  box->setObjectName(QString::fromLatin1(name));
  box->setRange(0, settings::PlayerLook::kLastColour);
  box->setValue(value);
  return box;
}

// A square of a player colour as the scoreboard fills its box, beside the number that picks it.
QLabel *swatch(const char *name) {
  // Filling the background automatically lets showChoices paint the square just by setting the
  // palette's Window colour.
  auto *square = new QLabel;
  square->setObjectName(QString::fromLatin1(name));
  square->setFixedSize(16, 16);
  square->setFrameShape(QFrame::Box);
  square->setAutoFillBackground(true);
  return square;
}

} // namespace

// nick and table are held by reference, so they must outlive the view; each refresh reads them
// again. look_ comes from the stored preferences, so the fields start with the remembered values.
GameView::GameView(const nick::NickString &nick, const charset::GlyphPixels &table, std::function<QImage()> fontPicture,
                   QWidget *parent)
    : QWidget(parent, Qt::Window), nick_(nick), table_(table), fontPicture_(std::move(fontPicture)),
      look_(settings::playerLook()) {
  setObjectName(QStringLiteral("GameView"));
  setWindowTitle(tr("In the game"));

  top_ = colourBox(look_.top, "TopColour");
  bottom_ = colourBox(look_.bottom, "BottomColour");
  topSwatch_ = swatch("TopSwatch");
  bottomSwatch_ = swatch("BottomSwatch");
  team_ = new QLineEdit(QString::fromLatin1(look_.team));
  team_->setObjectName(QStringLiteral("Team"));
  team_->setMaxLength(int(settings::PlayerLook::kTeamLength));
  // The team is typed: printable ASCII, as the console takes it.
  team_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[ -~]*")), team_));
  team_->setToolTip(tr("QuakeWorld scoreboards show its first 4 characters"));
  teamNote_ = new QLabel;
  teamNote_->setObjectName(QStringLiteral("TeamNote"));

  auto *choices = new QHBoxLayout;
  // Each row is a label, its field and what sits beside it. QT_TR_NOOP marks the texts so tr can
  // translate them in the loop, and setBuddy lets the & key move focus to the field.
  const std::tuple<const char *, QWidget *, QWidget *> fields[] = {
      {QT_TR_NOOP("&Top colour"), top_, topSwatch_},
      {QT_TR_NOOP("&Bottom colour"), bottom_, bottomSwatch_},
      {QT_TR_NOOP("T&eam"), team_, teamNote_}};
  for (const auto &[label, field, beside] : fields) {
    auto *text = new QLabel(tr(label));
    text->setBuddy(field);
    choices->addWidget(text);
    choices->addWidget(field);
    choices->addWidget(beside);
    choices->addSpacing(6);
  }
  choices->addStretch();
  area_ = new SceneArea(*this);
  auto *layout = new QVBoxLayout(this);
  layout->addLayout(choices);
  layout->addWidget(area_, 1);

  // Every edit goes through lookChanged, which stores the look and draws again.
  connect(top_, &QSpinBox::valueChanged, this, &GameView::lookChanged);
  connect(bottom_, &QSpinBox::valueChanged, this, &GameView::lookChanged);
  connect(team_, &QLineEdit::textChanged, this, &GameView::lookChanged);
  auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, this, &QWidget::close);
  // The family, perhaps newly chosen in Options, decides the scoreboard.
  connect(&settingswatch::SettingsWatch::instance(), &settingswatch::SettingsWatch::settingsUpdated, this,
          &GameView::refresh);
  // This leaves room for the scene at scale 2 plus the row of choices and margins.
  resize(gamescene::kSceneWidth * 2 + 24, gamescene::kSceneHeight * 2 + 64);
  // This sets scene_ and the swatches before the first paint.
  refresh();
}

// The area is divided by the font's size factor first. With 16 x 16 glyphs the scene is 640 x 144,
// so wide = high = 2, and an area of 700 x 200 gives sceneScale(350, 100) = 1.
int GameView::scale() const {
  // The scene of a font of larger glyphs is as many times larger.
  const int wide = std::max(1, scene_.width() / gamescene::kSceneWidth),
            high = std::max(1, scene_.height() / gamescene::kSceneHeight);
  return gamescene::sceneScale(area_->width() / wide, area_->height() / high);
}

// The family is read again on each call because Options may have changed it.
void GameView::refresh() {
  family_ = settings::chosenFamily();
  const QImage picture = fontPicture_ ? fontPicture_() : QImage();
  // The table is padded to 256 entries, so every index the scene can hold has a colour: up to 216
  // from colourIndex and up to 255 from glyph bytes.
  QList<QRgb> colours = picture.colorTable();
  while (colours.size() < 256)
    colours << qRgb(0, 0, 0);
  showChoices(colours);
  // A null picture, or an 8-bit indexed one 128 pixels wide (16 glyphs of 8), is drawn from the
  // glyph table's bytes. Any other picture is drawn from its own glyphs.
  const bool palettedFont =
      picture.isNull() || (picture.format() == QImage::Format_Indexed8 && picture.width() == 16 * 8);
  if (palettedFont) {
    gamescene::drawScene(nick_, look_, family_, table_, pixels_);
    // This QImage wraps pixels_ without owning it. copy() gives scene_ its own data, so it stays
    // valid when pixels_ is reassigned.
    QImage image(pixels_.data(), gamescene::kSceneWidth, gamescene::kSceneHeight, gamescene::kSceneWidth,
                 QImage::Format_Indexed8);
    image.setColorTable(colours);
    scene_ = image.copy();
  } else {
    scene_ = drawInOwnGlyphs(picture, colours);
  }
  area_->update();
}

// The picture is read as 16 x 15 glyphs, and `at` maps 8 x 8 scene places onto them. With 12 x 16
// glyphs, (104, 16) becomes (156, 32) and the scene becomes 480 x 144.
QImage GameView::drawInOwnGlyphs(const QImage &picture, const QList<QRgb> &colours) const {
  // Laid out as for 8 x 8 glyphs, every place scaled by the glyph's own size.
  const int glyphWidth = picture.width() / 16, glyphHeight = picture.height() / 15;
  const auto at = [&](int x, int y) { return QPoint(x * glyphWidth / 8, y * glyphHeight / 8); };
  QImage scene(at(gamescene::kSceneWidth, gamescene::kSceneHeight).x(),
               at(gamescene::kSceneWidth, gamescene::kSceneHeight).y(), QImage::Format_RGB32);
  scene.fill(colours[0]);
  const auto put = [&scene](int x, int y, QRgb colour) {
    if (scene.rect().contains(x, y))
      scene.setPixel(x, y, colour);
  };
  const scratch::GlyphBytes checkered = scratch::placeholderGlyph();
  for (const gamescene::SceneItem &item : gamescene::sceneItems(nick_, look_, family_)) {
    const QPoint origin = at(item.x, item.y);
    if (item.isBox()) {
      const QPoint end = at(item.x + item.width, item.y + item.height);
      for (int y = origin.y(); y < end.y(); ++y)
        for (int x = origin.x(); x < end.x(); ++x)
          put(x, y, colours[item.fill]);
      continue;
    }
    // A code with no glyph gets the placeholder. Only non-black ink is drawn, so black shows what
    // lies beneath, as index 0 does.
    QImage glyph = preview::glyphOf(picture, item.code);
    if (glyph.isNull()) {
      // The placeholder's bytes run bottom row first, so byte row y lands on image row 7 - y
      // before scaling up to the glyph's size.
      QImage small(8, 8, QImage::Format_RGB32);
      for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
          small.setPixel(x, 7 - y, colours[checkered[std::size_t(y * 8 + x)]]);
      glyph = small.scaled(glyphWidth, glyphHeight);
    }
    // The ink only: black lets what lies below show, as index 0 does.
    for (int y = 0; y < glyph.height(); ++y)
      for (int x = 0; x < glyph.width(); ++x)
        if (const QRgb ink = glyph.pixel(x, y); (ink & 0xFFFFFF) != 0)
          put(origin.x() + x, origin.y() + y, ink);
  }
  return scene;
}

void GameView::showChoices(const QList<QRgb> &colours) {
  // Each swatch takes the palette colour the scoreboard would fill with. For example, colour 4
  // becomes index 4 * 16 + 8 = 72 of the font's palette.
  for (const auto &[square, box] : {std::pair{topSwatch_, top_}, {bottomSwatch_, bottom_}}) {
    QPalette palette = square->palette();
    palette.setColor(QPalette::Window, QColor::fromRgb(colours[gamescene::colourIndex(box->value())]));
    square->setPalette(palette);
    square->setToolTip(tr("Colour %1 as the scoreboard shows it").arg(box->value()));
  }
  // The team is kept for QuakeWorld all the same: only the field rests.
  const bool team = gamescene::showsTeam(family_);
  team_->setEnabled(team);
  const std::string_view family = engine::displayName(family_);
  // Only the first word of the family's display name goes into the note.
  const QString name = QString::fromUtf8(family.data(), int(family.size())).section(QLatin1Char(' '), 0, 0);
  teamNote_->setText(team ? tr("the scoreboard shows %1 characters").arg(gamescene::kTeamShown)
                          : tr("%1 has no team").arg(name));
}

void GameView::lookChanged() {
  // toLatin1 keeps the team byte for byte, since the validator admits only printable ASCII.
  look_ = {top_->value(), bottom_->value(), team_->text().toLatin1().toStdString()};
  widgets::guarded([&] {
    // A note from storing goes to the status line. The scene is drawn again whether or not storing
    // worked.
    if (const auto note = settings::storePlayerLook(look_))
      emit statusChanged(QString::fromStdString(*note));
  });
  refresh();
}

} // namespace gameview
