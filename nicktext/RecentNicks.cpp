// SPDX-License-Identifier: GPL-3.0-or-later
#include "nicktext/RecentNicks.h"

#include <algorithm>
#include <optional>

namespace nicktext {

namespace {

constexpr char kHex[] = "0123456789abcdef";

int hexValue(char c) {
  if (c >= '0' && c <= '9')
    return c - '0';
  if (c >= 'a' && c <= 'f')
    return c - 'a' + 10;
  if (c >= 'A' && c <= 'F')
    return c - 'A' + 10;
  return -1;
}

// Rejects empty text, an odd length and more than 30 hex digits, so the append below always fits.
// Either case is read: "4A6f" gives bytes 0x4a and 0x6f.
std::optional<nick::NickString> nickOfHex(std::string_view hex) {
  if (hex.empty() || hex.size() % 2 != 0 || hex.size() > 2 * std::size_t(nick::NickString::kCapacity))
    return std::nullopt;
  nick::NickString nick;
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    const int high = hexValue(hex[i]);
    const int low = hexValue(hex[i + 1]);
    if (high < 0 || low < 0)
      return std::nullopt;
    nick.append(std::uint8_t(high * 16 + low));
  }
  return nick;
}

} // namespace

void RecentNicks::remember(const nick::NickString &nick) {
  if (nick.empty())
    return;
  // An equal nick already in the list is taken out first, so each nick appears once and moves to
  // the front.
  nicks_.erase(std::remove(nicks_.begin(), nicks_.end(), nick), nicks_.end());
  nicks_.insert(nicks_.begin(), nick);
  if (nicks_.size() > kKept)
    nicks_.resize(kKept);
}

void RecentNicks::rememberAll(const RecentNicks &newer) {
  // Walks the newer list backwards, so its first nick is remembered last and ends up first.
  for (auto nick = newer.nicks_.rbegin(); nick != newer.nicks_.rend(); ++nick)
    remember(*nick);
}

std::string RecentNicks::stored() const {
  std::string text;
  for (const nick::NickString &nick : nicks_) {
    // Commas go only between entries, so an empty list stores "".
    if (!text.empty())
      text += ',';
    for (char c : nick.bytes()) {
      const auto byte = static_cast<unsigned char>(c);
      text += kHex[byte >> 4];
      text += kHex[byte & 15];
    }
  }
  return text;
}

RecentNicks RecentNicks::fromStored(std::string_view text) {
  RecentNicks recent;
  // Stops once kKept nicks are read. Bad or repeated entries are skipped and do not count toward
  // that limit.
  while (!text.empty() && recent.nicks_.size() < kKept) {
    const std::size_t comma = text.find(',');
    const std::string_view entry = text.substr(0, comma);
    if (const auto nick = nickOfHex(entry);
        nick && std::find(recent.nicks_.begin(), recent.nicks_.end(), *nick) == recent.nicks_.end())
      recent.nicks_.push_back(*nick);
    // Without a further comma the entry just read was the last.
    text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
  }
  return recent;
}

} // namespace nicktext
