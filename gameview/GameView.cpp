// SPDX-License-Identifier: GPL-3.0-or-later
#include "gameview/GameView.h"

#include "widgets/ErrorBox.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QVBoxLayout>

namespace gameview {

namespace {

// Paints the scene scaled by whole numbers only, so every glyph pixel stays a square.
class SceneArea : public QWidget {
public:
  explicit SceneArea(const GameView &view) : view_(view) {
    setMinimumSize(kSceneWidth, kSceneHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(QStringLiteral("The nick in the game"));
  }

protected:
  void paintEvent(QPaintEvent *) override {
    QPainter painter(this);
    const QImage &scene = view_.scene();
    const QRgb background = scene.colorCount() > 0 ? scene.color(0) : qRgb(0, 0, 0);
    painter.fillRect(rect(), QColor::fromRgb(background));
    const int scale = view_.scale();
    const QSize size(kSceneWidth * scale, kSceneHeight * scale);
    painter.drawImage(QRect(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size), scene);
  }

private:
  const GameView &view_;
};

QSpinBox *colourBox(int value) {
  auto *box = new QSpinBox;
  box->setRange(0, settings::PlayerLook::kLastColour);
  box->setValue(value);
  return box;
}

} // namespace

GameView::GameView(const nick::NickString &nick, const charset::GlyphPixels &table, std::function<QImage()> fontPicture,
                   QWidget *parent)
    : QWidget(parent, Qt::Window), nick_(nick), table_(table), fontPicture_(std::move(fontPicture)),
      look_(settings::playerLook()) {
  setObjectName(QStringLiteral("GameView"));
  setWindowTitle(QStringLiteral("In the game"));

  top_ = colourBox(look_.top);
  top_->setObjectName(QStringLiteral("TopColour"));
  bottom_ = colourBox(look_.bottom);
  bottom_->setObjectName(QStringLiteral("BottomColour"));
  team_ = new QLineEdit(QString::fromLatin1(look_.team));
  team_->setObjectName(QStringLiteral("Team"));
  team_->setMaxLength(int(settings::PlayerLook::kTeamLength));
  // The team is typed: printable ASCII, as the console takes it.
  team_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[ -~]*")), team_));
  team_->setToolTip(QStringLiteral("QuakeWorld scoreboards show its first 4 characters"));

  auto *choices = new QHBoxLayout;
  const std::pair<const char *, QWidget *> fields[] = {
      {"Top colour", top_}, {"Bottom colour", bottom_}, {"Team", team_}};
  for (const auto &[label, field] : fields) {
    auto *text = new QLabel(QString::fromLatin1(label));
    text->setBuddy(field);
    choices->addWidget(text);
    choices->addWidget(field);
  }
  choices->addStretch();
  area_ = new SceneArea(*this);
  auto *layout = new QVBoxLayout(this);
  layout->addLayout(choices);
  layout->addWidget(area_, 1);

  connect(top_, &QSpinBox::valueChanged, this, &GameView::lookChanged);
  connect(bottom_, &QSpinBox::valueChanged, this, &GameView::lookChanged);
  connect(team_, &QLineEdit::textChanged, this, &GameView::lookChanged);
  resize(kSceneWidth * 2 + 24, kSceneHeight * 2 + 64);
  refresh();
}

int GameView::scale() const { return sceneScale(area_->width(), area_->height()); }

void GameView::refresh() {
  drawScene(nick_, look_, table_, pixels_);
  QImage image(pixels_.data(), kSceneWidth, kSceneHeight, kSceneWidth, QImage::Format_Indexed8);
  QImage picture = fontPicture_ ? fontPicture_() : QImage();
  QList<QRgb> colours = picture.colorTable();
  while (colours.size() < 256)
    colours << qRgb(0, 0, 0);
  image.setColorTable(colours);
  scene_ = image.copy();
  area_->update();
}

void GameView::lookChanged() {
  look_ = {top_->value(), bottom_->value(), team_->text().toLatin1().toStdString()};
  widgets::guarded([&] {
    if (const auto note = settings::storePlayerLook(look_))
      emit statusChanged(QString::fromStdString(*note));
  });
  refresh();
}

} // namespace gameview
