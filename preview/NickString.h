#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace preview {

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
  void removeLast() {
    if (length_ > 0)
      --length_;
  }
  void clear() { length_ = 0; }

  std::string bytes() const { return std::string(reinterpret_cast<const char *>(bytes_.data()), length_); }

  friend bool operator==(const NickString &a, const NickString &b) { return a.bytes() == b.bytes(); }
  friend bool operator!=(const NickString &a, const NickString &b) { return !(a == b); }

private:
  std::array<std::uint8_t, kCapacity> bytes_{};
  int length_ = 0;
};

} // namespace preview
