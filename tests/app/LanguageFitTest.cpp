// SPDX-License-Identifier: GPL-3.0-or-later
// Every window in every language Glyphnick speaks: each control's text within its size, the
// windows within the screen, and each menu's and window's mnemonics told apart.
#include "exporting/save.h"
#include "language/Languages.h"
#include "language/Translators.h"
#include "options/OptionsForm.h"
#include "support/GlyphnickRun.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTextDocument>

using namespace testing_support;

namespace {

// A doubled ampersand stands for a literal one. It is parked as \x01 while lone ampersands are
// removed, then restored. For example, "Save && &Quit" becomes "Save & Quit".
QString withoutMnemonic(QString text) {
  text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
  text.remove(QLatin1Char('&'));
  return text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

// The letter after a lone ampersand, in lower case; none when the text has no mnemonic.
std::optional<QChar> mnemonicOf(const QString &text) {
  // The loop stops before the last character because a trailing ampersand has no letter after it,
  // and the ++i steps past the second half of a doubled one. For example, "A&&B&c" gives 'c'.
  for (qsizetype i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != QLatin1Char('&'))
      continue;
    if (text[i + 1] == QLatin1Char('&'))
      ++i;
    else
      return text[i + 1].toLower();
  }
  return std::nullopt;
}

// Multi-line texts are measured line by line, and the widest line counts.
int widestLine(const QFontMetrics &metrics, const QString &text) {
  int widest = 0;
  for (const QString &line : text.split(QLatin1Char('\n')))
    widest = std::max(widest, metrics.horizontalAdvance(line));
  return widest;
}

// Names the control by its class, its object name and its text, for failure messages.
std::string described(const QWidget *widget, const QString &text) {
  return widget->metaObject()->className() + std::string(" ") + widget->objectName().toStdString() + " \"" +
         text.toStdString() + "\"";
}

// The window's controls that show text: each whole within its size and within the window.
void expectTextsFit(QWidget *window, const std::string &where) {
  SCOPED_TRACE(where);
  const QRect inside = window->rect();
  for (QWidget *control : window->findChildren<QWidget *>()) {
    // Hidden controls are skipped, and so are controls of child windows, which are checked as
    // windows of their own.
    if (!control->isVisibleTo(window) || control->window() != window)
      continue;
    QString text;
    int room = 0;
    if (auto *label = qobject_cast<QLabel *>(control)) {
      // A word-wrapped label reflows to its width, so this width check does not apply to it.
      if (label->text().isEmpty() || label->wordWrap())
        continue;
      // Rich text is measured as the document's plain text, so that its tags do not count towards
      // the width.
      if (label->textFormat() == Qt::RichText ||
          (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()))) {
        QTextDocument document;
        document.setDefaultFont(label->font());
        document.setHtml(label->text());
        text = document.toPlainText();
      } else {
        // Here only a label with a buddy has its ampersands taken as mnemonic marks.
        text = label->buddy() ? withoutMnemonic(label->text()) : label->text();
      }
      // The room is the contents width less the margin on both sides and any positive indent. A
      // negative indent counts as 0.
      room = label->contentsRect().width() - 2 * label->margin() - std::max(label->indent(), 0);
      EXPECT_LE(widestLine(label->fontMetrics(), text), room) << described(control, text);
    } else if (auto *button = qobject_cast<QAbstractButton *>(control)) {
      if (button->text().isEmpty())
        continue;
      text = button->text();
      // The size hint covers the button's padding, and the next check covers the bare text.
      EXPECT_LE(button->minimumSizeHint().width(), button->width()) << described(control, text);
      EXPECT_LE(widestLine(button->fontMetrics(), withoutMnemonic(text)), button->width()) << described(control, text);
    } else {
      continue;
    }
    // The control's rectangle is mapped into window coordinates, so that its right and bottom
    // edges can be compared with the window's.
    const QRect placed(control->mapTo(window, QPoint(0, 0)), control->size());
    EXPECT_LE(placed.right(), inside.right()) << described(control, text) << " runs past the window's right edge";
    EXPECT_LE(placed.bottom(), inside.bottom()) << described(control, text) << " runs past the window's bottom";
  }
  // The frame geometry includes the window decorations and must fit the screen's available area.
  const QRect screen = window->screen()->availableGeometry();
  EXPECT_LE(window->frameGeometry().width(), screen.width());
  EXPECT_LE(window->frameGeometry().height(), screen.height());
}

// Alt and a letter reaches one control: the window's own mnemonics, the menu bar's among them.
void expectMnemonicsApart(QWidget *window, const std::string &where) {
  SCOPED_TRACE(where);
  // Maps each mnemonic letter to the first text that took it, so that a second text with the same
  // letter fails.
  QMap<QChar, QString> taken;
  const auto take = [&](const QString &text) {
    if (const auto letter = mnemonicOf(text)) {
      EXPECT_FALSE(taken.contains(*letter)) << text.toStdString() << " and " << taken.value(*letter).toStdString();
      taken.insert(*letter, text);
    }
  };
  for (QWidget *control : window->findChildren<QWidget *>()) {
    if (!control->isVisibleTo(window) || control->window() != window)
      continue;
    if (auto *button = qobject_cast<QAbstractButton *>(control))
      take(button->text());
    else if (auto *label = qobject_cast<QLabel *>(control); label && label->buddy())
      take(label->text());
  }
  // The menu bar's titles share the window's Alt letters, so they go into the same map.
  if (auto *main = qobject_cast<QMainWindow *>(window))
    for (QAction *menu : main->menuBar()->actions())
      take(menu->text());
}

// Each menu is checked on its own, and its separators and hidden items are skipped.
void expectMenuMnemonicsApart(QWidget *window, const std::string &where) {
  for (QMenu *menu : window->findChildren<QMenu *>()) {
    SCOPED_TRACE(where + " menu " + menu->title().toStdString());
    QMap<QChar, QString> taken;
    for (QAction *item : menu->actions()) {
      if (item->isSeparator() || !item->isVisible())
        continue;
      if (const auto letter = mnemonicOf(item->text())) {
        EXPECT_FALSE(taken.contains(*letter))
            << item->text().toStdString() << " and " << taken.value(*letter).toStdString();
        taken.insert(*letter, item->text());
      }
    }
  }
}

class LanguageFit : public GlyphnickRun, public ::testing::WithParamInterface<const char *> {
protected:
  // Each test runs in the language given by its parameter. TearDown goes back to English so that
  // later tests see English texts.
  void SetUp() override { language::useLanguage(QString::fromLatin1(GetParam())); }
  void TearDown() override { language::useLanguage(QString::fromLatin1(language::kEnglish)); }

  void check(QWidget *window, const std::string &name) {
    ASSERT_NE(window, nullptr) << name;
    // The test waits until the window is exposed so that the geometry has settled before it is
    // measured.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window)) << name;
    const std::string where = std::string(GetParam()) + ": " + name;
    expectTextsFit(window, where);
    expectMnemonicsApart(window, where);
  }
};

TEST_P(LanguageFit, EveryWindowShowsItsTextsWholeWithMnemonicsApart) {
  makeGameFolder();
  start();
  app::TForm1 &main = *program->Form1;
  check(&main, "main window");
  expectMenuMnemonicsApart(&main, GetParam());
  // The longer status texts a first session meets.
  ui->chooseMenu("Name1", "Errase1");
  check(&main, "main window, nick already erased");
  ui->markStatus();
  check(&main, "main window, no help");

  main.showSaved(QString::fromStdString(gameDir + "/id1/mynick.cfg"), QStringLiteral("mynick.cfg"));
  check(&main, "main window with the panel after a save");

  program->Form2->show();
  check(program->Form2, "options");
  program->Form2->hide();

  program->Form3->show();
  check(program->Form3, "save");
  program->Form3->hide();

  ui->chooseMenu("viewMenu", "inTheGameItem");
  check(main.findChild<QWidget *>(QStringLiteral("GameView")), "in the game");

  ui->chooseMenu("Help1", "guideItem");
  check(main.findChild<QWidget *>(QStringLiteral("guide")), "guide");

  // aboutSeen shows that the box did appear. The handler closes it so that chooseMenu returns.
  bool aboutSeen = false;
  whenModalShown([&](QWidget *box) {
    aboutSeen = true;
    check(box, "about");
    box->close();
  });
  ui->chooseMenu("Help1", "aboutItem");
  EXPECT_TRUE(aboutSeen);
  EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join(' ').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageFit, ::testing::Values("en", "de", "pl", "pt_BR", "ru"),
                         [](const auto &info) { return std::string(info.param); });

} // namespace
