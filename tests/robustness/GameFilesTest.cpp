// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamefiles/GameFiles.h"
#include "support/GlyphnickRun.h"

#include <filesystem>
#include <fstream>
#include <map>

using namespace testing_support;
namespace fs = std::filesystem;

namespace {

std::string readStart(const std::string &path, std::size_t size) {
  std::ifstream in(path, std::ios::binary);
  std::string bytes(size, '\0');
  in.read(bytes.data(), std::streamsize(size));
  // Shrinks the buffer to what was actually read, so a 10-byte file asked for 64 bytes gives 10
  // bytes; a file that cannot be opened reads nothing and gives an empty string.
  bytes.resize(std::size_t(in.gcount()));
  return bytes;
}

// Every file under a folder with its bytes, folders marked: what a bad game file must not change.
// A file of gigabytes, holes mostly, is known by its size and its first bytes.
std::map<std::string, std::string> contents(const std::string &folder) {
  // Keyed by full path, so two snapshots compare equal only if the same paths exist with the same
  // recorded bytes.
  std::map<std::string, std::string> files;
  for (const auto &entry : fs::recursive_directory_iterator(folder)) {
    // symlink_status does not follow links, so the link to itself is recorded rather than failing
    // to resolve.
    const auto status = fs::symlink_status(entry.path());
    const std::string path = entry.path().string();
    // Folders and links of any kind get a fixed marker instead of their bytes.
    if (!fs::is_regular_file(status))
      files[path] = "<not a file>";
    else if (fs::file_size(path) > (16u << 20))
      files[path] = std::to_string(fs::file_size(path)) + " bytes from " + readStart(path, 64);
    else
      files[path] = readFile(path);
  }
  // Anything above 16 MiB (16u << 20 = 16777216 bytes), such as the 64 GB sparse wad, is
  // summarised by its size and first 64 bytes instead of being read whole.
  return files;
}

// A file of `size` bytes holding `parts` at their offsets and holes everywhere else.
void sparseFile(const std::string &path, std::uint64_t size,
                const std::vector<std::pair<std::uint64_t, std::string>> &parts) {
  // Creates or empties the file first, so resize_file extends a zero-length file and everything
  // not written below stays a hole.
  writeFile(path, "");
  fs::resize_file(path, size);
  // Opening with in|out does not truncate, so the size set by resize_file survives.
  std::fstream out(path, std::ios::binary | std::ios::in | std::ios::out);
  // Parts are written in the order given, each after a seek to its absolute offset; a later part
  // that overlaps an earlier one overwrites it.
  for (const auto &[at, bytes] : parts) {
    out.seekp(std::streamoff(at));
    out.write(bytes.data(), std::streamsize(bytes.size()));
  }
  // Checked once after all writes: a failed seek or write sets a flag that stays set, so any
  // failure shows here.
  ASSERT_TRUE(out.good()) << path;
}

std::string le32(std::uint32_t value) {
  std::string bytes(4, '\0');
  // put32 fills the four bytes from offset 0; the name le32 is used for every 32-bit field these
  // files hold.
  put32(bytes, 0, value);
  return bytes;
}

// A wad header of `lumps` lumps, its directory right after it, over holes.
std::string wadHeader(std::uint32_t lumps) { return "WAD2" + le32(lumps) + le32(12); }

// A pak of 2 GB, holes mostly: gfx.wad claiming 67 million lumps, then the palette.
void sparsePak(const std::string &path) {
  // 12 + 67000000 * 32 = 2144000012 fits in 32 bits, and the pak directory then starts at 12 +
  // 2144000012 = 2144000024, just past the wad, which begins at pak offset 12.
  const std::uint32_t lumps = 67000000, wadLength = 12 + lumps * 32u, directory = 12 + wadLength;
  // Pak entries are 64 bytes: the name padded with NULs to 56 bytes, then offset and length, as
  // pakEntry describes.
  const auto entry = [](const std::string &name, std::uint32_t at, std::uint32_t length) {
    std::string bytes = name;
    bytes.resize(56, '\0');
    return bytes + le32(at) + le32(length);
  };
  const std::string palette = fixturePalette();
  // The pak header claims a 128-byte directory (two entries), and the palette follows it. The
  // wad's own lump directory, 67 million entries at pak offset 24, is left as holes.
  sparseFile(path, directory + 128 + palette.size(),
             {{0, "PACK" + le32(directory) + le32(128)},
              {12, wadHeader(lumps)},
              {directory, entry("gfx.wad", 12, wadLength) +
                              entry("gfx/palette.lmp", directory + 128, std::uint32_t(palette.size()))},
              {directory + 128, palette}});
}

// The pak's directory entry `index`: its name at +0, offset at +56, length at +60.
std::size_t pakEntry(const std::string &pak, int index) { return pakDirectory(pak) + 64 * std::size_t(index); }
// The wad's directory entry `index`: offset +0, size on disk +4, size +8, type +12, compression +13, name +16.
std::size_t wadEntry(const std::string &wad, int index) { return wadDirectory(wad) + 32 * std::size_t(index); }

// A pak with gfx.wad as entry 0 and the palette as entry 1.
std::string pakWith(const std::string &wad, const std::string &palette = fixturePalette()) {
  // Here gfx.wad is entry 0, palette entry 1 and a 300-byte filler entry 2, unlike fixturePak,
  // where gfx.wad is entry 1.
  return pakFile({{"gfx.wad", wad}, {"gfx/palette.lmp", palette}, {"maps/start.bsp", std::string(300, 'b')}});
}

using Bytes = std::function<void(std::string &)>;
// The fixture wad (CONCHARS is lump 2) changed by `change`, in a good pak.
std::string badWad(const Bytes &change) {
  std::string wad = fixtureWad();
  // The wad is changed before it is packed, so the pak around it stays well formed and only the
  // wad's own checks can fail.
  change(wad);
  return pakWith(wad);
}
// The fixture pak (gfx.wad is entry 1) changed by `change`.
std::string badPak(const Bytes &change) {
  std::string pak = fixturePak();
  // Changes the pak's own bytes in place; offsets come from pakEntry and the header fields at 4
  // and 8.
  change(pak);
  return pak;
}

// For each case, a fresh game folder is built, the program is started against it, and the test
// checks the exact status message, that no error box appeared, that the shipped picture and
// fixture glyphs are still shown, and that no file changed.
TEST(BadGameFiles, NeverCrashOrWriteAndSayWhichFileIsWrong) {
  struct Case {
    const char *what;
    std::map<std::string, std::string> files; // under id1
    // Builds what bytes alone cannot: folders, links, permissions and sparse files of gigabytes.
    std::function<void(const std::string &id1)> make;
    // The exact status text expected, including which file is named.
    std::string message;
  };
  const std::string good = fixturePak();
  const std::string goodWad = fixtureWad();
  const std::string pakShort = "id1/pak0.pak: ";
  // A wad read from inside a pak is named together with the pak that holds it.
  const std::string wadShort = "gfx.wad in id1/pak0.pak: ";
  const std::vector<Case> cases = {
      {"an empty pak", {{"pak0.pak", ""}}, {}, pakShort + "too short for a pak (0 bytes)"},
      {"a pak shorter than its header", {{"pak0.pak", "PACK\1"}}, {}, pakShort + "too short for a pak (5 bytes)"},
      {"wrong pak magic",
       {{"pak0.pak", badPak([](auto &b) { b[3] = 'X'; })}},
       {},
       pakShort + "not a pak file (no PACK at its start)"},
      {"a truncated pak",
       {{"pak0.pak", good.substr(0, good.size() - 10)}},
       {},
       pakShort + "directory lies past the end of the file"},
      {"negative directory offset",
       {{"pak0.pak", badPak([](auto &b) { put32(b, 4, -64); })}},
       {},
       pakShort + "negative directory offset or length"},
      {"negative directory length",
       {{"pak0.pak", badPak([](auto &b) { put32(b, 8, -64); })}},
       {},
       pakShort + "negative directory offset or length"},
      {"directory offset and length overflowing",
       {{"pak0.pak", badPak([](auto &b) {
           // 0x7fffffc0 = 2147483584 plus 128000 is 2147611584, past the 32-bit signed maximum.
           // The offset is positive, the length is a multiple of 64 and 2000 entries are under
           // 2048, so only the end check can catch it, and a sum that wrapped around would slip
           // past it.
           put32(b, 4, 0x7fffffc0);
           put32(b, 8, 64 * 2000);
         })}},
       {},
       pakShort + "directory lies past the end of the file"},
      {"directory length not a multiple of 64",
       {{"pak0.pak", badPak([](auto &b) { put32(b, 8, 64 * 5 - 1); })}},
       {},
       pakShort + "directory length 319 is not a multiple of 64"},
      {"millions of entries claimed",
       {{"pak0.pak", badPak([](auto &b) { put32(b, 8, 64 * 3000000); })}},
       {},
       pakShort + "claims 3000000 entries; the game loads 2048 at most"},
      {"an entry name without NUL",
       {{"pak0.pak", badPak([](auto &b) { b.replace(pakEntry(b, 2), 56, std::string(56, 'm')); })}},
       {},
       pakShort + "entry 2 has a name without a NUL"},
      {"negative entry offset",
       {{"pak0.pak", badPak([](auto &b) { put32(b, pakEntry(b, 1) + 56, -1); })}},
       {},
       pakShort + "entry 1 has a negative offset or length"},
      {"negative entry length",
       {{"pak0.pak", badPak([](auto &b) { put32(b, pakEntry(b, 1) + 60, -16384); })}},
       {},
       pakShort + "entry 1 has a negative offset or length"},
      {"entry offset and length overflowing",
       {{"pak0.pak", badPak([](auto &b) {
           // Each field is 2147483647; their sum, 4294967294, wraps in signed 32 bits, yet the
           // entry must still be reported as past the end.
           put32(b, pakEntry(b, 1) + 56, 0x7fffffff);
           put32(b, pakEntry(b, 1) + 60, 0x7fffffff);
         })}},
       {},
       pakShort + "entry 1 lies past the end of the file"},
      {"an entry past the end",
       {{"pak0.pak", badPak([](auto &b) { put32(b, pakEntry(b, 4) + 60, 1 << 20); })}},
       {},
       pakShort + "entry 4 lies past the end of the file"},
      {"a pak that is a folder",
       {},
       [](auto &id1) { fs::create_directory(id1 + "/pak0.pak"); },
       pakShort + "a folder, not a file"},
      {"a pak that is a link to itself",
       {},
       [](auto &id1) { fs::create_symlink("pak0.pak", id1 + "/pak0.pak"); },
       pakShort + "Too many levels of links"},
      {"an unreadable pak",
       {{"pak0.pak", good}},
       [](auto &id1) { fs::permissions(id1 + "/pak0.pak", fs::perms::none); },
       pakShort + "File access denied"},
      {"a bad pak1 over a good pak0",
       {{"pak0.pak", good}, {"pak1.pak", "PACK"}},
       {},
       "id1/pak1.pak: too short for a pak (4 bytes)"},
      {"a short wad", {{"pak0.pak", pakWith("WAD2")}}, {}, wadShort + "too short for a WAD2 (4 bytes)"},
      {"wrong wad magic",
       {{"pak0.pak", badWad([](auto &b) { b[0] = 'P'; })}},
       {},
       wadShort + "not a WAD2 file (no WAD2 at its start)"},
      {"millions of lumps claimed",
       {{"pak0.pak", badWad([](auto &b) { put32(b, 4, 5000000); })}},
       {},
       wadShort + "claims 5000000 lumps, too many for its size"},
      {"negative lump count",
       {{"pak0.pak", badWad([](auto &b) { put32(b, 4, -4); })}},
       {},
       wadShort + "negative lump count or directory offset"},
      {"wad directory past the end",
       {{"pak0.pak", badWad([](auto &b) { put32(b, 8, std::int64_t(b.size()) - 100); })}},
       {},
       wadShort + "directory lies past the end of the file"},
      {"a lump name without NUL",
       {{"pak0.pak", badWad([](auto &b) { b.replace(wadEntry(b, 1) + 16, 16, std::string(16, 'Z')); })}},
       {},
       wadShort + "lump 1 has a name without a NUL"},
      {"a lump past the end",
       {{"pak0.pak", badWad([](auto &b) { put32(b, wadEntry(b, 2), 0x7ffffff0); })}},
       {},
       wadShort + "lump 2 lies past the end of the file"},
      {"a negative lump size",
       {{"pak0.pak", badWad([](auto &b) { put32(b, wadEntry(b, 2) + 8, -1); })}},
       {},
       wadShort + "lump 2 has a negative offset or size"},
      {"no CONCHARS",
       {{"pak0.pak", pakWith(wadFile({{"CONBACK", std::string(100, 'c')}}))}},
       {},
       wadShort + "holds no CONCHARS lump"},
      {"CONCHARS too small",
       {{"pak0.pak", pakWith(wadFile({{"CONCHARS", std::string(1000, 'c')}}))}},
       {},
       wadShort + "CONCHARS holds 1000 bytes, not 16384"},
      {"CONCHARS too large",
       {{"pak0.pak", pakWith(wadFile({{"CONCHARS", fixtureConchars() + "x"}}))}},
       {},
       wadShort + "CONCHARS holds 16385 bytes, not 16384"},
      {"CONCHARS of the wrong type",
       {{"pak0.pak", pakWith(wadFile({{"CONCHARS", fixtureConchars(), 66}}))}},
       {},
       wadShort + "CONCHARS is of type 66, not 68"},
      {"CONCHARS compressed",
       {{"pak0.pak", pakWith(wadFile({{"CONCHARS", fixtureConchars(), 68, 1}}))}},
       {},
       wadShort + "CONCHARS is compressed"},
      {"a short palette",
       {{"pak0.pak", pakWith(goodWad, fixturePalette().substr(0, 767))}},
       {},
       "gfx/palette.lmp in id1/pak0.pak: 767 bytes, a palette needs 768"},
      {"a truncated loose wad",
       {{"gfx.wad", goodWad.substr(0, goodWad.size() - 1)}},
       {},
       "id1/gfx.wad: directory lies past the end of the file"},
      // Holes of gigabytes under a directory of millions of lumps: refused before it is read.
      {"a loose wad of a few bytes, sparse to 64 GB, claiming 2^31 lumps",
       {},
       [](auto &
              id1) { sparseFile(id1 + "/gfx.wad", 12 + std::uint64_t(0x7fffffff) * 32, {{0, wadHeader(0x7fffffff)}}); },
       "id1/gfx.wad: claims 2147483647 lumps; Glyphnick reads 65536 at most"},
      {"a 2 GB pak whose gfx.wad claims 67 million lumps",
       {},
       [](auto &id1) { sparsePak(id1 + "/pak0.pak"); },
       wadShort + "claims 67000000 lumps; Glyphnick reads 65536 at most"},
      {"a short loose palette",
       {{"gfx.wad", goodWad}, {"gfx/palette.lmp", ""}},
       {},
       "id1/gfx/palette.lmp: 0 bytes, a palette needs 768"},
  };

  StartupDir dir;
  // The settings file written below points the program at gameDir, with a CRLF line end.
  installProgramFiles(dir);
  const std::string gameDir = dir.file("quake");
  writeFile("tilk.set", gameDir + "\r\n");
  // The picture the program ships as a resource; every case expects it still on screen after the
  // bad game files are refused.
  const QImage shipped(QStringLiteral(":/pictures/tilk.bmp"));
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    // Clears the previous case's files; the permission restore at the end of each pass lets this
    // removal succeed.
    fs::remove_all(gameDir);
    fs::create_directories(gameDir + "/id1/gfx");
    for (const auto &[name, bytes] : c.files)
      writeFile(gameDir + "/id1/" + name, bytes);
    if (c.make)
      c.make(gameDir + "/id1");
    // Snapshots taken before the program starts, compared after it ran, to show nothing was
    // written or changed.
    const auto game = contents(gameDir);
    const auto program = contents(dir.path());

    // Collects any message boxes raised during startup; a bad file must be reported in the status
    // label, not in a box.
    ErrorBoxes boxes;
    // Constructing the program runs its whole startup, so the status is final when read on the
    // next lines.
    app::Program run;
    MainWindowDriver ui(*run.Form1);
    EXPECT_EQ(ui.status().toStdString(), c.message);
    const QLabel *status = ui.label("error");
    // The label's left edge plus the text's pixel width must not exceed the window's width.
    EXPECT_LE(status->x() + status->fontMetrics().horizontalAdvance(status->text()), run.Form1->width())
        << "the message runs past the window";
    EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join(' ').toStdString();
    EXPECT_EQ(ui.picture()->picture(), shipped);
    // The glyph table still holds the fixture's pixel at (43, 78), so the bad file's glyphs were
    // never loaded over it.
    EXPECT_EQ(run.session.GlyphTable.at(8 * 5 + 3, 8 * 9 + 6), fixturePixel(8 * 5 + 3, 8 * 9 + 6));
    EXPECT_EQ(ui.cellIndices(15), kBlankGlyph);
    EXPECT_TRUE(contents(gameDir) == game) << "the game's files changed";
    EXPECT_TRUE(contents(dir.path()) == program) << "Glyphnick's own files changed";
    // Restores owner rights, so remove_all and the final cleanup can enter and delete entries.
    fs::permissions(gameDir + "/id1", fs::perms::owner_all, fs::perm_options::add);
    // Only for a regular file: permissions follows links, and on the link to itself it would fail.
    if (fs::is_regular_file(fs::symlink_status(gameDir + "/id1/pak0.pak")))
      fs::permissions(gameDir + "/id1/pak0.pak", fs::perms::owner_all, fs::perm_options::add);
  }
}

} // namespace
