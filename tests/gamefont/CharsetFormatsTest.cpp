// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamefiles/CharsetFiles.h"
#include "gamefiles/GameFiles.h"
#include "gamefont/DecodingWork.h"
#include "gamefont/FontError.h"
#include "gamefont/Pcx.h"
#include "gamefont/Tga.h"
#include "gamefont/Zip.h"
#include "platform/BinaryFile.h"
#include "support/TestFiles.h"

#include <functional>

using namespace testing_support;

namespace {

// Requires a square picture of 16 glyphs a side, so glyph 8 gives 128 x 128 and glyph 16 gives 256
// x 256, and each pixel must equal charsetPixel for its place. An ASSERT failing here leaves only
// this helper, so the calling test goes on to its next case.
void expectFixture(const gamefont::RgbaImage &image, int glyph, const std::string &what) {
  ASSERT_EQ(image.width, 16 * glyph) << what;
  ASSERT_EQ(image.height, 16 * glyph) << what;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      const std::uint8_t *p = image.pixel(x, y);
      ASSERT_EQ((Rgba{p[0], p[1], p[2], p[3]}), charsetPixel(x, y, glyph)) << what << " at " << x << "," << y;
    }
}

// Eight files are checked: both glyph sizes, types 2 and 10, and both row orders. Every one must
// decode to the same fixture picture.
TEST(CharsetFormats, TgaOfEveryOrderAndRunLengthGivesTheSamePicture) {
  for (int glyph : {8, 16})
    for (int type : {2, 10})
      for (bool topFirst : {false, true}) {
        const std::string what = "type " + std::to_string(type) + (topFirst ? " top first" : " bottom first") +
                                 ", glyphs of " + std::to_string(glyph);
        const std::string file = tgaFile(glyph, type, topFirst);
        if (type == 10) {
          // A type-10 file of the same size as the type-2 one could be a fixture that never uses a
          // run, and then the run-length decoder would go untested.
          ASSERT_NE(file.size(), tgaFile(glyph, 2).size()) << "the fixture really is run-length";
        }
        expectFixture(gamefont::readTga(file, "conchars.tga"), glyph, what);
      }
}

TEST(CharsetFormats, PcxIsColouredFromItsOwnPaletteWithIndex255Clear) {
  std::vector<std::uint8_t> indices(128 * 128);
  for (std::size_t i = 0; i < indices.size(); ++i)
    indices[i] = std::uint8_t(i % 7 == 0 ? 255 : (i / 128 + i % 128 * 3) % 255);
  const std::string palette = fixturePalette();
  const auto image = gamefont::readPcx(pcxFile(indices, 128, 128, palette), "conchars.pcx");
  ASSERT_EQ(image.width, 128);
  for (std::size_t i = 0; i < indices.size(); ++i) {
    const std::uint8_t *p = &image.rgba[4 * i];
    // For a clear pixel only alpha is checked; its colour may be anything.
    if (indices[i] == 255) {
      ASSERT_EQ(p[3], 0) << i;
      continue;
    }
    // Red and blue come from the file's palette at 3 x index; green is not compared.
    ASSERT_EQ(p[0], std::uint8_t(palette[3 * indices[i]])) << i;
    ASSERT_EQ(p[2], std::uint8_t(palette[3 * indices[i] + 2])) << i;
    ASSERT_EQ(p[3], 255) << i;
  }
}

TEST(CharsetFormats, PictureLumpWithOrWithoutItsHeader) {
  charset::RgbPalette palette{};
  for (std::size_t i = 0; i < palette.size(); ++i)
    palette[i] = std::uint8_t(i / 3);
  const std::string raw = fixtureConchars();
  // An 8-byte header holding width 128 and height 128. The lump must read the same whether or not
  // this header is present.
  std::string lump(8, '\0');
  put32(lump, 0, 128);
  put32(lump, 4, 128);
  for (const std::string &file : {raw, lump + raw}) {
    const auto image = gamefont::readLmp(file, "gfx/conchars.lmp", palette, 0);
    ASSERT_EQ(image.width, 128);
    for (std::size_t i = 0; i < raw.size(); ++i) {
      const auto index = std::uint8_t(raw[i]);
      ASSERT_EQ(image.rgba[4 * i], index) << i;
      // With these arguments index 0 comes out clear (alpha 0) and every other index opaque.
      ASSERT_EQ(image.rgba[4 * i + 3], index == 0 ? 0 : 255) << i;
    }
  }
}

// A pk3 read back: stored and deflated entries, found in any letter case.
TEST(Pk3, StoredAndDeflatedEntriesAreFoundInAnyCase) {
  StartupDir dir;
  const std::string png(3000, 'p'), tga = tgaFile(8, 10);
  // The third field marks deflation: the TGA is deflated, while the 3000-byte PNG and the empty
  // "textures/" entry are stored.
  writeFile("fonts.pk3",
            zipFile({{"textures/", "", false}, {"Gfx/ConChars.TGA", tga, true}, {"gfx/x.png", png, false}}));
  auto file = platform::BinaryFile::openExisting("fonts.pk3", platform::BinaryFile::Access::Read);
  const gamefont::Region zip{&file, 0, file.size(), "id1/fonts.pk3"};
  const auto entries = gamefont::readZipDirectory(zip);
  // The folder entry "textures/" counts too, which makes three entries.
  ASSERT_EQ(entries.size(), 3u);
  const auto *entry = gamefont::findZipEntry(entries, "gfx/conchars.tga");
  ASSERT_NE(entry, nullptr);
  // The lookup ignores case, but the entry keeps the spelling stored in the archive.
  EXPECT_EQ(entry->name, "Gfx/ConChars.TGA");
  // 1 << 20 (1048576) is the largest inflated size allowed; both entries are well under it.
  EXPECT_EQ(gamefont::readZipEntry(zip, *entry, 1 << 20), tga);
  EXPECT_EQ(gamefont::readZipEntry(zip, *gamefont::findZipEntry(entries, "GFX/X.PNG"), 1 << 20), png);
  // The same name with another extension is not found, so the result is nullptr.
  EXPECT_EQ(gamefont::findZipEntry(entries, "gfx/conchars.png"), nullptr);
}

// Each bad file names itself and its fault; none is read past its bounds or hangs.
TEST(BadCharsetFiles, EachNamesTheFileAndItsFault) {
  StartupDir dir;
  struct Case {
    const char *what;
    std::function<std::string()> bytes;
    std::string message;
    // What reads it: a TGA, a PCX, a zip's first entry, or the check before decoding a PNG or JPEG.
    char kind;
  };
  // Returns a generator that builds a fresh run-length TGA with 8-pixel glyphs and applies one
  // damaging edit. The bytes are only made when the loop below calls it.
  const auto tga = [](std::function<void(std::string &)> change) {
    return [change] {
      std::string file = tgaFile(8, 10);
      change(file);
      return file;
    };
  };
  // Like the TGA builder, but for a zip of the given items.
  const auto zip = [](std::vector<ZipItem> items, std::function<void(std::string &)> change) {
    return [items, change] {
      std::string file = zipFile(items);
      change(file);
      return file;
    };
  };
  // One deflated entry of 4096 identical bytes. It compresses well, so its stated sizes can be
  // bent without touching much data.
  const std::vector<ZipItem> one = {{"gfx/conchars.tga", std::string(4096, 'x'), true}};
  // A 16 x 16 picture of index 3, used by every PCX case.
  const std::vector<std::uint8_t> indices(16 * 16, 3);
  // Every reader is given the name "c", so every expected message starts with it. The exact text
  // is compared.
  const std::vector<Case> cases = {
      {"TGA cut short", tga([](std::string &f) { f.resize(f.size() / 2); }), "c: ends inside its pixels", 't'},
      {"TGA header alone", tga([](std::string &f) { f.resize(10); }), "c: too short for a TGA (10 bytes)", 't'},
      {"TGA run past the end",
       [] {
         // 16 x 16 pixels in runs of 128, 127 and 2.
         std::string f = tgaFile(1, 10).substr(0, 18);
         // Only the 18-byte header of a 16 x 16 picture is kept. Runs of 128, 127 and 2 make 257
         // pixels, one more than the 256 the picture holds.
         for (char header : {'\xFF', '\xFE', '\x81'})
           f += std::string(1, header) + "\x10\x20\x30\xFF";
         return f;
       },
       "c: has a run-length packet that runs past the picture's end", 't'},
      {"TGA of sides no charset has", tga([](std::string &f) { put16(f, 12, 100); }),
       "c: is 100 x 128 pixels; a charset's sides are multiples of 16", 't'},
      {"TGA claiming 65535 x 65535", tga([](std::string &f) { put16(f, 12, 65535), put16(f, 14, 65535); }),
       "c: is 65535 x 65535 pixels; a charset is at most 2048 pixels a side", 't'},
      {"TGA of type 32", tga([](std::string &f) { f[2] = 32; }),
       "c: is a TGA of type 32; types 1, 2, 3, 9, 10 and 11 are read", 't'},
      // A colour map in a picture of true colours is passed over, whatever its entries' size.
      {"TGA of true colours with a map of 8-bit entries at its end",
       [] {
         std::string f = tgaFile(8, 2).substr(0, 18);
         // A colour map of 65535 8-bit entries takes exactly the 65535 bytes appended below. Once
         // the map is passed over, no pixels are left, so the fault reported is in the pixels and
         // not in the map.
         f[1] = 1, put16(f, 5, 65535), f[7] = 8;
         return f + std::string(65535, '\x7F');
       },
       "c: ends inside its pixels", 't'},
      {"TGA of true colours with a map of 0-bit entries at its end",
       [] {
         std::string f = tgaFile(8, 2).substr(0, 18);
         // With 0-bit entries the same map takes no bytes, so the file ends right after its
         // header.
         f[1] = 1, put16(f, 5, 65535), f[7] = 0;
         return f;
       },
       "c: ends inside its pixels", 't'},
      {"PCX whose header says 65535 bytes per row",
       [&] {
         std::string f = pcxFile(indices, 16, 16, fixturePalette());
         // Only the bytes-per-row field of the header changes; the pixels and palette stay as
         // written.
         put16(f, 66, 65535);
         return f;
       },
       "c: has a header of 65535 bytes per row, more than its 929 bytes can hold", 'p'},
      // Decoding bounded by the picture's sides, not by what a few bytes unpack to.
      {"JPEG of 1000 scans", [] { return jpegOfScans(1000); },
       "c: is a JPEG of more than 64 scans, which Glyphnick does not decode", 'd'},
      {"PNG whose pixels inflate to 64 MB", [] { return pngFile(1, 0, 64u << 20); },
       "c: has pixel data that inflates past the 1040 bytes its rows need", 'd'},
      {"PNG claiming 4096 x 4096",
       [] {
         std::string f = pngFile(1);
         // Each side's high byte becomes 0x10 and its low byte 0, so each side is 0x10 x 256 =
         // 4096.
         f[18] = f[22] = 0x10, f[19] = f[23] = 0; // width and height, big-endian
         return f;
       },
       "c: is 4096 x 4096 pixels; a charset is at most 2048 pixels a side", 'd'},
      {"PCX cut short",
       [&] { return pcxFile(indices, 16, 16, fixturePalette()).substr(0, 130) + std::string(769, '\x0C'); },
       "c: ends inside its pixels", 'p'},
      {"PCX run past the end",
       [&] {
         std::string f = pcxFile(indices, 16, 16, fixturePalette());
         // Bytes with both top bits set and a count of 63 are planted at the first pixel byte and
         // again just before the 769-byte palette trailer. Together these runs reach far past the
         // 16 x 16 = 256 pixels.
         f[128] = char(192 | 63);
         f.insert(f.size() - 769, std::string(20, char(192 | 63)) + "x");
         return f;
       },
       "c: has a run-length packet that runs past the picture's end", 'p'},
      {"PCX without its palette", [&] { return pcxFile(indices, 16, 16, fixturePalette()).substr(0, 900); },
       "c: has no 256-colour palette at its end", 'p'},
      {"zip with its directory past its end", zip(one, [](std::string &f) { put32(f, zipEndRecord(f) + 16, 1 << 30); }),
       "c: central directory lies past the end of the file", 'z'},
      {"zip entry past its data", zip(one, [](std::string &f) { put32(f, zipDirectoryEntry(f, 0) + 42, 1 << 20); }),
       "c: entry 0 lies past the end of its data", 'z'},
      {"zip64", zip(one, [](std::string &f) { put32(f, zipEndRecord(f) + 16, -1); }),
       "c: is a zip64 archive, which is not read", 'z'},
      {"zip over several disks", zip(one, [](std::string &f) { put16(f, zipEndRecord(f) + 4, 1); }),
       "c: spans several disks, which is not read", 'z'},
      {"no zip at all", [] { return std::string(100, 'x'); }, "c: not a zip file (no end of central directory)", 'z'},
      {"encrypted entry", zip(one, [](std::string &f) { put16(f, zipDirectoryEntry(f, 0) + 8, 1); }),
       "gfx/conchars.tga in c: is encrypted", 'z'},
      {"BZIP2 entry", zip(one, [](std::string &f) { put16(f, zipDirectoryEntry(f, 0) + 10, 12); }),
       "gfx/conchars.tga in c: is compressed with BZIP2, which is not read", 'z'},
      {"zip bomb: inflates past its stated size",
       zip({{"gfx/conchars.tga", std::string(4 << 20, '\0'), true}},
           [](std::string &f) { put32(f, zipDirectoryEntry(f, 0) + 24, 1000); }),
       "gfx/conchars.tga in c: inflates past its stated size of 1000 bytes", 'z'},
      {"entry stated larger than any charset",
       zip(one, [](std::string &f) { put32(f, zipDirectoryEntry(f, 0) + 24, 0x7FFFFFFF); }),
       "gfx/conchars.tga in c: inflates to 2147483647 bytes, more than the 25165824 a charset may need", 'z'},
      {"entry failing its CRC", zip(one, [](std::string &f) { put32(f, zipDirectoryEntry(f, 0) + 16, 1234); }),
       "gfx/conchars.tga in c: fails its CRC check", 'z'},
      {"entry with damaged data",
       zip(one,
           [](std::string &f) {
             // A local header is 30 bytes and "gfx/conchars.tga" is 16, so the compressed data
             // starts at offset 46. The ten bytes from there on are overwritten with 0xFF.
             for (std::size_t i = 30 + 16; i < 40 + 16; ++i)
               f[i] = char(0xFF);
           }),
       "gfx/conchars.tga in c: has damaged compressed data", 'z'},
  };
  for (const Case &c : cases) {
    // The bytes are built here, inside the loop, so each case starts from an undamaged fixture.
    const std::string bytes = c.bytes();
    // It stays empty if nothing is thrown. A damaged file that reads without error therefore fails
    // as an empty message. Exceptions other than FontError are not caught and end the test.
    std::string message;
    try {
      if (c.kind == 't')
        gamefont::readTga(bytes, "c");
      else if (c.kind == 'p')
        gamefont::readPcx(bytes, "c");
      else if (c.kind == 'd')
        gamefont::checkDecodingWork(bytes, "c");
      else {
        // Region reads through an open file, so each zip case is written to disk first.
        writeFile("bad.pk3", bytes);
        auto file = platform::BinaryFile::openExisting("bad.pk3", platform::BinaryFile::Access::Read);
        const gamefont::Region region{&file, 0, file.size(), "c"};
        const auto entries = gamefont::readZipDirectory(region);
        // Only entry 0 is read. The cap 24u << 20 is 25165824, the figure quoted in the oversize
        // message.
        gamefont::readZipEntry(region, entries.at(0), 24u << 20);
      }
    } catch (const gamefont::FontError &error) {
      message = error.what();
    }
    // c.what names the failing case.
    EXPECT_EQ(message, c.message) << c.what;
  }
}

} // namespace
