// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "nick/NickString.h"

#include <string>
#include <string_view>
#include <vector>

namespace nicktext {

// The last nicks saved, opened or pasted, newest first, each once.
class RecentNicks {
public:
  static constexpr std::size_t kKept = 10;

  const std::vector<nick::NickString> &nicks() const { return nicks_; }

  // Puts the nick first, taking it out of where it was; an empty nick is not kept.
  void remember(const nick::NickString &nick);
  // Puts the nicks of a newer list first, in its order, as if each had been remembered here.
  void rememberAll(const RecentNicks &newer);

  // One line of text for the settings file: each nick's bytes in hex, comma separated, so any
  // byte survives the file.
  std::string stored() const;
  // Reads what stored() wrote; entries that are not such hex, or too long, are passed over.
  static RecentNicks fromStored(std::string_view text);

private:
  std::vector<nick::NickString> nicks_;
};

} // namespace nicktext
