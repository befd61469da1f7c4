// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/FontMenu.h"

#include "widgets/Translated.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

namespace app {

namespace {

QString menuText(const platform::Text &text) {
  // An ampersand in a file name is text, not a shortcut.
  return widgets::translated(text).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

} // namespace

FontMenu::FontMenu(QAction *gameFont, QAction *glyphnickFont, QActionGroup *group, QObject *parent)
    : QObject(parent), gameFont_(gameFont), glyphnickFont_(glyphnickFont), group_(group), menu_(nullptr) {
  for (QObject *object : gameFont->associatedObjects())
    if (auto *menu = qobject_cast<QMenu *>(object))
      menu_ = menu;
  if (menu_)
    menu_->insertSection(gameFont_, tr("Font"));
}

void FontMenu::list(const fontfind::FontCatalogue &catalogue) {
  for (QAction *item : items_)
    if (item != gameFont_)
      delete item;
  items_.clear();
  gameFont_->setText(catalogue.engineDefault
                         ? tr("&Game font: %1").arg(menuText(catalogue.choices[*catalogue.engineDefault].title()))
                         : tr("&Game font"));
  for (std::size_t i = 0; i < catalogue.choices.size(); ++i) {
    if (catalogue.engineDefault == i) {
      items_.push_back(gameFont_);
      continue;
    }
    auto *item = new QAction(menuText(catalogue.choices[i].title()), this);
    item->setObjectName(QStringLiteral("FontChoice%1").arg(i));
    item->setCheckable(true);
    group_->addAction(item);
    if (menu_)
      menu_->insertAction(glyphnickFont_, item);
    connect(item, &QAction::triggered, this, [this, i] { emit chosen(i); });
    items_.push_back(item);
  }
}

void FontMenu::check(std::size_t choice) {
  if (choice < items_.size())
    items_[choice]->setChecked(true);
}

} // namespace app
