// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/BinaryFile.h"

#include <string>

namespace platform {

// Rewrites the open file so that it holds, at every moment, its old content or `bytes`, each
// perhaps followed by blanks; closes it. For a file that cannot be replaced by another.
void rewriteInPlace(BinaryFile &file, const std::string &bytes);

} // namespace platform
