// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace engine {

// Engines that read a name script alike. Each family has its own quoting and its own rewrites.
enum class Family { NetQuake, QuakeWorld, DarkPlaces };

inline constexpr std::array<Family, 3> kFamilies = {Family::NetQuake, Family::QuakeWorld, Family::DarkPlaces};

// What the player picks from, in the options dialog.
constexpr std::string_view displayName(Family family) {
  switch (family) {
  case Family::QuakeWorld:
    return "QuakeWorld (ezQuake, FTE)";
  case Family::DarkPlaces:
    return "DarkPlaces";
  case Family::NetQuake:
    break;
  }
  return "NetQuake (Quakespasm, Ironwail, vkQuake)";
}

// How the choice is stored in the preferences file.
constexpr std::string_view storageKey(Family family) {
  switch (family) {
  case Family::QuakeWorld:
    return "quakeworld";
  case Family::DarkPlaces:
    return "darkplaces";
  case Family::NetQuake:
    break;
  }
  return "netquake";
}

constexpr std::optional<Family> familyFromKey(std::string_view key) {
  for (Family family : kFamilies)
    if (storageKey(family) == key)
      return family;
  return std::nullopt;
}

} // namespace engine
