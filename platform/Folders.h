#pragma once

#include <string>

namespace platform {

// Whether anything is at `path`, a link to nothing included.
bool pathExists(const std::string &path);

// Whether the user may create files in `folder`.
bool isWritableFolder(const std::string &folder);

// Makes `folder` and every missing folder above it. Throws IoError naming `folder`.
void makeFolders(const std::string &folder);

// Removes a file; false when it could not be removed.
bool removeFile(const std::string &path);

} // namespace platform
