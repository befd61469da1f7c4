// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SavedPanel.h"

#include "engine/ConfigFile.h"
#include "gamefind/Surroundings.h"
#include "platform/AppError.h"
#include "platform/GamePlaces.h"
#include "script/Autoexec.h"
#include "widgets/ErrorBox.h"
#include "widgets/QuestionBox.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace app {

namespace {

// Reads the file layer's std::string bytes as UTF-8 into a QString.
QString decoded(const std::string &bytes) { return QString::fromStdString(bytes); }

// The autoexec's path as the player knows it: below the game folder.
// Below the game folder from there; elsewhere (the engine's folder in the home folder) from ~.
QString shortPath(const std::string &path, const std::string &gameDirectory) {
  // The folder must be a prefix with at least two characters after it, and the one right after it
  // is skipped; e.g. folder "/g" and path "/g/id1/autoexec.cfg" pass 19 > 3, and substr(3) gives
  // "id1/autoexec.cfg".
  if (path.compare(0, gameDirectory.size(), gameDirectory) == 0 && path.size() > gameDirectory.size() + 1)
    return decoded(path.substr(gameDirectory.size() + 1));
  return decoded(gamefind::shownPath(path, platform::gamePlaces().home));
}

} // namespace

// Lays the controls out in a three-column grid: the saved path across the top, the exec line with
// Copy in the middle, and the autoexec offer, its note and Play at the bottom. Column 1 stretches,
// so the line and the note take the spare width.
SavedPanel::SavedPanel(QWidget *parent) : QFrame(parent) {
  setObjectName(QStringLiteral("savedPanel"));
  setFrameShape(QFrame::StyledPanel);
  where_ = new QLabel(this);
  where_->setObjectName(QStringLiteral("savedWhere"));
  // Plain text, so characters in a path that look like markup show as typed.
  where_->setTextFormat(Qt::PlainText);
  auto *typeLabel = new QLabel(tr("In the game's console type:"), this);
  line_ = new QLineEdit(this);
  line_->setObjectName(QStringLiteral("execLine"));
  line_->setReadOnly(true);
  typeLabel->setBuddy(line_);
  copy_ = new QPushButton(tr("&Copy"), this);
  copy_->setObjectName(QStringLiteral("copyExec"));
  // Keeps any of the panel's buttons from becoming the default one that Enter presses.
  copy_->setAutoDefault(false);
  play_ = new QPushButton(tr("&Play"), this);
  play_->setObjectName(QStringLiteral("PlaySaved"));
  play_->setAutoDefault(false);
  play_->setToolTip(tr("Starts the game with this name (F5)"));
  runAtStart_ = new QPushButton(tr("&Run it at every start"), this);
  runAtStart_->setObjectName(QStringLiteral("runAtStart"));
  runAtStart_->setAutoDefault(false);
  autoexecNote_ = new QLabel(this);
  autoexecNote_->setObjectName(QStringLiteral("autoexecNote"));
  autoexecNote_->setTextFormat(Qt::PlainText);

  auto *grid = new QGridLayout(this);
  grid->setContentsMargins(6, 4, 6, 4);
  grid->setVerticalSpacing(2);
  grid->addWidget(where_, 0, 0, 1, 3);
  grid->addWidget(typeLabel, 1, 0);
  grid->addWidget(line_, 1, 1);
  grid->addWidget(copy_, 1, 2);
  grid->addWidget(runAtStart_, 2, 0);
  grid->addWidget(autoexecNote_, 2, 1);
  grid->addWidget(play_, 2, 2);
  grid->setColumnStretch(1, 1);

  connect(copy_, &QPushButton::clicked, this, &SavedPanel::copyLine);
  connect(runAtStart_, &QPushButton::clicked, this, &SavedPanel::runAtEveryStart);
  connect(play_, &QPushButton::clicked, this, &SavedPanel::playRequested);
  // Stays hidden until showSaved has something to show.
  hide();
}

// Stores the save that showWhere, showAutoexecState and runAtEveryStart later read, so these
// fields are set before those calls. Both change flags reset, because the nick and folder now
// match the save.
void SavedPanel::showSaved(const std::string &path, const std::string &fileName, const std::string &gameDirectory,
                           engine::Family family) {
  fileName_ = fileName;
  gameDirectory_ = gameDirectory;
  family_ = family;
  autoexecPath_ = script::autoexecPath(gameDirectory, family, platform::gamePlaces().home);
  // The tooltip keeps the whole path; the label shows it from the home folder, elided.
  where_->setToolTip(decoded(path));
  savedPath_ = decoded(gamefind::shownPath(path, QDir::homePath().toStdString()));
  nickChanged_ = false;
  folderChanged_ = false;
  showWhere();
  line_->setText(decoded(script::execCommand(fileName, family)));
  showAutoexecState();
  show();
}

void SavedPanel::setPlayToolTip(const QString &text) { play_->setToolTip(text); }

void SavedPanel::showNickChanged(bool changed) {
  // An unchanged flag returns early, so the label is not re-measured on every edit.
  if (changed == nickChanged_)
    return;
  nickChanged_ = changed;
  showWhere();
}

void SavedPanel::showFolderChanged(bool changed) {
  if (changed == folderChanged_)
    return;
  folderChanged_ = changed;
  showWhere();
}

// The folder warning wins when both flags hold. The sentence is measured with an empty %1, and 80
// pixels more are kept aside. The rest goes to the middle-elided path: a 600-pixel panel and a
// 200-pixel sentence leave 320 pixels.
void SavedPanel::showWhere() {
  const QString sentence = folderChanged_ ? tr("Saved to %1: the game folder has changed since, save again to use it")
                           : nickChanged_ ? tr("Saved to %1: the nick has changed since, save again to keep it")
                                          : tr("Saved to %1");
  const int room = width() - 80 - where_->fontMetrics().horizontalAdvance(sentence.arg(QString()));
  where_->setText(sentence.arg(where_->fontMetrics().elidedText(savedPath_, Qt::ElideMiddle, room)));
}

void SavedPanel::copyLine() {
  // Copies what the read-only line shows, which is the exec command set in showSaved.
  QApplication::clipboard()->setText(line_->text());
  emit statusChanged(tr("Copied: %1").arg(line_->text()));
}

// Offered while the autoexec does not run the script yet; once it does, the note says so.
void SavedPanel::showAutoexecState() {
  bool runs = false;
  try {
    // runs stays false when the read throws, so the button stays offered.
    runs = script::runsScript(engine::readConfigFile(autoexecPath_), fileName_, family_);
  } catch (const platform::AppError &) {
    // Absent or unreadable: offered, and a failure shows when the player takes the offer.
  }
  const QString where = shortPath(autoexecPath_, gameDirectory_);
  // Once the autoexec runs the script, the button goes and the note says so instead of what the
  // button would add.
  runAtStart_->setVisible(!runs);
  autoexecNote_->setText(runs ? tr("%1 runs it at every start").arg(where) : tr("adds the line to %1").arg(where));
}

void SavedPanel::runAtEveryStart() {
  // A throw inside the lambda ends it before any status is emitted or the state is refreshed.
  widgets::guarded([&] {
    const QString where = shortPath(autoexecPath_, gameDirectory_);
    QString replaced;
    // Two name scripts at every start would fight over the name: the player says which stays.
    const auto replace = [&](const std::string &script) {
      replaced = decoded(script);
      return widgets::askYesNo(this, tr("%1 already runs the name script %2 at every start.\n"
                                        "Replace that line with %3?")
                                         .arg(where, replaced, line_->text()));
    };
    switch (script::addToAutoexec(autoexecPath_, fileName_, family_, {gameDirectory_, replace})) {
    case script::AutoexecChange::Added:
      emit statusChanged(tr("Added to %1").arg(where));
      break;
    case script::AutoexecChange::Replaced:
      emit statusChanged(tr("Replaced %1 with %2 in %3").arg(replaced, decoded(fileName_), where));
      break;
    case script::AutoexecChange::AlreadyThere:
      emit statusChanged(tr("%1 already runs it").arg(where));
      break;
    }
    // Re-reads the autoexec as now written, so the button and note match the file.
    showAutoexecState();
  });
}

} // namespace app
