// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

// Marks an English text of a Qt-free room for translation: the windows translate `source` in
// `context` (widgets::translated), and lupdate collects it as it does QT_TRANSLATE_NOOP
// (cmake/Translations.cmake passes the alias).
#define GLYPHNICK_TEXT(context, source) (::platform::Marked{context, source})

namespace platform {

// A marked English text, before its arguments: what tables of texts hold.
struct Marked {
  const char *context = nullptr;
  const char *source = nullptr;
};

// A text for the user as the Qt-free rooms hand it to the windows: the marked English source, a
// whole sentence with %1, %2... for its arguments, and %n for a count its words follow. Arguments
// are texts too: a file name is a literal, a reason a text of its own.
struct Text {
  const char *context = nullptr; // null: `literal` is shown as it stands
  const char *source = nullptr;
  std::vector<Text> arguments;
  std::optional<long long> count;
  std::string literal;

  Text() = default;
  // A text as it stands, not translated: a name, a path, a number.
  Text(std::string shown) : literal(std::move(shown)) {}
  Text(const char *shown) : literal(shown) {}
  Text(Marked marked, std::vector<Text> arguments_ = {})
      : context(marked.context), source(marked.source), arguments(std::move(arguments_)) {}

  // The same text with %n standing for `n`.
  Text counting(long long n) const;
  bool empty() const { return source == nullptr && literal.empty(); }
  // The text in English, its arguments put in.
  std::string english() const;

  // Tests and logs compare and print the English.
  friend bool operator==(const Text &text, const std::string &english) { return text.english() == english; }
  friend bool operator==(const Text &text, const char *english) { return text.english() == english; }
  friend bool operator!=(const Text &text, const std::string &english) { return !(text == english); }
  friend std::ostream &operator<<(std::ostream &out, const Text &text) { return out << text.english(); }
};

// `source` with %1...%9 replaced by `arguments` in one pass (an argument's own % signs stay), and
// %n by `count` where there is one.
std::string fillIn(const std::string &source, const std::vector<std::string> &arguments,
                   std::optional<long long> count = std::nullopt);

} // namespace platform
