// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/StartupDirectory.h"
#include "platform/Paths.h"

#include "platform/AppError.h"
#include "platform/BinaryFile.h"
#include "platform/FileKind.h"
#include "platform/Folders.h"
#include "platform/OwnPicture.h"
#include "platform/TextFile.h"
#include "platform/WholeFile.h"

#include <vector>

namespace platform {

namespace {

constexpr const char *kCharset = "tilk.bmp";
constexpr const char *kScratch = "tilk2.bmp";
// What Windows' installer leaves beside the program: that copy keeps the player's files in the user
// folder, so that neither reinstalling nor uninstalling touches them.
constexpr const char *kInstalledMark = "installed.txt";

bool holds(const std::string &folder, const char *name) {
  if (folder.empty())
    return false;
  const FileKind kind = fileKind(joinPath(folder, name));
  return kind != FileKind::Missing && kind != FileKind::Unknown;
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
  const FileKind kind = entryKind(own);
  if (kind == FileKind::Unknown)
    throw IoError::fromLastError(own);
  const bool present = kind != FileKind::Missing;
  if (present && (kind != FileKind::File || keepAsItIs(own, size)))
    return false;
  const std::string bytes = readUpTo(shipped, static_cast<std::size_t>(size.fileSize()));
  // Copied whole or not at all: a kill during the first start leaves no part of a picture.
  replaceWholeFile(own, bytes);
  return present;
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
  // Decided by where the program is, never by what the current folder holds: a tilk.bmp there
  // may be another copy's, or anyone's.
  std::string shipped;
  if (holds(places.programFolder, kCharset)) {
    // A copy the user may not write into (unpacked under Program Files, or a read-only medium),
    // or one an installer put there, ships its pictures from there and works in the user folder.
    const bool installed = holds(places.programFolder, kInstalledMark);
    if ((isWritableFolder(places.programFolder) && !installed) || places.userFolder.empty()) {
      enterFolder(places.programFolder);
      return StartupChoice::ProgramFolder;
    }
    shipped = places.programFolder;
  } else if (holds(places.shippedFolder, kCharset)) {
    shipped = places.shippedFolder;
  } else {
    return StartupChoice::Unchanged;
  }
  if (places.userFolder.empty())
    throw AppError(kNoHomeFolder);
  makeFolders(places.userFolder);
  enterFolder(places.userFolder);
  for (const OwnPicture &picture : kPictures)
    if (providePicture(joinPath(shipped, picture.name), joinPath(places.userFolder, picture.name), picture.size) &&
        repaired)
      repaired->push_back(picture.name);
  return StartupChoice::UserFolder;
}

} // namespace platform
