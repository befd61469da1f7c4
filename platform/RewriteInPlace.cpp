// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/RewriteInPlace.h"

#include "platform/AppError.h"

#include <algorithm>

namespace platform {

// The file's blanks-padded rewrite, valid at every step: old content (then blanks), new content
// then blanks in one write, new content alone. Overwriting bytes the file already holds takes no
// new space (copy-on-write file systems aside), so a full disk fails at the padding, before an
// old byte changes, and the padding is then given back.
void rewriteInPlace(BinaryFile &file, const std::string &bytes) {
  const std::uint64_t oldSize = file.size();
  const std::uint64_t longer = std::max<std::uint64_t>(oldSize, bytes.size());
  file.claimSpace(std::min<std::uint64_t>(oldSize, bytes.size()));
  if (longer > oldSize) {
    try {
      file.seek(static_cast<long long>(oldSize));
      const std::string blanks(static_cast<std::size_t>(longer - oldSize), ' ');
      file.write(blanks.data(), blanks.size());
      file.sync();
    } catch (...) {
      try {
        file.truncate(oldSize);
      } catch (const IoError &) {
        // The first failure is the one to report.
      }
      throw;
    }
  }
  std::string padded = bytes;
  padded.resize(static_cast<std::size_t>(longer), ' ');
  file.seek(0);
  // One write of a few hundred bytes within one page: a kill lands before or after it.
  file.write(padded.data(), padded.size());
  file.sync();
  file.truncate(bytes.size());
  file.sync();
  file.close();
}

} // namespace platform
