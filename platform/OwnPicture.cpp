// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/OwnPicture.h"

namespace platform {

namespace {

std::uint32_t le(const std::string &bytes, std::size_t at, std::size_t size) {
  std::uint32_t value = 0;
  for (std::size_t i = size; i-- > 0;)
    value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

} // namespace

bool isOwnPicture(const std::string &headers, std::uint64_t fileSize, OwnPictureSize size) {
  if (headers.size() < kOwnPictureHeaders || fileSize != size.fileSize())
    return false;
  return headers.compare(0, 2, "BM") == 0 && le(headers, 2, 4) == fileSize && le(headers, 10, 4) == kOwnPicturePixelOffset &&
         le(headers, 14, 4) == 40 && le(headers, 18, 4) == std::uint32_t(size.width) &&
         le(headers, 22, 4) == std::uint32_t(size.height) && le(headers, 26, 2) == 1 && le(headers, 28, 2) == 8 &&
         le(headers, 30, 4) == 0;
}

} // namespace platform
