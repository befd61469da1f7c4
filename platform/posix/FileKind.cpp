// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FileKind.h"

#include <cerrno>
#include <sys/stat.h>

namespace platform {

namespace {

// A failed call means Missing when the path or a folder on its way does not exist, and Unknown
// otherwise. errno must still be the one stat or lstat set.
FileKind kindOf(int result, const struct stat &st) {
  if (result != 0)
    return errno == ENOENT || errno == ENOTDIR ? FileKind::Missing : FileKind::Unknown;
  if (S_ISREG(st.st_mode))
    return FileKind::File;
  if (S_ISDIR(st.st_mode))
    return FileKind::Folder;
  // Link can only come from lstat, since stat follows links.
  return S_ISLNK(st.st_mode) ? FileKind::Link : FileKind::Other;
}

} // namespace

FileKind fileKind(const std::string &path) {
  struct stat st {};
  const int result = ::stat(path.c_str(), &st);
  return kindOf(result, st);
}

FileKind entryKind(const std::string &path) {
  struct stat st {};
  const int result = ::lstat(path.c_str(), &st);
  return kindOf(result, st);
}

// Counts the hard links of the entry itself without following a symbolic link, and gives 0 when
// lstat fails.
unsigned long nameCount(const std::string &path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 ? static_cast<unsigned long>(st.st_nlink) : 0;
}

bool isSingleNamedFile(const std::string &path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_nlink == 1;
}

// A failed stat gives a default stamp; the time is the modification time in nanoseconds since the
// epoch.
FileStamp fileStamp(const std::string &path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0)
    return {};
  return {std::uint64_t(st.st_ino), std::uint64_t(st.st_size),
          std::int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

// Only the last component counts: "a/.b" is hidden, ".a/b" is not, and a path ending in a slash
// gives false.
bool isHiddenEntry(const std::string &path) {
  const std::size_t slash = path.find_last_of('/');
  const std::size_t start = slash == std::string::npos ? 0 : slash + 1;
  return start < path.size() && path[start] == '.';
}

} // namespace platform
