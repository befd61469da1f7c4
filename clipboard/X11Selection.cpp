// SPDX-License-Identifier: GPL-3.0-or-later
#include "clipboard/X11Selection.h"

#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace clipboard {

namespace {

// xcb hands replies and events over as malloc'd memory for the caller to free with free; this
// holds them so every return path releases them.
template <typename Reply> using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

// Waits for the server's reply to the intern request; a failed reply yields XCB_ATOM_NONE.
xcb_atom_t atom(xcb_connection_t *connection, const char *name) {
  const auto cookie = xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
  const Owned<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
  return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

} // namespace

// unique_ptr calls this on destruction even when connecting failed, since xcb_connect returns a
// connection object in an error state rather than null.
void SelectionRequest::Disconnect::operator()(xcb_connection_t *connection) const { xcb_disconnect(connection); }

// Asking the server itself (atoms, a window) is quick: only the owner may keep us waiting.
SelectionRequest::SelectionRequest(const std::string &display, const char *selectionName)
    : connection_(xcb_connect(display.empty() ? nullptr : display.c_str(), nullptr)) {
  xcb_connection_t *c = connection_.get();
  // On any failure before the end, window_ stays 0, so isOpen is false and the reader falls back
  // to Qt.
  if (xcb_connection_has_error(c))
    return;
  const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
  if (!screen)
    return;
  const xcb_window_t window = xcb_generate_id(c);
  // A 1×1 input-only window that is never mapped, made only so the owner has somewhere to store
  // the converted text.
  xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                    XCB_COPY_FROM_PARENT, 0, nullptr);
  const xcb_atom_t selection = atom(c, selectionName);
  incremental_ = atom(c, "INCR");
  utf8_ = atom(c, "UTF8_STRING");
  property_ = atom(c, "GLYPHNICK_PASTE");
  // Asks the selection's owner to convert to UTF8_STRING into property_ on our window. The owner's
  // reply arrives later as a SelectionNotify event.
  xcb_convert_selection(c, window, selection, utf8_, property_, XCB_CURRENT_TIME);
  xcb_flush(c);
  // window_ is set only after the request has gone out, so isOpen means a request is really
  // pending.
  window_ = window;
}

SelectionRequest::~SelectionRequest() = default;

int SelectionRequest::descriptor() const { return isOpen() ? xcb_get_file_descriptor(connection_.get()) : -1; }

std::optional<SelectionText> SelectionRequest::answer() {
  if (!isOpen())
    return std::nullopt;
  xcb_connection_t *c = connection_.get();
  // Takes only what has already arrived, without blocking. The top bit of response_type marks
  // events sent by a client, as the owner's notify is, so it is masked before the type is
  // compared.
  while (xcb_generic_event_t *event = xcb_poll_for_event(c)) {
    const Owned<xcb_generic_event_t> owned(event, &std::free);
    if ((event->response_type & ~0x80) != XCB_SELECTION_NOTIFY)
      continue;
    const auto *notify = reinterpret_cast<const xcb_selection_notify_event_t *>(event);
    // None: no owner, or one that has no text.
    if (notify->property == XCB_ATOM_NONE)
      return SelectionText{};
    const auto cookie =
        xcb_get_property(c, 1, window_, property_, XCB_GET_PROPERTY_TYPE_ANY, 0, kLongestSelectionText / 4);
    const Owned<xcb_get_property_reply_t> reply(xcb_get_property_reply(c, cookie, nullptr), &std::free);
    // An owner of more than fits in one property sends it in pieces (INCR), which are not asked for.
    if (reply && (reply->type == incremental_ || (reply->type == utf8_ && reply->bytes_after > 0)))
      return SelectionText{false, true, {}};
    if (!reply || reply->type != utf8_ || reply->format != 8)
      return SelectionText{};
    const auto *bytes = static_cast<const char *>(xcb_get_property_value(reply.get()));
    return SelectionText{true, false, std::string(bytes, std::size_t(xcb_get_property_value_length(reply.get())))};
  }
  // Nothing left in the queue yet: the answer is still to come, and the reader waits for the
  // descriptor or its timer.
  return std::nullopt;
}

} // namespace clipboard
