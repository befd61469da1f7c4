#pragma once

#include <string>

namespace platform {

// The first line of an existing text file: up to the first CR or LF, or the whole file.
std::string readFirstLine(const std::string &path);

// Creates or truncates `path` and writes `content` in one piece.
void writeWholeFile(const std::string &path, const std::string &content);

} // namespace platform
