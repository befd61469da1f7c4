// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "charset/CellCode.h"
#include "engine/Family.h"
#include "preview/PreviewStrip.h"

#include <QMainWindow>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QDialog;
class QLabel;

namespace widgets {
class StatusLine;
}

namespace options {
class TForm2;
}

namespace Ui {
class TForm1;
}

namespace app {

struct Session;
class EngineStart;
class FontSwitch;
class GuideWindow;
class NickCommands;
class NickSharing;
class SavedPanel;
class WindowScale;

// The main window: the character-set picture, the preview strip, the commands and the status line.
// Its name, unit and controls keep the design's names (README: Names kept from the design).
class TForm1 : public QMainWindow {
  Q_OBJECT

public:
  explicit TForm1(Session &session, QWidget *parent = nullptr);
  ~TForm1() override;

  // The dialogs are created after this window; they are shown modally from here.
  void setDialogs(options::TForm2 *options, QDialog *save);
  // The View menu's choice of font, which a new game folder also reaches.
  FontSwitch &fonts() { return *fonts_; }
  // Copy, Paste, Recent and the game view.
  NickSharing &sharing() { return *sharing_; }
  const preview::PreviewStrip &strip() const { return *strip_; }
  // Replaces the whole text of the status line, and its tooltip.
  void setStatus(const QString &text, const QString &toolTip = QString());

  void SaveClick();
  // Starts the player's engine with the saved script, saving first when the nick on show is not
  // the one saved.
  void playClick();
  // The File menu's Play item and the Play button's tooltip name the engine Play starts.
  void showPlayEngine();
  void openClick();
  void fromConfigClick();
  void OptionsClick();
  void QuitClick();
  void HelpClick();
  void guideClick();
  void aboutClick();
  // A script went to `path` under the name typed: the panel below says how to run it.
  void showSaved(const QString &path, const QString &fileName);
  void ErraseClick();
  void BackSpaceClick();
  void deleteClick();
  void undoClick();
  void redoClick();
  // A cell of the picture chosen by click or key, or the cell of a typed character: the one path
  // of all three. Its glyph goes to the scratch picture and its code in at the strip's cursor.
  void VarozClick(charset::Cell cell);

protected:
  // Printable characters typed anywhere in the window go in as their plain or brown-red glyph,
  // Alt and a character as its brown-red glyph, and ezQuake's Ctrl keys as their glyphs.
  void keyPressEvent(QKeyEvent *event) override;
  bool isCommandKey(const QKeyEvent &event) const;

private:
  void FormCreate();
  // The settings changed: the picture's tooltips follow the family.
  void settingsUpdated();
  // A click's or a typed key's glyph into the nick; a full nick says so.
  void pick(const std::function<preview::PreviewStrip::Pick()> &insert);
  void offerNothingThatWrites();
  // A nick read from a file: the title's mark and Recent start from it.
  void nickOpened();
  // The counter, Undo and Redo, the title's mark, the saved panel's note and the game view.
  void showEditing();
  // The window grows to show the panel, at a smaller scale where the screen needs it.
  void makeRoomForPanel();
  SavedPanel &savedPanel();
  // Whether the script saved last holds the nick on show, for the family and game folder of now.
  bool lastSaveIsCurrent() const;

  std::unique_ptr<Ui::TForm1> ui_;
  Session &session_;
  std::unique_ptr<preview::PreviewStrip> strip_;
  FontSwitch *fonts_ = nullptr;
  options::TForm2 *optionsDialog_ = nullptr;
  NickSharing *sharing_ = nullptr;
  NickCommands *commands_ = nullptr;
  QDialog *saveDialog_ = nullptr;
  GuideWindow *guide_ = nullptr;
  SavedPanel *savedPanel_ = nullptr;
  EngineStart *engineStart_ = nullptr;
  WindowScale *scale_ = nullptr;
  widgets::StatusLine *status_ = nullptr;
  // The status line and its tooltip that Help's answer covers until the guide is closed.
  std::optional<std::pair<QString, QString>> coveredStatus_;
  // Installations found at start-up, offered by Options.
  std::vector<std::string> found_;
  // The script saved last and what went into it: what Play starts the engine with.
  struct LastSave {
    std::string nick;
    engine::Family family;
    std::string fileName;
    std::string gameDirectory;
  };
  std::optional<LastSave> lastSave_;
  // The nick as last saved or opened: the title is marked while the nick differs from it.
  std::string keptNick_;
};

} // namespace app
