// SPDX-License-Identifier: GPL-3.0-or-later
// A 1024 x 1024 PNG charset found in a 50 MB pk3 among 2000 entries and made into the picture
// shown, beside reading that pk3's directory alone.

#include "Harness.h"

#include "app/CharsetFace.h"
#include "fontfind/FontCatalogue.h"
#include "gamefiles/CharsetFiles.h"
#include "gamefont/Zip.h"
#include "platform/BinaryFile.h"

#include <QBuffer>
#include <QImage>
#include <filesystem>
#include <fstream>
#include <random>

namespace bench {
namespace {

std::string pngCharset() {
  const int glyph = 64;
  QImage image(16 * glyph, 16 * glyph, QImage::Format_RGBA8888);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const auto p = testing_support::charsetPixel(x, y, glyph);
      image.setPixelColor(x, y, QColor(p.r, p.g, p.b, p.a));
    }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes.toStdString();
}

// A game folder whose id1 holds the pk3, written once and removed at exit.
class Pk3Folder {
public:
  Pk3Folder() {
    path_ = (std::filesystem::temp_directory_path() / "glyphnick-bench-XXXXXX").string();
    if (!::mkdtemp(path_.data())) {
      path_.clear();
      return;
    }
    std::filesystem::create_directories(path_ + "/id1");
    std::vector<testing_support::ZipItem> items;
    std::mt19937 random(7);
    const std::size_t entries = 2000, total = 50u << 20;
    const std::string png = pngCharset();
    const std::size_t each = (total - png.size()) / (entries - 1);
    for (std::size_t i = 0; i + 1 < entries; ++i) {
      std::string data(each, '\0');
      for (char &c : data)
        c = char(random());
      // Textures and sounds, stored as they are: already compressed.
      items.push_back({"textures/wall" + std::to_string(i) + ".jpg", std::move(data), false});
      if (i == entries / 2)
        items.push_back({"gfx/conchars.png", png, false});
    }
    std::ofstream(path_ + "/id1/pak0.pk3", std::ios::binary) << testing_support::zipFile(items);
  }
  ~Pk3Folder() {
    std::error_code ignored;
    if (!path_.empty())
      std::filesystem::remove_all(path_, ignored);
  }
  const std::string &path() const { return path_; }

private:
  std::string path_;
};

void BM_CharsetInPk3(benchmark::State &state) {
  static const Pk3Folder game;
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
