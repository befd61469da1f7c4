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
  return message.empty() ? "System error " + std::to_string(code) : win32::utf8Of(message);
}

bool endsWithIgnoringCase(const std::string &text, const char *end) {
  const std::string tail(end);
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
  return (endsWithIgnoringCase(path, ".exe") || endsWithIgnoringCase(path, ".com")) && isRegularFile(path);
}

void startDetached(const std::string &program, const std::vector<std::string> &arguments,
                   const std::string &workingFolder) {
  std::vector<std::string> parts{program};
  parts.insert(parts.end(), arguments.begin(), arguments.end());
  const auto wideProgram = win32::wideOrNone(program);
  const auto wideFolder = win32::wideOrNone(workingFolder);
  const auto wideLine = win32::wideOrNone(windowsCommandLine(parts));
  if (!wideProgram || !wideFolder || !wideLine)
    throw StartError(ioMessage(kInvalidFilename), program);
  std::wstring line = *wideLine; // CreateProcessW may write into it
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION process{};
  // No console of Glyphnick's and a process group of its own: the engine lives on by itself.
  if (!::CreateProcessW(wideProgram->c_str(), line.data(), nullptr, nullptr, FALSE,
                        DETACHED_PROCESS | CREATE_NEW_PROCESS_GROUP | CREATE_UNICODE_ENVIRONMENT, nullptr,
                        wideFolder->c_str(), &startup, &process))
    throw StartError(systemMessage(::GetLastError()), program);
  ::CloseHandle(process.hThread);
  ::CloseHandle(process.hProcess);
}

std::string shownCommandLine(const std::string &program, const std::vector<std::string> &arguments) {
  std::vector<std::string> parts{program};
  parts.insert(parts.end(), arguments.begin(), arguments.end());
  return windowsCommandLine(parts);
}

bool hasManualPages() { return false; }

} // namespace platform
