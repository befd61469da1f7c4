// SPDX-License-Identifier: GPL-3.0-or-later
// Paste against an X server of the test's own, where another program owns the clipboard: one
// that answers, and one that is alive but never does.
#include "clipboard/ClipboardReader.h"
#include "clipboard/LineEditPastes.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <csignal>
#include <cstring>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace {

xcb_atom_t atom(xcb_connection_t *c, const char *name) {
  auto *reply = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::uint16_t(std::strlen(name)), name), nullptr);
  const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
  std::free(reply);
  return found;
}

// Takes the clipboard in a process of its own; answers requests with `text` unless `silent`.
pid_t ownClipboard(const std::string &display, bool silent, const std::string &text) {
  int ready[2];
  if (::pipe(ready) != 0)
    return -1;
  const pid_t child = ::fork();
  if (child == 0) {
    xcb_connection_t *c = xcb_connect(display.c_str(), nullptr);
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_window_t window = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    const xcb_atom_t clipboard = atom(c, "CLIPBOARD");
    const xcb_atom_t utf8 = atom(c, "UTF8_STRING");
    const xcb_atom_t incremental = atom(c, "INCR");
    xcb_set_selection_owner(c, window, clipboard, XCB_CURRENT_TIME);
    xcb_flush(c);
    if (::write(ready[1], "x", 1) != 1)
      ::_exit(1);
    if (silent)
      ::pause();
    while (xcb_generic_event_t *event = xcb_wait_for_event(c)) {
      if ((event->response_type & ~0x80) == XCB_SELECTION_REQUEST) {
        const auto *request = reinterpret_cast<xcb_selection_request_event_t *>(event);
        // More than a request carries is offered in pieces, as owners do: INCR and the size.
        const std::uint32_t size = std::uint32_t(text.size());
        if (size > 256 * 1024)
          xcb_change_property(c, XCB_PROP_MODE_REPLACE, request->requestor, request->property, incremental, 32, 1,
                              &size);
        else
          xcb_change_property(c, XCB_PROP_MODE_REPLACE, request->requestor, request->property, utf8, 8, size,
                              text.data());
        xcb_selection_notify_event_t notify{};
        notify.response_type = XCB_SELECTION_NOTIFY;
        notify.time = request->time;
        notify.requestor = request->requestor;
        notify.selection = request->selection;
        notify.target = request->target;
        notify.property = request->property;
        xcb_send_event(c, 0, request->requestor, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&notify));
        xcb_flush(c);
      }
      std::free(event);
    }
    ::_exit(0);
  }
  char byte = 0;
  if (::read(ready[0], &byte, 1) != 1)
    return -1;
  ::close(ready[0]);
  ::close(ready[1]);
  return child;
}

class ClipboardOwner : public ::testing::Test {
protected:
  void SetUp() override {
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty())
      GTEST_SKIP() << "Xvfb is not installed (scripts/setup.sh installs it): no X server to paste from";
    // The server picks a free display and names it on the descriptor it is given.
    server_.start(
        xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    ASSERT_TRUE(server_.waitForReadyRead(10000)) << "Xvfb did not start";
    display_ = ":" + server_.readLine().trimmed().toStdString();
  }
  void TearDown() override {
    if (owner_ > 0) {
      ::kill(owner_, SIGKILL);
      ::waitpid(owner_, nullptr, 0);
    }
    server_.kill();
    server_.waitForFinished();
  }

  // Pastes, counting the event loop's turns meanwhile; returns what came and how long it took.
  std::pair<clipboard::ClipboardText, qint64> paste(int &turns) {
    clipboard::ClipboardReader reader(nullptr, QString::fromStdString(display_));
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] { ++turns; });
    tick.start(50);
    bool answered = false;
    clipboard::ClipboardText text;
    QElapsedTimer clock;
    clock.start();
    reader.read([&](clipboard::ClipboardText got) {
      answered = true;
      text = std::move(got);
    });
    EXPECT_TRUE(QTest::qWaitFor([&] { return answered; }, 10000));
    return {text, clock.elapsed()};
  }

  QProcess server_;
  std::string display_;
  pid_t owner_ = -1;
};

TEST_F(ClipboardOwner, AnOwnerThatAnswersIsRead) {
  owner_ = ownClipboard(display_, false,
                        "\xee\x80\x81"
                        "ABC");
  int turns = 0;
  const auto [text, took] = paste(turns);
  EXPECT_EQ(text.outcome, clipboard::ClipboardText::Outcome::Text);
  EXPECT_EQ(text.text, QString::fromUtf8("\xee\x80\x81"
                                         "ABC"));
  EXPECT_LT(took, 1500);
}

TEST_F(ClipboardOwner, TenMegabytesAreSaidTooLongNotNothing) {
  owner_ = ownClipboard(display_, false, std::string(10u << 20, 'A'));
  int turns = 0;
  const auto [text, took] = paste(turns);
  EXPECT_EQ(text.outcome, clipboard::ClipboardText::Outcome::TooLong);
  EXPECT_LT(took, 1500);
}

// Ctrl+V, Shift+Insert and a middle click in a text field of any window: the field goes on at
// once; the text lands when the owner answers, and nothing does when it never does.
TEST_F(ClipboardOwner, EveryTextFieldPastesWithoutWaiting) {
  for (const bool silent : {false, true}) {
    SCOPED_TRACE(silent ? "an owner that never answers" : "an owner that answers");
    owner_ = ownClipboard(display_, silent, "ABC");
    clipboard::ClipboardReader reader(nullptr, QString::fromStdString(display_));
    clipboard::LineEditPastes pastes(&reader);
    QLineEdit field;
    field.setText("x");
    field.show();
    QElapsedTimer clock;
    clock.start();
    QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
    EXPECT_LT(clock.elapsed(), 100) << "the paste held the window";
    // An owner that answers may have done so already; one that never does is still waited for.
    if (silent)
      EXPECT_TRUE(reader.reading());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !reader.reading(); }, 5000));
    EXPECT_EQ(field.text(), silent ? "x" : "xABC");
    ::kill(owner_, SIGKILL);
    ::waitpid(owner_, nullptr, 0);
    owner_ = -1;
  }
}

TEST_F(ClipboardOwner, AnOwnerThatNeverAnswersIsGivenUpOnAndTheWindowGoesOn) {
  owner_ = ownClipboard(display_, true, "");
  int turns = 0;
  const auto [text, took] = paste(turns);
  EXPECT_EQ(text.outcome, clipboard::ClipboardText::Outcome::NoAnswer)
      << "a paste of nothing, where the owner never answered";
  EXPECT_GE(took, clipboard::kLongestClipboardWait.count() - 100);
  EXPECT_LT(took, clipboard::kLongestClipboardWait.count() + 2000);
  // A turn every 50 ms while it waited: the window's thread was never held.
  EXPECT_GE(turns, int(took / 50) / 2) << "the event loop stood still for " << took << " ms";
}

} // namespace
