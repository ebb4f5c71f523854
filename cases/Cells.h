#pragma once
// The cells of one record by column, made once per row and shared by the checks of its
// choices and its entry into the window.

#include "cases/Columns.h"
#include "cases/Quote.h"

#include <QLatin1StringView>
#include <QString>

#include <algorithm>
#include <array>
#include <bitset>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace borewise::cases {

// The cells of one record by column; an empty cell counts as absent. Each is made a text once,
// when it is first asked for. Most cells are short ASCII words, units and numbers: those can be
// looked at as they stand in the file (Ascii), without a text made of them.
class Cells {
public:
    Cells(const Header& header, const std::vector<std::string>& record) : header_(header), record_(record) { }
    const std::optional<QString>& operator[](Column c) const
    {
        const std::size_t column = std::size_t(c);
        std::optional<QString>& text = texts_[column];
        if (!read_[column]) {
            read_[column] = true;
            if (const std::string_view bytes = Bytes(c); !bytes.empty())
                text = QString::fromUtf8(bytes);
        }
        return text;
    }
    const Header& header() const { return header_; }
    // The cells the record has.
    std::size_t size() const { return record_.size(); }
    bool Has(Column c) const { return !Bytes(c).empty(); }
    bool HasComma(Column c) const { return Bytes(c).find(',') != std::string_view::npos; }
    // The cell quoted for a message. A long ASCII cell is quoted without a text made of it all.
    QString Quote(Column c) const
    {
        if (const std::optional<QLatin1StringView> ascii = Ascii(c))
            return Quoted(QString(ascii->first(std::min(ascii->size(), QuoteChars))), ascii->size());
        return Quoted(*(*this)[c]);
    }
    // The cell as Latin-1 when all its bytes are ASCII, which then reads the same as its text;
    // nullopt for an empty cell or one with other bytes.
    std::optional<QLatin1StringView> Ascii(Column c) const
    {
        const std::string_view bytes = Bytes(c);
        if (bytes.empty() || !std::all_of(bytes.begin(), bytes.end(), [](char b) { return (b & 0x80) == 0; }))
            return std::nullopt;
        return QLatin1StringView(bytes.data(), qsizetype(bytes.size()));
    }

private:
    std::string_view Bytes(Column c) const
    {
        const int at = header_.Position(c);
        return at >= 0 && std::size_t(at) < record_.size() ? std::string_view(record_[std::size_t(at)])
                                                           : std::string_view();
    }

    const Header& header_;
    const std::vector<std::string>& record_;
    mutable std::array<std::optional<QString>, std::size_t(Column::Count)> texts_;
    mutable std::bitset<std::size_t(Column::Count)> read_;
};

}  // namespace borewise::cases
