// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/revud.h"

#include "app/EngineStart.h"
#include "app/FontSwitch.h"
#include "app/GameLookup.h"
#include "app/GuideText.h"
#include "app/GuideWindow.h"
#include "app/NickCommands.h"
#include "app/NickOpening.h"
#include "app/NickSharing.h"
#include "app/SavedPanel.h"
#include "app/Session.h"
#include "app/StatusTexts.h"
#include "app/WindowScale.h"
#include "charset/CellCode.h"
#include "engine/Family.h"
#include "engine/NameRules.h"
#include "language/LanguageMenu.h"
#include "launch/Play.h"
#include "options/OptionsForm.h"
#include "picker/CharsetPicture.h"
#include "platform/GamePlaces.h"
#include "platform/Paths.h"
#include "platform/Programs.h"
#include "preview/TypedKey.h"
#include "scratch/ScratchGlyph.h"
#include "script/Autoexec.h"
#include "script/NameScript.h"
#include "settings/EngineChoice.h"
#include "settings/GameFolder.h"
#include "settings/PlayEngine.h"
#include "settings/Settings.h"
#include "settingswatch/SettingsWatch.h"
#include "ui_revud.h"
#include "widgets/DesignFont.h"
#include "widgets/DesignPlacement.h"
#include "widgets/ErrorBox.h"
#include "widgets/LabelSize.h"
#include "widgets/StatusLine.h"
#include "widgets/ThemeColour.h"
#include "widgets/Translated.h"

#include <QDialog>
#include <QFile>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMessageBox>

namespace app {

namespace {

preview::PreviewStrip::Cells previewCells(Ui::TForm1 &ui) {
  return {ui.Image1, ui.Image2,  ui.Image3,  ui.Image4,  ui.Image5,  ui.Image6,  ui.Image7, ui.Image8,
          ui.Image9, ui.Image10, ui.Image11, ui.Image12, ui.Image13, ui.Image14, ui.Image15};
}

// Ctrl+Shift+Z everywhere, and Ctrl+Y as well where the system's programs take it for Redo.
QList<QKeySequence> redoKeys() {
  QList<QKeySequence> keys{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)};
  const QKeySequence ctrlY(Qt::CTRL | Qt::Key_Y);
  if (QKeySequence::keyBindings(QKeySequence::Redo).contains(ctrlY))
    keys << ctrlY;
  return keys;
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
  // The settings as they are in this start-up folder now; every window follows their changes.
  auto &settingsWatch = settingswatch::SettingsWatch::instance();
  settingsWatch.restart();
  // Set before the controls exist, they take it as they are made instead of being told one by one.
  setFont(widgets::designFont(11));
  ui_->setupUi(this);
  strip_ = std::make_unique<preview::PreviewStrip>(previewCells(*ui_), session.Nick, session.GlyphTable);

  ui_->Pres->setFont(widgets::designFont(19));
  widgets::keepTextColour(ui_->Pres, Qt::darkRed);
  widgets::fitLabelsToText(this);
  status_ = new widgets::StatusLine(ui_->error);
  // Decoded once: the font switch keeps the same picture for Glyphnick's font.
  const QImage shipped(QStringLiteral(":/pictures/tilk.bmp"));
  ui_->Varoz->setPicture(shipped);
  widgets::placeAsDesigned(*this, QPoint(46, 73), widgets::Frame::Resizable);
  scale_ = new WindowScale(*this, *ui_, previewCells(*ui_));

  const Command commands[] = {
      {ui_->Save, ui_->Save1, &TForm1::SaveClick},
      {ui_->Options, ui_->Options1, &TForm1::OptionsClick},
      {ui_->Quit, ui_->Quit1, &TForm1::QuitClick},
      {ui_->Errase, ui_->Errase1, &TForm1::ErraseClick},
      {ui_->BackSpace, ui_->BackSpace1, &TForm1::BackSpaceClick},
  };
  for (const Command &command : commands) {
    connect(command.button, &QPushButton::clicked, this, command.handler);
    connect(command.item, &QAction::triggered, this, command.handler);
  }
  // The Help button gives the design's answer with the guide; F1 and Help > Guide only the guide.
  connect(ui_->playItem, &QAction::triggered, this, &TForm1::playClick);
  connect(ui_->File1, &QMenu::aboutToShow, this, &TForm1::showPlayEngine);
  engineStart_ = new EngineStart(this);
  connect(engineStart_, &EngineStart::reported, this,
          [this](const QString &status, const QString &toolTip, const QString &failure) {
            setStatus(status, toolTip);
            if (!failure.isEmpty())
              widgets::showErrorBox(failure);
          });
  connect(ui_->Help, &QPushButton::clicked, this, &TForm1::HelpClick);
  connect(ui_->guideItem, &QAction::triggered, this, &TForm1::guideClick);
  connect(ui_->aboutItem, &QAction::triggered, this, &TForm1::aboutClick);
  connect(ui_->openItem, &QAction::triggered, this, &TForm1::openClick);
  connect(ui_->fromConfigItem, &QAction::triggered, this, &TForm1::fromConfigClick);
  connect(ui_->Varoz, &picker::CharsetPicture::activated, this, &TForm1::VarozClick);
  connect(ui_->deleteItem, &QAction::triggered, this, &TForm1::deleteClick);
  connect(ui_->undoItem, &QAction::triggered, this, &TForm1::undoClick);
  connect(ui_->redoItem, &QAction::triggered, this, &TForm1::redoClick);
  ui_->redoItem->setShortcuts(redoKeys());
  connect(ui_->brownRedItem, &QAction::toggled, ui_->typingMode, &QWidget::setVisible);
  ui_->strip->setStrip(strip_.get());
  // The counter, the title's mark and Undo and Redo follow the nick.
  strip_->editor().observe([this] { showEditing(); });
  showEditing();
  fonts_ = new FontSwitch({session_, *strip_, ui_->gameFontItem, ui_->glyphnickFontItem, shipped}, this);
  connect(fonts_, &FontSwitch::pictureChanged, ui_->Varoz, &widgets::ImageControl::setPicture);
  connect(fonts_, &FontSwitch::pictureChanged, scale_, &WindowScale::fontChanged);
  connect(fonts_, &FontSwitch::sourceChanged, ui_->Varoz, &picker::CharsetPicture::setFontSource);
  connect(fonts_, &FontSwitch::statusChanged, this, [this](const QString &text) { setStatus(text); });
  sharing_ = new NickSharing(
      {*this, *ui_->Name1, *ui_->viewMenu, session_, *strip_, [this] { return ui_->Varoz->picture(); }}, this);
  connect(sharing_, &NickSharing::statusChanged, this, [this](const QString &text) { setStatus(text); });
  // After the picture above has taken the new font: the game view draws in it too.
  connect(fonts_, &FontSwitch::pictureChanged, sharing_, &NickSharing::refresh);
  commands_ = new NickCommands({*ui_->Name1, *strip_, *ui_->Varoz, *ui_->strip}, this);
  connect(commands_, &NickCommands::statusChanged, this, [this](const QString &text) { setStatus(text); });
  auto *languages = new language::LanguageMenu(*ui_->viewMenu, this);
  connect(languages, &language::LanguageMenu::statusChanged, this, [this](const QString &text) { setStatus(text); });

  connect(&settingsWatch, &settingswatch::SettingsWatch::settingsUpdated, this, &TForm1::settingsUpdated);

  FormCreate();
  scale_->start();
}

TForm1::~TForm1() {
  // Recent may still be written as the parts go (NickSharing): its notice must reach none of them.
  auto &settingsWatch = settingswatch::SettingsWatch::instance();
  for (QObject *part : findChildren<QObject *>())
    settingsWatch.disconnect(part);
  settingsWatch.disconnect(this);
}

void TForm1::FormCreate() {
  // The mark shows while the nick differs from the one last saved or opened.
  setWindowTitle(QStringLiteral("Glyphnick[*]"));
  ui_->Varoz->setFamily(settings::chosenFamily());
  widgets::setLabelText(ui_->Pres, QStringLiteral("Glyphnick"));
  // Looked for before the font, which comes from the game folder found.
  const GameLookup lookup = lookForGame(gamefind::currentSurroundings(), session_.gameFolder);
  found_ = lookup.found;
  setStatus(lookup.status, lookup.toolTip);
  // The box about the missing folder has said it all: nothing that would open the files it
  // should hold is offered, so no more boxes follow about files the user never had.
  if (!session_.startup.ownFilesAvailable)
    return offerNothingThatWrites();
  bool glyphsRead = false;
  widgets::guarded([&] {
    charset::loadGlyphTable(session_.GlyphTable);
    glyphsRead = true;
    fonts_->startUp();
    strip_->ClearPreview();
    sharing_->reopenLastNick();
    // The nick reopened is the document as it was left: not marked as changed.
    keptNick_ = session_.Nick.bytes();
    showEditing();
  });
  // The font's line comes after where the game was found, not over it; the tooltip has the folder
  // whole, after the whole line where that does not fit.
  if (!lookup.shownFolder.isEmpty() && status_->text() != lookup.status)
    setStatus(lookup.status + QStringLiteral(". ") + status_->text(), lookup.toolTip);
  // The picture still draws from the program's own copy: a pick must not look like a blank glyph.
  if (!glyphsRead) {
    scratch::fillWithPlaceholders(session_.GlyphTable);
    setStatus(tr("%1 is missing or damaged: picked glyphs show as a checkerboard")
                  .arg(QString::fromLatin1(charset::kCharsetFile)));
  }
  if (!session_.startup.repaired.empty()) {
    QStringList names;
    for (const auto &name : session_.startup.repaired)
      names << QString::fromStdString(name);
    setStatus(names.size() == 1
                  ? tr("%1 damaged: replaced by the shipped copy").arg(names.constFirst())
                  : tr("%1 and %2 damaged: replaced by the shipped copy")
                        .arg(names.mid(0, names.size() - 1).join(QStringLiteral(", ")), names.constLast()));
  }
}

// Without a folder for Glyphnick's own files, nothing is written anywhere after the box that said
// so: no picture, preference or settings file in whatever folder it was started from, and no
// script either, since the game folder would have to be stored first.
void TForm1::offerNothingThatWrites() {
  for (QWidget *control :
       std::initializer_list<QWidget *>{ui_->Varoz, ui_->strip, ui_->BackSpace, ui_->Errase, ui_->Save, ui_->Options})
    control->setEnabled(false);
  for (QMenu *menu : {ui_->Name1, ui_->viewMenu})
    for (QAction *item : menu->actions())
      item->setEnabled(false);
  for (QAction *item : {ui_->Save1, ui_->Options1, ui_->openItem})
    item->setEnabled(false);
}

void TForm1::setDialogs(options::TForm2 *options, QDialog *save) {
  optionsDialog_ = options;
  saveDialog_ = save;
  if (optionsDialog_)
    optionsDialog_->setFoundFolders(found_);
}

void TForm1::setStatus(const QString &text, const QString &toolTip) { status_->show(text, toolTip); }

void TForm1::SaveClick() {
  // A command sees the settings as they are on disk now, even before the watch has told of a change.
  settings::current().refresh();
  if (session_.Nick.empty()) {
    setStatus(tr("No nick, cannot save"));
    return;
  }
  const engine::Family family = settings::chosenFamily();
  if (const auto refusal = script::saveRefusal(session_.Nick, family)) {
    setStatus(widgets::translated(*refusal));
    // In a box too, so that the file name is not typed into the nick. It names the family.
    widgets::showErrorBox(widgets::translated(*script::saveRefusal(session_.Nick, family, true)));
    return;
  }
  // Without a game folder the save could only fail: the folder is asked for first.
  if (!session_.gameFolder.hasUsableGame() && (!optionsDialog_ || !optionsDialog_->chooseFolderFirst()))
    return;
  if (saveDialog_)
    saveDialog_->exec();
}

void TForm1::playClick() {
  settings::current().refresh();
  if (!lastSaveIsCurrent()) {
    SaveClick();
    // Cancelled, refused or failed: the status line or a box has said why.
    if (!lastSaveIsCurrent())
      return;
  }
  // One engine at a time: F5 held down, or pressed while the game runs, starts no second one.
  const QString busy = engineStart_->busyWith();
  if (!busy.isEmpty()) {
    setStatus(tr("%1 is still running: Play starts one game at a time").arg(busy));
    return;
  }
  widgets::guarded([&] {
    const launch::PlayRequest request{lastSave_->family, settings::chosenPlayEngine(lastSave_->family),
                                      lastSave_->gameDirectory, lastSave_->fileName};
    const launch::PlayCommand command = launch::commandToPlay(request, launch::currentSearchPlaces(request.gameFolder));
    const QString exec = QString::fromStdString(script::execCommand(request.scriptName, request.family));
    const auto winner = script::scriptThatWinsWarning(request.gameFolder, request.family, platform::gamePlaces().home,
                                                      request.scriptName);
    engineStart_->start(command, request.scriptName, exec, winner ? widgets::translated(*winner) : QString());
    const QString name = QString::fromStdString(platform::lastPart(command.program));
    setStatus(tr("Starting %1 with %2...").arg(name, exec),
              QString::fromStdString(platform::shownCommandLine(command.program, command.arguments)));
  });
}

void TForm1::showPlayEngine() {
  const engine::Family family = lastSaveIsCurrent() ? lastSave_->family : settings::chosenFamily();
  const std::string folder = session_.gameFolder.knownGameDirectory().value_or(std::string());
  std::optional<launch::FoundEngine> engine;
  try {
    engine = launch::engineForPlay(family, settings::chosenPlayEngine(family), launch::currentSearchPlaces(folder));
  } catch (const platform::AppError &) {
    // Unreadable preferences: Play itself says so.
  }
  const QString title = engine ? QString::fromStdString(launch::engineTitle(*engine)) : QString();
  ui_->playItem->setText(engine ? tr("P&lay in Quake with %1").arg(title) : tr("P&lay in Quake"));
  if (savedPanel_)
    savedPanel_->setPlayToolTip(engine ? tr("Play in Quake with %1 (F5)").arg(title)
                                       : tr("Play in Quake: no engine found yet (F5)"));
}

bool TForm1::lastSaveIsCurrent() const {
  if (!lastSave_ || lastSave_->nick != session_.Nick.bytes() || lastSave_->family != settings::chosenFamily())
    return false;
  const auto folder = session_.gameFolder.knownGameDirectory();
  return folder && lastSave_->gameDirectory == *folder;
}

void TForm1::openClick() {
  settings::current().refresh();
  const QString path = chooseNickFile(this, session_.gameFolder);
  const auto opened = [this] { nickOpened(); };
  if (path.isEmpty())
    return;
  widgets::guarded([&] { setStatus(openNick(path.toStdString(), settings::chosenFamily(), *strip_, opened)); });
}

void TForm1::fromConfigClick() {
  settings::current().refresh();
  widgets::guarded([&] {
    setStatus(openGameConfig(settings::chosenFamily(), session_.gameFolder, *strip_, [this] { nickOpened(); }));
  });
}

void TForm1::nickOpened() {
  keptNick_ = session_.Nick.bytes();
  sharing_->rememberNick();
  showEditing();
}

void TForm1::OptionsClick() {
  settings::current().refresh();
  if (optionsDialog_)
    optionsDialog_->exec();
}

void TForm1::settingsUpdated() {
  // A script saved in another game folder is not where the game now looks.
  if (savedPanel_ && lastSave_) {
    const auto folder = session_.gameFolder.knownGameDirectory();
    savedPanel_->showFolderChanged(!folder || *folder != lastSave_->gameDirectory);
  }
  // The tooltips warn of what the family, perhaps newly chosen, refuses.
  ui_->Varoz->setFamily(settings::chosenFamily());
  showPlayEngine();
}

void TForm1::QuitClick() { close(); }

// The design's answer stands while the guide is open; closing the guide brings back the line it
// covered.
void TForm1::HelpClick() {
  const QString answer = tr("No help ... wait");
  if (status_->text() != answer)
    coveredStatus_ = {status_->text(), status_->toolTip()};
  setStatus(answer);
  guideClick();
}

void TForm1::guideClick() {
  if (!guide_) {
    guide_ = new GuideWindow(this);
    connect(guide_, &QDialog::finished, this, [this] {
      if (coveredStatus_ && status_->text() == tr("No help ... wait"))
        setStatus(coveredStatus_->first, coveredStatus_->second);
      coveredStatus_.reset();
    });
  }
  guide_->show();
  guide_->raise();
  guide_->activateWindow();
}

void TForm1::aboutClick() {
  QMessageBox box(QMessageBox::Information, tr("About Glyphnick"), aboutHtml(), QMessageBox::Ok, this);
  box.setObjectName(QStringLiteral("aboutBox"));
  box.setTextFormat(Qt::RichText);
  box.setTextInteractionFlags(Qt::TextBrowserInteraction);
  box.setIconPixmap(windowIcon().pixmap(48, 48));
  box.exec();
}

void TForm1::showSaved(const QString &path, const QString &fileName) {
  widgets::guarded([&] {
    lastSave_ = LastSave{session_.Nick.bytes(), settings::chosenFamily(), fileName.toStdString(),
                         session_.gameFolder.gameDirectory()};
  });
  keptNick_ = session_.Nick.bytes();
  setWindowModified(false);
  makeRoomForPanel();
  widgets::guarded([&] {
    savedPanel().showSaved(path.toStdString(), fileName.toStdString(), session_.gameFolder.gameDirectory(),
                           settings::chosenFamily());
    showPlayEngine();
  });
}

void TForm1::makeRoomForPanel() { savedPanel(); }

// Made at the first save, not at start-up: most runs never show it.
SavedPanel &TForm1::savedPanel() {
  if (!savedPanel_) {
    savedPanel_ = new SavedPanel(ui_->client);
    savedPanel_->setFixedHeight(SavedPanel::kHeight - 6);
    scale_->addBelow(savedPanel_);
    connect(savedPanel_, &SavedPanel::statusChanged, this, [this](const QString &text) { setStatus(text); });
    connect(savedPanel_, &SavedPanel::playRequested, this, &TForm1::playClick);
  }
  return *savedPanel_;
}

void TForm1::ErraseClick() {
  if (session_.Nick.empty()) {
    setStatus(tr("Nick already errased!"));
    return;
  }
  widgets::guarded([&] {
    strip_->erase();
    setStatus(tr("Nick errased..."));
  });
}

void TForm1::BackSpaceClick() {
  widgets::guarded([&] {
    const int before = session_.Nick.length();
    strip_->backSpace();
    // A message about the character taken back no longer applies.
    if (session_.Nick.length() != before)
      setStatus(QString());
  });
}

void TForm1::deleteClick() {
  setStatus(QString());
  widgets::guarded([&] { strip_->deleteForward(); });
}

void TForm1::undoClick() {
  setStatus(QString());
  widgets::guarded([&] { strip_->undo(); });
}

void TForm1::redoClick() {
  setStatus(QString());
  widgets::guarded([&] { strip_->redo(); });
}

void TForm1::VarozClick(charset::Cell cell) {
  pick([&] { return strip_->insertGlyph(cell); });
}

void TForm1::pick(const std::function<preview::PreviewStrip::Pick()> &insert) {
  if (!session_.startup.ownFilesAvailable)
    return;
  setStatus(QString());
  widgets::guarded([&] {
    if (insert() == preview::PreviewStrip::Pick::NickFull)
      setStatus(nickFullText());
  });
}

// A key that one of the window's commands carries reaches here only while that command is
// disabled (Zoom Out at 1x, Redo with nothing to redo): it then does nothing rather than type,
// wherever the focus is, so a key does what its menu item says or nothing.
bool TForm1::isCommandKey(const QKeyEvent &event) const {
  const QKeySequence pressed(event.keyCombination());
  for (const QAction *action : findChildren<QAction *>())
    if (action->shortcuts().contains(pressed))
      return true;
  return false;
}

void TForm1::keyPressEvent(QKeyEvent *event) {
  const auto code = preview::typedKeyCode(*event, ui_->brownRedItem->isChecked());
  // The cell only says where the glyph's pixels are: the code goes in as it was typed.
  const auto cell = code ? charset::cellOfCode(*code) : std::nullopt;
  if (!cell || isCommandKey(*event))
    return QMainWindow::keyPressEvent(event);
  pick([&] { return strip_->insertCode(*code, *cell); });
  // Typing is editing the nick: the arrow keys now move its cursor, not the picture's focus cell.
  ui_->strip->setFocus(Qt::OtherFocusReason);
}

void TForm1::showEditing() {
  setWindowModified(session_.Nick.bytes() != keptNick_);
  if (savedPanel_ && lastSave_)
    savedPanel_->showNickChanged(lastSave_->nick != session_.Nick.bytes());
  ui_->counter->setCount(session_.Nick.length());
  ui_->undoItem->setEnabled(strip_->editor().canUndo());
  ui_->redoItem->setEnabled(strip_->editor().canRedo());
}

} // namespace app
