#include "platform/TextFile.h"

#include "platform/AppError.h"
#include "platform/BinaryFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

void writeNewFile(const std::string &path, const std::string &content) {
  auto file = BinaryFile::createNew(path);
  try {
    file.write(content.data(), content.size());
    file.close();
  } catch (...) {
    // Created above, so ours to take back: a failed save leaves nothing behind.
    ::unlink(path.c_str());
    throw;
  }
}

// Writes the content into a new file beside `path` and renames it over `path`. Returns false,
// having changed nothing, where the folder takes no new file or the copy could not be given
// the old file's owner and group.
bool replaceByRename(const std::string &path, const struct stat &old, const std::string &content) {
  std::string tempPath;
  std::optional<BinaryFile> temp;
  try {
    temp.emplace(BinaryFile::createBeside(path, tempPath));
  } catch (const IoError &error) {
    if (error.code() == kAccessDenied)
      return false;
    throw;
  }
  try {
    if (!temp->copyModeAndOwner(old.st_mode, old.st_uid, old.st_gid)) {
      temp->close();
      ::unlink(tempPath.c_str());
      return false;
    }
    temp->write(content.data(), content.size());
    temp->sync();
    temp->close();
    if (::rename(tempPath.c_str(), path.c_str()) != 0)
      throw IoError::fromErrno(errno, path);
  } catch (...) {
    ::unlink(tempPath.c_str());
    throw;
  }
  return true;
}

// Rewrites the open file without ever having cut its old bytes short of room: the file grows by
// the new content's tail first, and a full disk fails there, before an old byte is touched.
// Overwriting bytes the file already holds takes no new space (copy-on-write file systems
// aside), and shrinking never does.
void rewriteInPlace(BinaryFile &file, const std::string &content) {
  const std::uint64_t oldSize = file.size();
  const std::size_t kept = static_cast<std::size_t>(std::min<std::uint64_t>(oldSize, content.size()));
  file.claimSpace(kept);
  if (content.size() > kept) {
    try {
      file.seek(static_cast<long long>(oldSize));
      file.write(content.data() + kept, content.size() - kept);
      file.sync();
    } catch (...) {
      try {
        file.truncate(oldSize);
      } catch (const IoError &) {
        // The first failure is the one to report.
      }
      throw;
    }
  }
  file.seek(0);
  file.write(content.data(), kept);
  file.truncate(content.size());
  file.sync();
  file.close();
}

} // namespace

void writeWholeFile(const std::string &path, const std::string &content) {
  checkPathBytes(path);
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) {
    if (errno != ENOENT)
      throw IoError::fromErrno(errno, path);
    writeNewFile(path, content);
    return;
  }
  {
    // Opening the file for writing asks the system whether the user may write it, refuses
    // read-only files, folders, pipes and devices, and follows a link to the file it names.
    auto file = BinaryFile::openExisting(path, BinaryFile::Access::Write);
    // A link keeps pointing where it did, and a second name of the same file sees the change.
    if (!S_ISREG(st.st_mode) || st.st_nlink != 1) {
      rewriteInPlace(file, content);
      return;
    }
    file.close();
  }
  if (replaceByRename(path, st, content))
    return;
  auto file = BinaryFile::openExisting(path, BinaryFile::Access::Write);
  rewriteInPlace(file, content);
}

} // namespace platform
