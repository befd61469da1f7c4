// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

namespace platform {

// Fails with "Invalid filename" for a path the system would read shorter than it is: one with a
// NUL byte inside.
void checkPathBytes(const std::string &path);

// A file of bytes over a POSIX descriptor or a Windows handle. Every failure throws IoError with the classic code.
// Only regular files are opened, and never with a wait: a pipe, socket or device fails at once
// with "File access denied", a folder with "Invalid filename".
class BinaryFile {
public:
  enum class Access { Read, Write, ReadWrite };

  // Opens a file that must exist; never creates or truncates it.
  static BinaryFile openExisting(const std::string &path, Access access);
  // Opens one of Glyphnick's own files as openExisting does, but never through a link: a link
  // (on Windows any reparse point) in its place is refused with "File access denied", whatever
  // it leads to.
  static BinaryFile openOwnFileNoFollow(const std::string &path, Access access);
  // Creates a file that must not exist yet, for writing.
  static BinaryFile createNew(const std::string &path);

  BinaryFile(BinaryFile &&other) noexcept;
  BinaryFile &operator=(BinaryFile &&other) = delete;
  BinaryFile(const BinaryFile &) = delete;
  BinaryFile &operator=(const BinaryFile &) = delete;
  ~BinaryFile();

  // Reads up to `size` bytes and returns how many arrived; fewer only at the end of the file.
  std::size_t readSome(void *buffer, std::size_t size);
  // Reads exactly `size` bytes or fails with "Read beyond end of file".
  void read(void *buffer, std::size_t size);
  // Passes over `size` bytes by reading them, so that a short file fails like a short read.
  void skip(std::size_t size);
  void write(const void *buffer, std::size_t size);
  void seek(long long offset);
  // The file's size in bytes, as the system reports it now.
  std::uint64_t size() const;
  // Cuts or extends the file to `size` bytes.
  void truncate(std::uint64_t size);
  // Gives disk space to any holes among the first `size` bytes, so that overwriting them cannot
  // run out of space; content and size stay as they are.
  void claimSpace(std::uint64_t size);
  // Makes the written bytes durable before the file takes another's place.
  void sync();
  // Closes and reports a failure to flush; the destructor closes silently.
  void close();

private:
  // The new content of a file being replaced opens its own kinds of file (unnamed ones, on Linux).
  friend class PendingFile;

  // A POSIX descriptor or a Windows handle; -1 for none on either.
  static constexpr std::intptr_t kNoHandle = -1;

  BinaryFile(std::intptr_t handle, std::string path) : handle_(handle), path_(std::move(path)) {}
  // Throws the error for the system's error number `err` (errno, or GetLastError on Windows).
  [[noreturn]] void fail(int err) const;

  std::intptr_t handle_;
  std::string path_;
};

} // namespace platform
