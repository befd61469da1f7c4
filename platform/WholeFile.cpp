// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/WholeFile.h"

#include "platform/AppError.h"
#include "platform/BinaryFile.h"
#include "platform/FileKind.h"
#include "platform/Paths.h"
#include "platform/RewriteInPlace.h"
#include "platform/WholeFileSteps.h"

#include <random>
#include <utility>

namespace platform {

namespace {

// Our temporary files are named ".glyphnick-<pid>-<random>", so that a later write in the same
// folder can tell a dead copy's leftover from a file another copy is writing right now.
constexpr char kTempPrefix[] = ".glyphnick-";
// A leftover named ".glyphnick-XXXXXX", without a process id, belongs to no live writer: gone once this old.
constexpr std::time_t kOldStyleStale = 10 * 60;
// More digits than this are no process id (and would not fit in one number).
constexpr std::size_t kLongestPid = 19;

// The process id in decimal digits that `rest`, a temporary's name after the prefix, starts
// with up to its dash; none where there is no such id.
std::optional<unsigned long long> writerOf(const std::string &rest) {
  const auto dash = rest.find('-');
  if (dash == std::string::npos || dash == 0 || dash > kLongestPid)
    return std::nullopt;
  unsigned long long pid = 0;
  for (std::size_t i = 0; i < dash; ++i) {
    if (rest[i] < '0' || rest[i] > '9')
      return std::nullopt;
    pid = pid * 10 + static_cast<unsigned long long>(rest[i] - '0');
  }
  return pid;
}

// Whether a leftover named `name` was ours and nobody is writing it any more.
bool isStaleTemporary(const std::string &name, std::time_t changed) {
  const std::string rest = name.substr(sizeof kTempPrefix - 1);
  if (rest.find('-') == std::string::npos)
    return rest.size() == 6 && std::time(nullptr) - changed > kOldStyleStale;
  const auto pid = writerOf(rest);
  // Our own process writes one file at a time, and not now.
  return pid && (*pid == currentProcessId() || processGone(*pid));
}

void writeNewFile(const std::string &path, const std::string &bytes) {
  auto pending = PendingFile::create(path);
  if (!pending)
    throw IoError(kAccessDenied, path);
  pending->write(bytes);
  pending->publishNew();
}

// Returns false, having changed nothing, where the folder takes no new file or the copy cannot
// take over what the old file keeps.
bool replaceByCopy(const std::string &path, const ExistingFile &old, const std::string &bytes) {
  auto pending = PendingFile::create(path);
  if (!pending || !pending->takeOver(old))
    return false;
  pending->write(bytes);
  pending->replace(old);
  return true;
}

} // namespace

std::string temporaryName(const std::string &folder) {
  static std::mt19937 random{std::random_device{}()};
  return joinPath(folder,
                  kTempPrefix + std::to_string(currentProcessId()) + "-" + std::to_string(random() % 1000000000u));
}

std::optional<PendingFile> PendingFile::create(const std::string &path) {
  const std::string folder = folderOf(path);
  try {
    if (auto unnamed = createUnnamed(folder, path))
      return PendingFile(std::move(*unnamed), path, {});
    for (int attempt = 0;; ++attempt) {
      const std::string name = temporaryName(folder);
      try {
        return PendingFile(createNamed(name, path), path, name);
      } catch (const IoError &error) {
        if (!nameTaken(error) || attempt > 100)
          throw;
      }
    }
  } catch (const FolderRefuses &) {
    return std::nullopt;
  }
}

PendingFile::PendingFile(BinaryFile file, std::string path, std::string name)
    : file_(std::move(file)), path_(std::move(path)), name_(std::move(name)) {}

PendingFile::PendingFile(PendingFile &&other) noexcept
    : file_(std::move(other.file_)), path_(std::move(other.path_)), name_(std::exchange(other.name_, {})) {
  other.file_.reset();
}

PendingFile::~PendingFile() {
  // Closed first: Windows removes no file that is open.
  file_.reset();
  if (!name_.empty())
    remove(name_);
}

void PendingFile::write(const std::string &bytes) {
  file_->write(bytes.data(), bytes.size());
  file_->sync();
}

std::string realFileOf(const std::string &path) {
  if (entryKind(path) != FileKind::Link)
    return fullPath(path);
  try {
    return linkTarget(path);
  } catch (const IoError &) {
    return fullPath(path);
  }
}

void replaceWholeFile(const std::string &path, const std::string &bytes) {
  checkPathBytes(path);
  // The file a link leads to is replaced, and the link stays a link; a link that leads nowhere
  // is not followed into making a file, and a loop says so.
  const std::string real = entryKind(path) == FileKind::Link ? linkTarget(path) : path;
  removeOwnFiles(folderOf(real), kTempPrefix, isStaleTemporary);
  const auto old = existingFile(real, path);
  if (!old) {
    writeNewFile(real, bytes);
    return;
  }
  {
    // Opening the file for writing asks the system whether the user may write it, and refuses
    // read-only files, folders, pipes and devices, before anything is written.
    auto file = BinaryFile::openExisting(real, BinaryFile::Access::Write);
    if (old->hasOtherNames) {
      rewriteInPlace(file, bytes);
      return;
    }
  }
  if (replaceByCopy(real, *old, bytes))
    return;
  auto file = BinaryFile::openExisting(real, BinaryFile::Access::Write);
  rewriteInPlace(file, bytes);
}

} // namespace platform
