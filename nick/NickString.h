// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace nick {

// A nick of at most 15 bytes of the game's 8-bit character set.
class NickString {
public:
  static constexpr int kCapacity = 15;

  int length() const { return length_; }
  bool empty() const { return length_ == 0; }
  bool full() const { return length_ == kCapacity; }
  std::uint8_t operator[](int i) const { return bytes_[static_cast<std::size_t>(i)]; }

  // A full nick drops the character without notice; returns whether it was appended.
  bool append(std::uint8_t code) {
    if (full())
      return false;
    bytes_[static_cast<std::size_t>(length_++)] = code;
    return true;
  }
  // Puts a code before position `at` (0 to length); a full nick or a position outside it is refused.
  bool insert(int at, std::uint8_t code) {
    if (full() || at < 0 || at > length_)
      return false;
    for (int i = length_; i > at; --i)
      bytes_[static_cast<std::size_t>(i)] = bytes_[static_cast<std::size_t>(i - 1)];
    bytes_[static_cast<std::size_t>(at)] = code;
    ++length_;
    return true;
  }
  // Removes the code at position `at`; a position outside the nick changes nothing.
  bool remove(int at) {
    if (at < 0 || at >= length_)
      return false;
    for (int i = at; i + 1 < length_; ++i)
      bytes_[static_cast<std::size_t>(i)] = bytes_[static_cast<std::size_t>(i + 1)];
    --length_;
    return true;
  }
  void clear() { length_ = 0; }

  std::string bytes() const { return std::string(reinterpret_cast<const char *>(bytes_.data()), length_); }

  friend bool operator==(const NickString &a, const NickString &b) { return a.bytes() == b.bytes(); }
  friend bool operator!=(const NickString &a, const NickString &b) { return !(a == b); }

private:
  std::array<std::uint8_t, kCapacity> bytes_{};
  int length_ = 0;
};

} // namespace nick
