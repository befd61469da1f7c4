// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

namespace platform {

enum class FileKind {
  Missing, // nothing by that name, or a link to nothing
  File,    // a regular file
  Folder,
  Link,    // a symbolic link, or on Windows any reparse point (only entryKind tells it)
  Other,   // a pipe, a socket, a device
  Unknown, // it cannot be looked at
};

// What `path` names, following links. Unknown leaves the system's error of the look for
// IoError::fromLastError.
FileKind fileKind(const std::string &path);

// What is at `path` itself, a link not followed: Link for a link, whatever it leads to.
FileKind entryKind(const std::string &path);

// Whether `path` names a regular file, following links; false when it cannot be looked at.
bool isRegularFile(const std::string &path);
// Whether the entry at `path` is a regular file itself, not a link, with no second name (a hard
// link) anywhere; false when it cannot be looked at.
bool isSingleNamedFile(const std::string &path);

// How many names (hard links) the entry at `path` has, a link not followed; 0 when it cannot be
// looked at. A file of several names changes under all of them when written in place.
unsigned long nameCount(const std::string &path);

// Whether the entry at `path` is one that the system's file browsers hide: a name starting with
// a dot, and on Windows also one marked hidden.
bool isHiddenEntry(const std::string &path);

// What tells one version of a file from another without reading it, following links: which
// file it is, its size and its last change. All zero when there is nothing to look at.
struct FileStamp {
  std::uint64_t id = 0;
  std::uint64_t size = 0;
  std::int64_t changed = 0;

  friend bool operator==(const FileStamp &a, const FileStamp &b) {
    return a.id == b.id && a.size == b.size && a.changed == b.changed;
  }
  friend bool operator!=(const FileStamp &a, const FileStamp &b) { return !(a == b); }
};
FileStamp fileStamp(const std::string &path);

} // namespace platform
