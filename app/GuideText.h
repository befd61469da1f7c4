// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace app {

// The guide's page, in Markdown: the section of docs/manual.md with the steps from a first start
// to the name in the game, the keys, and what each engine family does to a name.
QString guideMarkdown();

// The About box's text: version, licence and home page.
QString aboutHtml();

} // namespace app
