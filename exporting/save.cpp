// SPDX-License-Identifier: GPL-3.0-or-later
#include "exporting/save.h"

#include "script/SaveNick.h"
#include "settings/EngineChoice.h"
#include "settings/GameFolder.h"
#include "settings/PlayerLook.h"
#include "ui_save.h"
#include "widgets/DesignFont.h"
#include "widgets/DesignPlacement.h"
#include "widgets/ErrorBox.h"
#include "widgets/QuestionBox.h"
#include "widgets/Translated.h"

#include <QCheckBox>
#include <QFile>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace exporting {

namespace {
// The name offered until one has been saved; after that the last name saved.
constexpr char kFirstName[] = "mynick.cfg";
} // namespace

TForm3::TForm3(const nick::NickString &nick, settings::GameFolder &gameFolder, QWidget *parent)
    : DeferredDialog(parent), nick_(nick), gameFolder_(gameFolder), lastName_(QString::fromLatin1(kFirstName)) {
  setObjectName(QStringLiteral("Form3"));
  setWindowTitle(QStringLiteral("Save"));
}

void TForm3::buildControls() {
  ui_ = std::make_unique<Ui::TForm3>();
  ui_->setupUi(this);
  setFont(widgets::designFont(11));
  layOutControls();
  widgets::placeAsDesigned(*this, QPoint(277, 125), widgets::Frame::Resizable);
  connect(ui_->Ok, &QPushButton::clicked, this, &TForm3::OkClick);
  connect(ui_->Cancel, &QPushButton::clicked, this, &TForm3::CancelClick);
  connect(ui_->Edit1, &QLineEdit::textChanged, this, &TForm3::showWhetherNamed);
  connect(ui_->AddLook, &QCheckBox::toggled, this, [this](bool on) {
    widgets::guarded([&] {
      if (const auto note = settings::storeSavesPlayerLook(on))
        emit statusChanged(QString::fromStdString(*note));
    });
  });
}

// In the design's order, each control as large as its text needs: nothing is cut at any font.
void TForm3::layOutControls() {
  // A real name, not a placeholder: what the field shows is what Save writes.
  ui_->Edit1->setText(lastName_);
  ui_->NameNeeded->setVisible(false);
  ui_->Edit1->setMinimumWidth(ui_->Edit1->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 24);
  auto *buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ui_->Ok);
  buttons->addWidget(ui_->Cancel);
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(ui_->SaveName);
  layout->addWidget(ui_->FileLabel);
  layout->addWidget(ui_->Edit1);
  layout->addWidget(ui_->NameNeeded);
  layout->addLayout(buttons);
  layout->addWidget(ui_->AddLook);
  layout->addStretch();
  for (QWidget *control :
       std::initializer_list<QWidget *>{ui_->SaveName, ui_->FileLabel, ui_->Edit1, ui_->Ok, ui_->Cancel, ui_->AddLook})
    control->setMinimumSize(control->sizeHint());
  resize(layout->sizeHint());
}

TForm3::~TForm3() = default;

// An empty field has nothing to save: Save waits for a name, and the line under the field says so.
void TForm3::showWhetherNamed() {
  const bool named = !ui_->Edit1->text().isEmpty();
  ui_->Ok->setEnabled(named);
  ui_->NameNeeded->setVisible(!named);
}

void TForm3::showEvent(QShowEvent *event) {
  // Each showing starts in the name field with the last name saved selected, ready to keep or
  // retype.
  ui_->Edit1->setText(lastName_);
  ui_->Edit1->setFocus();
  ui_->Edit1->selectAll();
  const QSignalBlocker quiet(ui_->AddLook);
  ui_->AddLook->setChecked(settings::savesPlayerLook());
  QDialog::showEvent(event);
}

void TForm3::OkClick() {
  widgets::guarded([&] {
    const QString name = ui_->Edit1->text();
    script::SaveRequest request{[this] { return gameFolder_.gameDirectory(); }, nick_, name.toStdString(),
                                settings::chosenFamily(), std::nullopt};
    if (ui_->AddLook->isChecked())
      request.look = settings::playerLook();
    const auto confirm = [&](const script::ReplaceQuestion &question) {
      const QString file = QString::fromStdString(question.file);
      const QString text =
          question.throughLink ? tr("%1 is a link out of id1, to %2.\nReplace %2?").arg(name, file)
          : question.otherNames
              ? tr("%1 has other names (hard links), which would change with it.\nReplace it?").arg(file)
              : tr("%1 already exists and is not a name script.\nReplace it?").arg(file);
      return widgets::askYesNo(this, text);
    };
    const script::SaveOutcome saved = script::saveNick(request, confirm);
    if (saved.refusal)
      emit statusChanged(widgets::translated(*saved.refusal));
    if (!saved.path)
      return;
    // The label has room for the name only; the panel below the window and the tooltip give
    // the next step.
    emit statusChanged(widgets::translated(saved.status), widgets::translated(saved.detail));
    lastName_ = name;
    emit nickSaved();
    accept();
    emit scriptSaved(QString::fromStdString(*saved.path), name);
    // The folder found at start-up has served a save: from now on it is the stored one.
    gameFolder_.storeFoundGame();
  });
}

void TForm3::CancelClick() {
  emit statusChanged(tr("Nick not saved"));
  reject();
}

} // namespace exporting
