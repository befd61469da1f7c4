// SPDX-License-Identifier: GPL-3.0-or-later
// A program the start tests run: writes the arguments it was given, each ended by a NUL, into
// "arguments" in its working folder, after them its session and its parent on Linux. The file
// appears whole, by a rename, once everything is in it.
#include <cstdio>
#include <string>
#include <vector>
#ifdef _WIN32
#include <windows.h>
// After windows.h, which it builds on.
#include <shellapi.h>
#else
#include <unistd.h>
#endif

int main(int argc, char **argv) {
  std::vector<std::string> arguments;
#ifdef _WIN32
  (void)argc;
  (void)argv;
  int count = 0;
  wchar_t **wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
  for (int i = 1; i < count; ++i) {
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<std::size_t>(size), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, text.data(), size, nullptr, nullptr);
    text.resize(text.size() - 1);
    arguments.push_back(text);
  }
  ::LocalFree(wide);
#else
  for (int i = 1; i < argc; ++i)
    arguments.emplace_back(argv[i]);
#endif
  std::string content;
  for (const std::string &argument : arguments)
    content += argument + '\0';
#ifndef _WIN32
  content += "session=" + std::to_string(::getsid(0)) + "\nparent=" + std::to_string(::getppid()) + "\n";
#endif
  std::FILE *file = std::fopen("arguments.part", "wb");
  if (!file)
    return 1;
  std::fwrite(content.data(), 1, content.size(), file);
  std::fclose(file);
  return std::rename("arguments.part", "arguments") == 0 ? 0 : 1;
}
