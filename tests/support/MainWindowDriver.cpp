// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/MainWindowDriver.h"

#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <memory>

namespace testing_support {

namespace {
// Searches all descendants; EXPECT rather than ASSERT because a gtest ASSERT cannot return a
// value, so a missing widget is recorded as a failure and null comes back.
template <typename T> T *require(const QObject &root, const char *name) {
  auto *found = root.findChild<T *>(QString::fromLatin1(name));
  EXPECT_NE(found, nullptr) << "no widget " << name;
  return found;
}
} // namespace

QPushButton *MainWindowDriver::button(const char *name) const { return require<QPushButton>(window_, name); }
QLabel *MainWindowDriver::label(const char *name) const { return require<QLabel>(window_, name); }
widgets::ImageControl *MainWindowDriver::picture() const { return require<widgets::ImageControl>(window_, "Varoz"); }
widgets::ImageControl *MainWindowDriver::previewCell(int k) const {
  return require<widgets::ImageControl>(window_, ("Image" + std::to_string(k)).c_str());
}

void MainWindowDriver::click(const char *buttonName) { QTest::mouseClick(button(buttonName), Qt::LeftButton); }

void MainWindowDriver::markStatus() { window_.setStatus(kStatusMark); }

// Matches the entry either by its action's name or by its menu's name; when several match, the
// last one is used.
void MainWindowDriver::chooseMenu(const char *menu, const char *item) {
  auto *bar = window_.menuBar();
  QAction *entry = nullptr;
  for (QAction *action : bar->actions())
    if (action->objectName() == QLatin1String(menu) ||
        (action->menu() && action->menu()->objectName() == QLatin1String(menu)))
      entry = action;
  ASSERT_NE(entry, nullptr) << "no menu " << menu;
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(entry).center());
  if (!item)
    return;
  QMenu *popup = entry->menu();
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(popup));
  // An action shown in the menu need not be the menu's child, so the menu's own action list is
  // searched by name as well.
  auto *target = popup->findChild<QAction *>(QString::fromLatin1(item));
  if (!target)
    for (QAction *action : popup->actions())
      if (action->objectName() == QLatin1String(item))
        target = action;
  ASSERT_NE(target, nullptr) << "no item " << item;
  QTest::mouseClick(popup, Qt::LeftButton, {}, popup->actionGeometry(target).center());
}

void MainWindowDriver::chooseInSubmenu(const char *menu, const char *submenu,
                                       const std::function<bool(const QAction &)> &isTarget) {
  QMenu *top = window_.findChild<QMenu *>(QString::fromLatin1(menu));
  ASSERT_NE(top, nullptr) << "no menu " << menu;
  QTest::mouseClick(window_.menuBar(), Qt::LeftButton, {},
                    window_.menuBar()->actionGeometry(top->menuAction()).center());
  ASSERT_TRUE(QTest::qWaitForWindowExposed(top));
  QMenu *sub = top->findChild<QMenu *>(QString::fromLatin1(submenu));
  ASSERT_NE(sub, nullptr) << "no submenu " << submenu;
  // Highlighting the submenu's action and pressing Right opens it from the keyboard, without
  // depending on a hover.
  top->setActiveAction(sub->menuAction());
  QTest::keyClick(top, Qt::Key_Right);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(sub));
  for (QAction *action : sub->actions())
    if (isTarget(*action)) {
      QTest::mouseClick(sub, Qt::LeftButton, {}, sub->actionGeometry(action).center());
      return;
    }
  FAIL() << "no such item in " << submenu;
}

void MainWindowDriver::clickPicture(QPoint position) { QTest::mouseClick(picture(), Qt::LeftButton, {}, position); }

void MainWindowDriver::clickCell(int column, int row) {
  const auto *varoz = picture();
  // Aims at the middle of a 16 by 15 grid of cells: with a picture 256 wide, column 3 gives x =
  // 3.5 * 256 / 16 = 56.
  clickPicture(QPoint(int((column + 0.5) * varoz->width() / 16), int((row + 0.5) * varoz->height() / 15)));
}

bool MainWindowDriver::saveAs(const QString &name, std::optional<QMessageBox::StandardButton> answer,
                              QStringList *questions) {
  bool stayedOpen = false;
  // A Save that shows no dialog (a refused nick) leaves the watch for one running; it must not
  // act on a dialog of whatever runs next.
  auto pending = std::make_shared<bool>(true);
  // The dialog runs its own event loop inside click("Save"), so this runs before that click
  // returns; pending stops a watch still waiting after saveAs has returned from touching its
  // locals.
  whenModalShown([&, pending](QWidget *dialog) {
    if (!*pending)
      return;
    // Only the save dialog has Edit1; anything else is reported and closed so the test does not
    // block on it.
    auto *edit = dialog->findChild<QLineEdit *>("Edit1");
    if (!edit) {
      ADD_FAILURE() << "Save showed " << dialog->objectName().toStdString() << ", not the save dialog";
      dialog->close();
      return;
    }
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, name);
    // A second watch ignores the save dialog itself and answers the question box that Ok may open.
    if (answer)
      whenModalShown(
          [&](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            ASSERT_NE(box, nullptr);
            if (questions)
              *questions << box->text();
            QTest::mouseClick(box->button(*answer), Qt::LeftButton);
          },
          dialog);
    QTest::mouseClick(dialog->findChild<QPushButton *>("Ok"), Qt::LeftButton);
    // A dialog still visible after Ok refused the name; closing it lets click("Save") return.
    stayedOpen = dialog->isVisible();
    if (stayedOpen)
      dialog->close();
  });
  click("Save");
  *pending = false;
  return stayedOpen;
}

QString MainWindowDriver::status() const { return label("error")->text(); }

std::string MainWindowDriver::cellIndices(int k) const {
  const QImage shown = previewCell(k)->picture();
  std::string indices;
  if (shown.isNull())
    return indices;
  // Rows run from the last to the first, so index 0 is the bottom-left pixel; an 8 by 8 cell gives
  // 64 indices.
  for (int y = shown.height() - 1; y >= 0; --y)
    for (int x = 0; x < shown.width(); ++x)
      indices.push_back(static_cast<char>(shown.pixelIndex(x, y)));
  return indices;
}

std::string fixtureGlyph(int column, int row) {
  std::string indices;
  // Glyph (2, 1) reads fixture x 16 to 23 on each row, rows y 15 down to 8, matching the
  // bottom-first order of cellIndices.
  for (int gy = 7; gy >= 0; --gy)
    for (int gx = 0; gx < 8; ++gx)
      indices.push_back(static_cast<char>(fixturePixel(8 * column + gx, 8 * row + gy)));
  return indices;
}

} // namespace testing_support
