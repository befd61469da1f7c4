// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace platform {

// Makes `path` hold exactly `bytes`, and never leaves a mix of old and new behind, even when the
// process is killed half-way: at every moment the file holds the old content or the new one.
// Every file Glyphnick writes whole goes through here.
//
// - A new file appears only once written whole and made durable; one that cannot be written
//   leaves nothing behind.
// - An existing file is replaced only where the user may write that file itself ("File access
//   denied" otherwise, the file untouched), and keeps its owner, group and permissions.
// - Through a link, the file the link leads to is the one replaced; the link stays a link.
// - The new content takes the file's place by rename in the real file's folder. Where that is
//   not possible (the folder takes no new file, the owner cannot be kept, the file has a second
//   name that must see the change), it is rewritten in place so that it holds, at every moment,
//   the old or the new content, each perhaps followed by blanks: the file is first padded with
//   blanks to the longer length, then overwritten in one write, then cut. Glyphnick's text
//   files all read trailing blanks as nothing.
// - A full disk leaves the old content whole.
// - No temporary file outlives the process where the system allows it; leftovers of a killed
//   copy of Glyphnick in the same folder are removed at the next write there.
void replaceWholeFile(const std::string &path, const std::string &bytes);

// The file a write to `path` would really change: `path` itself, or where its links lead,
// as an absolute path. A path that does not exist (yet) comes back made absolute.
std::string realFileOf(const std::string &path);

} // namespace platform
