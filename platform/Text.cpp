// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Text.h"

namespace platform {

// Copies the whole text, arguments included, so the original keeps its own count.
Text Text::counting(long long n) const {
  Text counted = *this;
  counted.count = n;
  return counted;
}

std::string Text::english() const {
  // With no source the text is a literal, and any arguments or count it holds are ignored.
  if (source == nullptr)
    return literal;
  std::vector<std::string> filled;
  filled.reserve(arguments.size());
  // Each argument is made English first, so nested texts expand before they are put in.
  for (const Text &argument : arguments)
    filled.push_back(argument.english());
  return fillIn(source, filled, count);
}

std::string fillIn(const std::string &source, const std::vector<std::string> &arguments,
                   std::optional<long long> count) {
  std::string out;
  out.reserve(source.size());
  for (std::size_t i = 0; i < source.size(); ++i) {
    const char next = i + 1 < source.size() ? source[i + 1] : '\0';
    // With arguments {"a", "b"}, "%1 of %2" gives "a of b"; "%3" stays as written, since next -
    // '1' = 2 is not below 2.
    if (source[i] == '%' && next >= '1' && next <= '9' && std::size_t(next - '1') < arguments.size()) {
      out += arguments[std::size_t(next - '1')];
      ++i;
    } else if (source[i] == '%' && next == 'n' && count) {
      out += std::to_string(*count);
      ++i;
    } else {
      out += source[i];
    }
  }
  return out;
}

} // namespace platform
