// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace fontfind {

// ezQuake's charset when the player never chose one (cvar gl_consolefont).
inline constexpr char kEzQuakeDefaultCharset[] = "povo5";

// The charset ezQuake loads, and the config whose gl_consolefont chose it (empty for the default).
struct ChosenCharset {
  std::string name;
  std::string setIn;
};

// The charset ezQuake loads for the player: the last `gl_consolefont <name>` (also through set,
// seta or loadcharset) in the config ezQuake starts from (engine::gameConfigPath: ~/.ezquake's
// config.cfg when there is one, else ezquake/configs/config.cfg below the game folder), then in
// autoexec.cfg, which runs after it.
// The default when neither sets it. A config that is there but cannot be read (a pipe, over
// 1 MB) throws gamefont::FontError naming it.
ChosenCharset ezQuakeCharsetName(const std::string &gameFolder, const std::string &home);

// The last charset a config text sets, or `current` when it sets none.
std::string charsetNameIn(const std::string &text, const std::string &current);

} // namespace fontfind
