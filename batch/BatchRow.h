#pragma once
// One row of a batch file: its cells applied to a freshly started window model, in the order a
// user would make the choices, and the window's end state as output cells.

#include "core/Platform.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace borewise {
class frmBorewise;
}

namespace borewise::batch {

// The input columns, in the order their values are applied within each step.
enum class Column {
    tag, flow_type, calculate, flow, flow_unit, time_unit, dp, dp_unit, beta, bore, bore_unit, nominal_size,
    schedule, pipe_id, pipe_id_unit, sg_source, sg_flowing, sg_base, density, density_unit, steam_state,
    density_source, temperature, temperature_scale, pressure, pressure_unit, pressure_ref, gas_sg,
    compressibility, zf, zf_density_unit,
    // The report's customer lines, which a saved case carries: read, never entered.
    customer, customer2,
    // The viscosity and isentropic exponent of --method-sheet: read, never entered, not saved.
    viscosity_cp, isentropic_exponent, Count
};

// The name of a column as the header writes it.
const char* ColumnName(Column column);

// Which input column each cell of a record belongs to.
class Header {
public:
    // Reads the header record; on failure returns false with the reason in `error`.
    bool Parse(const std::vector<std::string>& record, QString& error);
    std::size_t size() const { return columns_.size(); }
    // The column of the cell at `position` (below size()).
    Column ColumnAt(std::size_t position) const { return columns_[position]; }
    // The position of a column in the records, or -1 when the file has no such column.
    int Position(Column c) const { return positions_[std::size_t(c)]; }

private:
    std::vector<Column> columns_;
    std::array<int, std::size_t(Column::Count)> positions_{};
};

// Whether the text of a value column (flow to zf) goes into its field of `form` as the flow type,
// mode and options selected there have it: the mode's result field and the fields of other
// flow types, hidden fields and fields the window computes itself take no cell.
bool FieldEntered(const frmBorewise& form, Column column);

// The output cells of one row, in output order.
struct RowOutput {
    QString tag, result, beta, bore, message, messageColour, plateDeflectionWarning, compressibilityWarning, notice,
        error;
    // The cells of --method-sheet (batch/MethodSheetColumns.h) as CSV, each after a comma;
    // empty: all of them empty.
    std::string methodSheet;
};

inline const char* const OutputHeader =
    "tag,result,beta,bore,message,message_colour,plate_deflection_warning,compressibility_warning,notice,error";

// Sizes one row. Needs the default locale to be the batch tool's English one.
RowOutput RunRow(const Header& header, const std::vector<std::string>& record);

// Thrown by RowPlatform where the window would end the program after a fatal error.
struct RowFatal {};

// The surroundings of a window a row is entered into: the "Pipe ID" input box answers with the
// row's pipe_id, each message box is recorded by its title (and shown on `boxes` when given,
// else answered OK), and a fatal error throws RowFatal instead of ending the program.
class RowPlatform : public Platform {
public:
    explicit RowPlatform(Platform* boxes = nullptr) : boxes_(boxes) {}
    int MessageBox(const QString& text, const QString& title, MsgIcon icon, MsgButtons buttons) override;
    QString InputBox(const QString&, const QString&, const QString&) override { return pipeID; }
    QDate Today() override;
    int SecondsOfMinute() override { return 0; }
    QSize ScreenSize() override;
    [[noreturn]] void ExitProgram(int) override { throw RowFatal{}; }

    QStringList notices;
    QString pipeID;

private:
    Platform* boxes_;
};

// Enters one row into `form`, a window model driven by `platform`, as RunRow does: every cell
// is checked first and, when one is wrong, `form` is left as it was and the error text of
// RunRow's error cell is returned. Otherwise `reset` puts `form` into the state of a freshly
// started window, and the choices, the pipe and the values are entered in the order a user
// would make them; number cells are written into the fields in the locale's decimal format.
// Returns "" when the row was entered; `form` then holds its end state.
QString EnterRow(frmBorewise& form, RowPlatform& platform, const Header& header,
                 const std::vector<std::string>& record, const std::function<void()>& reset);

// Whether the row has a result. One without has an input error (its error cell) or a message
// of the calculator saying why; the only silent case is a value the mode needs reading 0.
inline bool HasResult(const RowOutput& row) { return !row.result.isEmpty(); }

// The exit status of borewise-batch: every row has a result, some row has none, or the file
// could not be read (or the output not written).
enum ExitStatus { ExitAllCalculated = 0, ExitSomeWithoutResult = 1, ExitUnreadable = 2, ExitOutputFailed = 2 };

// The result, beta and bore cells without digit grouping ("1696550", not "1,696,550"), for
// tools that read numbers in any locale; the other cells stay as they are.
void DropDigitGrouping(RowOutput& row);

// The row as a CSV record (no line end), cells quoted where they hold a comma, quote or line break.
std::string FormatRow(const RowOutput& row);
// The same, appended to `line`.
void AppendRow(std::string& line, const RowOutput& row);

}  // namespace borewise::batch
