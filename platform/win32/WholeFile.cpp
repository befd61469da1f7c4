#include "platform/TextFile.h"

#include "platform/AppError.h"
#include "platform/BinaryFile.h"
#include "platform/win32/Win32Error.h"
#include "platform/win32/Win32Text.h"

#include <algorithm>
#include <optional>
#include <windows.h>

namespace platform {

namespace {

using win32::widePath;

void writeNewFile(const std::string &path, const std::string &content) {
  auto file = BinaryFile::createNew(path);
  try {
    file.write(content.data(), content.size());
    file.close();
  } catch (...) {
    // Created above, so ours to take back: a failed save leaves nothing behind.
    ::DeleteFileW(widePath(path).c_str());
    throw;
  }
}

// The attributes a replacement takes over from the file it replaces.
constexpr DWORD kKeptAttributes =
    FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

// Puts the written copy in the old file's place. ReplaceFileW keeps the old file's attributes,
// access list and creation time; where the file system cannot, the copy is moved over it with
// the old attributes given by hand.
void putInPlace(const std::wstring &temp, const std::wstring &target, DWORD attributes, const std::string &path) {
  ::SetFileAttributesW(temp.c_str(),
                       (attributes & kKeptAttributes) ? attributes & kKeptAttributes : FILE_ATTRIBUTE_NORMAL);
  if (::ReplaceFileW(target.c_str(), temp.c_str(), nullptr,
                     REPLACEFILE_IGNORE_MERGE_ERRORS | REPLACEFILE_IGNORE_ACL_ERRORS, nullptr, nullptr))
    return;
  const DWORD error = ::GetLastError();
  // 1175: the old file could not be removed; both names are as they were. Anything else but a
  // replacement left under its own name (1177, the old file gone) is reported as it stands.
  if (error != ERROR_UNABLE_TO_MOVE_REPLACEMENT_2 && error != ERROR_INVALID_FUNCTION && error != ERROR_NOT_SUPPORTED &&
      error != ERROR_CALL_NOT_IMPLEMENTED)
    win32::failWith(error, path);
  if (!::MoveFileExW(temp.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    win32::failLast(path);
}

// Writes the content into a new file beside `path` and puts it in `path`'s place. Returns
// false, having changed nothing, where the folder takes no new file.
bool replaceWhole(const std::string &path, DWORD attributes, const std::string &content) {
  std::string tempPath;
  std::optional<BinaryFile> temp;
  try {
    temp.emplace(BinaryFile::createBeside(path, tempPath));
  } catch (const IoError &error) {
    if (error.code() == kAccessDenied)
      return false;
    throw;
  }
  const std::wstring wideTemp = widePath(tempPath);
  try {
    temp->write(content.data(), content.size());
    temp->sync();
    temp->close();
    // Full paths: Wine's ReplaceFileW fails on relative ones.
    putInPlace(widePath(fullPath(tempPath)), widePath(fullPath(path)), attributes, path);
  } catch (...) {
    temp.reset();
    ::DeleteFileW(wideTemp.c_str());
    throw;
  }
  return true;
}

// Rewrites the open file without ever having cut its old bytes short of room: the file grows by
// the new content's tail first, and a full disk fails there, before an old byte is touched.
void rewriteInPlace(BinaryFile &file, const std::string &content) {
  const std::uint64_t oldSize = file.size();
  const std::size_t kept = static_cast<std::size_t>(std::min<std::uint64_t>(oldSize, content.size()));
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
  const std::wstring wide = widePath(path);
  // Looked at without following a link: a link or junction is refused as the POSIX side
  // refuses a symbolic link, so a save never lands in a file elsewhere.
  HANDLE look = ::CreateFileW(wide.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (look == INVALID_HANDLE_VALUE) {
    const DWORD error = ::GetLastError();
    if (error != ERROR_FILE_NOT_FOUND)
      win32::failWith(error, path);
    writeNewFile(path, content);
    return;
  }
  BY_HANDLE_FILE_INFORMATION info{};
  const bool looked = ::GetFileInformationByHandle(look, &info);
  const DWORD error = ::GetLastError();
  ::CloseHandle(look);
  if (!looked)
    win32::failWith(error, path);
  if (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)
    throw IoError(kAccessDenied, path);
  // Opening the file for writing asks the system whether the user may write it and refuses
  // read-only files, folders and devices.
  auto file = BinaryFile::openExisting(path, BinaryFile::Access::Write);
  // A second name of the same file sees the change.
  if (info.nNumberOfLinks > 1) {
    rewriteInPlace(file, content);
    return;
  }
  file.close();
  if (replaceWhole(path, info.dwFileAttributes, content))
    return;
  auto again = BinaryFile::openExisting(path, BinaryFile::Access::Write);
  rewriteInPlace(again, content);
}

} // namespace platform
