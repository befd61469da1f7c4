// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ConfigFile.h"

#include "platform/AppError.h"
#include "platform/BinaryFile.h"
#include "platform/FileKind.h"
#include "platform/Paths.h"

namespace engine {

// Folders and other non-regular files are turned away before any open, so the read below only ever
// sees a regular file or an I/O failure.
std::string readConfigFile(const std::string &path) {
  const std::string name = platform::lastPart(path);
  switch (platform::fileKind(path)) {
  case platform::FileKind::Folder:
    throw platform::AppError(platform::Text{GLYPHNICK_TEXT("engine", "Cannot open %1: it is a folder"), {name}});
  case platform::FileKind::Other:
    // A pipe or a device could block or never end.
    throw platform::AppError(platform::Text{GLYPHNICK_TEXT("engine", "Cannot open %1: not a regular file"), {name}});
  default:
    break;
  }
  try {
    auto file = platform::BinaryFile::openExisting(path, platform::BinaryFile::Access::Read);
    // The buffer holds one byte more than the limit, so a file of exactly 1048576 bytes fits,
    // while a larger one returns 1048577 bytes and is refused without asking for the file's size.
    std::string text(kMaxConfigBytes + 1, '\0');
    text.resize(file.readSome(text.data(), text.size()));
    if (text.size() > kMaxConfigBytes)
      throw platform::AppError(platform::Text{GLYPHNICK_TEXT("engine", "Cannot open %1: larger than 1 MB"), {name}});
    return text;
  } catch (const platform::IoError &error) {
    // The I/O failure's own text becomes %2, after the file's name.
    throw platform::AppError(platform::Text{GLYPHNICK_TEXT("engine", "Cannot open %1: %2"), {name, error.text()}});
  }
}

} // namespace engine
