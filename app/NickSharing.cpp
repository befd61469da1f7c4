// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/NickSharing.h"

#include "app/RecentItems.h"
#include "app/Session.h"
#include "app/StatusTexts.h"
#include "charset/CodeText.h"
#include "clipboard/ClipboardReader.h"
#include "clipboard/LineEditPastes.h"
#include "gameview/GameView.h"
#include "nicktext/PastedText.h"
#include "nicktext/RecentNicks.h"
#include "platform/AppError.h"
#include "platform/SettingsLock.h"
#include "preview/PreviewStrip.h"
#include "settings/Preferences.h"
#include "settings/Settings.h"
#include "settings/StoredRecent.h"
#include "widgets/ErrorBox.h"
#include "widgets/MenuText.h"
#include "widgets/Translated.h"

#include <QAction>
#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QMenu>
#include <utility>

namespace app {

namespace {

// Long enough for a paste to be painted and for a quick run of pastes to make one write.
constexpr int kRecentWriteDelayMs = 300;
// How soon a write that found the file locked by another copy is tried again.
constexpr int kLockedRetryMs = 1000;

QString text(platform::Marked words) { return widgets::translated(words); }

// A nick as a menu shows it: each glyph as the character it looks like.
QString menuText(const nick::NickString &nick) {
  std::u32string shown;
  for (int i = 0; i < nick.length(); ++i)
    shown += charset::lookAlikeCharacter(nick[i]);
  return widgets::literalMenuText(QString::fromStdU32String(shown));
}

// What Copy and Cut take: the selection, or the whole nick when nothing is selected.
nick::NickString scopeNick(const nick::NickEditor &editor) {
  nick::NickString taken;
  for (std::uint8_t code : editor.codesIn(editor.scope()))
    taken.append(code);
  return taken;
}

} // namespace

NickSharing::NickSharing(Parts parts, QObject *parent) : QObject(parent), parts_(std::move(parts)) {
  QMenu &name = parts_.nameMenu;
  name.addSeparator();
  QAction *cut = name.addAction(tr("Cu&t"), this, &NickSharing::cut);
  cut->setObjectName(QStringLiteral("cutItem"));
  cut->setShortcut(QKeySequence::Cut);
  QAction *copy = name.addAction(tr("&Copy"), this, [this] { this->copy(nicktext::Form::QuakeUnicode); });
  copy->setObjectName(QStringLiteral("copyItem"));
  copy->setShortcut(QKeySequence::Copy);
  QMenu *copyAs = name.addMenu(tr("Copy &as"));
  copyAs->setObjectName(QStringLiteral("copyAsMenu"));
  for (nicktext::Form form : nicktext::kForms)
    copyAs->addAction(text(nicktext::formName(form)), this, [this, form] { this->copy(form); });
  QAction *paste = name.addAction(tr("&Paste"), this, &NickSharing::paste);
  paste->setObjectName(QStringLiteral("pasteItem"));
  paste->setShortcut(QKeySequence::Paste);
  recent_ = name.addMenu(tr("Rece&nt"));
  recent_->setObjectName(QStringLiteral("recentMenu"));
  auto *pictures = new RecentItemStyle;
  pictures->setParent(recent_);
  recent_->setStyle(pictures);
  connect(recent_, &QMenu::aboutToShow, this, &NickSharing::fillRecent);
  fillRecent();
  clipboard_ = new clipboard::ClipboardReader(this);
  // The text fields of every window paste through the same reader.
  new clipboard::LineEditPastes(clipboard_, this);
  recentWrite_.setSingleShot(true);
  recentWrite_.setInterval(kRecentWriteDelayMs);
  connect(&recentWrite_, &QTimer::timeout, this, &NickSharing::writeRecent);

  parts_.viewMenu.addSeparator();
  QAction *inGame = parts_.viewMenu.addAction(tr("&In the game"), this, &NickSharing::showGameView);
  inGame->setObjectName(QStringLiteral("inTheGameItem"));
  // The game view shows the nick as it is now.
  parts_.strip.editor().observe([this] { refresh(); });
  parts_.window.installEventFilter(this);
}

// The window's menus are gone by now: only the file is written, and with the window gone a
// copy holding the lock may be waited for as long as a hung one would be.
NickSharing::~NickSharing() {
  if (!heldBack_.nicks().empty())
    storeHeldBack(platform::kHungCopyWait, false);
}

void NickSharing::copy(nicktext::Form form) {
  const nick::NickEditor &editor = parts_.strip.editor();
  if (editor.nick().empty())
    return emit statusChanged(tr("No nick to copy"));
  QGuiApplication::clipboard()->setText(QString::fromStdU32String(nicktext::textOf(scopeNick(editor), form)));
  emit statusChanged((editor.hasSelection() ? tr("Selection copied as %1") : tr("Nick copied as %1"))
                         .arg(text(nicktext::formName(form))));
}

void NickSharing::cut() {
  const nick::NickEditor &editor = parts_.strip.editor();
  if (editor.nick().empty())
    return emit statusChanged(tr("No nick to cut"));
  if (!editor.hasSelection())
    return emit statusChanged(tr("Nothing selected to cut: Shift and the arrow keys, a drag or Ctrl+A select"));
  const nick::NickString selected = scopeNick(editor);
  widgets::guarded([&] {
    if (!parts_.strip.apply(editor.deletion()))
      return;
    const nicktext::Form form = nicktext::Form::QuakeUnicode;
    QGuiApplication::clipboard()->setText(QString::fromStdU32String(nicktext::textOf(selected, form)));
    emit statusChanged(tr("Cut %n as %1", nullptr, selected.length()).arg(text(nicktext::formName(form))));
  });
}

void NickSharing::paste() {
  // The window goes on while the clipboard's owner takes its time; the paste lands when it answers.
  clipboard_->read([this](const clipboard::ClipboardText &got) {
    using Outcome = clipboard::ClipboardText::Outcome;
    if (got.outcome == Outcome::NoAnswer)
      return emit statusChanged(QCoreApplication::translate("clipboard", clipboard::kNoAnswer));
    if (got.outcome == Outcome::TooLong)
      return emit statusChanged(QCoreApplication::translate("clipboard", clipboard::kTooLong));
    pasteText(got.text);
  });
}

void NickSharing::pasteText(const QString &clipboard) {
  const nicktext::Pasted pasted = nicktext::readPasted(clipboard.toStdU32String());
  if (pasted.codes.empty())
    return emit statusChanged(tr("Nothing to paste"));
  if (parts_.session.Nick.full() && !parts_.strip.editor().hasSelection())
    return emit statusChanged(nickFullText());
  widgets::guarded([&] {
    const int inserted = parts_.strip.insertCodes(pasted.codes);
    QString status = tr("Pasted %n read as %1", nullptr, inserted).arg(text(nicktext::pastedFormName(pasted.form)));
    if (inserted < int(pasted.codes.size()))
      status = withNote(
          status,
          tr("cut: %1 of %2 fit in %3").arg(inserted).arg(pasted.codes.size()).arg(nick::NickString::kCapacity));
    // Only what went in is counted: the cut-off rest is not in the nick.
    if (const int unmapped = pasted.unmappedAmongFirst(std::size_t(inserted)); unmapped > 0)
      status = withNote(status, tr("%n without a glyph (checkered)", nullptr, unmapped));
    // Recent keeps what was saved, opened or closed with, not each step on the way there.
    emit statusChanged(status);
  });
}

void NickSharing::showGameView() {
  if (!gameView_) {
    gameView_ =
        new gameview::GameView(parts_.session.Nick, parts_.session.GlyphTable, parts_.fontPicture, &parts_.window);
    connect(gameView_, &gameview::GameView::statusChanged, this, &NickSharing::statusChanged);
  }
  gameView_->refresh();
  gameView_->show();
  gameView_->raise();
}

void NickSharing::reopenLastNick() {
  const nick::NickString last = settings::nickToReopen();
  if (!last.empty())
    parts_.strip.showNick(last);
}

void NickSharing::rememberNick() {
  if (parts_.session.Nick.empty())
    return;
  heldBack_.remember(parts_.session.Nick);
  // Each change pushes the write back: a run of pastes is written once, after the last.
  recentWrite_.start(kRecentWriteDelayMs);
  recent_->setEnabled(true);
}

void NickSharing::writeRecent() {
  recentWrite_.stop();
  if (heldBack_.nicks().empty())
    return;
  storeHeldBack(platform::kWindowLockWait, true);
  fillRecent();
}

// The nicks stay held back until they are written: the menu keeps showing them, and the next
// write (a later change, a retry, closing, the end of the program) may still store them.
void NickSharing::storeHeldBack(std::chrono::milliseconds lockWait, bool report) {
  std::optional<QString> trouble;
  try {
    // Merged under the preferences' lock: another copy's recent nicks stay in the list.
    if (const auto note = settings::storeRecent(heldBack_, settings::current(), lockWait))
      trouble = QString::fromStdString(*note);
  } catch (const platform::LockHeldElsewhere &) {
    trouble = tr("%1 is in use by another Glyphnick: Recent is written later")
                  .arg(QString::fromLatin1(settings::kPreferencesFile));
    recentWrite_.start(kLockedRetryMs);
  } catch (const platform::AppError &error) {
    // Recent is a convenience: a preferences file that cannot be written must not turn a save,
    // an open or quitting into an error box; the status line says it.
    trouble = tr("Recent not stored in %1: %2")
                  .arg(QString::fromLatin1(settings::kPreferencesFile), widgets::translated(error.text()));
  }
  if (!trouble) {
    heldBack_ = {};
    recentTrouble_.clear();
  } else if (report && *trouble != recentTrouble_) {
    // Once for each trouble, not at every paste while it lasts.
    recentTrouble_ = *trouble;
    emit statusChanged(*trouble);
  }
}

void NickSharing::refresh() {
  if (gameView_)
    gameView_->refresh();
}

bool NickSharing::eventFilter(QObject *watched, QEvent *event) {
  if (watched == &parts_.window && event->type() == QEvent::Close) {
    rememberNick();
    writeRecent();
    try {
      settings::storeClosedEmpty(parts_.session.Nick.empty());
    } catch (const platform::AppError &) {
      // As with Recent: the next start then opens the last nick Recent holds, nothing worse.
    }
  }
  return QObject::eventFilter(watched, event);
}

nicktext::RecentNicks NickSharing::recentNicks() const {
  // Another copy's recent nicks show as soon as the menu opens.
  settings::current().refresh();
  nicktext::RecentNicks recent = settings::storedRecent();
  recent.rememberAll(heldBack_);
  return recent;
}

void NickSharing::fillRecent() {
  recent_->clear();
  const auto nicks = recentNicks().nicks();
  const QImage font = parts_.fontPicture ? parts_.fontPicture() : QImage();
  for (std::size_t i = 0; i < nicks.size(); ++i) {
    QAction *item = recent_->addAction(menuText(nicks[i]), this, [this, i] { takeRecent(int(i)); });
    if (!font.isNull())
      item->setIcon(QIcon(QPixmap::fromImage(nickPicture(nicks[i], font))));
  }
  recent_->setEnabled(!nicks.empty());
}

void NickSharing::takeRecent(int index) {
  const auto nicks = recentNicks().nicks();
  if (index < 0 || index >= int(nicks.size()))
    return;
  widgets::guarded([&] {
    parts_.strip.showNick(nicks[std::size_t(index)]);
    emit statusChanged(tr("Nick taken from Recent"));
  });
}

} // namespace app
