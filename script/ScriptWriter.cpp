// SPDX-License-Identifier: GPL-3.0-or-later
#include "script/ScriptWriter.h"

#include "platform/AppError.h"
#include "platform/BinaryFile.h"
#include "platform/FileKind.h"
#include "platform/Paths.h"
#include "platform/WholeFile.h"
#include "script/NameScript.h"

#include <filesystem>

namespace script {

namespace {

// Whether an existing file may be replaced without asking. Anything that cannot be read as a
// regular file is left to the creation step to report.
bool replaceableWithoutAsking(const std::string &path) {
  return !platform::isRegularFile(path) || holdsNameScript(path);
}

bool isLink(const std::string &path) { return platform::entryKind(path) == platform::FileKind::Link; }

// Whether the link at `path` leads to a file outside the folder `id1`, both taken as the system
// resolves them.
bool leadsOutOf(const std::string &path, const std::string &id1) {
  namespace fs = std::filesystem;
  std::error_code targetError;
  std::error_code folderError;
  const fs::path target = fs::weakly_canonical(fs::u8path(path), targetError);
  const fs::path folder = fs::weakly_canonical(fs::u8path(id1).parent_path(), folderError);
  // A link that leads nowhere is left to the write to report.
  return !targetError && !folderError && target.parent_path() != folder;
}

// The exec line the game is given cannot carry a control character (a pasted line break would
// end it) nor a double quote (it would end the quoted name): such a name is no file to save.
void checkExecName(const std::string &fileName, const std::string &path) {
  for (char c : fileName)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F || c == '"')
      throw platform::IoError(platform::kInvalidFilename, path);
}

} // namespace

bool holdsNameScript(const std::string &path) {
  if (!platform::isRegularFile(path))
    return false;
  try {
    auto file = platform::BinaryFile::openExisting(path, platform::BinaryFile::Access::Read);
    std::string content(nameScriptProbeSize(), '\0');
    content.resize(file.readSome(content.data(), content.size()));
    return isNameScript(content);
  } catch (const platform::AppError &) {
    return false;
  }
}

std::optional<platform::Text> fileNameRefusal(const std::string &fileName) {
  // An empty name is left to the system, which finds no file to write there.
  if (fileName.empty())
    return std::nullopt;
  if (!platform::isPlainFileName(fileName))
    return platform::Text{kFileNameOnly};
  if (fileName.front() == '-' || fileName.front() == '+')
    return platform::Text{kNoOptionName};
  if (fileName.back() == ' ')
    return platform::Text{kNoBlankAtEnd};
  return std::nullopt;
}

std::optional<std::string> writeNameScript(const std::string &gameDirectory, const nick::NickString &nick,
                                           const std::string &fileName, const ConfirmReplace &confirm,
                                           engine::Family family, const std::string &lookLines) {
  if (const auto refusal = fileNameRefusal(fileName))
    throw platform::AppError(*refusal);
  const std::string id1 = nameScriptPath(gameDirectory, "");
  const std::string path = id1 + fileName;
  // Refused before the question: the system would look at a shorter name than the one typed.
  platform::checkPathBytes(path);
  checkExecName(fileName, path);
  const std::string real = platform::realFileOf(path);
  // Only a file the write would really change is asked about; a link to anything else fails
  // at the write, as it would in id1.
  const bool leavesId1 = isLink(path) && platform::isRegularFile(path) && leadsOutOf(path, id1);
  if (leavesId1 && !confirm({real, true}))
    return std::nullopt;
  // Written in place, a file of several names would change under its names outside id1 too.
  const bool otherNames =
      !leavesId1 && platform::entryKind(path) == platform::FileKind::File && platform::nameCount(path) > 1;
  if (!leavesId1 && (otherNames || !replaceableWithoutAsking(path)) && !confirm({path, false, otherNames}))
    return std::nullopt;
  platform::replaceWholeFile(path, nameScriptLine(nick, family) + lookLines);
  return path;
}

} // namespace script
