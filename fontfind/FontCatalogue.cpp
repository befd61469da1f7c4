// SPDX-License-Identifier: GPL-3.0-or-later
#include "fontfind/FontCatalogue.h"

#include "fontfind/ConsoleFontName.h"
#include "gamefont/FontError.h"
#include "gamefont/Pcx.h"
#include "gamefont/Tga.h"
#include "platform/Paths.h"

#include <algorithm>
#include <cctype>

namespace fontfind {

namespace {

// A .link file holds one short line.
constexpr std::size_t kLargestLink = 256;

std::string extensionOf(const std::string &name) {
  const std::size_t dot = name.rfind('.');
  std::string extension = dot == std::string::npos ? std::string() : name.substr(dot + 1);
  for (char &c : extension)
    c = char(std::tolower(static_cast<unsigned char>(c)));
  return extension;
}

// A name from a config or a link stays below the game's folders: no way up, no drive, no root.
bool staysInside(const std::string &name) {
  return !name.empty() && name.size() <= 64 && name.find("..") == std::string::npos && name.front() != '/' &&
         name.find_first_of("\\:") == std::string::npos;
}

// The first of `base`.<extension> the search holds, extension by extension, as the engines try
// them.
std::optional<Found> firstOf(SearchPath &search, const std::string &base,
                             std::initializer_list<const char *> extensions) {
  for (const char *extension : extensions)
    if (auto found = search.find(base + "." + extension))
      return found;
  return std::nullopt;
}

FontChoice charsetChoice(const platform::Text &label, const Found &found) {
  return FontChoice{label, found.shown(), found, false, false};
}

// ezQuake's name for the wad's own font.
bool isOriginal(const std::string &name) { return platform::equalsIgnoringCase(name, "original"); }

// ezQuake: textures/charsets/<gl_consolefont>, redirected by a .link (r_draw_charset.c,
// r_texture_load.c). None means the wad font.
std::optional<FontChoice> ezQuakeCharset(const std::string &gameFolder, const std::string &home) {
  const std::string name = ezQuakeCharsetName(gameFolder, home);
  if (isOriginal(name))
    return std::nullopt;
  if (!staysInside(name))
    throw gamefont::FontError(
        "gl_consolefont",
        platform::Text{GLYPHNICK_TEXT("fontfind", "\"%1\" names no charset below the game folder"), {name}});
  SearchPath search(placesFor(Engine::EzQuake, gameFolder, home));
  std::string base = "textures/charsets/" + name;
  if (const auto link = search.find(base + ".link")) {
    std::string target = readFound(*link, kLargestLink);
    target = target.substr(0, target.find_first_of("\r\n"));
    while (!target.empty() && std::isspace(static_cast<unsigned char>(target.back())))
      target.pop_back();
    if (const std::string extension = extensionOf(target);
        extension == "tga" || extension == "png" || extension == "jpg" || extension == "pcx")
      target.resize(target.size() - extension.size() - 1);
    if (!staysInside(target))
      throw gamefont::FontError(
          link->shown(),
          platform::Text{GLYPHNICK_TEXT("fontfind", "links to \"%1\", outside the game's textures"), {target}});
    base = "textures/" + target;
  }
  if (const auto found = firstOf(search, base, {"tga", "png", "jpg", "pcx"}))
    return charsetChoice(platform::Text{GLYPHNICK_TEXT("fontfind", "ezQuake charset %1"), {name}}, *found);
  return std::nullopt;
}

// FTE with gl_font empty: gfx/conchars.*, then pics/conchars.pcx (gl_font.c).
std::optional<Found> fteConchars(const std::string &gameFolder, const std::string &home) {
  SearchPath search(placesFor(Engine::Fte, gameFolder, home));
  if (auto found = firstOf(search, "gfx/conchars", {"tga", "png", "jpg", "pcx"}))
    return found;
  return search.find("pics/conchars.pcx");
}

// DarkPlaces: gfx/conchars as .tga, .png, .jpg, .pcx, .lmp (gl_draw.c, image.c).
std::optional<Found> darkPlacesConchars(const std::string &gameFolder, const std::string &home) {
  SearchPath search(placesFor(Engine::DarkPlaces, gameFolder, home));
  return firstOf(search, "gfx/conchars", {"tga", "png", "jpg", "pcx", "lmp"});
}

} // namespace

FontCatalogue findFonts(engine::Family family, const std::string &gameFolder, const std::string &home) {
  FontCatalogue catalogue;
  const auto attempt = [&](auto &&search) {
    try {
      search();
      return true;
    } catch (const gamefont::FontError &error) {
      catalogue.problems.push_back(error.text());
      return false;
    }
  };
  const bool wadSearched = attempt([&] { catalogue.wad = gamefont::loadGameFont(gameFolder); });
  std::optional<FontChoice> wadChoice;
  if (catalogue.wad)
    wadChoice = FontChoice{platform::Text{GLYPHNICK_TEXT("fontfind", "Wad font")}, catalogue.wad->source, std::nullopt,
                           true, false};
  const auto add = [&](FontChoice choice, bool isDefault) {
    if (isDefault)
      catalogue.engineDefault = catalogue.choices.size();
    catalogue.choices.push_back(std::move(choice));
  };

  switch (family) {
  case engine::Family::NetQuake:
    if (wadChoice)
      add(*wadChoice, wadSearched);
    break;
  case engine::Family::QuakeWorld: {
    std::optional<FontChoice> ezQuake;
    const bool ezQuakeSearched = attempt([&] { ezQuake = ezQuakeCharset(gameFolder, home); });
    if (ezQuake)
      add(*ezQuake, true);
    // Without its charset ezQuake draws the wad's font.
    const bool wadIsDefault = !ezQuake && ezQuakeSearched && wadSearched;
    std::optional<Found> fte;
    attempt([&] { fte = fteConchars(gameFolder, home); });
    if (fte) {
      add(charsetChoice(platform::Text{GLYPHNICK_TEXT("fontfind", "FTE conchars")}, *fte), false);
      FontChoice tinted =
          charsetChoice(platform::Text{GLYPHNICK_TEXT("fontfind", "FTE conchars as FTE draws it")}, *fte);
      tinted.fteTint = true;
      add(tinted, false);
    }
    if (wadChoice) {
      add(*wadChoice, wadIsDefault);
      if (!fte) {
        FontChoice tinted = *wadChoice;
        tinted.label = platform::Text{GLYPHNICK_TEXT("fontfind", "Wad font as FTE draws it")};
        tinted.fteTint = true;
        add(tinted, false);
      }
    }
    break;
  }
  case engine::Family::DarkPlaces: {
    std::optional<Found> conchars;
    const bool searched = attempt([&] { conchars = darkPlacesConchars(gameFolder, home); });
    if (conchars)
      add(charsetChoice(platform::Text{GLYPHNICK_TEXT("fontfind", "DarkPlaces conchars")}, *conchars), true);
    if (wadChoice)
      add(*wadChoice, !conchars && searched && wadSearched);
    break;
  }
  }
  return catalogue;
}

gamefont::RgbaImage loadChoice(const FontChoice &choice, const FontCatalogue &catalogue, const ImageDecoder &decoder,
                               const charset::RgbPalette &palette) {
  gamefont::RgbaImage image;
  if (choice.wad) {
    if (!catalogue.wad)
      throw gamefont::FontError(choice.source, platform::Text{GLYPHNICK_TEXT("fontfind", "vanished while being read")});
    image = gamefont::colourIndices(catalogue.wad->conchars.data(), gamefont::kConcharsWidth, gamefont::kConcharsWidth,
                                    catalogue.wad->palette.value_or(palette), 0);
  } else {
    const Found &found = *choice.file;
    const std::string name = found.shown().english();
    const std::string bytes = readFound(found, gamefont::kLargestCharsetFile);
    const std::string extension = extensionOf(found.name);
    if (extension == "tga")
      image = gamefont::readTga(bytes, name);
    else if (extension == "pcx")
      image = gamefont::readPcx(bytes, name);
    else if (extension == "lmp")
      // DarkPlaces draws index 0 of its conchars clear.
      image = gamefont::readLmp(bytes, name,
                                catalogue.wad && catalogue.wad->palette ? *catalogue.wad->palette : palette, 0);
    else
      image = decoder(bytes, name);
    gamefont::checkCharsetSides(name, image.width, image.height);
  }
  if (choice.fteTint)
    tintSecondHalf(image);
  return image;
}

void tintSecondHalf(gamefont::RgbaImage &image) {
  const int glyphWidth = image.width / 16, glyphHeight = image.height / 16;
  constexpr double kTint[3] = {1.16, 0.54, 0.41};
  for (int code = 160; code < 256; ++code) {
    const int from = code - 128;
    for (int y = 0; y < glyphHeight; ++y)
      for (int x = 0; x < glyphWidth; ++x) {
        const std::uint8_t *source = image.pixel((from & 15) * glyphWidth + x, (from >> 4) * glyphHeight + y);
        std::uint8_t *target = image.pixel((code & 15) * glyphWidth + x, (code >> 4) * glyphHeight + y);
        for (int c = 0; c < 3; ++c)
          target[c] = std::uint8_t(std::min(255.0, source[c] * kTint[c]));
        target[3] = source[3];
      }
  }
}

} // namespace fontfind
