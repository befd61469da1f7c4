#include "export/ScriptWriter.h"

#include "export/NameScript.h"
#include "options/SettingsFile.h"
#include "platform/AppError.h"
#include "platform/BinaryFile.h"
#include "platform/FileKind.h"
#include "platform/TextFile.h"

namespace exporting {

namespace {

// Whether an existing file may be replaced without asking. Anything that cannot be read as a
// regular file is left to the creation step to report.
bool replaceableWithoutAsking(const std::string &path) {
  if (!platform::isRegularFile(path))
    return true;
  try {
    auto file = platform::BinaryFile::openExisting(path, platform::BinaryFile::Access::Read);
    // A name script is short; one byte more than the longest tells it from anything bigger.
    std::string content(nameScriptLine(preview::NickString()).size() + preview::NickString::kCapacity + 1, '\0');
    content.resize(file.readSome(content.data(), content.size()));
    return isNameScript(content);
  } catch (const platform::AppError &) {
    return false;
  }
}

} // namespace

bool writeNameScript(const preview::NickString &nick, const std::string &fileName, const ConfirmReplace &confirm) {
  const std::string path = nameScriptPath(options::readGameDirectory(), fileName);
  if (!replaceableWithoutAsking(path) && !confirm(path))
    return false;
  platform::writeWholeFile(path, nameScriptLine(nick));
  return true;
}

} // namespace exporting
