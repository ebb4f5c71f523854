#include "cases/CsvWriter.h"

#include <QByteArray>

#include <cstring>

namespace borewise::cases {

namespace {

// Appends the cell of `chars` in quotes, each quote doubled; `byte` gives a character's byte.
template <typename Chars, typename Byte>
void AppendQuoted(std::string& line, const Chars& chars, Byte byte)
{
    line += '"';
    for (const auto c : chars) {
        const char b = byte(c);
        if (b == '"')
            line += '"';
        line += b;
    }
    line += '"';
}

}  // namespace

void AppendCell(std::string& line, std::string_view cell)
{
    if (NeedsQuotes(cell))
        AppendQuoted(line, cell, [](char c) { return c; });
    else
        line.append(cell);
}

void AppendCell(std::string& line, std::string_view cell, char delimiter)
{
    if (delimiter == ',')
        return AppendCell(line, cell);
    if (std::any_of(cell.begin(), cell.end(),
                    [delimiter](char c) { return c == delimiter || c == '"' || c == '\n' || c == '\r'; }))
        AppendQuoted(line, cell, [](char c) { return c; });
    else
        line.append(cell);
}

// Most cells are ASCII without a quote: those are written straight from the text in one pass,
// which also finds out whether they are; a cell with a comma or a line break is then moved over
// for its quotes. Any other cell takes the UTF-8 copy or the quoting loop.
void AppendCell(std::string& line, const QString& text)
{
    const std::size_t at = line.size(), n = std::size_t(text.size());
    line.resize(at + n);
    char* const out = line.data() + at;
    const auto* const in = reinterpret_cast<const char16_t*>(text.constData());
    char16_t bits = 0;
    bool quote = false, quoteMark = false;
    for (std::size_t i = 0; i < n; ++i) {
        const char16_t u = in[i];
        bits |= u;
        quote = quote || QuotesCell(u);
        quoteMark = quoteMark || u == u'"';
        out[i] = char(u);
    }
    if (bits < 0x80 && !quote)
        return;
    if (bits < 0x80 && !quoteMark) {
        line.resize(at + n + 2);
        char* const cell = line.data() + at;
        std::memmove(cell + 1, cell, n);
        cell[0] = '"';
        cell[n + 1] = '"';
        return;
    }
    line.resize(at);
    if (bits >= 0x80) {
        const QByteArray utf8 = text.toUtf8();
        AppendCell(line, std::string_view(utf8.constData(), std::size_t(utf8.size())));
    } else {
        AppendQuoted(line, text, [](QChar c) { return char(c.unicode()); });
    }
}

}  // namespace borewise::cases
