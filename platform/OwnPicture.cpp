// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/OwnPicture.h"

#include "platform/LittleEndian.h"

namespace platform {

bool isOwnPicture(const std::string &headers, std::uint64_t fileSize, OwnPictureSize size) {
  // Too few header bytes return false before any field is read past their end.
  if (headers.size() < kOwnPictureHeaders || fileSize != size.fileSize())
    return false;
  // BM, the file size, the pixel offset, a 40-byte info header, the width and height, one plane, 8
  // bits and no compression.
  return headers.compare(0, 2, "BM") == 0 && uint32At(headers, 2) == fileSize &&
         uint32At(headers, 10) == kOwnPicturePixelOffset && uint32At(headers, 14) == 40 &&
         uint32At(headers, 18) == std::uint32_t(size.width) && uint32At(headers, 22) == std::uint32_t(size.height) &&
         uint16At(headers, 26) == 1 && uint16At(headers, 28) == 8 && uint32At(headers, 30) == 0;
}

} // namespace platform
