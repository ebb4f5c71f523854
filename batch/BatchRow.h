#pragma once
// One row of a batch file: its cells entered into a freshly started window model (cases/) and
// the window's end state as output cells.

#include "cases/Cells.h"
#include "cases/Columns.h"
#include "cases/CsvReader.h"
#include "cases/EnterRow.h"

#include <QString>

#include <string>
#include <vector>

namespace borewise::batch {

// The file's columns, reader and row entry, as the batch tool uses them.
using cases::Cells;
using cases::Column;
using cases::ColumnName;
using cases::CsvReader;
using cases::CsvRecord;
using cases::EnterRow;
using cases::FieldEntered;
using cases::FreshWindow;
using cases::Header;
using cases::ReadHeader;
using cases::RecordError;
using cases::RowFatal;
using cases::RowPlatform;

// The output cells of one row, in output order.
struct RowOutput {
    QString tag, result, beta, bore, message, messageColour, plateDeflectionWarning, compressibilityWarning, notice,
        error;
    // The cells of --method-sheet (batch/MethodSheetColumns.h) as CSV, each after a comma;
    // empty: all of them empty.
    std::string methodSheet;
    // The rows of --flow-table (batch/FlowTableRows.h) as CSV lines; empty: the row has none.
    std::string flowTable;
};

inline const char* const OutputHeader =
    "tag,result,beta,bore,message,message_colour,plate_deflection_warning,compressibility_warning,notice,error";

// Sizes one row. Needs the default locale to be the batch tool's English one.
RowOutput RunRow(const Header& header, const std::vector<std::string>& record);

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
