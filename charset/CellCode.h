// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>

namespace charset {

struct Cell {
  int column;
  int row;
};

// The character code a cell of the picture stands for, or none for a background cell.
std::optional<std::uint8_t> CellCode(int column, int row);

// The cell of the picture whose code is `code`, or none for a code no cell produces.
std::optional<Cell> cellOfCode(std::uint8_t code);

} // namespace charset
