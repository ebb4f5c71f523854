#pragma once
// The two CSV dialects of the case and batch files: the program's own, with ',' between cells
// and a decimal point, and what a spreadsheet saves in a locale with the decimal comma: ';'
// between cells and numbers such as "0,998". A file is read in the dialect its header line
// shows (or the one asked for) and the window saves a case back in the dialect it came in.

#include "cases/Columns.h"

#include <QString>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace borewise::cases {

// CsvDialect and DialectChoice are in cases/CsvReader.h.

// The columns whose cells are numbers (and the nominal size, which may be one): those written
// with the dialect's decimal separator.
bool IsNumberColumn(Column column);

// Swaps ',' and '.' in a cell of a number column: a decimal-comma cell reads as the program's
// own, and a point in it (a digit grouping there, or a decimal point in the wrong dialect)
// becomes the comma the number checks refuse.
void SwapDecimalSeparators(std::string& cell);

// The cells of one row, in the order of `columns`, as the dialect writes them: the number
// columns' points made commas when it has the decimal comma.
void ToDialect(std::vector<std::string>& cells, const std::vector<Column>& columns, const CsvDialect& dialect);

// Rewrites CSV of the program's own dialect into `dialect`, a record at a time, for output:
// cells separated by its delimiter and quoted where they hold it, a quote or a line break; with
// the decimal comma, every cell that is a number in English (such as "0.5", "-12.25" or the
// grouped "1,696,550") written without grouping and with a decimal comma ("0,5", "1696550"),
// which a spreadsheet of a decimal-comma locale reads as that number. The column named "tag"
// stays as it is. Fed in pieces of any size.
class DialectWriter {
public:
    explicit DialectWriter(const CsvDialect& dialect) : dialect_(dialect) { }
    // Appends the rewritten form of `text`, which goes on from the text before it, to `out`.
    void Rewrite(std::string_view text, std::string& out);

private:
    void EndCell(std::string& out);

    CsvDialect dialect_;
    enum class State { CellStart, Unquoted, Quoted, QuoteInQuoted } state_ = State::CellStart;
    std::string cell_;
    int column_ = 0;
    int tagColumn_ = -1;
    bool header_ = true;
    bool lastWasCR_ = false;
};

}  // namespace borewise::cases
