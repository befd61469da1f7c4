// SPDX-License-Identifier: GPL-3.0-or-later
// The game's font read from a pak the size of a real pak0.pak, beside reading just its directory.

#include "GamePak.h"
#include "Harness.h"

#include "gamefont/GameFont.h"
#include "gamefont/Pak.h"
#include "platform/BinaryFile.h"

#include <filesystem>

namespace bench {
namespace {

void BM_GameFont(benchmark::State &state) {
  // Written once for every run of the benchmark, removed at exit.
  static const TemporaryGame game(writeGamePak);
  if (game.path().empty())
    return state.SkipWithError("no temporary folder");
  const std::string pak = game.path() + "/id1/pak0.pak";
  Beside beside;
  std::size_t entries = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    const auto font = gamefont::loadGameFont(game.path());
    beside.measured(secondsSince(start));
    benchmark::DoNotOptimize(font);
    if (!font)
      return state.SkipWithError("no font found");

    state.PauseTiming();
    const auto directoryStart = Clock::now();
    auto file = platform::BinaryFile::openExisting(pak, platform::BinaryFile::Access::Read);
    entries = gamefont::readPakDirectory({&file, 0, file.size(), "pak0.pak"}).size();
    beside.baseline(secondsSince(directoryStart));
    state.ResumeTiming();
  }
  state.counters["entries"] = double(entries);
  state.counters["pak_mb"] = double(std::filesystem::file_size(pak)) / (1 << 20);
  beside.report(state);
}
BENCHMARK(BM_GameFont)->UseRealTime()->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace bench
