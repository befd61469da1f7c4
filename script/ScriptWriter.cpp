#include "script/ScriptWriter.h"

#include "platform/AppError.h"
#include "platform/BinaryFile.h"
#include "platform/FileKind.h"
#include "platform/TextFile.h"
#include "script/NameScript.h"
#include "settings/SettingsFile.h"

namespace script {

namespace {

// Whether an existing file may be replaced without asking. Anything that cannot be read as a
// regular file is left to the creation step to report.
bool replaceableWithoutAsking(const std::string &path) {
  if (!platform::isRegularFile(path))
    return true;
  try {
    auto file = platform::BinaryFile::openExisting(path, platform::BinaryFile::Access::Read);
    std::string content(nameScriptProbeSize(), '\0');
    content.resize(file.readSome(content.data(), content.size()));
    return isNameScript(content);
  } catch (const platform::AppError &) {
    return false;
  }
}

} // namespace

std::optional<std::string> writeNameScript(const nick::NickString &nick, const std::string &fileName,
                                           const ConfirmReplace &confirm, engine::Family family) {
  const std::string path = nameScriptPath(settings::readGameDirectory(), fileName);
  // Refused before the question: the system would look at a shorter name than the one typed.
  platform::checkPathBytes(path);
  if (!replaceableWithoutAsking(path) && !confirm(path))
    return std::nullopt;
  platform::writeWholeFile(path, nameScriptLine(nick, family));
  return path;
}

} // namespace script
