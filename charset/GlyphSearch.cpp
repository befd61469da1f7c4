// SPDX-License-Identifier: GPL-3.0-or-later
#include "charset/GlyphSearch.h"

#include "charset/CellCode.h"
#include "charset/GlyphCatalogue.h"

#include <algorithm>
#include <array>
#include <optional>

namespace charset {

namespace {

constexpr std::size_t kLongestQuery = 64;

char32_t lower(char32_t c) { return c >= U'A' && c <= U'Z' ? c + (U'a' - U'A') : c; }

std::u32string lowered(std::u32string text) {
  std::transform(text.begin(), text.end(), text.begin(), lower);
  return text;
}

std::u32string widened(const char *name) {
  std::u32string wide;
  for (; *name; ++name)
    wide += char32_t(static_cast<unsigned char>(*name));
  return wide;
}

std::u32string trimmed(const std::u32string &text) {
  const auto first = text.find_first_not_of(U' ');
  if (first == std::u32string::npos)
    return {};
  return text.substr(first, text.find_last_not_of(U' ') - first + 1);
}

// Words split at blanks and commas ("slider, left end").
std::vector<std::u32string> wordsOf(const std::u32string &text) {
  std::vector<std::u32string> words;
  std::u32string word;
  for (char32_t c : text + U' ') {
    if (c == U' ' || c == U',') {
      if (!word.empty())
        words.push_back(word);
      word.clear();
    } else {
      word += c;
    }
  }
  return words;
}

// The query read as a code: 0 to 255 in decimal, or in hex after 0x.
std::optional<std::uint8_t> codeOf(const std::u32string &query) {
  const bool hex = query.size() > 2 && query[0] == U'0' && lower(query[1]) == U'x';
  const std::u32string digits = hex ? query.substr(2) : query;
  if (digits.empty() || digits.size() > 3)
    return std::nullopt;
  int value = 0;
  for (char32_t c : digits) {
    int digit;
    if (c >= U'0' && c <= U'9')
      digit = int(c - U'0');
    else if (hex && lower(c) >= U'a' && lower(c) <= U'f')
      digit = int(lower(c) - U'a') + 10;
    else
      return std::nullopt;
    value = value * (hex ? 16 : 10) + digit;
  }
  return value <= 255 ? std::optional<std::uint8_t>(std::uint8_t(value)) : std::nullopt;
}

// The query's words as names spell them: a number word as its digit ("four" is "4").
std::vector<std::u32string> spelt(std::vector<std::u32string> words) {
  static const std::u32string kNumbers[] = {U"zero", U"one", U"two",   U"three", U"four",
                                            U"five", U"six", U"seven", U"eight", U"nine"};
  for (std::u32string &word : words)
    for (char32_t digit = 0; digit < 10; ++digit)
      if (word == kNumbers[digit])
        word = std::u32string(1, U'0' + digit);
  return words;
}

// A name's words, with "digit" beside a digit's, so that "digit 4" finds every 4.
std::vector<std::u32string> nameWords(const char *name) {
  auto words = wordsOf(lowered(widened(name)));
  if (std::any_of(words.begin(), words.end(),
                  [](const std::u32string &w) { return w.size() == 1 && w[0] >= U'0' && w[0] <= U'9'; }))
    words.push_back(U"digit");
  return words;
}

// A word of a name is `word` itself, or begins with it as a whole part: "brown" in "brown-red".
bool isWholeWord(const std::u32string &nameWord, const std::u32string &word) {
  return nameWord == word || nameWord.rfind(word + U'-', 0) == 0;
}

// Every word of the query is a whole word of the name.
bool holdsEveryWord(const std::vector<std::u32string> &query, const std::vector<std::u32string> &name) {
  return !query.empty() && std::all_of(query.begin(), query.end(), [&](const std::u32string &word) {
    return std::any_of(name.begin(), name.end(), [&](const std::u32string &n) { return isWholeWord(n, word); });
  });
}

// Every word of the query starts a word of the name ("digits" starts none, "digit" does).
bool startsEveryWord(const std::vector<std::u32string> &query, const std::vector<std::u32string> &name) {
  return !query.empty() && std::all_of(query.begin(), query.end(), [&](const std::u32string &word) {
    return std::any_of(name.begin(), name.end(), [&](const std::u32string &n) { return n.rfind(word, 0) == 0; });
  });
}

} // namespace

std::vector<std::uint8_t> findGlyphs(const std::u32string &typed) {
  const std::u32string query = trimmed(typed);
  if (query.empty() || query.size() > kLongestQuery)
    return {};
  const std::u32string lowerQuery = lowered(query);
  const auto queryWords = spelt(wordsOf(lowerQuery));
  const auto asCode = codeOf(query);
  // How well each glyph matches; the lowest rank wins, kNone is no match.
  constexpr int kNone = 6;
  std::array<int, 256> rank;
  rank.fill(kNone);
  for (int code = 0; code < 256; ++code) {
    const Glyph &glyph = glyphOf(std::uint8_t(code));
    if (glyph.row < 0)
      continue;
    const std::u32string name = widened(glyph.name);
    int &r = rank[std::size_t(code)];
    if (asCode && *asCode == code)
      r = 0;
    else if (name == query)
      r = 1;
    else if (lowered(name) == lowerQuery)
      r = 2;
    else if (query.size() == 1 && glyph.lookAlike == query[0])
      r = 3;
    else if (const auto words = nameWords(glyph.name); holdsEveryWord(queryWords, words))
      r = 4;
    else if (startsEveryWord(queryWords, words))
      r = 5;
  }
  std::vector<std::uint8_t> found;
  for (int wanted = 0; wanted < kNone; ++wanted)
    for (int row = 0; row < 15; ++row)
      for (int column = 0; column < 16; ++column)
        if (const auto code = CellCode(column, row); code && rank[*code] == wanted)
          found.push_back(*code);
  return found;
}

} // namespace charset
