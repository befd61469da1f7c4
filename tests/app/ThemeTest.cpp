// SPDX-License-Identifier: GPL-3.0-or-later
#include "options/OptionsForm.h"
#include "picker/CharsetPicture.h"
#include "support/GlyphnickRun.h"
#include "widgets/WarningColour.h"

#include <QApplication>
#include <QDir>

using namespace testing_support;

namespace {

// A dark theme as desktops ship it, in the colours of Fusion's dark variant.
QPalette darkPalette() {
  // Each role the widgets read is set here, so no light colour from the default palette is left
  // behind.
  QPalette dark;
  const QColor window(53, 53, 53), text(240, 240, 240);
  dark.setColor(QPalette::Window, window);
  dark.setColor(QPalette::WindowText, text);
  dark.setColor(QPalette::Base, QColor(42, 42, 42));
  dark.setColor(QPalette::AlternateBase, QColor(66, 66, 66));
  dark.setColor(QPalette::Text, text);
  dark.setColor(QPalette::Button, window);
  dark.setColor(QPalette::ButtonText, text);
  dark.setColor(QPalette::ToolTipBase, QColor(66, 66, 66));
  dark.setColor(QPalette::ToolTipText, text);
  dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
  dark.setColor(QPalette::HighlightedText, Qt::white);
  dark.setColor(QPalette::Light, QColor(90, 90, 90));
  dark.setColor(QPalette::Midlight, QColor(75, 75, 75));
  dark.setColor(QPalette::Mid, QColor(45, 45, 45));
  dark.setColor(QPalette::Dark, QColor(35, 35, 35));
  dark.setColor(QPalette::Shadow, QColor(20, 20, 20));
  return dark;
}

// The application's palette for one test, put back after it.
class ThemeSwitch {
public:
  // The palette in force when the fixture is built is kept, and the destructor puts it back, so a
  // test that switches to the dark palette leaves the next test on the light one.
  ThemeSwitch() : saved_(QApplication::palette()) {}
  ~ThemeSwitch() { QApplication::setPalette(saved_); }
  const QPalette &light() const { return saved_; }

private:
  QPalette saved_;
};

// Where a test leaves pictures of the windows for a person to look at, when asked to.
void keepScreenshot(QWidget *window, const char *name) {
  // Screenshots are written only when the variable names a folder that exists or can be made;
  // otherwise nothing is saved.
  const QString folder = qEnvironmentVariable("GLYPHNICK_SCREENSHOTS");
  if (!folder.isEmpty() && QDir().mkpath(folder))
    window->grab().save(QDir(folder).filePath(QString::fromLatin1(name) + ".png"));
}

class Theme : public GlyphnickRun {
protected:
  QColor textOf(const char *label) const { return ui->label(label)->palette().color(QPalette::WindowText); }
  QColor windowOf(const char *label) const { return ui->label(label)->palette().color(QPalette::Window); }
  // Built before any test body runs, so it holds the light palette from before setPalette is
  // called.
  ThemeSwitch theme;
};

TEST_F(Theme, TheTitleKeepsItsMaroonOnALightTheme) {
  start();
  EXPECT_EQ(textOf("Pres"), QColor(128, 0, 0));
  EXPECT_EQ(textOf("message"), theme.light().color(QPalette::WindowText));
}

TEST_F(Theme, EveryTextReadsOnADarkTheme) {
  QApplication::setPalette(darkPalette());
  start();
  const QColor title = textOf("Pres");
  // A hue of 0 is red: on the dark theme the title may change shade but must stay red.
  EXPECT_EQ(title.hslHue(), 0) << "still red";
  // 4.5 is the contrast ratio the WCAG standard asks of normal-size text.
  EXPECT_GE(widgets::contrastRatio(title, windowOf("Pres")), 4.5);
  ui->markStatus();
  for (const char *label : {"message", "error"})
    EXPECT_GE(widgets::contrastRatio(textOf(label), windowOf(label)), 4.5) << label;

  auto *picture = qobject_cast<picker::CharsetPicture *>(ui->picture());
  picture->setFocus(Qt::TabFocusReason);
  QTest::keyClick(picture, Qt::Key_Down);
  QTest::keyClick(picture, Qt::Key_Return);
  QTest::mouseMove(picture, picture->cellRect({1, 9}).center());
  // Waits until the hover reaches the picture, so the screenshot shows a hovered cell; it gives up
  // after 2000 ms.
  ASSERT_TRUE(QTest::qWaitFor([&] { return picture->hoveredCell().has_value(); }, 2000));
  keepScreenshot(program->Form1.get(), "dark-main-window");

  QColor heading, dialogWindow;
  // The colours are read while the dialog is open and checked only after the Options click
  // returns.
  whenModalShown([&](QWidget *dialog) {
    const auto *label = dialog->findChild<QLabel *>("Label1");
    heading = label->palette().color(QPalette::WindowText);
    dialogWindow = label->palette().color(QPalette::Window);
    keepScreenshot(dialog, "dark-options");
    dialog->close();
  });
  ui->click("Options");
  EXPECT_GE(widgets::contrastRatio(heading, dialogWindow), 4.5);
}

TEST_F(Theme, TheColoursFollowAThemeChangedWhileRunning) {
  start();
  QApplication::setPalette(darkPalette());
  // processEvents lets the palette change reach the widgets before their colours are read.
  QApplication::processEvents();
  EXPECT_GE(widgets::contrastRatio(textOf("Pres"), windowOf("Pres")), 4.5);
  // Going back to the light palette must bring the maroon back rather than keep the colour chosen
  // for the dark theme.
  QApplication::setPalette(theme.light());
  QApplication::processEvents();
  EXPECT_EQ(textOf("Pres"), QColor(128, 0, 0));
}

} // namespace
