// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/Translated.h"

#include <QCoreApplication>
#include <algorithm>
#include <climits>

namespace widgets {

QString translated(const platform::Text &text) {
  if (text.source == nullptr)
    return QString::fromStdString(text.literal);
  const int count = text.count ? int(std::clamp<long long>(*text.count, INT_MIN, INT_MAX)) : -1;
  const QString pattern = QCoreApplication::translate(text.context, text.source, nullptr, count);
  std::vector<std::string> arguments;
  arguments.reserve(text.arguments.size());
  for (const platform::Text &argument : text.arguments)
    arguments.push_back(translated(argument).toStdString());
  // One pass, as in English: an argument's own %1 stays as it is.
  return QString::fromStdString(platform::fillIn(pattern.toStdString(), arguments));
}

} // namespace widgets
