// SPDX-License-Identifier: GPL-3.0-or-later
#include "BareWindow.h"

#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace bench {

WidgetCounts countWidgets(const QMainWindow &window) {
  WidgetCounts counts;
  if (QWidget *central = window.centralWidget()) {
    ++counts.plain;
    for (QWidget *child : central->findChildren<QWidget *>()) {
      if (qobject_cast<QLabel *>(child))
        ++counts.labels;
      else if (qobject_cast<QAbstractButton *>(child))
        ++counts.buttons;
      else
        ++counts.plain;
    }
  }
  if (const QMenuBar *bar = window.findChild<QMenuBar *>(QString(), Qt::FindDirectChildrenOnly))
    counts.menuEntries = int(bar->actions().size());
  return counts;
}

BareWindow::BareWindow(QWidget *parent) : QMainWindow(parent) {
  setWindowTitle(QStringLiteral("bare_window"));

  QMenu *file = menuBar()->addMenu(QStringLiteral("File"));
  file->addAction(QStringLiteral("Save"));
  file->addAction(QStringLiteral("Options"));
  QAction *quit = file->addAction(QStringLiteral("Quit"));
  menuBar()->addAction(QStringLiteral("Help"));
  QMenu *name = menuBar()->addMenu(QStringLiteral("Name"));
  name->addAction(QStringLiteral("Errase"));
  name->addAction(QStringLiteral("BackSpace"));
  name->addAction(QStringLiteral("Delete"));
  name->addSeparator();
  name->addAction(QStringLiteral("Undo"));
  name->addAction(QStringLiteral("Redo"));
  name->addSeparator();
  name->addAction(QStringLiteral("Brown-red typing"))->setCheckable(true);
  QMenu *view = menuBar()->addMenu(QStringLiteral("View"));
  view->addAction(QStringLiteral("Game font"));
  view->addAction(QStringLiteral("Glyphnick font"));

  auto *client = new QWidget(this);
  setCentralWidget(client);
  (new QWidget(client))->setGeometry(8, 8, 350, 300);
  for (int k = 0; k < 15; ++k)
    (new QWidget(client))->setGeometry(120 + 16 * k, 352, 16, 16);
  (new QWidget(client))->setGeometry(117, 349, 246, 22);

  (new QLabel(QStringLiteral("bare_window"), client))->move(8, 320);
  (new QLabel(QStringLiteral("Nick Preview"), client))->move(8, 352);
  (new QLabel(QStringLiteral("0/15"), client))->move(78, 352);
  (new QLabel(QStringLiteral("Brown-red typing"), client))->hide();
  (new QLabel(client))->move(8, 384);

  const struct {
    const char *text;
    int top;
  } buttons[] = {{"Save", 8}, {"Options", 72}, {"Quit", 136}, {"Help", 200}, {"Errase", 264}, {"BackSpace", 344}};
  for (const auto &entry : buttons) {
    auto *button = new QPushButton(QString::fromLatin1(entry.text), client);
    button->setGeometry(376, entry.top, 121, 33);
    if (button->text() == QLatin1String("Quit"))
      connect(button, &QPushButton::clicked, this, &QWidget::close);
  }
  connect(quit, &QAction::triggered, this, &QWidget::close);

  client->setFixedSize(507, 397);
  setFixedSize(507, 397 + menuBar()->sizeHint().height());
  move(46, 73);
}

} // namespace bench
