// SPDX-License-Identifier: GPL-3.0-or-later
#include "BareWindow.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace bench {

// The central widget itself counts as plain, so a window without one gives all zeros apart from
// menuEntries.
WidgetCounts countWidgets(const QMainWindow &window) {
  WidgetCounts counts;
  if (QWidget *central = window.centralWidget()) {
    ++counts.plain;
    // findChildren searches recursively, so the cells nested in stripArea are counted too; layouts
    // are not widgets and are never counted.
    for (QWidget *child : central->findChildren<QWidget *>()) {
      if (qobject_cast<QLabel *>(child))
        ++counts.labels;
      else if (qobject_cast<QAbstractButton *>(child))
        ++counts.buttons;
      else
        ++counts.plain;
    }
  }
  // Only the window's own bar is counted, and only its top-level actions: each added menu
  // contributes one action, and so does a bare action such as Help.
  if (const QMenuBar *bar = window.findChild<QMenuBar *>(QString(), Qt::FindDirectChildrenOnly))
    counts.menuEntries = int(bar->actions().size());
  return counts;
}

// Builds a window whose tally under countWidgets equals kMainWindowWidgets. The plain widgets are
// client, picture, stripArea, 15 cells and the overlay, which makes 19. The labels are Nick
// Preview, 0/15, the typing mode, the message and the empty label, which makes 5. There are 6
// buttons, and the menu bar holds File, Help, Name and View, which makes 4.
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

  view->addSeparator();
  view->addAction(QStringLiteral("Zoom In"));
  view->addAction(QStringLiteral("Zoom Out"));
  view->addAction(QStringLiteral("Actual Size"));
  view->addAction(QStringLiteral("Cell Grid"))->setCheckable(true);

  // The main window's layouts at the default scale: the picture 384 x 360, cells of 16.
  auto *client = new QWidget(this);
  setCentralWidget(client);
  auto *picture = new QWidget(client);
  picture->setFixedSize(384, 360);
  auto *stripArea = new QWidget(client);
  stripArea->setFixedSize(248, 28);
  // The cells sit at x = 4 + 16k, so the last (k = 14) spans 228 to 244, inside the 248-wide area.
  for (int k = 0; k < 15; ++k)
    (new QWidget(stripArea))->setGeometry(4 + 16 * k, 8, 16, 16);
  (new QWidget(stripArea))->setGeometry(0, 0, 248, 28);

  auto *stripRow = new QGridLayout;
  stripRow->addWidget(new QLabel(QStringLiteral("Nick Preview"), client), 0, 0, Qt::AlignTop);
  stripRow->addWidget(new QLabel(QStringLiteral("0/15"), client), 0, 1, Qt::AlignTop);
  stripRow->addWidget(stripArea, 0, 2, 2, 1, Qt::AlignTop);
  auto *typingMode = new QLabel(QStringLiteral("Brown-red typing"), client);
  // A hidden label still counts.
  typingMode->hide();
  stripRow->addWidget(typingMode, 1, 0, 1, 2);
  // The empty fourth column takes the spare width, keeping the strip row packed to the left.
  stripRow->setColumnStretch(3, 1);
  auto *left = new QVBoxLayout;
  left->addWidget(picture, 0, Qt::AlignLeft | Qt::AlignTop);
  left->addWidget(new QLabel(QStringLiteral("bare_window"), client));
  left->addLayout(stripRow);

  auto *buttons = new QVBoxLayout;
  buttons->setSpacing(31);
  for (const char *text : {"Save", "Options", "Quit", "Help", "Errase", "BackSpace"}) {
    auto *button = new QPushButton(QString::fromLatin1(text), client);
    button->setMinimumSize(121, 33);
    // The stretch before BackSpace pushes it, the last button, to the bottom of the column.
    if (button->text() == QLatin1String("BackSpace"))
      buttons->addStretch(1);
    buttons->addWidget(button);
    if (button->text() == QLatin1String("Quit"))
      connect(button, &QPushButton::clicked, this, &QWidget::close);
  }
  connect(quit, &QAction::triggered, this, &QWidget::close);

  auto *top = new QHBoxLayout;
  top->setSpacing(18);
  top->addLayout(left);
  top->addLayout(buttons);
  top->addStretch(1);
  auto *outer = new QVBoxLayout(client);
  outer->setContentsMargins(8, 8, 10, 0);
  outer->addLayout(top);
  outer->addWidget(new QLabel(client));
  outer->addStretch(1);
  // Sized only after every layout is in place, so the hint covers them all.
  resize(sizeHint());
  move(46, 73);
}

} // namespace bench
