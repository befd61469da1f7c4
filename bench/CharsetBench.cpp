// SPDX-License-Identifier: GPL-3.0-or-later
// A 1024 x 1024 PNG charset found in a 50 MB pk3 among 2000 entries and made into the picture
// shown, beside reading that pk3's directory alone.

#include "GamePak.h"
#include "Harness.h"

#include "app/CharsetFace.h"
#include "fontfind/FontCatalogue.h"
#include "gamefont/CharsetReduction.h"
#include "gamefont/Zip.h"
#include "platform/BinaryFile.h"

#include <QImage>
#include <algorithm>
#include <filesystem>

namespace bench {
namespace {

// Times the whole path from finding the charset to the reduced table, split into five steps. Each
// iteration also reads the pk3's directory with timing paused and gives that to beside as the
// baseline.
void BM_CharsetInPk3(benchmark::State &state) {
  // Static, so the temporary game is written once and shared by every run of this benchmark.
  static const TemporaryGame game(writeCharsetPk3);
  if (game.path().empty())
    return state.SkipWithError("no temporary folder");
  const std::string pk3 = game.path() + "/id1/pak0.pk3";
  const charset::RgbPalette palette{};
  Beside beside;
  // Where the time goes, step by step, summed over the iterations.
  double finding = 0, reading = 0, decoding = 0, drawing = 0, reducing = 0;
  std::size_t entries = 0, entryBytes = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    const auto catalogue = fontfind::findFonts(engine::Family::DarkPlaces, game.path(), std::string());
    if (!catalogue.engineDefault)
      return state.SkipWithError("no charset found");
    const auto found = Clock::now();
    // loadChoice as the window calls it, with the time spent reading the entry set apart.
    const auto decoder = [&](const std::string &bytes, const std::string &name) {
      reading += secondsSince(found);
      entryBytes = bytes.size();
      const auto decodeStart = Clock::now();
      auto decoded = app::decodeCharsetImage(bytes, name);
      decoding += secondsSince(decodeStart);
      return decoded;
    };
    const auto image = fontfind::loadChoice(catalogue.choices[*catalogue.engineDefault], catalogue, decoder, palette);
    const auto loaded = Clock::now();
    const auto overBlack = gamefont::charsetOverBlack(image);
    const QImage picture = app::charsetPicture(overBlack, palette);
    const auto drawn = Clock::now();
    const auto table = gamefont::reducedGlyphTable(overBlack, palette);
    beside.measured(secondsSince(start));
    finding += std::chrono::duration<double>(found - start).count();
    // Drawing covers both charsetOverBlack and charsetPicture, since loaded is taken before
    // either.
    drawing += std::chrono::duration<double>(drawn - loaded).count();
    reducing += secondsSince(drawn);
    benchmark::DoNotOptimize(picture);
    benchmark::DoNotOptimize(table);

    // Paused so the directory read stays out of the reported real time.
    state.PauseTiming();
    const auto directoryStart = Clock::now();
    auto file = platform::BinaryFile::openExisting(pk3, platform::BinaryFile::Access::Read);
    entries = gamefont::readZipDirectory({&file, 0, file.size(), "pak0.pk3"}).size();
    beside.baseline(secondsSince(directoryStart));
    state.ResumeTiming();
  }
  // For example, 2 s of finding summed over 40 iterations gives 2 × 1e3 / 40 = 50 ms. The max with
  // 1 avoids dividing by zero when no iteration ran.
  const auto perIteration = [&](double seconds) {
    return seconds * 1e3 / double(std::max<int64_t>(1, state.iterations()));
  };
  state.counters["find_ms"] = perIteration(finding);
  state.counters["read_ms"] = perIteration(reading);
  state.counters["decode_ms"] = perIteration(decoding);
  state.counters["picture_ms"] = perIteration(drawing);
  state.counters["reduce_ms"] = perIteration(reducing);
  state.counters["png_kb"] = double(entryBytes) / 1024;
  state.counters["entries"] = double(entries);
  // The pk3's size on disk in MiB.
  state.counters["pk3_mb"] = double(std::filesystem::file_size(pk3)) / (1 << 20);
  beside.report(state);
}
BENCHMARK(BM_CharsetInPk3)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace bench
