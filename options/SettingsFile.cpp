#include "options/SettingsFile.h"

#include "platform/TextFile.h"

namespace options {

std::string readGameDirectory() { return platform::readFirstLine(kSettingsFile); }

} // namespace options
