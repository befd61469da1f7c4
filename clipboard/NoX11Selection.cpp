// SPDX-License-Identifier: GPL-3.0-or-later
// Where there is no X server: no request ever opens, so the reader takes Qt's answer.
#include "clipboard/X11Selection.h"

namespace clipboard {

SelectionRequest::SelectionRequest(const std::string &, const char *) {}

SelectionRequest::~SelectionRequest() = default;

void SelectionRequest::Disconnect::operator()(xcb_connection_t *) const {}

int SelectionRequest::descriptor() const { return -1; }

std::optional<SelectionText> SelectionRequest::answer() { return std::nullopt; }

} // namespace clipboard
