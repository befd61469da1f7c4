#pragma once

#include "engine/Family.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The command texts the family's command buffer cuts a script into, in order, before any of them
// is split into arguments. The script ends at its first NUL byte, as the engine's buffer does.
// How each family cuts (at `;`, at line ends, around `//` comments) is told in docs/engines.md.
std::vector<std::string> bufferedCommands(Family family, std::string_view script);

} // namespace engine
