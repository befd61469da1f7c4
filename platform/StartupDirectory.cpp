#include "platform/StartupDirectory.h"
#include "platform/Paths.h"

#include "platform/AppError.h"
#include "platform/BinaryFile.h"
#include "platform/CurrentDirectory.h"
#include "platform/DirectoryTree.h"
#include "platform/FileKind.h"
#include "platform/Folders.h"

#include <optional>

namespace platform {

namespace {

constexpr const char *kCharset = "tilk.bmp";
constexpr const char *kScratch = "tilk2.bmp";

bool holds(const std::string &folder, const char *name) {
  return !folder.empty() && fileKind(joinPath(folder, name)) != FileKind::Missing;
}

std::string readAll(const std::string &path) {
  auto file = BinaryFile::openExisting(path, BinaryFile::Access::Read);
  std::string bytes;
  char chunk[4096];
  for (std::size_t n; (n = file.readSome(chunk, sizeof chunk)) > 0;)
    bytes.append(chunk, n);
  file.close();
  return bytes;
}

// Copies `from` to `to` unless `to` exists in any form; a failed copy leaves no part behind.
void copyIfMissing(const std::string &from, const std::string &to) {
  if (pathExists(to))
    return;
  const std::string bytes = readAll(from);
  std::optional<BinaryFile> copy;
  try {
    copy.emplace(BinaryFile::createNew(to));
  } catch (const IoError &) {
    // Another start made it first.
    if (pathExists(to))
      return;
    throw;
  }
  try {
    copy->write(bytes.data(), bytes.size());
    copy->close();
  } catch (...) {
    copy.reset();
    removeFile(to);
    throw;
  }
}

// A folder that cannot be entered is refused as DOS refused it: a missing one is a path not found.
void enter(const std::string &folder) {
  if (!setCurrentDirectory(folder))
    throw IoError(fileKind(folder) == FileKind::Folder ? kAccessDenied : kInvalidFilename, folder);
}

} // namespace

StartupChoice enterStartupDirectory(const StartupPlaces &places) {
  if (holds(places.current, kCharset))
    return StartupChoice::CurrentDirectory;
  if (holds(places.programFolder, kCharset) && isWritableFolder(places.programFolder)) {
    enter(places.programFolder);
    return StartupChoice::ProgramFolder;
  }
  if (holds(places.shippedFolder, kCharset)) {
    makeFolders(places.userFolder);
    enter(places.userFolder);
    for (const char *name : {kCharset, kScratch})
      copyIfMissing(joinPath(places.shippedFolder, name), joinPath(places.userFolder, name));
    return StartupChoice::UserFolder;
  }
  return StartupChoice::Unchanged;
}

} // namespace platform
