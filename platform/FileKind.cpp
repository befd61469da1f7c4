// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FileKind.h"

namespace platform {

bool isRegularFile(const std::string &path) { return fileKind(path) == FileKind::File; }

} // namespace platform
