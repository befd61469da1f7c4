// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ParentConsole.h"

namespace platform {

void useParentConsole() {}

} // namespace platform
