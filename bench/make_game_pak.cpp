// SPDX-License-Identifier: GPL-3.0-or-later
// Writes a game folder whose id1/pak0.pak is the size of a real one (bench/startup.sh uses it).
// Usage: make_game_pak <folder>

#include "GamePak.h"

#include <exception>
#include <iostream>

int main(int argc, char **argv) {
  if (argc != 2) {
    std::cerr << "usage: make_game_pak <folder>\n";
    return 2;
  }
  try {
    bench::writeGamePak(argv[1]);
  } catch (const std::exception &error) {
    std::cerr << "make_game_pak: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
