// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFileSystemWatcher>
#include <QObject>

namespace settingswatch {

// The program's settings (settings::current()) as the windows see them: settingsUpdated after
// each change, whether a window stored it or the files changed on disk, where it watches
// glyphnick.ini and tilk.set and the folder that holds them (a rewrite puts a new file there).
class SettingsWatch : public QObject {
  Q_OBJECT

public:
  // The one watch of the program, made at its first use; restart() starts the watching.
  static SettingsWatch &instance();

  ~SettingsWatch() override;

  // Watches the files of the current folder afresh and reads the settings again.
  void restart();

signals:
  void settingsUpdated();

private:
  SettingsWatch();
  void watchFiles();
  void filesChanged();

  QFileSystemWatcher files_;
  int observer_ = -1;
};

} // namespace settingswatch
