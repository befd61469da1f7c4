// SPDX-License-Identifier: GPL-3.0-or-later
#include "language/LanguageMenu.h"

#include "language/Languages.h"
#include "settings/LanguageChoice.h"
#include "widgets/ErrorBox.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

namespace language {

namespace {

// A language's name as a menu item: its own name, an ampersand in it shown as text.
QString itemText(const QString &code) { return nativeName(code).replace(QLatin1Char('&'), QStringLiteral("&&")); }

} // namespace

// The stored language is read once. An item is ticked only when the stored value maps to a shipped
// language; otherwise System language is ticked. A QActionGroup is exclusive by default, so
// ticking one item unticks the rest.
LanguageMenu::LanguageMenu(QMenu &viewMenu, QObject *parent) : QObject(parent) {
  viewMenu.addSeparator();
  QMenu *menu = viewMenu.addMenu(tr("La&nguage"));
  menu->setObjectName(QStringLiteral("languageMenu"));
  auto *group = new QActionGroup(menu);
  QString stored;
  widgets::guarded([&] { stored = QString::fromStdString(settings::chosenLanguage()); });
  const auto storedShipped = shippedLanguage(stored);
  const auto add = [&](const QString &text, const QString &code, bool ticked) {
    QAction *item = menu->addAction(text, this, [this, code] { choose(code); });
    // An empty code stands for the system language, and that item gets its own object name.
    item->setObjectName(code.isEmpty() ? QStringLiteral("systemLanguageItem") : QStringLiteral("language_") + code);
    item->setCheckable(true);
    item->setChecked(ticked);
    group->addAction(item);
  };
  add(tr("&System language"), QString(), !storedShipped);
  menu->addSeparator();
  for (const QString &code : shippedLanguages())
    add(itemText(code), code, storedShipped == code);
}

void LanguageMenu::choose(const QString &code) {
  widgets::guarded([&] {
    // A note from storing replaces the usual message and ends the lambda.
    if (const auto note = settings::storeLanguage(code.toStdString()))
      return emit statusChanged(QString::fromStdString(*note));
    // An empty code was the System language item.
    const QString shown = code.isEmpty() ? tr("The system's language") : nativeName(code);
    emit statusChanged(tr("%1 from the next start of Glyphnick").arg(shown));
  });
}

} // namespace language
