// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/AppError.h"
#include "platform/CurrentDirectory.h"
#include "support/TestFiles.h"

#include <cerrno>

using platform::IoError;
using namespace testing_support;

namespace {

TEST(ErrorPath, ARelativePathIsCompletedFromTheCurrentDirectory) {
  StartupDir dir;
  // The current directory is the scratch folder here, so a relative name is completed against it.
  // An absolute path is kept as given, and an error built without a path has an empty one.
  EXPECT_EQ(IoError::fromErrno(ENOENT, "tilk.bmp").path(), dir.file("tilk.bmp"));
  EXPECT_EQ(IoError(platform::kReadBeyondEnd, "sub/tilk2.bmp").path(), dir.file("sub/tilk2.bmp"));
  EXPECT_EQ(IoError::fromErrno(EACCES, "/games/quake/id1/x.cfg").path(), "/games/quake/id1/x.cfg");
  EXPECT_EQ(IoError(platform::kDiskFull).path(), "");
  EXPECT_EQ(platform::AppError("Bitmap image is not valid", "tilk2.bmp").path(), dir.file("tilk2.bmp"));
}

TEST(ErrorPath, AtTheRootThereIsNoDoubleSlash) {
  const std::string previous = platform::currentDirectory();
  platform::setCurrentDirectory("/");
  // Joining "/" and "tilk.bmp" gives "/tilk.bmp", not "//tilk.bmp".
  EXPECT_EQ(IoError::fromErrno(ENOENT, "tilk.bmp").path(), "/tilk.bmp");
  // Puts the previous directory back so later tests do not run at the root.
  platform::setCurrentDirectory(previous);
}

} // namespace
