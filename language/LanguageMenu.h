// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

class QActionGroup;
class QMenu;

namespace language {

// View > Language: the system's language or one of those shipped, the one stored ticked. A
// choice is stored in glyphnick.ini and spoken from the next start.
class LanguageMenu : public QObject {
  Q_OBJECT

public:
  LanguageMenu(QMenu &viewMenu, QObject *parent);

signals:
  void statusChanged(const QString &text);

private:
  void choose(const QString &code);
};

} // namespace language
