#pragma once

#include "picker/CellCode.h"

namespace picker {

// The cell of the picture that stands for a character code; none for a code no cell gives.
std::optional<Cell> cellOfCode(std::uint8_t code);

} // namespace picker
