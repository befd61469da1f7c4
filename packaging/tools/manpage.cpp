// SPDX-License-Identifier: GPL-3.0-or-later
// manpage: writes the manual page from docs/manual.md, so the page and the manual are one text.
// The template holds the page's head (name, synopsis) and foot; the line `.\" manual` in it is
// replaced by the manual's body.
//
// Usage: manpage <manual.md> <template.1> <out.1>
//
// The Markdown is the small part of it the manual uses: `##` and `###` headings, paragraphs,
// `-` and `1.` lists, tables, **bold**, *italic*, `code` and [links](target).

#include <cctype>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

bool startsWith(const std::string &text, const std::string &prefix) { return text.rfind(prefix, 0) == 0; }

std::string trimmed(const std::string &text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos)
    return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// A troff escape for each character that troff would read as markup.
std::string escaped(char c, bool literal) {
  if (c == '\\')
    return "\\e";
  if (c == '-' && literal)
    return "\\-";
  return std::string(1, c);
}

// One line of Markdown text in troff's fonts: **bold** and `code` bold, *italic* italic.
std::string inlineText(const std::string &text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '`') {
      const auto end = text.find('`', i + 1);
      if (end != std::string::npos) {
        out += "\\fB";
        for (std::size_t j = i + 1; j < end; ++j)
          out += escaped(text[j], true);
        out += "\\fR";
        i = end;
        continue;
      }
    }
    if (c == '*' && i + 1 < text.size() && text[i + 1] == '*') {
      const auto end = text.find("**", i + 2);
      if (end != std::string::npos) {
        out += "\\fB" + inlineText(text.substr(i + 2, end - i - 2)) + "\\fR";
        i = end + 1;
        continue;
      }
    }
    if (c == '*' && i + 1 < text.size() && text[i + 1] != ' ') {
      const auto end = text.find('*', i + 1);
      if (end != std::string::npos) {
        out += "\\fI" + inlineText(text.substr(i + 1, end - i - 1)) + "\\fR";
        i = end;
        continue;
      }
    }
    if (c == '[') {
      const auto close = text.find("](", i);
      const auto end = close == std::string::npos ? close : text.find(')', close);
      if (end != std::string::npos) {
        out += inlineText(text.substr(i + 1, close - i - 1));
        i = end;
        continue;
      }
    }
    out += escaped(c, false);
  }
  return out;
}

// A text line as troff takes it: one starting with a control character is marked as text.
std::string textLine(const std::string &text) {
  const std::string line = inlineText(trimmed(text));
  return (startsWith(line, ".") || startsWith(line, "'") ? "\\&" : "") + line + "\n";
}

std::string upper(std::string text) {
  for (char &c : text)
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

std::vector<std::string> cells(const std::string &row) {
  std::vector<std::string> out;
  std::string inner = trimmed(row);
  if (startsWith(inner, "|"))
    inner.erase(0, 1);
  if (!inner.empty() && inner.back() == '|')
    inner.pop_back();
  std::stringstream parts(inner);
  for (std::string cell; std::getline(parts, cell, '|');)
    out.push_back(trimmed(cell));
  return out;
}

// A table becomes one tagged paragraph a row: the first cell as the tag, each further cell on a
// line of its own under its column's heading.
std::string table(const std::vector<std::string> &rows) {
  std::string out;
  const std::vector<std::string> head = cells(rows.front());
  for (std::size_t r = 2; r < rows.size(); ++r) {
    const std::vector<std::string> row = cells(rows[r]);
    out += ".TP\n" + textLine(row.empty() ? std::string() : row[0]);
    bool first = true;
    for (std::size_t c = 1; c < row.size(); ++c) {
      if (row[c].empty())
        continue;
      if (!first)
        out += ".br\n";
      first = false;
      out += head.size() > 2 && c < head.size() ? textLine(head[c] + ": " + row[c]) : textLine(row[c]);
    }
  }
  return out;
}

std::string body(std::istream &manual) {
  std::vector<std::string> lines;
  for (std::string line; std::getline(manual, line);)
    lines.push_back(line);
  std::string out;
  for (std::size_t i = 0; i < lines.size();) {
    const std::string &line = lines[i];
    if (trimmed(line).empty() || startsWith(line, "# ")) {
      ++i;
    } else if (startsWith(line, "## ")) {
      out += ".SH \"" + upper(inlineText(line.substr(3))) + "\"\n";
      ++i;
    } else if (startsWith(line, "### ")) {
      out += ".SS \"" + inlineText(line.substr(4)) + "\"\n";
      ++i;
    } else if (startsWith(line, "|")) {
      std::vector<std::string> rows;
      for (; i < lines.size() && startsWith(lines[i], "|"); ++i)
        rows.push_back(lines[i]);
      out += table(rows);
    } else {
      // A paragraph or a list item, with the indented lines that continue it.
      std::string text = line;
      const bool bullet = startsWith(line, "- ");
      const auto dot = line.find(". ");
      const bool numbered =
          !bullet && dot != std::string::npos && dot > 0 && dot < 4 && line.find_first_not_of("0123456789") == dot;
      if (bullet) {
        out += ".IP \\(bu 2\n";
        text = line.substr(2);
      } else if (numbered) {
        out += ".IP " + line.substr(0, dot + 1) + " 4\n";
        text = line.substr(dot + 2);
      } else {
        out += ".PP\n";
      }
      out += textLine(text);
      for (++i; i < lines.size() && !trimmed(lines[i]).empty() && !startsWith(lines[i], "#") &&
                !startsWith(lines[i], "|") && !startsWith(lines[i], "- ") &&
                !(std::isdigit(static_cast<unsigned char>(lines[i][0])) && lines[i].find(". ") < 4);
           ++i)
        out += textLine(lines[i]);
    }
  }
  return out;
}

} // namespace

int main(int argc, char **argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: manpage <manual.md> <template.1> <out.1>\n");
    return 2;
  }
  std::ifstream manual(argv[1]);
  std::ifstream page(argv[2]);
  if (!manual || !page) {
    std::fprintf(stderr, "manpage: cannot read %s or %s\n", argv[1], argv[2]);
    return 1;
  }
  std::string out;
  bool placed = false;
  for (std::string line; std::getline(page, line);) {
    if (line == ".\\\" manual") {
      out += body(manual);
      placed = true;
    } else {
      out += line + "\n";
    }
  }
  if (!placed) {
    std::fprintf(stderr, "manpage: %s has no line .\\\" manual\n", argv[2]);
    return 1;
  }
  std::ofstream written(argv[3], std::ios::binary | std::ios::trunc);
  written << out;
  return written.flush() ? 0 : 1;
}
