// SPDX-License-Identifier: GPL-3.0-or-later
// glyphart: turns the glyph art and icon art kept as text into the BMP files
// that ship with Glyphnick.
//
// Usage: glyphart <font.txt> <palette.lmp> <icon.txt> <outdir>
// Writes <outdir>/tilk.bmp, <outdir>/tilk2.bmp, <outdir>/icon.bmp and the same icon as
// <outdir>/icon.ico for Windows.
// Any fault in the input stops the run with a message and exit status 1
// (2 for wrong usage).

#include "charset/CellCode.h"
#include "charset/CharsetLayout.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using charset::kColumns;
using charset::kRows;
constexpr int kCell = charset::kCellSize;
constexpr int kSheetWidth = charset::kPictureWidth;
constexpr int kSheetHeight = charset::kPictureHeight;
constexpr int kIconSize = 32;
// Marks a cell of the character-set picture that has no character code; such cells stay palette
// index 0.
constexpr int kNoGlyph = -1;

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
};

using Glyph = std::array<std::string, kCell>;

// legend maps each art character to one of the 256 palette indices; glyphs holds kCell rows of
// kCell art characters per code.
struct Font {
  std::map<char, std::uint8_t> legend; // art character -> palette index
  std::map<int, Glyph> glyphs;         // character code -> art rows
};

// keys and colours run in parallel: pixels drawn with the i-th key get palette slot i.
struct Icon {
  std::vector<char> keys; // art character per palette slot
  std::vector<Rgb> colours;
  std::vector<std::string> rows;
};

// Every fault throws; main catches it, prints it after "glyphart: " and exits with 1.
[[noreturn]] void fail(const std::string &message) { throw std::runtime_error(message); }

[[noreturn]] void failAt(const std::string &path, int line, const std::string &message) {
  fail(path + ":" + std::to_string(line) + ": " + message);
}

// Reads text lines and drops a trailing CR, so line numbers in messages match the file as an
// editor shows it.
std::vector<std::string> readLines(const std::string &path) {
  std::ifstream in(path);
  if (!in)
    fail("cannot open " + path);
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') // tolerate files saved with CR LF
      line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// Blank lines and lines whose first non-blank character is ';' are comments.
bool isSkippable(const std::string &line) {
  const auto first = line.find_first_not_of(" \t");
  return first == std::string::npos || line[first] == ';';
}

std::vector<std::string> words(const std::string &line) {
  std::istringstream in(line);
  std::vector<std::string> out;
  std::string w;
  while (in >> w)
    out.push_back(w);
  return out;
}

// std::stoi must use the whole word and land in range. "12x" uses only 2 of 3 characters and
// fails, and "abc" throws, which sets used to 0 and also fails.
int parseNumber(const std::string &text, int low, int high, const std::string &path, int line) {
  std::size_t used = 0;
  int value = 0;
  try {
    value = std::stoi(text, &used);
  } catch (const std::exception &) {
    used = 0;
  }
  if (used != text.size() || value < low || value > high)
    failAt(path, line,
           "expected a number from " + std::to_string(low) + " to " + std::to_string(high) + ", found '" + text + "'");
  return value;
}

// ';' cannot be a key, because an art row starting with it would be read as a comment.
char parseKey(const std::string &text, const std::string &path, int line) {
  if (text.size() != 1 || text[0] == ';')
    failAt(path, line, "a colour key must be one character other than ';', found '" + text + "'");
  return text[0];
}

// Reads the rows of one art block that starts at lines[at]; checks width and characters.
template <typename Known>
std::vector<std::string> readBlock(const std::vector<std::string> &lines, std::size_t at, int height, int width,
                                   const Known &known, const std::string &path, const std::string &what) {
  std::vector<std::string> rows;
  for (int r = 0; r < height; ++r) {
    const std::size_t i = at + static_cast<std::size_t>(r);
    const int lineNo = static_cast<int>(i) + 1;
    // A blank, comment or multi-word line inside a block counts as the block ending early; the
    // message gives the rows read so far.
    if (i >= lines.size() || isSkippable(lines[i]) || words(lines[i]).size() > 1)
      failAt(path, lineNo, what + " has " + std::to_string(r) + " rows, expected " + std::to_string(height));
    const std::string &row = lines[i];
    if (static_cast<int>(row.size()) != width)
      failAt(path, lineNo,
             what + " row " + std::to_string(r) + " is " + std::to_string(row.size()) + " characters wide, expected " +
                 std::to_string(width));
    for (std::size_t x = 0; x < row.size(); ++x)
      if (!known(row[x]))
        failAt(path, lineNo,
               what + ": unknown character '" + std::string(1, row[x]) + "' in column " + std::to_string(x));
    rows.push_back(row);
  }
  return rows;
}

Font readFont(const std::string &path) {
  const auto lines = readLines(path);
  Font font;
  const auto known = [&font](char c) { return font.legend.count(c) != 0; };
  // blockEnd starts past the last line so it matches nothing until the first block has been read.
  std::size_t blockEnd = lines.size(); // line just after the last glyph block
  std::string lastGlyph;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int lineNo = static_cast<int>(i) + 1;
    if (isSkippable(lines[i]))
      continue;
    const auto w = words(lines[i]);
    // words yields at least one word here, since blank and comment lines were skipped.
    if (w[0] == "colour") {
      if (w.size() < 3)
        failAt(path, lineNo, "expected: colour <character> <palette index> [name]");
      const char key = parseKey(w[1], path, lineNo);
      if (font.legend.count(key))
        failAt(path, lineNo, "colour '" + w[1] + "' defined twice");
      font.legend[key] = static_cast<std::uint8_t>(parseNumber(w[2], 0, 255, path, lineNo));
    } else if (w[0] == "glyph") {
      if (w.size() < 2)
        failAt(path, lineNo, "expected: glyph <code> [label]");
      const int code = parseNumber(w[1], 0, 255, path, lineNo);
      // Codes 160 to 255 are made by artFor from code minus 128 in other shades, so drawing them
      // is refused.
      if (code >= 160)
        failAt(path, lineNo,
               "glyph " + w[1] + " is made from glyph " + std::to_string(code - 128) + "; do not draw it");
      if (font.glyphs.count(code))
        failAt(path, lineNo, "glyph " + w[1] + " drawn twice");
      const auto rows = readBlock(lines, i + 1, kCell, kCell, known, path, "glyph " + w[1]);
      Glyph g;
      for (int r = 0; r < kCell; ++r)
        g[static_cast<std::size_t>(r)] = rows[static_cast<std::size_t>(r)];
      font.glyphs[code] = g;
      // i lands on the block's last row, and the loop's increment moves past it.
      i += kCell;
      blockEnd = i + 1;
      lastGlyph = w[1];
    } else if (i == blockEnd) {
      failAt(path, lineNo, "glyph " + lastGlyph + " has more than 8 rows");
    } else {
      failAt(path, lineNo, "expected 'colour' or 'glyph', found '" + w[0] + "'");
    }
  }
  return font;
}

Icon readIcon(const std::string &path) {
  const auto lines = readLines(path);
  Icon icon;
  const auto known = [&icon](char c) {
    for (char k : icon.keys)
      if (k == c)
        return true;
    return false;
  };
  std::size_t blockEnd = lines.size(); // line just after the pixels block
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int lineNo = static_cast<int>(i) + 1;
    if (isSkippable(lines[i]))
      continue;
    const auto w = words(lines[i]);
    if (w[0] == "colour") {
      if (w.size() < 5)
        failAt(path, lineNo, "expected: colour <character> <red> <green> <blue> [name]");
      const char key = parseKey(w[1], path, lineNo);
      if (known(key))
        failAt(path, lineNo, "colour '" + w[1] + "' defined twice");
      // The icon is written at 4 bits per pixel, so 16 palette slots are all there are.
      if (icon.keys.size() == 16)
        failAt(path, lineNo, "more than 16 colours");
      Rgb c;
      c.r = static_cast<std::uint8_t>(parseNumber(w[2], 0, 255, path, lineNo));
      c.g = static_cast<std::uint8_t>(parseNumber(w[3], 0, 255, path, lineNo));
      c.b = static_cast<std::uint8_t>(parseNumber(w[4], 0, 255, path, lineNo));
      icon.keys.push_back(key);
      icon.colours.push_back(c);
    } else if (w[0] == "pixels" && w.size() == 1) {
      if (!icon.rows.empty())
        failAt(path, lineNo, "second 'pixels' block");
      icon.rows = readBlock(lines, i + 1, kIconSize, kIconSize, known, path, "icon");
      i += kIconSize;
      blockEnd = i + 1;
    } else if (!icon.rows.empty() && i == blockEnd) {
      failAt(path, lineNo, "icon has more than 32 rows");
    } else {
      failAt(path, lineNo, "expected 'colour' or 'pixels', found '" + w[0] + "'");
    }
  }
  if (icon.rows.empty())
    fail(path + ": no 'pixels' block");
  return icon;
}

std::vector<Rgb> readPalette(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  if (!in)
    fail("cannot open " + path);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Any size other than 256 RGB triples is refused.
  if (bytes.size() != 3 * charset::kPaletteEntries)
    fail(path + ": a palette is 768 bytes, found " + std::to_string(bytes.size()));
  std::vector<Rgb> palette(charset::kPaletteEntries);
  for (std::size_t i = 0; i < palette.size(); ++i) {
    palette[i].r = static_cast<std::uint8_t>(bytes[3 * i]);
    palette[i].g = static_cast<std::uint8_t>(bytes[3 * i + 1]);
    palette[i].b = static_cast<std::uint8_t>(bytes[3 * i + 2]);
  }
  return palette;
}

// Which glyph sits in each cell of the character-set picture, row by row: the picker's own
// cell codes, so the picture and the clicks on it cannot disagree.
std::array<std::array<int, kColumns>, kRows> sheetLayout() {
  std::array<std::array<int, kColumns>, kRows> cell{};
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kColumns; ++c) {
      // CellCode yields nothing for a cell without a character, which becomes kNoGlyph.
      const auto code = charset::CellCode(c, r);
      cell[r][c] = code ? *code : kNoGlyph;
    }
  return cell;
}

// The art of a code, with the two text shades swapped where the code is a
// recoloured copy: 160..255 in the second colour, 146..155 gold unless drawn.
Glyph artFor(const Font &font, int code) {
  // Code 200 is drawn from 72 with '#' as 'M' and '+' as 'm'. Code 150, if not drawn, comes from
  // 150 - 146 + '0' = 52, the digit '4', in 'O' and 'o'. Other art characters keep their colours.
  int source = code;
  char light = '#', dark = '+';
  if (code >= 160) {
    source = code - 128;
    light = 'M';
    dark = 'm';
  } else if (code >= 146 && code <= 155 && !font.glyphs.count(code)) {
    source = code - 146 + '0';
    light = 'O';
    dark = 'o';
  }
  const auto found = font.glyphs.find(source);
  // A missing source glyph stops the run; the message names the code that needed it.
  if (found == font.glyphs.end())
    fail("font: glyph " + std::to_string(source) + " is missing" +
         (source == code ? std::string() : " (code " + std::to_string(code) + " is made from it)"));
  Glyph g = found->second;
  for (auto &row : g)
    for (auto &ch : row) {
      if (ch == '#')
        ch = light;
      else if (ch == '+')
        ch = dark;
    }
  return g;
}

// Character-set pixels, top row first.
std::vector<std::uint8_t> drawSheet(const Font &font) {
  // Checked up front, so a missing shade is named clearly instead of legend.at throwing while a
  // glyph is drawn.
  for (char key : {'#', '+', 'M', 'm', 'O', 'o'})
    if (!font.legend.count(key))
      fail(std::string("font: colour '") + key + "' is not defined; recoloured glyphs need it");
  // Cells without a glyph and any area outside the cells stay palette index 0.
  std::vector<std::uint8_t> pixels(kSheetWidth * kSheetHeight, 0);
  const auto layout = sheetLayout();
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kColumns; ++c) {
      if (layout[r][c] == kNoGlyph)
        continue;
      // Pixel (x, y) of cell (c, r) lands on sheet row kCell*r + y, column kCell*c + x.
      const Glyph g = artFor(font, layout[r][c]);
      for (int y = 0; y < kCell; ++y)
        for (int x = 0; x < kCell; ++x)
          pixels[static_cast<std::size_t>((kCell * r + y) * kSheetWidth + kCell * c + x)] =
              font.legend.at(g[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]);
    }
  return pixels;
}

// Low byte first, as BMP and ICO fields are little-endian.
void put16(std::ostream &out, std::uint32_t v) {
  out.put(static_cast<char>(v & 0xff));
  out.put(static_cast<char>((v >> 8) & 0xff));
}

void put32(std::ostream &out, std::uint32_t v) {
  put16(out, v & 0xffff);
  put16(out, v >> 16);
}

// Rows are padded to whole 32-bit words. At 32 pixels and 4 bits a row is (128 + 31) / 32 * 4 = 16
// bytes; at 16 pixels and 1 bit it is 4.
std::uint32_t rowBytes(int width, int bitsPerPixel) {
  return static_cast<std::uint32_t>((width * bitsPerPixel + 31) / 32 * 4);
}

// BITMAPINFOHEADER and palette of an uncompressed bottom-up bitmap. An icon's header counts its
// transparency mask in the height and the size.
void writeInfoHeader(std::ostream &out, int width, int height, int bitsPerPixel, const std::vector<Rgb> &palette,
                     std::uint32_t imageSize) {
  // 40 is the header's own size, then width, height, one plane and the bits per pixel.
  put32(out, 40);
  put32(out, static_cast<std::uint32_t>(width));
  put32(out, static_cast<std::uint32_t>(height));
  put16(out, 1);
  put16(out, static_cast<std::uint32_t>(bitsPerPixel));
  put32(out, 0); // uncompressed
  put32(out, imageSize);
  // Zero resolution in both directions; the next two fields count the palette's colours as used
  // and as important.
  put32(out, 0);
  put32(out, 0);
  put32(out, static_cast<std::uint32_t>(palette.size()));
  put32(out, static_cast<std::uint32_t>(palette.size()));
  for (const Rgb &c : palette) {
    // Palette entries go blue, green, red and a zero byte.
    out.put(static_cast<char>(c.b));
    out.put(static_cast<char>(c.g));
    out.put(static_cast<char>(c.r));
    out.put(0);
  }
}

// Palette indices given top row first, written bottom row first; 8 or 4 bits per pixel.
void writeRows(std::ostream &out, int width, int height, int bitsPerPixel, const std::vector<std::uint8_t> &pixels) {
  const std::uint32_t stride = rowBytes(width, bitsPerPixel);
  // A positive height means bottom-up, so the last row of the top-first pixels is written first.
  for (int y = height - 1; y >= 0; --y) {
    // A zeroed row leaves the padding at 0 and gives the nibble ORs a clean start.
    std::vector<std::uint8_t> row(stride, 0);
    for (int x = 0; x < width; ++x) {
      const std::uint8_t v = pixels[static_cast<std::size_t>(y * width + x)];
      if (bitsPerPixel == 8)
        row[static_cast<std::size_t>(x)] = v;
      else // 4 bits: left pixel in the high nibble
        row[static_cast<std::size_t>(x / 2)] |= static_cast<std::uint8_t>(x % 2 == 0 ? v << 4 : v);
    }
    out.write(reinterpret_cast<const char *>(row.data()), static_cast<std::streamsize>(row.size()));
  }
}

// Closing flushes the stream, so a failed write only shows in the stream state after this.
void finish(std::ofstream &out, const std::string &path) {
  out.close();
  if (!out)
    fail("cannot write " + path);
}

void writeBmp(const std::string &path, int width, int height, int bitsPerPixel, const std::vector<Rgb> &palette,
              const std::vector<std::uint8_t> &pixels) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out)
    fail("cannot create " + path);
  const std::uint32_t imageSize = rowBytes(width, bitsPerPixel) * static_cast<std::uint32_t>(height);
  // A 14-byte file header plus the 40-byte info header plus 4 bytes per colour: with 256 colours,
  // 1078; with 16, 118.
  const std::uint32_t dataOffset = 14 + 40 + 4 * static_cast<std::uint32_t>(palette.size());
  out.write("BM", 2);
  put32(out, dataOffset + imageSize);
  put32(out, 0);
  put32(out, dataOffset);
  writeInfoHeader(out, width, height, bitsPerPixel, palette, imageSize);
  writeRows(out, width, height, bitsPerPixel, pixels);
  finish(out, path);
}

// The icon art at `size` pixels, each pixel the art's pixel it falls on: whole pixels, no blending.
std::vector<std::uint8_t> scaledPixels(const std::vector<std::uint8_t> &pixels, int from, int size) {
  std::vector<std::uint8_t> scaled;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x)
      scaled.push_back(pixels[static_cast<std::size_t>(y * from / size * from + x * from / size)]);
  return scaled;
}

// The same picture as a Windows icon file, wholly opaque, at each size Explorer, the taskbar and
// the Start menu ask for at the usual display scalings: what the program's resources carry.
void writeIco(const std::string &path, int from, const std::vector<Rgb> &palette,
              const std::vector<std::uint8_t> &pixels) {
  constexpr int kSizes[] = {16, 24, 32, 48, 256};
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out)
    fail("cannot create " + path);
  // Each image is its header, 4 bytes per palette entry, 4-bit pixels and a 1-bit mask. At size 16
  // with 16 colours that is 40 + 64 + (8 + 4) * 16 = 296 bytes.
  const auto imageBytes = [&](int size) {
    return 40 + 4 * static_cast<std::uint32_t>(palette.size()) +
           (rowBytes(size, 4) + rowBytes(size, 1)) * static_cast<std::uint32_t>(size);
  };
  const std::uint16_t count = sizeof kSizes / sizeof kSizes[0];
  put16(out, 0); // ICONDIR: reserved, type 1 (icon), the number of images
  put16(out, 1);
  put16(out, count);
  // The first image starts after the 6-byte directory head and 16 bytes per entry: 6 + 16 * 5 =
  // 86.
  std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(count);
  for (int size : kSizes) {
    // Width and height are one byte each, so 256 wraps to 0.
    out.put(static_cast<char>(size % 256)); // ICONDIRENTRY; 0 stands for 256
    out.put(static_cast<char>(size % 256));
    // Colour count, a reserved zero, one plane and 4 bits per pixel.
    out.put(static_cast<char>(palette.size()));
    out.put(0);
    put16(out, 1);
    put16(out, 4);
    put32(out, imageBytes(size));
    put32(out, offset);
    offset += imageBytes(size);
  }
  for (int size : kSizes) {
    const std::uint32_t maskBytes = rowBytes(size, 1) * static_cast<std::uint32_t>(size);
    // The height is doubled because an icon's header counts the colour image and the mask
    // together.
    writeInfoHeader(out, size, 2 * size, 4, palette, rowBytes(size, 4) * static_cast<std::uint32_t>(size) + maskBytes);
    writeRows(out, size, size, 4, scaledPixels(pixels, from, size));
    // An all-zero AND mask leaves every pixel opaque.
    const std::vector<char> opaque(maskBytes, 0);
    out.write(opaque.data(), static_cast<std::streamsize>(opaque.size()));
  }
  finish(out, path);
}

// The 8-bit pictures are read at the picker's fixed pixel offset.
void writeCharsetBmp(const std::string &path, int width, int height, const std::vector<Rgb> &palette,
                     const std::vector<std::uint8_t> &pixels) {
  // A full 256-entry palette puts the pixels 1078 bytes into each of these files.
  if (palette.size() != charset::kPaletteEntries)
    fail("palette: " + std::to_string(palette.size()) + " entries, the pictures need " +
         std::to_string(charset::kPaletteEntries));
  writeBmp(path, width, height, 8, palette, pixels);
}

std::vector<std::uint8_t> iconPixels(const Icon &icon) {
  // slot.at cannot fail below, since readBlock accepted only characters that are keys.
  std::map<char, std::uint8_t> slot;
  for (std::size_t i = 0; i < icon.keys.size(); ++i)
    slot[icon.keys[i]] = static_cast<std::uint8_t>(i);
  std::vector<std::uint8_t> pixels;
  for (const auto &row : icon.rows)
    for (char ch : row)
      pixels.push_back(slot.at(ch));
  return pixels;
}

} // namespace

int main(int argc, char **argv) {
  if (argc != 5) {
    std::cerr << "usage: glyphart <font.txt> <palette.lmp> <icon.txt> <outdir>\n";
    return 2;
  }
  try {
    const Font font = readFont(argv[1]);
    const auto palette = readPalette(argv[2]);
    const Icon icon = readIcon(argv[3]);
    const std::string outdir = argv[4];

    const auto sheet = drawSheet(font);
    std::vector<Rgb> iconPalette = icon.colours;
    // This also makes the directory entries report 16 colours, matching the 4-bit images.
    iconPalette.resize(16); // unused slots stay black

    writeCharsetBmp(outdir + "/tilk.bmp", kSheetWidth, kSheetHeight, palette, sheet);
    // tilk2.bmp is a single cell with every pixel at palette index 0.
    writeCharsetBmp(outdir + "/tilk2.bmp", kCell, kCell, palette, std::vector<std::uint8_t>(kCell * kCell, 0));
    writeBmp(outdir + "/icon.bmp", kIconSize, kIconSize, 4, iconPalette, iconPixels(icon));
    // The icon art is kIconSize pixels square; writeIco scales it to each size it writes.
    writeIco(outdir + "/icon.ico", kIconSize, iconPalette, iconPixels(icon));
  } catch (const std::exception &e) {
    std::cerr << "glyphart: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
