#include "app/revud.h"

#include "app/FontSwitch.h"
#include "app/NickOpening.h"
#include "app/Session.h"
#include "charset/CellCode.h"
#include "charset/CodeText.h"
#include "picker/CharsetPicture.h"
#include "script/NameScript.h"
#include "settings/EngineChoice.h"
#include "ui_revud.h"
#include "widgets/DesignFont.h"
#include "widgets/DesignPlacement.h"
#include "widgets/ErrorBox.h"
#include "widgets/ThemeColour.h"

#include <QDialog>
#include <QFile>
#include <QKeyEvent>

namespace {

preview::PreviewStrip::Cells previewCells(Ui::TForm1 &ui) {
  return {ui.Image1, ui.Image2,  ui.Image3,  ui.Image4,  ui.Image5,  ui.Image6,  ui.Image7, ui.Image8,
          ui.Image9, ui.Image10, ui.Image11, ui.Image12, ui.Image13, ui.Image14, ui.Image15};
}

// A command reached from a button and from the menu item that mirrors it.
struct Command {
  QPushButton *button;
  QAction *item;
  void (TForm1::*handler)();
};

} // namespace

TForm1::TForm1(Session &session, QWidget *parent)
    : QMainWindow(parent), ui_(std::make_unique<Ui::TForm1>()), session_(session) {
  ui_->setupUi(this);
  strip_ = std::make_unique<preview::PreviewStrip>(previewCells(*ui_), session.Nick, session.GlyphTable);

  setFont(widgets::designFont(11));
  ui_->Pres->setFont(widgets::designFont(19));
  widgets::keepTextColour(ui_->Pres, Qt::darkRed);
  widgets::fitLabelsToText(this);
  ui_->counter->move(ui_->message->geometry().right() + 6, ui_->message->y());
  ui_->typingMode->move(ui_->counter->x(), ui_->typingMode->y());
  ui_->Varoz->setPicture(QImage(QStringLiteral(":/pictures/tilk.bmp")));
  widgets::placeAsDesigned(*this, QPoint(46, 73), widgets::Frame::Fixed);

  const Command commands[] = {
      {ui_->Save, ui_->Save1, &TForm1::SaveClick},       {ui_->Options, ui_->Options1, &TForm1::OptionsClick},
      {ui_->Quit, ui_->Quit1, &TForm1::QuitClick},       {ui_->Help, ui_->Help1, &TForm1::HelpClick},
      {ui_->Errase, ui_->Errase1, &TForm1::ErraseClick}, {ui_->BackSpace, ui_->BackSpace1, &TForm1::BackSpaceClick},
  };
  for (const Command &command : commands) {
    connect(command.button, &QPushButton::clicked, this, command.handler);
    connect(command.item, &QAction::triggered, this, command.handler);
  }
  connect(ui_->Open1, &QAction::triggered, this, &TForm1::OpenClick);
  connect(ui_->FromConfig1, &QAction::triggered, this, &TForm1::FromConfigClick);
  connect(ui_->Varoz, &widgets::ImageControl::clicked, this, &TForm1::VarozClick);
  connect(ui_->Delete1, &QAction::triggered, this, &TForm1::DeleteClick);
  connect(ui_->Undo1, &QAction::triggered, this, &TForm1::UndoClick);
  connect(ui_->Redo1, &QAction::triggered, this, &TForm1::RedoClick);
  connect(ui_->BrownRed1, &QAction::toggled, ui_->typingMode, &QWidget::setVisible);
  ui_->strip->setStrip(strip_.get());
  connect(ui_->strip, &preview::StripView::edited, this, &TForm1::showEditing);
  showEditing();
  connect(ui_->Varoz, &picker::CharsetPicture::cellActivated, this, &TForm1::pickCell);
  fonts_ = new FontSwitch({session_, *strip_, ui_->GameFont1, ui_->GlyphnickFont1}, this);
  connect(fonts_, &FontSwitch::pictureChanged, ui_->Varoz, &widgets::ImageControl::setPicture);
  connect(fonts_, &FontSwitch::statusChanged, this, [this](const QString &text) { setStatus(text); });

  FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::FormCreate() {
  setWindowTitle(QStringLiteral("Glyphnick"));
  ui_->Varoz->setFamily(settings::chosenFamily());
  widgets::setLabelText(ui_->Pres, QStringLiteral("Glyphnick"));
  widgets::guarded([&] {
    charset::loadGlyphTable(session_.GlyphTable);
    fonts_->startUp();
    strip_->ClearPreview();
  });
}

void TForm1::setDialogs(QDialog *options, QDialog *save) {
  optionsDialog_ = options;
  saveDialog_ = save;
}

void TForm1::setStatus(const QString &text, const QString &toolTip) {
  widgets::setLabelText(ui_->error, text);
  ui_->error->setToolTip(toolTip);
}

void TForm1::SaveClick() {
  if (session_.Nick.empty()) {
    setStatus(QStringLiteral("No nick, cannot save"));
    return;
  }
  if (const auto refusal = script::saveRefusal(session_.Nick, settings::chosenFamily())) {
    setStatus(QString::fromStdString(*refusal));
    return;
  }
  if (saveDialog_)
    saveDialog_->exec();
}

void TForm1::OpenClick() {
  const QString path = app::chooseNickFile(this);
  if (path.isEmpty())
    return;
  widgets::guarded([&] { setStatus(app::openNick(path.toStdString(), settings::chosenFamily(), *strip_)); });
}

void TForm1::FromConfigClick() {
  widgets::guarded([&] { setStatus(app::openGameConfig(settings::chosenFamily(), *strip_)); });
}

void TForm1::OptionsClick() {
  if (optionsDialog_)
    optionsDialog_->exec();
  // The tooltips warn of what the family, perhaps newly chosen, refuses.
  ui_->Varoz->setFamily(settings::chosenFamily());
}

void TForm1::QuitClick() { close(); }

void TForm1::HelpClick() { setStatus(QStringLiteral("No help ... wait")); }

void TForm1::ErraseClick() {
  if (session_.Nick.empty()) {
    setStatus(QStringLiteral("Nick already errased!"));
    return;
  }
  widgets::guarded([&] {
    strip_->errase();
    setStatus(QStringLiteral("Nick errased..."));
  });
}

void TForm1::BackSpaceClick() {
  widgets::guarded([&] { strip_->backSpace(); });
}

void TForm1::DeleteClick() {
  setStatus(QString());
  widgets::guarded([&] { strip_->deleteForward(); });
}

void TForm1::UndoClick() {
  setStatus(QString());
  widgets::guarded([&] { strip_->undo(); });
}

void TForm1::RedoClick() {
  setStatus(QString());
  widgets::guarded([&] { strip_->redo(); });
}

void TForm1::VarozClick(QPoint position) {
  setStatus(QString());
  const auto cell = charset::cellAt(position.x(), position.y(), ui_->Varoz->width(), ui_->Varoz->height());
  if (cell)
    pickCell(cell->column, cell->row);
}

void TForm1::pickCell(int column, int row) {
  setStatus(QString());
  widgets::guarded([&] {
    const auto picked = strip_->appendGlyph(session_.GlyphTable, column, row, charset::CellCode(column, row));
    if (picked == preview::PreviewStrip::Pick::NickFull)
      setStatus(QStringLiteral("Nick is full: %1 characters").arg(nick::NickString::kCapacity));
  });
}

void TForm1::keyPressEvent(QKeyEvent *event) {
  const QString typed = event->text();
  const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
  const auto code = plain && typed.size() == 1
                        ? charset::typedCode(typed.front().unicode(), ui_->BrownRed1->isChecked())
                        : std::nullopt;
  const auto cell = code ? charset::cellOfCode(*code) : std::nullopt;
  if (!cell)
    return QMainWindow::keyPressEvent(event);
  pickCell(cell->column, cell->row);
}

void TForm1::showEditing() {
  ui_->counter->setCount(session_.Nick.length());
  ui_->Undo1->setEnabled(strip_->editor().canUndo());
  ui_->Redo1->setEnabled(strip_->editor().canRedo());
}
