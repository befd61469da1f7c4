#pragma once

#include <cstddef>
#include <string>

namespace platform {

// The first line of an existing text file: up to the first CR or LF, or the whole file. No more
// than `longest` bytes are read; a longer line comes back cut to that length.
std::string readFirstLine(const std::string &path, std::size_t longest);

// Makes `path` hold exactly `content`, creating it if needed, and never leaves a half-written
// file behind. An existing file is replaced only where the user may write that file itself
// ("File access denied" otherwise, the file untouched) and keeps its owner, group and mode.
// A full disk leaves the old content whole: the new content takes the file's place by rename
// once written, or, where the folder refuses new files or the owner cannot be kept, the file
// is first grown by the new content's tail (given back on failure) and only then overwritten.
// A new file that cannot be written whole is removed again.
void writeWholeFile(const std::string &path, const std::string &content);

} // namespace platform
