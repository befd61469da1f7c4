// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/NickCommands.h"

#include "picker/CharsetPicture.h"
#include "picker/GlyphFinder.h"
#include "preview/PreviewStrip.h"
#include "widgets/ErrorBox.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

namespace app {

namespace {

// The gold brackets that clans put around their tags.
constexpr std::uint8_t kGoldLeftBracket = 144;
// wrapInBrackets puts this code before the nick and kGoldRightBracket after it, both in a single
// change.
constexpr std::uint8_t kGoldRightBracket = 145;

// One entry for each action of the Colour submenu. The texts are untranslated source strings,
// passed through tr where they are used, and the empty shortcut string becomes an empty
// QKeySequence, which binds no key.
struct ColourItem {
  charset::Recolour how;
  const char *objectName;
  const char *text;
  const char *shortcut; // "" for none
  // Why the colour can change nothing, as the status line gives it.
  const char *unchanged;
};

// The table's order is the submenu's order. The strings are marked in the "app::NickCommands"
// context that NickCommands::tr looks up, so tr(item.text) and tr(item.unchanged) find their
// translations at run time.
const ColourItem kColourItems[] = {
    {charset::Recolour::White, "whiteItem", QT_TRANSLATE_NOOP("app::NickCommands", "&White"), "Ctrl+Shift+W",
     QT_TRANSLATE_NOOP("app::NickCommands", "already white, or with no white form")},
    {charset::Recolour::BrownRed, "brownRedColourItem", QT_TRANSLATE_NOOP("app::NickCommands", "&Brown-red"),
     "Ctrl+Shift+B", QT_TRANSLATE_NOOP("app::NickCommands", "already brown-red, or with no brown-red form")},
    {charset::Recolour::GoldDigits, "goldDigitsItem",
     QT_TRANSLATE_NOOP("app::NickCommands", "&Gold digits and brackets"), "Ctrl+Shift+G",
     QT_TRANSLATE_NOOP("app::NickCommands", "no plain or brown-red digits or square brackets")},
    {charset::Recolour::Alternate, "alternateItem", QT_TRANSLATE_NOOP("app::NickCommands", "&Alternate"),
     "Ctrl+Shift+A", QT_TRANSLATE_NOOP("app::NickCommands", "already alternating, or with no other colour")},
    {charset::Recolour::Toggle, "toggleItem", QT_TRANSLATE_NOOP("app::NickCommands", "&Toggle"), "",
     QT_TRANSLATE_NOOP("app::NickCommands", "no glyph with another colour")},
};

// Linear search of the table; a Recolour value not listed falls back to the first entry, so the
// caller always gets a reference into the static table and never a dangling one.
const ColourItem &itemFor(charset::Recolour how) {
  for (const ColourItem &item : kColourItems)
    if (item.how == how)
      return item;
  return kColourItems[0];
}

// Translates the menu text and drops the accelerator marker, so "&Brown-red" reads "Brown-red" in
// the status line.
QString plainText(const char *menuText) { return NickCommands::tr(menuText).remove(QLatin1Char('&')); }

} // namespace

// Appends to the Name menu the caller gives, after a separator, so these commands follow whatever
// the menu already holds.
NickCommands::NickCommands(Parts parts, QObject *parent) : QObject(parent), parts_(parts) {
  QMenu &name = parts_.nameMenu;
  name.addSeparator();
  QAction *all = name.addAction(tr("&Select all"), this, &NickCommands::selectAll);
  all->setObjectName(QStringLiteral("selectAllItem"));
  all->setShortcut(QKeySequence::SelectAll);
  QMenu *colour = name.addMenu(tr("C&olour"));
  colour->setObjectName(QStringLiteral("colourMenu"));
  for (const ColourItem &item : kColourItems) {
    // The Recolour is captured by value, so each action recolours with its own entry rather than
    // with the loop's last one.
    QAction *action = colour->addAction(tr(item.text), this, [this, how = item.how] { recolour(how); });
    action->setObjectName(QString::fromLatin1(item.objectName));
    action->setShortcut(QKeySequence(QString::fromLatin1(item.shortcut)));
  }
  QAction *wrap = name.addAction(tr("&Wrap in brackets"), this, &NickCommands::wrapInBrackets);
  wrap->setObjectName(QStringLiteral("wrapItem"));
  QAction *find = name.addAction(tr("&Find a glyph..."), this, &NickCommands::findGlyph);
  find->setObjectName(QStringLiteral("findItem"));
  find->setShortcut(QKeySequence::Find);

  // The finder's status messages leave through this object's statusChanged, and when the find
  // field is left, keyboard focus returns to the nick view.
  finder_ = new picker::GlyphFinder(&parts_.picture);
  connect(finder_, &picker::GlyphFinder::statusChanged, this, &NickCommands::statusChanged);
  connect(finder_, &picker::GlyphFinder::left, this, [this] { parts_.stripView.setFocus(Qt::OtherFocusReason); });
}

// After selecting, focus moves to the nick view so the next keys act on the selection; the empty
// string clears any earlier status message.
void NickCommands::selectAll() {
  if (parts_.strip.editor().nick().empty())
    return emit statusChanged(tr("No nick to select"));
  parts_.strip.selectAll();
  parts_.stripView.setFocus(Qt::OtherFocusReason);
  emit statusChanged(QString());
}

// Works on the scope: the selection, or the whole nick when nothing is selected. The count
// compares before and after code by code, so it assumes recoloured returns one code for each code
// given. For example, five selected codes of which two change give "2 of the selection changed".
// With zero changes nothing is applied and the status gives the item's reason instead.
void NickCommands::recolour(charset::Recolour how) {
  const nick::NickEditor &editor = parts_.strip.editor();
  const ColourItem &item = itemFor(how);
  if (editor.nick().empty())
    return emit statusChanged(tr("No nick to colour"));
  const std::vector<std::uint8_t> before = editor.codesIn(editor.scope());
  const std::vector<std::uint8_t> after = charset::recoloured(before, how);
  int changed = 0;
  for (std::size_t i = 0; i < before.size(); ++i)
    changed += before[i] != after[i];
  if (changed == 0)
    return emit statusChanged((editor.hasSelection() ? tr("%1: nothing to change in the selection, %2")
                                                     : tr("%1: nothing to change in the nick, %2"))
                                  .arg(plainText(item.text), tr(item.unchanged)));
  // The success message is only shown when apply reports that the rewritten codes went in.
  widgets::guarded([&] {
    if (parts_.strip.apply(editor.rewriting(after)))
      emit statusChanged((editor.hasSelection() ? tr("%1: %n of the selection changed", nullptr, changed)
                                                : tr("%1: %n of the nick changed", nullptr, changed))
                             .arg(plainText(item.text)));
  });
}

// Two places must be free for the brackets: a nick one short of kCapacity is refused, and the
// message gives its length and the capacity.
void NickCommands::wrapInBrackets() {
  const nick::NickEditor &editor = parts_.strip.editor();
  if (editor.nick().empty())
    return emit statusChanged(tr("No nick to wrap in brackets"));
  if (editor.nick().length() + 2 > nick::NickString::kCapacity)
    return emit statusChanged(tr("No room for brackets: the nick holds %1 of %2 characters")
                                  .arg(editor.nick().length())
                                  .arg(nick::NickString::kCapacity));
  widgets::guarded([&] {
    if (parts_.strip.apply(editor.wrapping(kGoldLeftBracket, kGoldRightBracket)))
      emit statusChanged(tr("Wrapped in gold brackets"));
  });
}

// Only starts the finder made in the constructor; its results come back through statusChanged.
void NickCommands::findGlyph() { finder_->start(); }

} // namespace app
