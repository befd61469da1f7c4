// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The system's part of replaceWholeFile, for platform/ alone: WholeFile.cpp decides what
// happens, posix/ and win32/ WholeFileSteps.cpp make the calls.

#include "platform/AppError.h"
#include "platform/BinaryFile.h"

#include <ctime>
#include <functional>
#include <optional>
#include <string>

namespace platform {

// What replacing a file must know of it, and what its copy takes over.
struct ExistingFile {
  // A second name of the same file must see the change, so it is rewritten in place.
  bool hasOtherNames = false;
  // POSIX: the copy takes the owner, group and permissions.
  unsigned owner = 0;
  unsigned group = 0;
  unsigned mode = 0;
  // Windows: the copy takes the hidden, system, archive and not-indexed attributes.
  unsigned long attributes = 0;
};

// The file at `real` itself, a link not followed; none where nothing is there. Any other
// failure throws, reported on `path`.
std::optional<ExistingFile> existingFile(const std::string &real, const std::string &path);

// The absolute path of the file the link at `path` leads to; throws where it leads nowhere or
// round in a loop.
std::string linkTarget(const std::string &path);

// "<prefix><this process's id>-<random>" in `folder`: a name for a new temporary file.
std::string temporaryName(const std::string &folder);

// Stale temporaries: the process id in a name, and whether that process has ended.
unsigned long long currentProcessId();
bool processGone(unsigned long long pid);

// Removes, in `folder`, each plain file (not a folder, not a link) whose name starts with
// `prefix`, that this user may take as its own, and that `stale` picks by name and time of the
// last change. Whatever cannot be read or removed stays; never throws.
void removeOwnFiles(const std::string &folder, const std::string &prefix,
                    const std::function<bool(const std::string &name, std::time_t changed)> &stale);

// The new content of a file, written in a file of its own in the same folder until it takes the
// file's place. Its temporary name, if it has one, goes with it unless it took the file's place.
class PendingFile {
public:
  // None where the folder takes no new file. Failures are reported on `path`.
  static std::optional<PendingFile> create(const std::string &path);

  PendingFile(PendingFile &&other) noexcept;
  PendingFile &operator=(PendingFile &&) = delete;
  ~PendingFile();

  // Gives it what the replaced file keeps at once (owner, group, permissions); false where the
  // system will not (only root may give a file away).
  bool takeOver(const ExistingFile &old);
  // Writes all of `bytes` and makes them durable.
  void write(const std::string &bytes);
  // Takes the place of `path`, where no file may be yet: a file another process made meanwhile
  // is never lost, and it fails instead.
  void publishNew();
  // Takes the place of the file `old` at `path`, carrying over what the system keeps there.
  void replace(const ExistingFile &old);

private:
  PendingFile(BinaryFile file, std::string path, std::string name);

  // Each system's own steps. Where the folder takes no new file, the two creations throw
  // FolderRefuses; other failures are reported on `path`.
  struct FolderRefuses {};
  // An unnamed file in `folder` where the system has them, so that a kill leaves nothing.
  static std::optional<BinaryFile> createUnnamed(const std::string &folder, const std::string &path);
  // The file `name`, which must not exist yet.
  static BinaryFile createNamed(const std::string &name, const std::string &path);
  // Whether `error` says that the name is taken.
  static bool nameTaken(const IoError &error);
  // Removes the file at `name`, silently.
  static void remove(const std::string &name);

  std::optional<BinaryFile> file_;
  std::string path_;
  std::string name_; // the temporary name while it has one
};

} // namespace platform
