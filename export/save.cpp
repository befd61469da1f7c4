/*
 * Runs the save dialog. Each time it is shown, it focuses the name field. On Save, it writes the
 * nick's script under the typed name for the chosen engine family. Before replacing an existing
 * file that is not a name script, it asks the player. It then sends the status line a report of
 * the save, with any server warning. The tooltip gets the saved path and the exec command to type
 * in the console.
 */
#include "export/save.h"

#include "engine/NameRules.h"
#include "script/ScriptWriter.h"
#include "settings/EngineChoice.h"
#include "ui_save.h"
#include "widgets/DesignFont.h"
#include "widgets/DesignPlacement.h"
#include "widgets/ErrorBox.h"
#include "widgets/QuestionBox.h"

#include <QFile>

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
}

TForm3::~TForm3() = default;

void TForm3::showEvent(QShowEvent *event) {
  // Each showing starts in the name field with the last name selected, ready to keep or retype.
  ui_->Edit1->setFocus();
  ui_->Edit1->selectAll();
  QDialog::showEvent(event);
}

void TForm3::OkClick() {
  widgets::guarded([&] {
    const QString name = ui_->Edit1->text();
    const auto confirm = [&](const std::string &path) {
      return widgets::askYesNo(
          this,
          QStringLiteral("%1 already exists and is not a name script.\nReplace it?").arg(QString::fromStdString(path)));
    };
    const engine::Family family = settings::chosenFamily();
    const auto path = script::writeNameScript(nick_, name.toStdString(), confirm, family);
    // No path means nothing was written, so the dialog stays open and the status line is left as
    // it was.
    if (!path)
      return;
    QString status = QStringLiteral("Nick saved at ") + name;
    if (const auto warning = engine::serverWarning(family, nick_.bytes()))
      status += QStringLiteral(". ") + QString::fromStdString(*warning);
    // The label has room for the name only; the next step goes in its tooltip. The console
    // splits a bare name at blanks and semicolons.
    const bool needsQuotes = name.contains(QLatin1Char(' ')) || name.contains(QLatin1Char(';'));
    // A name like my nick.cfg becomes "my nick.cfg", so exec takes it as one argument, while
    // mynick.cfg stays bare.
    const QString execName = needsQuotes ? QLatin1Char('"') + name + QLatin1Char('"') : name;
    emit statusChanged(status, QString::fromStdString(*path) + QStringLiteral("\nIn the game's console type: exec ") +
                                   execName);
    accept();
  });
}

void TForm3::CancelClick() {
  // Cancel reports too, replacing whatever the status line said before.
  emit statusChanged(QStringLiteral("Nick not saved"));
  reject();
}
