// SPDX-License-Identifier: GPL-3.0-or-later
#include "options/OptionsForm.h"

#include "gamefind/Surroundings.h"
#include "launch/EngineSearch.h"
#include "launch/PlayCommand.h"
#include "options/FolderDialog.h"
#include "platform/CurrentDirectory.h"
#include "platform/FileKind.h"
#include "platform/GamePlaces.h"
#include "platform/Paths.h"
#include "platform/Programs.h"
#include "settings/EngineChoice.h"
#include "settings/GameFolder.h"
#include "settings/PlayEngine.h"
#include "settings/Settings.h"
#include "settings/SettingsFile.h"
#include "ui_OptionsForm.h"
#include "widgets/DesignFont.h"
#include "widgets/DesignPlacement.h"
#include "widgets/ErrorBox.h"
#include "widgets/LabelSize.h"
#include "widgets/ThemeColour.h"
#include "widgets/Translated.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QScopedValueRollback>
#include <algorithm>

namespace options {

namespace {
// The data of the Play box's last entry, which is not an engine.
const QString kOtherProgram = QStringLiteral("\n");
// The data of the entry that says no engine was found.
const QString kNoneFound;
} // namespace

TForm2::TForm2(QWidget *parent) : DeferredDialog(parent) {
  setObjectName(QStringLiteral("Form2"));
  // The heading says what the dialog is for; the title agrees with it (OptionsForm.ui too).
  setWindowTitle(tr("Options: Quake Directory"));
  FormCreate();
}

// Browsing never changes the current directory, so the settings file is still found here at the
// first showing; later showings keep the folder the list was left at.
void TForm2::buildControls() {
  ui_ = std::make_unique<Ui::TForm2>();
  ui_->setupUi(this);
  setFont(widgets::designFont(11));
  ui_->Label1->setFont(widgets::designFontFitting(24, ui_->Label1->text(), ui_->Label1->width()));
  // The design asks for black here; a dark theme gets its own text colour instead.
  widgets::keepTextColour(ui_->Label1, Qt::black);
  QFont bold = font();
  bold.setBold(true);
  ui_->Prompt->setFont(bold);
  widgets::fitLabelsToText(this);
  ui_->DriveComboBox1->setDirList(ui_->DirectoryListBox1);
  buildChoices();

  widgets::placeAsDesigned(*this, QPoint(194, 25), widgets::Frame::Resizable);

  connect(ui_->Ok, &QPushButton::clicked, this, &TForm2::OkClick);
  connect(ui_->Cancel, &QPushButton::clicked, this, &TForm2::CancelClick);
}

void TForm2::buildChoices() {
  connect(ui_->DirectoryListBox1, &widgets::DirectoryListBox::directoryChanged, this, &TForm2::showOpenFolder);
  connect(ui_->FolderPath, &QLineEdit::textEdited, this, &TForm2::folderTyped);
  connect(ui_->Browse, &QPushButton::clicked, this, &TForm2::browseClick);
  // With no game found, the player's own folders are the likeliest place; Glyphnick's is not.
  const std::string home = platform::gamePlaces().home;
  const std::string fallback = found_.empty() ? (home.empty() ? StartDir : home) : found_.front();
  ui_->DirectoryListBox1->setDirectory(settings::startingFolder(fallback));
  for (const std::string &folder : found_) {
    ui_->FoundBox->addItem(QString::fromStdString(gamefind::shownPath(folder, home)));
    ui_->FoundBox->setItemData(ui_->FoundBox->count() - 1, QString::fromStdString(folder), Qt::ToolTipRole);
  }
  ui_->FoundLabel->setVisible(!found_.empty());
  ui_->FoundBox->setVisible(!found_.empty());
  connect(ui_->FoundBox, &QComboBox::activated, this, &TForm2::openFound);
  for (engine::Family family : engine::kFamilies) {
    const std::string_view name = engine::displayName(family);
    ui_->EngineBox->addItem(QString::fromUtf8(name.data(), int(name.size())));
  }
  connect(ui_->EngineBox, &QComboBox::currentIndexChanged, this, &TForm2::showPlayEngines);
  connect(ui_->PlayBox, &QComboBox::activated, this, &TForm2::choosePlayProgram);
}

void TForm2::showPlayEngines() {
  const engine::Family family = chosenEngine();
  const auto found = launch::findEngines(launch::currentSearchPlaces(chosen_), family);
  const auto chosen = launch::engineToPlay(settings::chosenPlayEngine(family), found);
  QComboBox &box = *ui_->PlayBox;
  box.clear();
  for (const launch::FoundEngine &engine : found)
    box.addItem(QString::fromStdString(launch::describe(engine)), QString::fromStdString(launch::choiceText(engine)));
  if (chosen && std::find(found.begin(), found.end(), *chosen) == found.end())
    box.addItem(QString::fromStdString(launch::describe(*chosen)), QString::fromStdString(launch::choiceText(*chosen)));
  if (box.count() == 0)
    box.addItem(tr("No engine found"), kNoneFound);
  box.addItem(tr("Other program..."), kOtherProgram);
  const int at = chosen ? box.findData(QString::fromStdString(launch::choiceText(*chosen))) : 0;
  box.setCurrentIndex(std::max(at, 0));
  playIndex_ = box.currentIndex();
  playEngines_ = found;
  for (int index = 0; index < box.count(); ++index)
    box.setItemData(index, box.itemData(index), Qt::ToolTipRole);
}

void TForm2::choosePlayProgram(int index) {
  QComboBox &box = *ui_->PlayBox;
  if (box.itemData(index) != kOtherProgram) {
    playIndex_ = index;
    return;
  }
  // The system's own dialog where there is one, opening in the game's folder, where engines are
  // usually put.
  QFileDialog dialog(this, tr("Choose the engine"));
  dialog.setFileMode(QFileDialog::ExistingFile);
  if (!platform::programSuffix().empty())
    dialog.setNameFilters(
        {tr("Programs (*%1)").arg(QString::fromStdString(platform::programSuffix())), tr("All files (*)")});
  const std::string game = platform::isAbsolutePath(chosen_) ? chosen_ : ui_->DirectoryListBox1->Directory();
  if (platform::fileKind(game) == platform::FileKind::Folder)
    dialog.setDirectory(QString::fromStdString(game));
  const QString program = dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
  if (program.isEmpty()) {
    box.setCurrentIndex(playIndex_);
    return;
  }
  const QString path = QDir::toNativeSeparators(program);
  int at = box.findData(path);
  if (at < 0) {
    at = box.count() - 1;
    box.insertItem(at, path, path);
    box.setItemData(at, path, Qt::ToolTipRole);
  }
  box.setCurrentIndex(at);
  playIndex_ = at;
}

std::string TForm2::playChoice() const {
  const QString data = ui_->PlayBox->currentData().toString();
  return data == kOtherProgram ? std::string() : launch::choiceToKeep(data.toStdString(), playEngines_);
}

void TForm2::setFoundFolders(std::vector<std::string> folders) { found_ = std::move(folders); }

bool TForm2::chooseFolderFirst() {
  promptFirst_ = true;
  const bool stored = exec() == QDialog::Accepted;
  promptFirst_ = false;
  ui_->Prompt->hide();
  return stored;
}

void TForm2::showOpenFolder() {
  if (!typing_)
    ui_->FolderPath->setText(QString::fromStdString(ui_->DirectoryListBox1->Directory()));
  showChosen(settings::folderToStore(ui_->DirectoryListBox1->Directory()));
}

void TForm2::showChosen(const std::string &folder) {
  chosen_ = folder;
  ui_->FolderLine->showFolder(folder);
  // A folder without id1 would make every later save fail.
  ui_->Ok->setEnabled(!ui_->FolderLine->warns());
}

// A folder typed or pasted: the list opens it when it is one, and Ok follows the same check.
void TForm2::folderTyped(const QString &text) {
  const std::string typed = settings::typedFolder(text.toStdString(), platform::gamePlaces().home);
  const QScopedValueRollback<bool> typing(typing_, true);
  if (platform::isAbsolutePath(typed) && platform::fileKind(typed) == platform::FileKind::Folder)
    ui_->DirectoryListBox1->setDirectory(typed);
  else
    showChosen(typed);
}

void TForm2::browseClick() {
  const QString start = QString::fromStdString(ui_->DirectoryListBox1->Directory());
  const QString folder = askForFolder(this, ui_->Label1->text(), start);
  if (folder.isEmpty())
    return;
  ui_->FolderPath->setText(QDir::toNativeSeparators(folder));
  folderTyped(ui_->FolderPath->text());
}

void TForm2::openFound(int index) {
  if (index >= 0 && std::size_t(index) < found_.size())
    ui_->DirectoryListBox1->setDirectory(found_[std::size_t(index)]);
}

engine::Family TForm2::chosenEngine() const { return engine::kFamilies[std::size_t(ui_->EngineBox->currentIndex())]; }

// The stored engine comes back at each showing, so that a choice left by Cancel is forgotten, and
// the drive selector shows the roots mounted now.
void TForm2::showEvent(QShowEvent *event) {
  const auto &families = engine::kFamilies;
  const auto at = std::find(families.begin(), families.end(), settings::chosenFamily());
  ui_->EngineBox->setCurrentIndex(int(at - families.begin()));
  showPlayEngines();
  ui_->Prompt->setVisible(promptFirst_);
  // A drive selector with one root (Linux without other mounted file systems) offers nothing.
  ui_->DriveComboBox1->refresh();
  ui_->DriveComboBox1->setVisible(ui_->DriveComboBox1->count() > 1);
  DeferredDialog::showEvent(event);
}

TForm2::~TForm2() = default;

void TForm2::FormCreate() { StartDir = platform::currentDirectory(); }

void TForm2::OkClick() {
  widgets::guarded([&] {
    const std::string directory = chosen_;
    if (ui_->FolderLine->warns())
      return;
    // Browsing never leaves another directory current, but the program's files must be found
    // in the start-up directory whatever happened; a failure here goes unreported.
    platform::setCurrentDirectory(StartDir);
    // A settings file that is not ours is left alone, and the status line says so. The windows
    // hear of the three changes together.
    std::optional<platform::Text> folderNote;
    std::optional<std::string> engineNote, playNote;
    {
      const settings::Settings::Changes together(settings::current());
      folderNote = settings::current().storeGameDirectory(directory);
      engineNote = settings::storeFamily(chosenEngine());
      playNote = settings::storePlayEngine(chosenEngine(), playChoice());
    }
    accept();
    // After the font of the new folder has had its say.
    if (folderNote)
      emit statusChanged(widgets::translated(*folderNote));
    else if (const auto note = engineNote ? engineNote : playNote)
      emit statusChanged(QString::fromUtf8(note->c_str()));
  });
}

void TForm2::CancelClick() {
  platform::setCurrentDirectory(StartDir);
  QDialog::reject();
}

void TForm2::reject() { CancelClick(); }

} // namespace options
