// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamefont/Region.h"

#include "gamefont/FontError.h"
#include "platform/AppError.h"
#include "platform/BinaryFile.h"

#include <cstring>

namespace gamefont {

// Reads `size` bytes at `at` within the region, which ends the same way whether the region is a
// loose file or a pak entry.
void readRegion(const Region &region, std::uint64_t at, void *buffer, std::size_t size) {
  // Written as two tests so that at + size is never computed and cannot overflow: `at` must lie
  // within the region and `size` must fit in what is left.
  if (at > region.length || size > region.length - at)
    throw FontError(region.name, platform::Text{GLYPHNICK_TEXT("gamefont", "ends before the data it claims")});
  try {
    // region.offset places the stretch within the whole file; for a pak entry it is where the
    // entry starts.
    region.file->seek(static_cast<long long>(region.offset + at));
    region.file->read(buffer, size);
  } catch (const platform::AppError &error) {
    // The file changed under us, or the disk failed.
    throw FontError(region.name, error.what());
  }
}

bool nameField(const std::uint8_t *bytes, std::size_t size, std::string &name) {
  const void *nul = std::memchr(bytes, 0, size);
  if (!nul)
    return false;
  // The name takes the bytes before the first NUL: "gfx.wad" followed by padding gives "gfx.wad".
  name.assign(reinterpret_cast<const char *>(bytes), static_cast<const std::uint8_t *>(nul) - bytes);
  return true;
}

} // namespace gamefont
