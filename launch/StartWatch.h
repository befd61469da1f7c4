// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>

namespace launch {

// How long Play watches an engine it started before it says so: an engine that cannot find its
// game data or its display ends within this.
constexpr std::chrono::milliseconds kStartWatchTime{3000};

// What an engine's output says of the start.
struct StartReading {
  // The engine ran the script ("execing <script>"), or said it could not ("couldn't exec
  // <script>"); none when it said neither (ezQuake keeps quiet unless it fails).
  std::optional<bool> ranScript;
  // The name it printed last (`"name" is "<bytes>"`), when it printed one.
  std::optional<std::string> name;
};
StartReading readStart(const std::string &output, const std::string &scriptName);

// The last `count` lines of the output, blank lines at its end left out, each cut to a width a
// box can show.
std::string lastLines(const std::string &output, std::size_t count);

// The last `most` bytes of the file at `path`, never through a link; "" when it cannot be read.
std::string outputTail(const std::string &path, std::size_t most);

} // namespace launch
