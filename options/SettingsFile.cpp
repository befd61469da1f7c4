/*
 * Reads and writes the one-line settings file, named relative to the current directory.
 */
#include "options/SettingsFile.h"

#include "platform/TextFile.h"

namespace options {

std::string readGameDirectory() { return platform::readFirstLine(kSettingsFile); }

void writeGameDirectory(const std::string &directory) { platform::writeWholeFile(kSettingsFile, directory + "\r\n"); }

} // namespace options
