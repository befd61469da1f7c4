#include "options/OptionsForm.h"

#include "platform/CurrentDirectory.h"
#include "settings/EngineChoice.h"
#include "settings/GameFolder.h"
#include "settings/SettingsFile.h"
#include "ui_OptionsForm.h"
#include "widgets/DesignFont.h"
#include "widgets/DesignPlacement.h"
#include "widgets/ErrorBox.h"
#include "widgets/ThemeColour.h"

#include <algorithm>

TForm2::TForm2(QWidget *parent) : DeferredDialog(parent) {
  setObjectName(QStringLiteral("Form2"));
  setWindowTitle(QStringLiteral("Form2"));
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
  widgets::fitLabelsToText(this);
  ui_->DriveComboBox1->setDirList(ui_->DirectoryListBox1);
  buildChoices();

  widgets::placeAsDesigned(*this, QPoint(194, 25), widgets::Frame::Resizable);

  connect(ui_->Ok, &QPushButton::clicked, this, &TForm2::OkClick);
  connect(ui_->Cancel, &QPushButton::clicked, this, &TForm2::CancelClick);
}

void TForm2::buildChoices() {
  connect(ui_->DirectoryListBox1, &widgets::DirectoryListBox::directoryChanged, this,
          [this] { ui_->FolderLine->showFolder(ui_->DirectoryListBox1->Directory()); });
  ui_->DirectoryListBox1->setDirectory(settings::startingFolder(StartDir));
  for (engine::Family family : engine::kFamilies) {
    const std::string_view name = engine::displayName(family);
    ui_->EngineBox->addItem(QString::fromUtf8(name.data(), int(name.size())));
  }
}

engine::Family TForm2::chosenEngine() const { return engine::kFamilies[std::size_t(ui_->EngineBox->currentIndex())]; }

// The stored engine comes back at each showing, so that a choice left by Cancel is forgotten.
void TForm2::showEvent(QShowEvent *event) {
  const auto &families = engine::kFamilies;
  const auto at = std::find(families.begin(), families.end(), settings::chosenFamily());
  ui_->EngineBox->setCurrentIndex(int(at - families.begin()));
  DeferredDialog::showEvent(event);
}

TForm2::~TForm2() = default;

void TForm2::FormCreate() { StartDir = platform::currentDirectory(); }

void TForm2::OkClick() {
  widgets::guarded([&] {
    const std::string directory = ui_->DirectoryListBox1->Directory();
    // Browsing never leaves another directory current, but the program's files must be found
    // in the start-up directory whatever happened; a failure here goes unreported.
    platform::setCurrentDirectory(StartDir);
    settings::writeGameDirectory(directory);
    settings::storeFamily(chosenEngine());
    accept();
  });
}

void TForm2::CancelClick() {
  platform::setCurrentDirectory(StartDir);
  QDialog::reject();
}

void TForm2::reject() { CancelClick(); }
