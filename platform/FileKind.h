#pragma once

#include <string>

namespace platform {

enum class FileKind {
  Missing, // nothing by that name, or a link to nothing
  File,    // a regular file
  Folder,
  Other,   // a pipe, a socket, a device
  Unknown, // it cannot be looked at
};

// What `path` names, following links.
FileKind fileKind(const std::string &path);

// Whether `path` names a regular file, following links; false when it cannot be looked at.
bool isRegularFile(const std::string &path);

} // namespace platform
