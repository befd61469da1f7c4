// SPDX-License-Identifier: GPL-3.0-or-later
#include "fontfind/FontCatalogue.h"

#include "engine/GameConfig.h"
#include "fontfind/ConsoleFontName.h"
#include "gamefind/Surroundings.h"
#include "gamefont/FontError.h"
#include "gamefont/Pcx.h"
#include "gamefont/Tga.h"
#include "platform/FileKind.h"
#include "platform/Paths.h"

#include <algorithm>
#include <cctype>

namespace fontfind {

namespace {

// A .link file holds one short line; ezQuake reads at most 127 bytes of its first line.
constexpr std::size_t kLargestLink = 256;
// The cut comes after the read, so a longer first line is shortened, not refused; no newline at
// all leaves find at npos and the min picks 127.
constexpr std::size_t kLinkLine = 127;

// The lowercased text after the last dot anywhere in the name, and empty with no dot: "mine.PNG"
// gives "png", while "a.b/c" gives "b/c", which matches no picture extension.
std::string extensionOf(const std::string &name) {
  const std::size_t dot = name.rfind('.');
  return dot == std::string::npos ? std::string() : platform::lowerAscii(name.substr(dot + 1));
}

// A name from a config or a link stays below the game's folders: no way up, no drive, no root.
bool staysInside(const std::string &name) {
  // Refuses the empty name, names over 64 bytes, any "..", even inside "a..b", a leading '/', and
  // any backslash or colon, which rules out "c:font" and Windows separators.
  return !name.empty() && name.size() <= 64 && name.find("..") == std::string::npos && name.front() != '/' &&
         name.find_first_of("\\:") == std::string::npos;
}

// The first of `base`.<extension> the search holds, extension by extension, as the engines try
// them.
std::optional<Found> firstOf(gamefont::SearchPath &search, const std::string &base,
                             std::initializer_list<const char *> extensions) {
  // The loop is extension-major: each extension is looked up through every place before the next
  // is tried, so a .tga in a later place wins over a .png in an earlier one.
  for (const char *extension : extensions)
    if (auto found = search.find(base + "." + extension))
      return found;
  return std::nullopt;
}

// The choice starts with wad and fteTint off and an empty why; callers fill in why afterwards.
FontChoice charsetChoice(const platform::Text &label, const Found &found) {
  return FontChoice{label, found.shown(), found, false, false, {}};
}

// ezQuake's name for the wad's own font.
bool isOriginal(const std::string &name) { return platform::equalsIgnoringCase(name, "original"); }

// ezQuake: textures/charsets/<gl_consolefont>, redirected by a .link (r_draw_charset.c,
// r_texture_load.c). None means the wad font.
std::optional<FontChoice> ezQuakeCharset(const std::string &name, const std::string &gameFolder,
                                         const std::string &home) {
  // "original" in any letter case returns before the name check, so findFonts treats it like a
  // missing charset and falls back to the wad.
  if (isOriginal(name))
    return std::nullopt;
  // A bad name throws before any search; findFonts records the throw as a problem, and the charset
  // stays unknown.
  if (!staysInside(name))
    throw gamefont::FontError(
        "gl_consolefont",
        platform::Text{GLYPHNICK_TEXT("fontfind", "\"%1\" names no charset below the game folder"), {name}});
  gamefont::SearchPath search(gamefont::Engine::EzQuake, gameFolder, home);
  const std::string base = "textures/charsets/" + name;
  // A link names one file below textures/ by its extension; without one of the picture
  // extensions, or when its file is missing, ezQuake goes on with the charset's own name.
  if (const auto link = search.find(base + ".link")) {
    // A link larger than kLargestLink makes readFound throw, which stops this search with the link
    // named.
    std::string target = gamefont::readFound(*link, kLargestLink);
    // Only the first line counts: "fonts/big.png\r\nmore" becomes "fonts/big.png\r" here, and the
    // next step drops the \r.
    target = target.substr(0, std::min(target.find('\n'), kLinkLine));
    // Drops a single \r, so a link saved with CRLF line ends still names its file.
    if (!target.empty() && target.back() == '\r')
      target.pop_back();
    // The target's extension decides; a target without one of these is ignored, and the charset's
    // own name is used instead.
    if (const std::string extension = extensionOf(target);
        extension == "tga" || extension == "png" || extension == "jpg" || extension == "pcx") {
      // The check runs only once the extension matches, so a link to an outside name without a
      // picture extension is passed over instead of reported.
      if (!staysInside(target))
        throw gamefont::FontError(
            link->shown(),
            platform::Text{GLYPHNICK_TEXT("fontfind", "links to \"%1\", outside the game's textures"), {target}});
      // The target is relative to textures/, not to textures/charsets/. When it is missing, the
      // lookup goes on to the charset's own files.
      if (const auto found = search.find("textures/" + target))
        return charsetChoice(platform::Text{GLYPHNICK_TEXT("fontfind", "ezQuake charset %1"), {name}}, *found);
    }
  }
  // No file under the charset's own name returns none, which findFonts takes as ezQuake drawing
  // the wad font.
  if (const auto found = firstOf(search, base, {"tga", "png", "jpg", "pcx"}))
    return charsetChoice(platform::Text{GLYPHNICK_TEXT("fontfind", "ezQuake charset %1"), {name}}, *found);
  return std::nullopt;
}

// Where gl_consolefont chose the charset: "gl_consolefont mine in ~/.ezquake/config.cfg".
platform::Text chosenBy(const ChosenCharset &chosen, const std::string &home) {
  // An empty setIn is how ezQuakeCharsetName marks the default charset.
  if (chosen.setIn.empty())
    return {GLYPHNICK_TEXT("fontfind", "ezQuake's default gl_consolefont %1: no config sets one"), {chosen.name}};
  return {GLYPHNICK_TEXT("fontfind", "gl_consolefont %1 in %2"),
          {chosen.name, gamefind::shownPath(chosen.setIn, home)}};
}

// FTE with gl_font empty: gfx/conchars.*, then pics/conchars.pcx (gl_font.c).
std::optional<Found> fteConchars(const std::string &gameFolder, const std::string &home) {
  // FTE tries gfx/conchars in all four extensions first; pics/conchars is tried only as .pcx, and
  // only when none of those exists.
  gamefont::SearchPath search(gamefont::Engine::Fte, gameFolder, home);
  if (auto found = firstOf(search, "gfx/conchars", {"tga", "png", "jpg", "pcx"}))
    return found;
  return search.find("pics/conchars.pcx");
}

// DarkPlaces: gfx/conchars as .tga, .png, .jpg, .pcx, .lmp (gl_draw.c, image.c).
std::optional<Found> darkPlacesConchars(const std::string &gameFolder, const std::string &home) {
  gamefont::SearchPath search(gamefont::Engine::DarkPlaces, gameFolder, home);
  // .lmp is DarkPlaces' extra; loadChoice reads it with the wad's palette.
  return firstOf(search, "gfx/conchars", {"tga", "png", "jpg", "pcx", "lmp"});
}

} // namespace

// Each search runs through attempt, so a FontError becomes an entry in problems and the remaining
// searches still run. engineDefault is set only where every search it depends on finished.
FontCatalogue findFonts(engine::Family family, const std::string &gameFolder, const std::string &home) {
  FontCatalogue catalogue;
  // True when the search returns normally. On FontError the text is kept and it returns false;
  // other exceptions pass through.
  const auto attempt = [&](auto &&search) {
    try {
      search();
      return true;
    } catch (const gamefont::FontError &error) {
      catalogue.problems.push_back(error.text());
      return false;
    }
  };
  // When loadGameFont throws, wad stays unset and wadSearched is false. When it finds nothing, wad
  // is also unset, but wadSearched is true.
  const bool wadSearched = attempt([&] { catalogue.wad = gamefont::loadGameFont(gameFolder); });
  std::optional<FontChoice> wadChoice;
  // Built once and copied into each family's list; each family sets its own why.
  if (catalogue.wad)
    wadChoice = FontChoice{
        platform::Text{GLYPHNICK_TEXT("fontfind", "Wad font")}, catalogue.wad->source, std::nullopt, true, false, {}};
  // engineDefault takes the index the choice is about to occupy. Each family below passes true at
  // most once, so no later add overwrites it.
  const auto add = [&](FontChoice choice, bool isDefault) {
    if (isDefault)
      catalogue.engineDefault = catalogue.choices.size();
    catalogue.choices.push_back(std::move(choice));
  };

  switch (family) {
  case engine::Family::NetQuake:
    if (wadChoice) {
      wadChoice->why = GLYPHNICK_TEXT("fontfind", "NetQuake engines draw the console font of gfx.wad");
      // A wad that is present means loadGameFont returned normally, so wadSearched is true here
      // and the wad becomes the default.
      add(*wadChoice, wadSearched);
    }
    break;
  case engine::Family::QuakeWorld: {
    // A config that cannot be read leaves the charset unknown: a problem, not the wad's font.
    std::optional<ChosenCharset> chosen;
    std::optional<FontChoice> ezQuake;
    // Reading the config and finding the charset share one attempt: a fault in either leaves
    // ezQuake empty and ezQuakeSearched false.
    const bool ezQuakeSearched = attempt([&] {
      chosen = ezQuakeCharsetName(gameFolder, home);
      ezQuake = ezQuakeCharset(chosen->name, gameFolder, home);
    });
    if (ezQuake) {
      ezQuake->why = chosenBy(*chosen, home);
      add(*ezQuake, true);
    }
    // Without its charset ezQuake draws the wad's font.
    const bool wadIsDefault = !ezQuake && ezQuakeSearched && wadSearched;
    std::optional<Found> fte;
    // FTE's result never decides the default; a fault in it only adds a problem.
    attempt([&] { fte = fteConchars(gameFolder, home); });
    if (fte) {
      add(charsetChoice(platform::Text{GLYPHNICK_TEXT("fontfind", "FTE conchars")}, *fte), false);
      FontChoice tinted =
          charsetChoice(platform::Text{GLYPHNICK_TEXT("fontfind", "FTE conchars as FTE draws it")}, *fte);
      tinted.fteTint = true;
      add(tinted, false);
    }
    if (wadChoice) {
      // chosen is set here, because wadIsDefault needs ezQuakeSearched, and that needs
      // ezQuakeCharsetName to have returned.
      if (wadIsDefault)
        wadChoice->why =
            platform::Text{GLYPHNICK_TEXT("fontfind", "%1: ezQuake draws the console font of gfx.wad"),
                           {isOriginal(chosen->name)
                                ? chosenBy(*chosen, home)
                                : platform::Text{GLYPHNICK_TEXT("fontfind", "no charset %1 found"), {chosen->name}}}};
      add(*wadChoice, wadIsDefault);
      // The tinted wad entry is added only when no FTE conchars was found, including when that
      // search failed.
      if (!fte) {
        // The copy keeps wad set and the why text; it is added as not the default.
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
    // searched is false when the conchars search hit a bad file, which rules out the wad as the
    // default.
    const bool searched = attempt([&] { conchars = darkPlacesConchars(gameFolder, home); });
    if (conchars) {
      FontChoice own = charsetChoice(platform::Text{GLYPHNICK_TEXT("fontfind", "DarkPlaces conchars")}, *conchars);
      own.why = GLYPHNICK_TEXT("fontfind", "DarkPlaces draws gfx/conchars before the console font of gfx.wad");
      add(own, true);
    }
    if (wadChoice) {
      // The wad is the default only when the conchars search finished without a find and the wad
      // was read.
      const bool isDefault = !conchars && searched && wadSearched;
      if (isDefault)
        wadChoice->why =
            GLYPHNICK_TEXT("fontfind", "DarkPlaces draws the console font of gfx.wad without a gfx/conchars");
      add(*wadChoice, isDefault);
    }
    break;
  }
  }
  return catalogue;
}

gamefont::RgbaImage loadChoice(const FontChoice &choice, const FontCatalogue &catalogue, const ImageDecoder &decoder,
                               const charset::RgbPalette &palette) {
  gamefont::RgbaImage image;
  if (choice.wad) {
    // A wad choice needs the catalogue it came from; a catalogue without the wad throws with the
    // choice's source.
    if (!catalogue.wad)
      throw gamefont::FontError(choice.source, platform::Text{GLYPHNICK_TEXT("fontfind", "vanished while being read")});
    // The wad's own palette is preferred over the caller's.
    image = gamefont::colourIndices(catalogue.wad->conchars.data(), gamefont::kConcharsWidth, gamefont::kConcharsWidth,
                                    catalogue.wad->palette.value_or(palette), 0);
  } else {
    // Every choice findFonts makes with wad off comes from charsetChoice, so file is set.
    const Found &found = *choice.file;
    const std::string name = found.shown().english();
    const std::string bytes = gamefont::readFound(found, gamefont::kLargestCharsetFile);
    // The format comes from the lowercase extension of the name as found; PNG, JPEG and any other
    // extension go to decoder.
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
    // Only files are checked here; the wad's CONCHARS always has the fixed kConcharsWidth sides.
    gamefont::checkCharsetSides(name, image.width, image.height);
  }
  // The tint applies to wad and file images alike.
  if (choice.fteTint)
    tintSecondHalf(image);
  return image;
}

void tintSecondHalf(gamefont::RgbaImage &image) {
  // Integer division: any columns or rows past 16 whole glyphs are left as they are.
  const int glyphWidth = image.width / 16, glyphHeight = image.height / 16;
  constexpr double kTint[3] = {1.16, 0.54, 0.41};
  // Only codes 160-255 change; 128-159 keep the picture's own glyphs. The sources 32-127 lie in
  // rows 2-7 and the targets in rows 10-15, so no glyph is read after it is written.
  for (int code = 160; code < 256; ++code) {
    const int from = code - 128;
    for (int y = 0; y < glyphHeight; ++y)
      for (int x = 0; x < glyphWidth; ++x) {
        // Column is code & 15 and row is code >> 4: code 200 copies from 72, at column 8 and row
        // 4, into column 8 and row 12.
        const std::uint8_t *source = image.pixel((from & 15) * glyphWidth + x, (from >> 4) * glyphHeight + y);
        std::uint8_t *target = image.pixel((code & 15) * glyphWidth + x, (code >> 4) * glyphHeight + y);
        for (int c = 0; c < 3; ++c)
          target[c] = std::uint8_t(std::min(255.0, source[c] * kTint[c]));
        target[3] = source[3];
      }
  }
}

// Each path appears once, in the order it was first added.
std::vector<std::string> fontSources(engine::Family family, const std::string &gameFolder, const std::string &home) {
  std::vector<std::string> sources;
  const auto add = [&](const std::string &path) {
    // Anything on disk that is not missing counts, whatever its kind; duplicates, such as a folder
    // shared by several archive places, are dropped.
    if (platform::fileKind(path) != platform::FileKind::Missing &&
        std::find(sources.begin(), sources.end(), path) == sources.end())
      sources.push_back(path);
  };
  add(gameFolder);
  // Any family other than QuakeWorld and DarkPlaces uses Quakespasm's places.
  std::vector<gamefont::Engine> engines = {gamefont::Engine::Quakespasm};
  if (family == engine::Family::QuakeWorld)
    engines = {gamefont::Engine::EzQuake, gamefont::Engine::Fte};
  else if (family == engine::Family::DarkPlaces)
    engines = {gamefont::Engine::DarkPlaces};
  for (gamefont::Engine engine : engines)
    for (const gamefont::Place &place : gamefont::placesFor(engine, gameFolder, home)) {
      add(place.folder);
      for (const char *below : {"gfx", "textures", "textures/charsets"})
        add(platform::joinPath(place.folder, below));
      // Only ezQuake's places hold an autoexec.cfg that names the charset.
      if (engine == gamefont::Engine::EzQuake)
        add(platform::joinPath(place.folder, "autoexec.cfg"));
    }
  if (family == engine::Family::QuakeWorld) {
    add(engine::gameConfigPath(engine::Family::QuakeWorld, gameFolder, home));
    // The config folders are listed too, because add drops a config that does not exist yet.
    add(platform::joinPath(gameFolder, "ezquake/configs"));
    if (!home.empty())
      add(platform::joinPath(home, ".ezquake"));
  }
  return sources;
}

} // namespace fontfind
