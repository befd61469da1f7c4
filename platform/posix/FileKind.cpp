#include "platform/FileKind.h"

#include <cerrno>
#include <sys/stat.h>

namespace platform {

FileKind fileKind(const std::string &path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0)
    return errno == ENOENT || errno == ENOTDIR ? FileKind::Missing : FileKind::Unknown;
  if (S_ISREG(st.st_mode))
    return FileKind::File;
  return S_ISDIR(st.st_mode) ? FileKind::Folder : FileKind::Other;
}

bool isRegularFile(const std::string &path) { return fileKind(path) == FileKind::File; }

} // namespace platform
