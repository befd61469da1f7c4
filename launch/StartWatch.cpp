// SPDX-License-Identifier: GPL-3.0-or-later
#include "launch/StartWatch.h"

#include "platform/AppError.h"
#include "platform/BinaryFile.h"

#include <vector>

namespace launch {

namespace {

// A line of output longer than this is cut in the box.
constexpr std::size_t kWidestLine = 200;

// Whether `line` appears in the output as a whole line (a CR before its end allowed).
bool hasLine(const std::string &output, const std::string &line) {
  // Every occurrence is tried, stepping one past the last start, so a partial match does not hide
  // a later whole line: in "execing a.cfg.bak\nexecing a.cfg\r\n" the first match is followed by
  // '.', and the second counts.
  for (std::size_t at = output.find(line); at != std::string::npos; at = output.find(line, at + 1)) {
    const bool starts = at == 0 || output[at - 1] == '\n';
    const std::size_t end = at + line.size();
    const bool ends = end == output.size() || output[end] == '\n' || output[end] == '\r';
    if (starts && ends)
      return true;
  }
  return false;
}

} // namespace

// The failure line is looked for first, so it wins when both lines appear; ranScript stays empty
// when neither does.
StartReading readStart(const std::string &output, const std::string &scriptName) {
  StartReading reading;
  if (hasLine(output, "couldn't exec " + scriptName))
    reading.ranScript = false;
  else if (hasLine(output, "execing " + scriptName))
    reading.ranScript = true;
  const std::string prefix = "\"name\" is \"";
  // rfind takes the name printed last; the value ends at the first quote that a newline follows,
  // so it may hold quotes, and without such an end the name stays empty.
  const auto start = output.rfind(prefix);
  if (start != std::string::npos) {
    const auto end = output.find("\"\n", start + prefix.size());
    if (end != std::string::npos)
      reading.name = output.substr(start + prefix.size(), end - start - prefix.size());
  }
  return reading;
}

// Output ending in '\n' adds no empty line, since the loop stops once start reaches the size; each
// line loses one trailing '\r', and one over 200 characters keeps 200 plus "...".
std::string lastLines(const std::string &output, std::size_t count) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < output.size()) {
    std::size_t end = output.find('\n', start);
    if (end == std::string::npos)
      end = output.size();
    std::string line = output.substr(start, end - start);
    if (!line.empty() && line.back() == '\r')
      line.pop_back();
    if (line.size() > kWidestLine)
      line = line.substr(0, kWidestLine) + "...";
    lines.push_back(line);
    start = end + 1;
  }
  while (!lines.empty() && lines.back().find_first_not_of(" \t") == std::string::npos)
    lines.pop_back();
  std::string text;
  // For example, count 2 with lines "a", "b", "c", " " drops the blank " " and gives "b\nc"; a
  // count of 0 gives "".
  for (std::size_t i = lines.size() > count ? lines.size() - count : 0; i < lines.size(); ++i)
    text += (text.empty() ? "" : "\n") + lines[i];
  return text;
}

std::string outputTail(const std::string &path, std::size_t most) {
  try {
    platform::BinaryFile file = platform::BinaryFile::openOwnFileNoFollow(path, platform::BinaryFile::Access::Read);
    const std::uint64_t size = file.size();
    // Only the tail is read: a file of 10000 bytes with most 4096 is sought to 5904.
    if (size > most)
      file.seek(static_cast<long long>(size - most));
    std::string bytes(static_cast<std::size_t>(size > most ? most : size), '\0');
    // readSome may return fewer bytes than asked for, so the string is cut to what was read.
    bytes.resize(file.readSome(bytes.data(), bytes.size()));
    return bytes;
  } catch (const platform::AppError &) {
    return {};
  }
}

} // namespace launch
