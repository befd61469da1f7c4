#pragma once

#include <string>

namespace platform {

// Whether `path` names a regular file, following links; false when it cannot be looked at.
bool isRegularFile(const std::string &path);

} // namespace platform
