#include "platform/TextFile.h"

#include "platform/BinaryFile.h"

namespace platform {

std::string readFirstLine(const std::string &path) {
  auto file = BinaryFile::openExisting(path, BinaryFile::Access::Read);
  std::string line;
  char chunk[512];
  for (;;) {
    const std::size_t n = file.readSome(chunk, sizeof chunk);
    const std::string_view got(chunk, n);
    const auto end = got.find_first_of("\r\n");
    line.append(got.substr(0, end));
    if (end != std::string_view::npos || n < sizeof chunk)
      break;
  }
  file.close();
  return line;
}

void writeWholeFile(const std::string &path, const std::string &content) {
  auto file = BinaryFile::create(path);
  file.write(content.data(), content.size());
  file.close();
}

} // namespace platform
