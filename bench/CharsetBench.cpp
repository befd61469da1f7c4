// SPDX-License-Identifier: GPL-3.0-or-later
// A 1024 x 1024 PNG charset found in a 50 MB pk3 among 2000 entries and made into the picture
// shown, beside reading that pk3's directory alone.

#include "GamePak.h"
#include "Harness.h"

#include "app/CharsetFace.h"
#include "fontfind/FontCatalogue.h"
#include "gamefont/Zip.h"
#include "platform/BinaryFile.h"

#include <QImage>
#include <filesystem>

namespace bench {
namespace {

void BM_CharsetInPk3(benchmark::State &state) {
  static const TemporaryGame game(writeCharsetPk3);
  if (game.path().empty())
    return state.SkipWithError("no temporary folder");
  const std::string pk3 = game.path() + "/id1/pak0.pk3";
  const charset::RgbPalette palette{};
  Beside beside;
  std::size_t entries = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    const auto catalogue = fontfind::findFonts(engine::Family::DarkPlaces, game.path(), std::string());
    if (!catalogue.engineDefault)
      return state.SkipWithError("no charset found");
    const auto image =
        fontfind::loadChoice(catalogue.choices[*catalogue.engineDefault], catalogue, app::decodeCharsetImage, palette);
    const QImage picture = app::charsetPicture(image, palette);
    const auto table = app::reducedGlyphTable(image, palette);
    beside.measured(secondsSince(start));
    benchmark::DoNotOptimize(picture);
    benchmark::DoNotOptimize(table);

    state.PauseTiming();
    const auto directoryStart = Clock::now();
    auto file = platform::BinaryFile::openExisting(pk3, platform::BinaryFile::Access::Read);
    entries = gamefont::readZipDirectory({&file, 0, file.size(), "pak0.pk3"}).size();
    beside.baseline(secondsSince(directoryStart));
    state.ResumeTiming();
  }
  state.counters["entries"] = double(entries);
  state.counters["pk3_mb"] = double(std::filesystem::file_size(pk3)) / (1 << 20);
  beside.report(state);
}
BENCHMARK(BM_CharsetInPk3)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace bench
