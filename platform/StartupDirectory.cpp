#include "platform/StartupDirectory.h"
#include "platform/Paths.h"

#include "platform/AppError.h"
#include "platform/BinaryFile.h"
#include "platform/CurrentDirectory.h"
#include "platform/OwnPicture.h"
#include "platform/TextFile.h"
#include "platform/WholeFile.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace platform {

namespace {

constexpr const char *kCharset = "tilk.bmp";
constexpr const char *kScratch = "tilk2.bmp";

bool holds(const std::string &folder, const char *name) {
  struct stat st {};
  return !folder.empty() && ::stat(joinPath(folder, name).c_str(), &st) == 0;
}

// Permission bits count even for root, as they do for every file Glyphnick writes.
bool writableFolder(const std::string &folder) {
  struct stat st {};
  return ::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) &&
         ::access(folder.c_str(), W_OK | X_OK) == 0;
}

void makeFolders(const std::string &folder) {
  if (folder.empty())
    throw IoError(kInvalidFilename, folder);
  for (std::size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
    const std::string part = folder.substr(0, slash);
    if (::mkdir(part.c_str(), 0777) != 0 && errno != EEXIST)
      throw IoError::fromErrno(errno, folder);
    if (slash == std::string::npos)
      break;
  }
  struct stat st {};
  if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
    throw IoError::fromErrno(ENOTDIR, folder);
}

struct OwnPicture {
  const char *name;
  OwnPictureSize size;
};
constexpr OwnPicture kPictures[] = {{kCharset, {128, 120}}, {kScratch, {8, 8}}};

// Whether the per-user copy is to be left as it is: one of our pictures, the shipped one or the
// user's own drawing, or something that is not a plain file (its fault shows where it is used).
bool keepAsItIs(const std::string &path, OwnPictureSize size) {
  try {
    auto file = BinaryFile::openOwnFileNoFollow(path, BinaryFile::Access::Read);
    std::string headers(kOwnPictureHeaders, '\0');
    headers.resize(file.readSome(headers.data(), headers.size()));
    return isOwnPicture(headers, file.size(), size);
  } catch (const IoError &) {
    return true;
  }
}

// Gives the per-user folder the shipped picture where it has none, or where a start cut off
// half-way (or anything else) left one that is not a picture. Returns whether it was repaired.
bool providePicture(const std::string &shipped, const std::string &own, OwnPictureSize size) {
  struct stat st {};
  const bool present = ::lstat(own.c_str(), &st) == 0;
  if (!present && errno != ENOENT)
    throw IoError::fromErrno(errno, own);
  if (present && (!S_ISREG(st.st_mode) || keepAsItIs(own, size)))
    return false;
  const std::string bytes = readUpTo(shipped, static_cast<std::size_t>(size.fileSize()));
  // Copied whole or not at all: a kill during the first start leaves no part of a picture.
  replaceWholeFile(own, bytes);
  return present;
}

void enter(const std::string &folder) {
  if (!setCurrentDirectory(folder))
    throw IoError::fromErrno(errno, folder);
}

} // namespace

std::string perUserFolder(const char *xdgDataHome, const char *home) {
  // The base directory rules: a relative path is invalid and ignored.
  if (xdgDataHome && xdgDataHome[0] == '/')
    return joinPath(xdgDataHome, "glyphnick");
  std::string base = home ? home : "";
  while (base.size() > 1 && base.back() == '/')
    base.pop_back();
  if (base.empty() || base.front() != '/' || base == "/")
    return {};
  return base + "/.local/share/glyphnick";
}

StartupChoice enterStartupDirectory(const StartupPlaces &places, std::vector<std::string> *repaired) {
  if (holds(places.current, kCharset))
    return StartupChoice::CurrentDirectory;
  if (holds(places.programFolder, kCharset) && writableFolder(places.programFolder)) {
    enter(places.programFolder);
    return StartupChoice::ProgramFolder;
  }
  if (holds(places.shippedFolder, kCharset)) {
    if (places.userFolder.empty())
      throw AppError(kNoHomeFolder);
    makeFolders(places.userFolder);
    enter(places.userFolder);
    for (const OwnPicture &picture : kPictures)
      if (providePicture(joinPath(places.shippedFolder, picture.name), joinPath(places.userFolder, picture.name),
                         picture.size) &&
          repaired)
        repaired->push_back(picture.name);
    return StartupChoice::UserFolder;
  }
  return StartupChoice::Unchanged;
}

} // namespace platform
