// SPDX-License-Identifier: GPL-3.0-or-later
#include "settingswatch/SettingsWatch.h"

#include "settings/Preferences.h"
#include "settings/Settings.h"
#include "settings/SettingsFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace settingswatch {

SettingsWatch &SettingsWatch::instance() {
  // Owned by the application, so that it goes before the event loop's last day.
  static SettingsWatch *watch = [] {
    auto *made = new SettingsWatch;
    made->setParent(QCoreApplication::instance());
    return made;
  }();
  return *watch;
}

SettingsWatch::SettingsWatch() {
  observer_ = settings::current().observe([this] { emit settingsUpdated(); });
  connect(&files_, &QFileSystemWatcher::fileChanged, this, &SettingsWatch::filesChanged);
  connect(&files_, &QFileSystemWatcher::directoryChanged, this, &SettingsWatch::filesChanged);
}

SettingsWatch::~SettingsWatch() { settings::current().forget(observer_); }

void SettingsWatch::restart() {
  if (!files_.files().isEmpty())
    files_.removePaths(files_.files());
  if (!files_.directories().isEmpty())
    files_.removePaths(files_.directories());
  files_.addPath(QDir::currentPath());
  watchFiles();
  settings::current().reload();
}

void SettingsWatch::watchFiles() {
  // A file rewritten whole is a new file under the old name: it is watched again.
  const QDir folder = QDir::current();
  for (const char *name : {settings::kPreferencesFile, settings::kSettingsFile}) {
    const QString path = folder.absoluteFilePath(QString::fromLatin1(name));
    if (!files_.files().contains(path) && QFileInfo::exists(path))
      files_.addPath(path);
  }
}

void SettingsWatch::filesChanged() {
  watchFiles();
  settings::current().refresh();
}

} // namespace settingswatch
