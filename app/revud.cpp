#include "app/revud.h"

#include "app/FontSwitch.h"
#include "app/NickOpening.h"
#include "app/Session.h"
#include "export/NameScript.h"
#include "options/EngineChoice.h"
#include "picker/CellCode.h"
#include "platform/DesignFont.h"
#include "platform/DesignPlacement.h"
#include "platform/ErrorBox.h"
#include "ui_revud.h"

#include <QDialog>
#include <QFile>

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
  strip_ = std::make_unique<preview::PreviewStrip>(previewCells(*ui_), session.Nick, session.ShownNick);

  setFont(platform::designFont(11));
  ui_->Pres->setFont(platform::designFont(19));
  QPalette maroon = ui_->Pres->palette();
  maroon.setColor(QPalette::WindowText, Qt::darkRed);
  ui_->Pres->setPalette(maroon);
  platform::fitLabelsToText(this);
  ui_->Varoz->setPicture(QImage(QStringLiteral(":/pictures/tilk.bmp")));
  platform::placeAsDesigned(*this, QPoint(46, 73), platform::Frame::Fixed);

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
  connect(ui_->Varoz, &platform::ImageControl::clicked, this, &TForm1::VarozClick);
  fonts_ = new FontSwitch({session_, *strip_, [this](const QImage &picture) { ui_->Varoz->setPicture(picture); },
                           [this](const QString &text) { setStatus(text); }, ui_->GameFont1, ui_->GlyphnickFont1},
                          this);

  FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::FormCreate() {
  setWindowTitle(QStringLiteral("Glyphnick"));
  platform::setLabelText(ui_->Pres, QStringLiteral("Glyphnick"));
  platform::guarded([&] {
    picker::loadGlyphTable(session_.GlyphTable);
    fonts_->startUp();
    strip_->ClearPreview();
  });
}

void TForm1::setDialogs(QDialog *options, QDialog *save) {
  optionsDialog_ = options;
  saveDialog_ = save;
}

void TForm1::setStatus(const QString &text, const QString &toolTip) {
  platform::setLabelText(ui_->error, text);
  ui_->error->setToolTip(toolTip);
}

void TForm1::SaveClick() {
  if (session_.Nick.empty()) {
    setStatus(QStringLiteral("No nick, cannot save"));
    return;
  }
  if (const auto refusal = exporting::saveRefusal(session_.Nick, options::chosenFamily())) {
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
  platform::guarded([&] {
    setStatus(app::openNick(QFile::encodeName(path).toStdString(), options::chosenFamily(), session_, *strip_));
  });
}

void TForm1::FromConfigClick() {
  platform::guarded([&] { setStatus(app::openGameConfig(options::chosenFamily(), session_, *strip_)); });
}

void TForm1::OptionsClick() {
  if (optionsDialog_)
    optionsDialog_->exec();
}

void TForm1::QuitClick() { close(); }

void TForm1::HelpClick() { setStatus(QStringLiteral("No help ... wait")); }

void TForm1::ErraseClick() {
  if (session_.Nick.empty()) {
    setStatus(QStringLiteral("Nick already errased!"));
    return;
  }
  platform::guarded([&] {
    strip_->ClearPreview();
    setStatus(QStringLiteral("Nick errased..."));
  });
}

void TForm1::BackSpaceClick() {
  platform::guarded([&] { strip_->backSpace(); });
}

void TForm1::VarozClick(QPoint position) {
  setStatus(QString());
  const auto cell = picker::cellAt(position.x(), position.y(), ui_->Varoz->width(), ui_->Varoz->height());
  if (!cell)
    return;
  platform::guarded([&] {
    strip_->appendGlyph(session_.GlyphTable, cell->column, cell->row, picker::CellCode(cell->column, cell->row));
  });
}
