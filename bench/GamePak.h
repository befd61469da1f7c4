// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace bench {

// Writes `<folder>/id1/pak0.pak` the size of a real pak0.pak: about 20 MB in 340 entries, with
// gfx.wad (CONCHARS among its lumps) and gfx/palette.lmp in the middle of the directory, as
// the game's own has them among sounds, models and maps. Throws on a failed write.
void writeGamePak(const std::string &folder);

} // namespace bench
