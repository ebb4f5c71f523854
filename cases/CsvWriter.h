#pragma once
// Writes CSV cells: a cell is put in quotes where it holds a comma, a quote or a line break,
// with each quote in it doubled; any other cell is written as it stands. The one quoting rule
// of the batch output and the case files.

#include <QString>

#include <algorithm>
#include <string>
#include <string_view>

namespace borewise::cases {

// Whether a character makes its cell one written in quotes.
constexpr bool QuotesCell(char16_t c) { return c == u',' || c == u'"' || c == u'\n' || c == u'\r'; }

// Whether a cell of these bytes is written in quotes.
inline bool NeedsQuotes(std::string_view cell)
{
    return std::any_of(cell.begin(), cell.end(), [](char c) { return QuotesCell(char16_t(uchar(c))); });
}

// Appends one cell of UTF-8 bytes to `line`.
void AppendCell(std::string& line, std::string_view cell);
// The same in a file with another delimiter: quoted where it holds that one, a quote or a line
// break.
void AppendCell(std::string& line, std::string_view cell, char delimiter);
// Appends one cell of text to `line` as UTF-8.
void AppendCell(std::string& line, const QString& text);

}  // namespace borewise::cases
