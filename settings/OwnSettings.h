// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace settings {

// Whether the bytes are text as a settings file of ours holds it: valid UTF-8, and no control
// byte but CR, LF and TAB.
bool isSettingsText(std::string_view bytes);

// Whether a settings file's bytes are tilk.set as Options writes it: nothing (blanks and line
// ends alone count as nothing), or one line holding a full path and nothing after it. The folder
// it names may have gone since; anything more is someone else's file that only looks like ours.
bool isOwnGameFolderFile(std::string_view bytes);

// Whether a settings file's bytes are glyphnick.ini as Glyphnick writes it: text whose every
// line is blank, a comment (`#` or `;`) or `key=value`, with at least one key Glyphnick stores;
// or nothing at all.
bool isOwnPreferencesFile(std::string_view bytes);

// Whether the entry at `path` may be a settings file of ours: none there yet, or a plain file
// with one name. A link, or a file with a second name elsewhere, is some other file's, which a
// rewrite would change through it.
bool isOwnFileEntry(const std::string &path);

// Whether a preferences line is a comment, which is kept as it is and holds no key.
bool isCommentLine(std::string_view line);

// The line end the file already uses (its first one), so that a rewrite keeps it; CR LF for a
// file without one.
std::string lineEndOf(std::string_view bytes);

} // namespace settings
