// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Programs.h"

#include "platform/FileKind.h"
#include "platform/Paths.h"
#include "platform/win32/Win32Text.h"

#include <algorithm>
#include <cstdlib>
#include <windows.h>

namespace platform {

namespace {

std::string environment(const wchar_t *name) {
  const wchar_t *value = ::_wgetenv(name);
  return value ? win32::utf8Of(value) : std::string();
}

std::string systemMessage(DWORD code) {
  // The system allocates the text; it is copied, then released with LocalFree as that allocation
  // requires.
  wchar_t *text = nullptr;
  const DWORD length =
      ::FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, code, 0, reinterpret_cast<wchar_t *>(&text), 0, nullptr);
  std::wstring message = length && text ? std::wstring(text, length) : std::wstring();
  if (text)
    ::LocalFree(text);
  // The system ends its messages with a period and a line end; the box adds its own period.
  while (!message.empty() && (message.back() == L'\n' || message.back() == L'\r' || message.back() == L'.'))
    message.pop_back();
  // A message ending in ".\r\n" loses those three characters; when no text is left, "System error
  // " and the code are shown instead.
  return message.empty() ? "System error " + std::to_string(code) : win32::utf8Of(message);
}

bool endsWithIgnoringCase(const std::string &text, const char *end) {
  const std::string tail(end);
  // The name must be longer than the ending, so ".exe" alone is not a program name.
  return text.size() > tail.size() && equalsIgnoringCase(text.substr(text.size() - tail.size()), tail);
}

} // namespace

const std::string &programSuffix() {
  static const std::string exe = ".exe";
  return exe;
}

std::vector<std::string> programFolders() {
  std::vector<std::string> folders;
  const std::string path = environment(L"PATH");
  std::size_t start = 0;
  // The <= lets the piece after a trailing semicolon be visited, and min turns a missing semicolon
  // into the end. Example: "C:\a;;C:\b;" gives C:\a and C:\b, the empty pieces dropped.
  while (start <= path.size()) {
    const auto end = std::min(path.find(';', start), path.size());
    std::string folder = path.substr(start, end - start);
    // A folder with a semicolon in it is written in quotes.
    if (folder.size() >= 2 && folder.front() == '"' && folder.back() == '"')
      folder = folder.substr(1, folder.size() - 2);
    if (!folder.empty())
      folders.push_back(folder);
    start = end + 1;
  }
  return folders;
}

std::vector<std::string> flatpakInstallations() { return {}; }

bool isProgramFile(const std::string &path) {
  // Only names ending in .exe or .com, in any case, that are regular files count.
  return (endsWithIgnoringCase(path, ".exe") || endsWithIgnoringCase(path, ".com")) && isRegularFile(path);
}

StartedProgram::StartedProgram(StartedProgram &&other) noexcept : process_(other.process_), ended_(other.ended_) {
  // The moved-from object is left with no process, so only one destructor closes the handle.
  other.process_ = 0;
}

StartedProgram::~StartedProgram() {
  if (process_)
    ::CloseHandle(reinterpret_cast<HANDLE>(process_));
}

bool StartedProgram::hasEnded() {
  if (!ended_ && process_)
    ended_ = ::WaitForSingleObject(reinterpret_cast<HANDLE>(process_), 0) != WAIT_TIMEOUT;
  return ended_;
}

StartedProgram startProgram(const std::string &program, const std::vector<std::string> &arguments,
                            const std::string &workingFolder, const std::string &outputFile) {
  std::vector<std::string> parts{program};
  parts.insert(parts.end(), arguments.begin(), arguments.end());
  const auto wideProgram = win32::wideOrNone(program);
  const auto wideFolder = win32::wideOrNone(workingFolder);
  const auto wideLine = win32::wideOrNone(windowsCommandLine(parts));
  const auto wideOutput = win32::wideOrNone(outputFile);
  // Any name that can't be made wide stops the start before a file or process is made.
  if (!wideProgram || !wideFolder || !wideLine || !wideOutput)
    throw StartError(ioMessage(kInvalidFilename), program);
  std::wstring line = *wideLine; // CreateProcessW may write into it
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  HANDLE output = INVALID_HANDLE_VALUE;
  if (!outputFile.empty()) {
    SECURITY_ATTRIBUTES inherited{sizeof(inherited), nullptr, TRUE};
    // The output file must be new, is opened for appending, is inheritable so the child can write
    // to it, and a link in its place is opened as itself rather than followed.
    output =
        ::CreateFileW(wideOutput->c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                      &inherited, CREATE_NEW, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (output == INVALID_HANDLE_VALUE)
      throw StartError(systemMessage(::GetLastError()), outputFile);
    startup.dwFlags = STARTF_USESTDHANDLES;
    // With STARTF_USESTDHANDLES all three standard handles come from startup, so input is set to
    // none here.
    startup.hStdInput = nullptr;
    startup.hStdOutput = output;
    startup.hStdError = output;
  }
  PROCESS_INFORMATION process{};
  // No console of Glyphnick's and a process group of its own: the engine lives on by itself.
  const BOOL started =
      ::CreateProcessW(wideProgram->c_str(), line.data(), nullptr, nullptr, output != INVALID_HANDLE_VALUE,
                       DETACHED_PROCESS | CREATE_NEW_PROCESS_GROUP | CREATE_UNICODE_ENVIRONMENT, nullptr,
                       wideFolder->c_str(), &startup, &process);
  // The error is read before CloseHandle can replace it.
  const DWORD error = ::GetLastError();
  // This process's copy is closed whether or not the start worked; a started child has inherited
  // its own.
  if (output != INVALID_HANDLE_VALUE)
    ::CloseHandle(output);
  if (!started)
    throw StartError(systemMessage(error), program);
  ::CloseHandle(process.hThread);
  // Only the process handle is kept, for hasEnded and the destructor.
  return StartedProgram(reinterpret_cast<std::intptr_t>(process.hProcess));
}

std::string shownCommandLine(const std::string &program, const std::vector<std::string> &arguments) {
  // Builds the same line startProgram passes, for showing it.
  std::vector<std::string> parts{program};
  parts.insert(parts.end(), arguments.begin(), arguments.end());
  return windowsCommandLine(parts);
}

bool hasManualPages() { return false; }

} // namespace platform
