// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/Family.h"

#include <functional>
#include <string_view>

namespace engine {

// Hands each command text the family's command buffer cuts a script into to `visit`, in order,
// before any of them is split into arguments. The script ends at its first NUL byte, as the
// engine's buffer does. How each family cuts (at `;`, at line ends, around `//` comments) is told
// in docs/engines.md. No list of commands is built: a megabyte of `;` is a million of them.
void forEachBufferedCommand(Family family, std::string_view script, const std::function<void(std::string_view)> &visit);

} // namespace engine
