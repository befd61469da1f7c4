// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/GuideText.h"

#include "engine/NameRules.h"
#include "nick/NickString.h"

#include <QStringList>

namespace app {

namespace {

bool isVisible(unsigned byte) { return byte > ' ' && byte < 127; }

QString shownByte(unsigned byte) {
  if (byte == ' ')
    return QStringLiteral("blank");
  if (byte == '\n')
    return QStringLiteral("line end");
  if (isVisible(byte))
    return QStringLiteral("<code>%1</code>").arg(QString(QChar(byte)).toHtmlEscaped());
  return QStringLiteral("code %1").arg(byte);
}

// The bytes of `set`; runs of three or more codes without a glyph of their own as a range.
QString shownBytes(const std::string &set) {
  QStringList parts;
  for (unsigned byte = 0; byte < 256;) {
    if (set.find(char(byte)) == std::string::npos) {
      ++byte;
      continue;
    }
    unsigned last = byte;
    while (!isVisible(byte) && last + 1 < 256 && !isVisible(last + 1) && set.find(char(last + 1)) != std::string::npos)
      ++last;
    if (last >= byte + 2)
      parts << QStringLiteral("codes %1 to %2").arg(byte).arg(last);
    else
      for (unsigned b = byte; b <= last; ++b)
        parts << shownByte(b);
    byte = last + 1;
  }
  return parts.join(QStringLiteral(", "));
}

QString familyRow(engine::Family family) {
  const engine::NameRules &rules = engine::rulesFor(family);
  QStringList written;
  for (const engine::Escape &escape : rules.escapes)
    written << QStringLiteral("%1 as <code>%2</code>")
                   .arg(shownByte(static_cast<unsigned char>(escape.byte)),
                        QString::fromLatin1(escape.written.data(), int(escape.written.size())).toHtmlEscaped());
  QString refused = shownBytes(rules.refused);
  if (rules.refusesColourMarkup)
    refused += QStringLiteral(", <code>&amp;r</code>, <code>&amp;c</code> + 3 hex digits");
  QString servers;
  if (!rules.renamedByServers.empty())
    servers = QString::fromUtf8(rules.serverRename.data(), int(rules.serverRename.size()))
                  .toHtmlEscaped()
                  .replace(QStringLiteral("%s"), shownBytes(rules.renamedByServers));
  const std::string_view name = engine::displayName(family);
  return QStringLiteral("<tr><td><b>%1</b></td><td>%2</td><td>%3</td><td>%4</td></tr>")
      .arg(QString::fromUtf8(name.data(), int(name.size())).toHtmlEscaped(),
           written.isEmpty() ? QStringLiteral("the nick as it stands") : written.join(QStringLiteral(", ")), refused,
           servers.isEmpty() ? QStringLiteral("&nbsp;") : servers);
}

} // namespace

QString guideHtml() {
  QString families;
  for (engine::Family family : engine::kFamilies)
    families += familyRow(family);
  return QStringLiteral(
             "<h2>From the first start to your name in the game</h2>"
             "<ol>"
             "<li><b>Compose the nick.</b> Click glyphs on the character set, or type. Each character goes "
             "in at the cursor, the bar in the <i>Nick Preview</i> strip. The nick holds %1 characters.</li>"
             "<li><b>Tell Glyphnick where Quake is.</b> At the first start Glyphnick looks for Quake itself "
             "(Steam, GOG, the packaged game, the engines' own folders) and says in the status line what it "
             "found. Otherwise press <b>Options</b>, open the folder that holds <code>id1</code> with a "
             "double-click (choosing <code>id1</code> itself is fine too), choose your engine and press Ok.</li>"
             "<li><b>Save.</b> Press <b>Save</b>, type a file name such as <code>mynick.cfg</code> and press "
             "Save. Glyphnick writes one line, <code>name \"&lt;your nick&gt;\"</code>, into "
             "<code>id1</code>.</li>"
             "<li><b>Run it in the game.</b> Open the console (the key under Esc) and type the line shown "
             "below the window after saving, such as <code>exec mynick.cfg</code>. <b>Copy</b> puts it on "
             "the clipboard; <b>Run it at every start</b> adds it to the game's <code>autoexec.cfg</code>.</li>"
             "</ol>"
             "<h3>Keys</h3>"
             "<table cellpadding='2'>"
             "<tr><td>a letter, digit, sign or blank</td><td>puts its glyph in at the cursor</td></tr>"
             "<tr><td>Ctrl+B</td><td>brown-red typing on or off: typed characters come in the font's second "
             "colour</td></tr>"
             "<tr><td>arrow keys, Home, End, Page Up, Page Down</td><td>on the character set: move its focus "
             "cell; Enter or Space adds that glyph</td></tr>"
             "<tr><td>Left, Right, Home, End</td><td>after typing, or on the strip: move the nick's "
             "cursor</td></tr>"
             "<tr><td>BackSpace, Delete</td><td>remove the character before, after the cursor</td></tr>"
             "<tr><td>Ctrl+Z, Ctrl+Shift+Z</td><td>Undo, Redo</td></tr>"
             "<tr><td>Ctrl+O, Ctrl+S, Ctrl+Q</td><td>Open, Save, Quit</td></tr>"
             "<tr><td>F5</td><td>Play in Quake: the engine starts with the saved name</td></tr>"
             "<tr><td>F1</td><td>this guide</td></tr>"
             "<tr><td>Tab</td><td>moves on to the strip and the buttons</td></tr>"
             "</table>"
             "<h3>Engine families</h3>"
             "<p>Engines read the saved line differently, so Glyphnick writes it for the family chosen in "
             "Options. A nick holding a refused character is not saved.</p>"
             "<table border='1' cellspacing='0' cellpadding='3'>"
             "<tr><th>Family</th><th>Written as</th><th>Refused</th><th>Warned after saving</th></tr>"
             "%2</table>")
      .arg(nick::NickString::kCapacity)
      .arg(families);
}

QString aboutHtml() {
  return QStringLiteral("<h3>Glyphnick %1</h3>"
                        "<p>Composes a Quake player name out of the game's console font and saves it as a "
                        "script the game runs.</p>"
                        "<p>Licence: %2, the GNU General Public License. Glyphnick is free software: you "
                        "may share and change it under that licence. It comes with no warranty.</p>"
                        "<p>Home page: <a href='%3'>%3</a></p>")
      .arg(QStringLiteral(GLYPHNICK_VERSION), QStringLiteral(GLYPHNICK_LICENSE), QStringLiteral(GLYPHNICK_HOMEPAGE));
}

} // namespace app
