#include "cases/CsvWriter.h"

#include <QByteArray>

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

// Most cells are ASCII: those are written straight from the text, without a UTF-8 copy.
void AppendCell(std::string& line, const QString& text)
{
    bool ascii = true, quote = false;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        ascii = ascii && u < 0x80;
        quote = quote || QuotesCell(u);
    }
    if (!ascii) {
        const QByteArray utf8 = text.toUtf8();
        AppendCell(line, std::string_view(utf8.constData(), std::size_t(utf8.size())));
    } else if (quote) {
        AppendQuoted(line, text, [](QChar c) { return char(c.unicode()); });
    } else {
        const std::size_t at = line.size();
        line.resize(at + std::size_t(text.size()));
        char* out = line.data() + at;
        for (const QChar c : text)
            *out++ = char(c.unicode());
    }
}

}  // namespace borewise::cases
