// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Folders.h"

#include "platform/AppError.h"
#include "platform/CurrentDirectory.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

// Permission bits count even for root, as they do for every file Glyphnick writes.
bool isWritableFolder(const std::string &folder) {
  struct stat st {};
  // Needs a folder with at least one write bit set, and access must grant write and search, which
  // it checks with the real user and group ids.
  return ::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) &&
         ::access(folder.c_str(), W_OK | X_OK) == 0;
}

void makeFolders(const std::string &folder) {
  if (folder.empty())
    throw IoError(kInvalidFilename, folder);
  // Creates each prefix that ends before a slash, searching from index 1 so the leading slash
  // makes no empty part: "/a/b" tries "/a", then "/a/b". Parts that exist are passed over.
  for (std::size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
    const std::string part = folder.substr(0, slash);
    if (::mkdir(part.c_str(), 0777) != 0 && errno != EEXIST)
      throw IoError::fromErrno(errno, folder);
    if (slash == std::string::npos)
      break;
  }
  // EEXIST also covers a file in the folder's place, so the final path is checked to be a folder.
  struct stat st {};
  if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
    throw IoError::fromErrno(ENOTDIR, folder);
}

void enterFolder(const std::string &folder) {
  if (!setCurrentDirectory(folder))
    throw IoError::fromErrno(errno, folder);
}

} // namespace platform
