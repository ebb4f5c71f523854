/*
 * Converts between the program's own number and cell format and that of a decimal-comma file.
 * Where the column of a cell is known, IsNumberColumn decides whether its separators change;
 * DialectWriter sees only text, so it judges a cell by its form, with EnglishNumber. Its Rewrite
 * gathers the bytes of a cell without their quoting, and EndCell converts, quotes and writes it.
 * The state between bytes lives in the writer, so one writer serves one output, from its header
 * on.
 */
#include "cases/CsvDialect.h"

#include <algorithm>

namespace borewise::cases {

namespace {

bool Digit(char c) { return c >= '0' && c <= '9'; }

// Whether `cell` is a number as the program writes it in English: a sign, digits (grouped in
// threes by commas, or not), a fraction after a point, an exponent.
bool EnglishNumber(std::string_view cell)
{
    std::size_t i = 0;
    if (i < cell.size() && (cell[i] == '-' || cell[i] == '+'))
        ++i;
    const std::size_t start = i;
    while (i < cell.size() && Digit(cell[i]))
        ++i;
    bool digits = i > start;
    // Groups of three after the first one to three digits.
    if (digits && i < cell.size() && cell[i] == ',') {
        // Grouping needs a short first group: "1,696,550" passes, "1234,567" does not.
        if (i - start > 3)
            return false;
        while (i < cell.size() && cell[i] == ',') {
            // With i at the comma, the last digit of the group is at i + 3, so i + 4 may equal the
            // size but not pass it.
            if (i + 4 > cell.size() || !Digit(cell[i + 1]) || !Digit(cell[i + 2]) || !Digit(cell[i + 3]))
                return false;
            i += 4;
            // A fourth digit means the comma was no grouping, as in "1,2345".
            if (i < cell.size() && Digit(cell[i]))
                return false;
        }
    }
    if (i < cell.size() && cell[i] == '.') {
        const std::size_t fraction = ++i;
        while (i < cell.size() && Digit(cell[i]))
            ++i;
        if (i == fraction)
            return false;
        // A fraction alone is enough, so ".5" is a number, while "5." was refused above.
        digits = true;
    }
    if (!digits)
        return false;
    if (i < cell.size() && (cell[i] == 'e' || cell[i] == 'E')) {
        ++i;
        if (i < cell.size() && (cell[i] == '-' || cell[i] == '+'))
            ++i;
        const std::size_t exponent = i;
        while (i < cell.size() && Digit(cell[i]))
            ++i;
        if (i == exponent)
            return false;
    }
    // Anything left over, such as a unit or a space, makes the cell text.
    return i == cell.size();
}

}  // namespace

// Both reading (Cells) and writing (ToDialect) ask this, so a column missing from the list keeps
// its separators both ways.
bool IsNumberColumn(Column column)
{
    switch (column) {
    case Column::flow:
    case Column::dp:
    case Column::beta:
    case Column::bore:
    case Column::nominal_size:
    case Column::pipe_id:
    case Column::sg_flowing:
    case Column::sg_base:
    case Column::density:
    case Column::temperature:
    case Column::pressure:
    case Column::gas_sg:
    case Column::zf:
    case Column::viscosity_cp:
    case Column::isentropic_exponent:
    case Column::dp_uncertainty_pct:
    case Column::density_uncertainty_pct:
    case Column::pipe_uncertainty_pct:
    case Column::bore_uncertainty_pct:
    case Column::metal_temperature: return true;
    default: return false;
    }
}

void SwapDecimalSeparators(std::string& cell)
{
    // One pass decides each character once; replacing one separator and then the other would turn
    // the first ones back.
    for (char& c : cell)
        c = c == ',' ? '.' : c == '.' ? ',' : c;
}

void ToDialect(std::vector<std::string>& cells, const std::vector<Column>& columns, const CsvDialect& dialect)
{
    if (!dialect.decimalComma)
        return;
    for (std::size_t i = 0; i < cells.size() && i < columns.size(); ++i)
        if (IsNumberColumn(columns[i]))
            std::replace(cells[i].begin(), cells[i].end(), '.', ',');
}

void DialectWriter::EndCell(std::string& out)
{
    // Looked at before any conversion; without such a column tagColumn_ stays -1, which matches no
    // cell.
    if (header_ && cell_ == "tag")
        tagColumn_ = column_;
    if (dialect_.decimalComma && !header_ && column_ != tagColumn_ && EnglishNumber(cell_)) {
        // Grouping commas go before the point becomes a comma, or the decimal comma would be
        // erased too: "1,696.5" becomes "1696.5", then "1696,5".
        cell_.erase(std::remove(cell_.begin(), cell_.end(), ','), cell_.end());
        std::replace(cell_.begin(), cell_.end(), '.', ',');
    }
    if (column_ > 0)
        out += dialect_.delimiter;
    // Decided on the converted text: "0.5" made "0,5" needs quotes when the delimiter is ','.
    const bool quote = std::any_of(cell_.begin(), cell_.end(), [this](char c) {
        return c == dialect_.delimiter || c == '"' || c == '\n' || c == '\r';
    });
    if (quote) {
        out += '"';
        for (const char c : cell_) {
            if (c == '"')
                out += '"';
            out += c;
        }
        out += '"';
    } else {
        out += cell_;
    }
    cell_.clear();
    ++column_;
}

// A cell is written only when the comma or line end after it arrives, so the text has to finish
// with a line end for its last cell to come out.
void DialectWriter::Rewrite(std::string_view text, std::string& out)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        switch (state_) {
        case State::Quoted:
            if (c == '"')
                state_ = State::QuoteInQuoted;
            else
                cell_ += c;
            continue;
        // Whether the quote closed the cell or was half of a doubled one shows only at the next
        // byte, which may come in a later call.
        case State::QuoteInQuoted:
            if (c == '"') {
                cell_ += c;
                state_ = State::Quoted;
                continue;
            }
            state_ = State::Unquoted;  // the cell ends at this byte
            break;
        case State::CellStart:
            if (c == '"') {
                state_ = State::Quoted;
                continue;
            }
            // The LF of a CR LF: the record ended at the CR.
            if (c == '\n' && lastWasCR_ && column_ == 0) {
                out += c;
                lastWasCR_ = false;
                continue;
            }
            break;
        case State::Unquoted: break;
        }
        lastWasCR_ = false;
        if (c == ',') {
            EndCell(out);
            state_ = State::CellStart;
        } else if (c == '\n' || c == '\r') {
            EndCell(out);
            out += c;
            column_ = 0;
            header_ = false;
            lastWasCR_ = c == '\r';
            state_ = State::CellStart;
        } else {
            // A quote inside an unquoted cell lands here as an ordinary byte, and EndCell then
            // doubles it.
            cell_ += c;
            state_ = State::Unquoted;
        }
    }
}

}  // namespace borewise::cases
