// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <cstring>
#include <string>

namespace platform {

// Numbers stored least significant byte first, as every file format Glyphnick reads keeps them
// (pak, wad, zip, PCX, TGA, BMP), read the same on any processor.

inline std::uint16_t uint16At(const std::uint8_t *bytes) { return std::uint16_t(bytes[0] | bytes[1] << 8); }

inline std::uint32_t uint32At(const std::uint8_t *bytes) {
  return std::uint32_t(uint16At(bytes)) | std::uint32_t(uint16At(bytes + 2)) << 16;
}

inline std::int32_t int32At(const std::uint8_t *bytes) {
  const std::uint32_t value = uint32At(bytes);
  std::int32_t result;
  std::memcpy(&result, &value, sizeof result);
  return result;
}

// The same at byte `at` of `bytes`, which the caller has checked holds them.
inline std::uint16_t uint16At(const std::string &bytes, std::size_t at) {
  return uint16At(reinterpret_cast<const std::uint8_t *>(bytes.data() + at));
}

inline std::uint32_t uint32At(const std::string &bytes, std::size_t at) {
  return uint32At(reinterpret_cast<const std::uint8_t *>(bytes.data() + at));
}

} // namespace platform
