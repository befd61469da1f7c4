// SPDX-License-Identifier: GPL-3.0-or-later
#include "exporting/save.h"

#include "engine/NameRules.h"
#include "script/Autoexec.h"
#include "script/NameScript.h"
#include "script/ScriptWriter.h"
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
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace exporting {

TForm3::TForm3(const nick::NickString &nick, settings::GameFolder &gameFolder, QWidget *parent)
    : DeferredDialog(parent), nick_(nick), gameFolder_(gameFolder) {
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
  connect(ui_->AddLook, &QCheckBox::toggled, this, [this](bool on) {
    widgets::guarded([&] {
      if (const auto note = settings::storeSavesPlayerLook(on))
        emit statusChanged(QString::fromStdString(*note));
    });
  });
}

// In the design's order, each control as large as its text needs: nothing is cut at any font.
void TForm3::layOutControls() {
  ui_->Edit1->setPlaceholderText(QStringLiteral("mynick.cfg"));
  ui_->Edit1->setMinimumWidth(ui_->Edit1->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 24);
  auto *buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ui_->Ok);
  buttons->addWidget(ui_->Cancel);
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(ui_->SaveName);
  layout->addWidget(ui_->FileLabel);
  layout->addWidget(ui_->Edit1);
  layout->addLayout(buttons);
  layout->addWidget(ui_->AddLook);
  layout->addStretch();
  for (QWidget *control :
       std::initializer_list<QWidget *>{ui_->SaveName, ui_->FileLabel, ui_->Edit1, ui_->Ok, ui_->Cancel, ui_->AddLook})
    control->setMinimumSize(control->sizeHint());
  resize(layout->sizeHint());
}

TForm3::~TForm3() = default;

void TForm3::showEvent(QShowEvent *event) {
  // Each showing starts in the name field with the last name selected, ready to keep or retype.
  ui_->Edit1->setFocus();
  ui_->Edit1->selectAll();
  const QSignalBlocker quiet(ui_->AddLook);
  ui_->AddLook->setChecked(settings::savesPlayerLook());
  QDialog::showEvent(event);
}

void TForm3::OkClick() {
  widgets::guarded([&] {
    const QString name = ui_->Edit1->text();
    const std::string fileName = name.toStdString();
    if (const auto refusal = script::fileNameRefusal(fileName)) {
      emit statusChanged(widgets::translated(*refusal));
      return;
    }
    const auto confirm = [&](const script::ReplaceQuestion &question) {
      const QString file = QString::fromStdString(question.file);
      const QString text = question.throughLink
                               ? tr("%1 is a link out of id1, to %2.\nReplace %2?").arg(name, file)
                               : tr("%1 already exists and is not a name script.\nReplace it?").arg(file);
      return widgets::askYesNo(this, text);
    };
    const engine::Family family = settings::chosenFamily();
    std::string look;
    if (ui_->AddLook->isChecked()) {
      const settings::PlayerLook chosen = settings::playerLook();
      if (const auto refusal = script::teamRefusal(chosen.team, family)) {
        emit statusChanged(widgets::translated(*refusal));
        return;
      }
      look = script::lookLines(chosen, family);
    }
    const auto path = script::writeNameScript(gameFolder_.gameDirectory(), nick_, fileName, confirm, family, look);
    if (!path)
      return;
    QString status = tr("Nick saved at %1").arg(name);
    if (const auto warning = engine::serverWarning(family, nick_.bytes()))
      status = tr("Nick saved at %1. %2").arg(name, widgets::translated(*warning));
    // The label has room for the name only; the panel below the window and the tooltip give
    // the next step.
    const QString execLine = QString::fromStdString(script::execCommand(fileName, family));
    const QString written = QString::fromStdString(*path);
    emit statusChanged(status, tr("%1\nIn the game's console type: %2").arg(written, execLine));
    emit nickSaved();
    accept();
    emit scriptSaved(written, name);
    // The folder found at start-up has served a save: from now on it is the stored one.
    gameFolder_.storeFoundGame();
  });
}

void TForm3::CancelClick() {
  emit statusChanged(tr("Nick not saved"));
  reject();
}

} // namespace exporting
