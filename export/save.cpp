#include "export/save.h"

#include "engine/NameRules.h"
#include "export/NameScript.h"
#include "export/ScriptWriter.h"
#include "options/EngineChoice.h"
#include "options/PlayerLook.h"
#include "ui_save.h"
#include "widgets/DesignFont.h"
#include "widgets/DesignPlacement.h"
#include "widgets/ErrorBox.h"
#include "widgets/QuestionBox.h"

#include <QCheckBox>
#include <QFile>
#include <QSignalBlocker>

TForm3::TForm3(const nick::NickString &nick, QWidget *parent) : DeferredDialog(parent), nick_(nick) {
  setObjectName(QStringLiteral("Form3"));
  setWindowTitle(QStringLiteral("Save"));
}

void TForm3::buildControls() {
  ui_ = std::make_unique<Ui::TForm3>();
  ui_->setupUi(this);
  setFont(widgets::designFont(11));
  widgets::fitLabelsToText(this);
  widgets::placeAsDesigned(*this, QPoint(277, 125), widgets::Frame::Resizable);
  connect(ui_->Ok, &QPushButton::clicked, this, &TForm3::OkClick);
  connect(ui_->Cancel, &QPushButton::clicked, this, &TForm3::CancelClick);
  connect(ui_->AddLook, &QCheckBox::toggled, this,
          [](bool on) { widgets::guarded([&] { options::storeSavesPlayerLook(on); }); });
}

TForm3::~TForm3() = default;

void TForm3::showEvent(QShowEvent *event) {
  // Each showing starts in the name field with the last name selected, ready to keep or retype.
  ui_->Edit1->setFocus();
  ui_->Edit1->selectAll();
  const QSignalBlocker quiet(ui_->AddLook);
  ui_->AddLook->setChecked(options::savesPlayerLook());
  QDialog::showEvent(event);
}

void TForm3::OkClick() {
  widgets::guarded([&] {
    const QString name = ui_->Edit1->text();
    const auto confirm = [&](const std::string &path) {
      return widgets::askYesNo(this, QStringLiteral("%1 already exists and is not a name script.\nReplace it?")
                                         .arg(QFile::decodeName(QByteArray::fromStdString(path))));
    };
    const engine::Family family = options::chosenFamily();
    std::string look;
    if (ui_->AddLook->isChecked()) {
      const options::PlayerLook chosen = options::playerLook();
      if (const auto refusal = exporting::teamRefusal(chosen.team, family)) {
        emit statusChanged(QString::fromStdString(*refusal));
        return;
      }
      look = exporting::lookLines(chosen, family);
    }
    const auto path = exporting::writeNameScript(nick_, QFile::encodeName(name).toStdString(), confirm, family, look);
    if (!path)
      return;
    QString status = QStringLiteral("Nick saved at ") + name;
    if (const auto warning = engine::serverWarning(family, nick_.bytes()))
      status += QStringLiteral(". ") + QString::fromStdString(*warning);
    // The label has room for the name only; the next step goes in its tooltip. The console
    // splits a bare name at blanks and semicolons.
    const bool needsQuotes = name.contains(QLatin1Char(' ')) || name.contains(QLatin1Char(';'));
    const QString execName = needsQuotes ? QLatin1Char('"') + name + QLatin1Char('"') : name;
    emit statusChanged(status, QFile::decodeName(QByteArray::fromStdString(*path)) +
                                   QStringLiteral("\nIn the game's console type: exec ") + execName);
    emit nickSaved();
    accept();
  });
}

void TForm3::CancelClick() {
  emit statusChanged(QStringLiteral("Nick not saved"));
  reject();
}
