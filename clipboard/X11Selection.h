// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

struct xcb_connection_t;

namespace clipboard {

// What the owner of the X server's CLIPBOARD selection answered.
struct SelectionText {
  bool hasText = false; // false: no owner, or one without text
  bool tooLong = false; // more than kLongestSelectionText bytes, which were not taken
  std::string utf8;
};

// Text past this is no nick nor name: an owner that holds more is not read.
inline constexpr std::uint32_t kLongestSelectionText = 64 * 1024;

// One request for the CLIPBOARD selection's text as UTF-8, over a connection of its own, so
// that the caller decides how long to wait for an owner that may never answer: nothing here
// blocks on the owner.
class SelectionRequest {
public:
  // Connects to `display` (as DISPLAY names it) and sends the request for `selection`, CLIPBOARD
  // or PRIMARY (what a middle click pastes).
  explicit SelectionRequest(const std::string &display, const char *selection = "CLIPBOARD");
  ~SelectionRequest();
  SelectionRequest(const SelectionRequest &) = delete;
  SelectionRequest &operator=(const SelectionRequest &) = delete;

  // False when there is no such display.
  bool isOpen() const { return window_ != 0; }
  // Readable once something has come from the server; -1 when not open.
  int descriptor() const;
  // The answer, once it has come; none until then, and none for good once the display is gone.
  std::optional<SelectionText> answer();

private:
  struct Disconnect {
    void operator()(xcb_connection_t *connection) const;
  };
  std::unique_ptr<xcb_connection_t, Disconnect> connection_;
  unsigned window_ = 0;
  unsigned utf8_ = 0;
  unsigned property_ = 0;
  unsigned incremental_ = 0;
};

} // namespace clipboard
