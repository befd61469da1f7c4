#include "settings/SettingsFile.h"

#include "platform/AppError.h"
#include "platform/TextFile.h"

#include <climits>

namespace settings {

std::string readGameDirectory() { return platform::readFirstLine(kSettingsFile, PATH_MAX); }

bool isStorableDirectory(const std::string &directory) { return directory.find_first_of("\r\n") == std::string::npos; }

void writeGameDirectory(const std::string &directory) {
  if (!isStorableDirectory(directory))
    throw platform::AppError("Line break in folder name, cannot store");
  platform::writeWholeFile(kSettingsFile, directory + "\r\n");
}

} // namespace settings
