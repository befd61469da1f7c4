// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/GuideText.h"

#include <QCoreApplication>

namespace app {

// The manual's guide section, written into the build by app/CMakeLists.txt from docs/manual.md.
extern const char kGuideMarkdown[];

// The array is read up to its terminating zero byte.
QString guideMarkdown() { return QString::fromUtf8(kGuideMarkdown); }

QString aboutHtml() {
  // The placeholders are filled in after translation, so translated text must keep %1, %2 and %3.
  // %3 appears twice, and both places get the home page.
  return QCoreApplication::translate("app",
                                     "<h3>Glyphnick %1</h3>"
                                     "<p>Composes a Quake player name out of the game's console font and saves it "
                                     "as a script the game runs.</p>"
                                     "<p>Licence: %2, the GNU General Public License. Glyphnick is free software: "
                                     "you may share and change it under that licence. It comes with no warranty.</p>"
                                     "<p>Home page: <a href='%3'>%3</a></p>")
      .arg(QStringLiteral(GLYPHNICK_VERSION), QStringLiteral(GLYPHNICK_LICENSE), QStringLiteral(GLYPHNICK_HOMEPAGE));
}

} // namespace app
