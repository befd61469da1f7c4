// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace platform {

// Whether the user may create files in `folder`.
bool isWritableFolder(const std::string &folder);

// Makes `folder` and every missing folder above it. Throws IoError naming `folder`.
void makeFolders(const std::string &folder);

// Makes `folder` the current directory. Throws IoError naming it when it cannot be entered.
void enterFolder(const std::string &folder);

} // namespace platform
