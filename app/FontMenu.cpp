// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/FontMenu.h"

#include "widgets/MenuText.h"
#include "widgets/Translated.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

namespace app {

namespace {

QString menuText(const platform::Text &text) { return widgets::literalMenuText(widgets::translated(text)); }

} // namespace

FontMenu::FontMenu(QAction *gameFont, QAction *glyphnickFont, QActionGroup *group, QObject *parent)
    : QObject(parent), gameFont_(gameFont), glyphnickFont_(glyphnickFont), group_(group), menu_(nullptr) {
  // The game font's item tells which menu to fill; the last QMenu found is used, and without one
  // the items are made but never shown in any menu.
  for (QObject *object : gameFont->associatedObjects())
    if (auto *menu = qobject_cast<QMenu *>(object))
      menu_ = menu;
  if (menu_)
    menu_->insertSection(gameFont_, tr("Font"));
  // Under the game font's item, why the engine draws that font.
  why_ = new QAction(this);
  why_->setObjectName(QStringLiteral("gameFontWhy"));
  why_->setEnabled(false);
  why_->setVisible(false);
  if (menu_) {
    const QList<QAction *> items = menu_->actions();
    const qsizetype at = items.indexOf(gameFont_);
    // The explanation goes right after the game font's item, or at the menu's end when that item
    // is last.
    menu_->insertAction(at + 1 < items.size() ? items[at + 1] : nullptr, why_);
  }
}

// Items of the previous list are deleted, but the game font's item is kept and reused. Afterwards
// items_[i] is the item of catalogue.choices[i].
void FontMenu::list(const fontfind::FontCatalogue &catalogue) {
  for (QAction *item : items_)
    if (item != gameFont_)
      delete item;
  items_.clear();
  gameFont_->setText(catalogue.engineDefault
                         ? tr("&Game font: %1").arg(menuText(catalogue.choices[*catalogue.engineDefault].title()))
                         : tr("&Game font"));
  const platform::Text why =
      catalogue.engineDefault ? catalogue.choices[*catalogue.engineDefault].why : platform::Text();
  why_->setText(QStringLiteral("    ") + menuText(why));
  // An engine default with no reason, or no default at all, hides the explanation line.
  why_->setVisible(!why.empty());
  for (std::size_t i = 0; i < catalogue.choices.size(); ++i) {
    if (catalogue.engineDefault == i) {
      items_.push_back(gameFont_);
      continue;
    }
    auto *item = new QAction(menuText(catalogue.choices[i].title()), this);
    item->setObjectName(QStringLiteral("FontChoice%1").arg(i));
    item->setCheckable(true);
    group_->addAction(item);
    // Each new item goes just before Glyphnick's item, so the list keeps catalogue order above it.
    if (menu_)
      menu_->insertAction(glyphnickFont_, item);
    // i is captured by value, so each item reports its own catalogue index.
    connect(item, &QAction::triggered, this, [this, i] { emit chosen(i); });
    items_.push_back(item);
  }
}

// An index outside the list does nothing; with an empty catalogue, nothing is ever checked.
void FontMenu::check(std::size_t choice) {
  if (choice < items_.size())
    items_[choice]->setChecked(true);
}

} // namespace app
