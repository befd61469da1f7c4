#include "charset/GlyphNames.h"

namespace charset {

namespace {

struct GlyphName {
  std::uint8_t code;
  const char *name;
};

// The glyphs of the font's first colour and its symbols, named after what the art shows. The
// second colour (code + 128 for 32 to 127) and the gold digits take their names from these.
constexpr GlyphName kNames[] = {
    {11, "text cursor block"},
    {28, "small dot"},
    {32, "space"},
    {33, "exclamation mark"},
    {34, "double quote"},
    {35, "number sign"},
    {36, "dollar sign"},
    {37, "percent sign"},
    {38, "ampersand"},
    {39, "apostrophe"},
    {40, "left parenthesis"},
    {41, "right parenthesis"},
    {42, "asterisk"},
    {43, "plus sign"},
    {44, "comma"},
    {45, "hyphen"},
    {46, "full stop"},
    {47, "slash"},
    {58, "colon"},
    {59, "semicolon"},
    {60, "less-than sign"},
    {61, "equals sign"},
    {62, "greater-than sign"},
    {63, "question mark"},
    {64, "at sign"},
    {91, "left square bracket"},
    {92, "backslash"},
    {93, "right square bracket"},
    {94, "caret"},
    {95, "underscore"},
    {96, "grave accent"},
    {123, "left curly bracket"},
    {124, "vertical bar"},
    {125, "right curly bracket"},
    {126, "tilde"},
    {127, "left arrow"},
    {128, "slider, left end"},
    {129, "slider, middle"},
    {130, "slider, right end"},
    {131, "slider knob"},
    {132, "white LED"},
    {133, "bullet"},
    {134, "green LED"},
    {135, "red LED"},
    {136, "yellow LED"},
    {137, "blue LED"},
    {139, "red block"},
    {141, "red triangle pointing right"},
    {142, "gold diamond"},
    {144, "gold left square bracket"},
    {145, "gold right square bracket"},
    {157, "separator, left end"},
    {158, "separator, middle"},
    {159, "separator, right end"},
};

constexpr std::uint8_t kDoubleQuote = '"';
constexpr int kSecondColour = 128;
constexpr int kFirstGoldDigit = 146;

bool isLetterOrDigit(int code) {
  return (code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z');
}

std::string firstColourName(int code) {
  if (isLetterOrDigit(code))
    return std::string(1, static_cast<char>(code));
  for (const GlyphName &entry : kNames)
    if (entry.code == code)
      return entry.name;
  return "code " + std::to_string(code);
}

} // namespace

std::string glyphDescription(std::uint8_t code) {
  if (code >= kFirstGoldDigit && code < kFirstGoldDigit + 10)
    return "gold " + std::to_string(code - kFirstGoldDigit);
  if (code >= 32 + kSecondColour)
    return "brown-red " + firstColourName(code - kSecondColour);
  return firstColourName(code);
}

std::string codeLabel(std::uint8_t code) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  return "code " + std::to_string(code) + " (0x" + kHex[code >> 4] + kHex[code & 15] + ")";
}

std::string glyphWarning(std::uint8_t code) {
  // The console cannot escape a quote inside the name command, so Save refuses such a nick.
  return code == kDoubleQuote ? "A nick holding it cannot be saved." : "";
}

} // namespace charset
