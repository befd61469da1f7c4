// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/Family.h"

#include <QFrame>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

namespace app {

// Below the main window after a save: where the script went, the line to type in the game's
// console with a Copy button, Play, and the offer to run it at every start through autoexec.cfg.
class SavedPanel : public QFrame {
  Q_OBJECT

public:
  static constexpr int kHeight = 80;

  explicit SavedPanel(QWidget *parent = nullptr);

  // `path` is the script written, `fileName` the name typed, `gameDirectory` the folder it went to.
  void showSaved(const std::string &path, const std::string &fileName, const std::string &gameDirectory,
                 engine::Family family);
  // Names the engine Play starts.
  void setPlayToolTip(const QString &text);
  // Whether the nick on show is no longer the one saved: the first line says so.
  void showNickChanged(bool changed);
  // Whether the game folder is no longer the one saved to (changed in Options): the first line
  // says so.
  void showFolderChanged(bool changed);

signals:
  // What the status line should say about a Copy or an autoexec change.
  void statusChanged(const QString &text);
  // The player asks to start the game with the script.
  void playRequested();

private:
  void copyLine();
  void runAtEveryStart();
  void showAutoexecState();
  void showWhere();

  QLabel *where_;
  QLineEdit *line_;
  QPushButton *copy_;
  QPushButton *play_;
  QPushButton *runAtStart_;
  QLabel *autoexecNote_;
  QString savedPath_;
  bool nickChanged_ = false;
  bool folderChanged_ = false;
  std::string fileName_;
  std::string autoexecPath_;
  std::string gameDirectory_;
  engine::Family family_ = engine::Family::NetQuake;
};

} // namespace app
