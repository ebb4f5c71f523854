#pragma once
// The cells of one record by column, made once per row and shared by the checks of its
// choices and its entry into the window.

#include "cases/Columns.h"
#include "cases/CsvDialect.h"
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
    // In a file with decimal commas, the number columns' cells are read with ',' and '.'
    // swapped (SwapDecimalSeparators), as the program's own dialect writes them; messages
    // quote them as the file has them.
    Cells(const Header& header, const std::vector<std::string>& record)
        : header_(header), file_(&record), record_(&record)
    {
        if (header.dialect.decimalComma)
            ReadDecimalCommas();
    }
    Cells(const Cells&) = delete;
    Cells& operator=(const Cells&) = delete;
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
    std::size_t size() const { return record_->size(); }
    bool Has(Column c) const { return !Bytes(c).empty(); }
    bool HasComma(Column c) const { return Bytes(c).find(',') != std::string_view::npos; }
    // The cell quoted for a message, as the file has it. A long ASCII cell is quoted without a
    // text made of it all.
    QString Quote(Column c) const
    {
        if (const std::optional<QLatin1StringView> ascii = Ascii(c, *file_))
            return Quoted(QString(ascii->first(std::min(ascii->size(), QuoteChars))), ascii->size());
        return Quoted(QString::fromUtf8(Bytes(c, *file_)));
    }
    // What a number written with the other dialect's decimal separator is told.
    QString WrongSeparator() const
    {
        return header_.dialect.decimalComma
                   ? QStringLiteral(" has a point: numbers are written with a decimal comma and no digit grouping")
                   : QStringLiteral(" has a comma: numbers are written with a decimal point and no digit grouping");
    }
    // The cell as Latin-1 when all its bytes are ASCII, which then reads the same as its text;
    // nullopt for an empty cell or one with other bytes.
    std::optional<QLatin1StringView> Ascii(Column c) const { return Ascii(c, *record_); }

private:
    std::optional<QLatin1StringView> Ascii(Column c, const std::vector<std::string>& record) const
    {
        const std::string_view bytes = Bytes(c, record);
        if (bytes.empty() || !std::all_of(bytes.begin(), bytes.end(), [](char b) { return (b & 0x80) == 0; }))
            return std::nullopt;
        return QLatin1StringView(bytes.data(), qsizetype(bytes.size()));
    }

    std::string_view Bytes(Column c) const { return Bytes(c, *record_); }
    std::string_view Bytes(Column c, const std::vector<std::string>& record) const
    {
        const int at = header_.Position(c);
        return at >= 0 && std::size_t(at) < record.size() ? std::string_view(record[std::size_t(at)])
                                                          : std::string_view();
    }
    void ReadDecimalCommas()
    {
        swapped_ = *file_;
        for (std::size_t i = 0; i < swapped_.size() && i < header_.size(); ++i)
            if (IsNumberColumn(header_.ColumnAt(i)))
                SwapDecimalSeparators(swapped_[i]);
        record_ = &swapped_;
    }

    const Header& header_;
    const std::vector<std::string>* file_;    // the cells as the file has them
    const std::vector<std::string>* record_;  // and as they are read
    std::vector<std::string> swapped_;
    mutable std::array<std::optional<QString>, std::size_t(Column::Count)> texts_;
    mutable std::bitset<std::size_t(Column::Count)> read_;
};

}  // namespace borewise::cases
