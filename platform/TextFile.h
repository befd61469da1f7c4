#pragma once

#include <string>

namespace platform {

// The first line of an existing text file: up to the first CR or LF, or the whole file.
std::string readFirstLine(const std::string &path);

// Makes `path` hold exactly `content`, creating it if needed. An existing file is replaced
// only once the new content is safely written, so a failure (a full disk, say) leaves the old
// content whole. A read-only file is refused with "File access denied".
void writeWholeFile(const std::string &path, const std::string &content);

} // namespace platform
