#include "options/OptionsForm.h"

#include "app/Session.h"
#include "options/SettingsFile.h"
#include "platform/CurrentDirectory.h"
#include "platform/DesignFont.h"
#include "platform/ErrorBox.h"
#include "platform/ThemeColour.h"
#include "ui_OptionsForm.h"

TForm2::TForm2(Session &session, QWidget *parent) : DeferredDialog(parent), session_(session) {
  setObjectName(QStringLiteral("Form2"));
  setWindowTitle(QStringLiteral("Form2"));
  FormCreate();
}

// Browsing never changes the current directory, so the list made at the first showing still
// starts at the start-up directory.
void TForm2::buildControls() {
  ui_ = std::make_unique<Ui::TForm2>();
  ui_->setupUi(this);
  setFont(platform::designFont(11));
  ui_->Label1->setFont(platform::designFontFitting(24, ui_->Label1->text(), ui_->Label1->width()));
  // The design asks for black here; a dark theme gets its own text colour instead.
  platform::keepTextColour(ui_->Label1, Qt::black);
  platform::fitLabelsToText(this);
  ui_->DriveComboBox1->setDirList(ui_->DirectoryListBox1);

  // The design's window is 341 x 323 with a resizable Windows frame: 8 px at the sides and the
  // bottom, 31 px at the top with the title bar. Here the frame is the window manager's, so the
  // client area gets what the Windows one had; the dialog stays resizable.
  resize(325, 284);
  move(194, 25);

  connect(ui_->Ok, &QPushButton::clicked, this, &TForm2::OkClick);
  connect(ui_->Cancel, &QPushButton::clicked, this, &TForm2::CancelClick);
}

TForm2::~TForm2() = default;

void TForm2::FormCreate() { session_.StartDir = platform::currentDirectory(); }

void TForm2::OkClick() {
  platform::guarded([&] {
    const std::string directory = ui_->DirectoryListBox1->Directory();
    // Browsing never leaves another directory current, but the program's files must be found
    // in the start-up directory whatever happened; a failure here goes unreported.
    platform::setCurrentDirectory(session_.StartDir);
    options::writeGameDirectory(directory);
    accept();
  });
}

void TForm2::CancelClick() {
  platform::setCurrentDirectory(session_.StartDir);
  QDialog::reject();
}

void TForm2::reject() { CancelClick(); }
