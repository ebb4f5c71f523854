#pragma once
// Case files. The window's case is saved as a batch file of one row, and any row of a batch
// file opens in the window: the file is read with the batch tool's reader and the row entered
// with its row rules, so that what the window saves the batch tool sizes to the same digits,
// and a row opened in the window ends where the batch tool says.

#include "cases/Columns.h"
#include "cases/CsvReader.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace borewise {
class frmBorewise;
}

namespace borewise::cases {

// A file larger than this is not opened.
constexpr qint64 MaxCaseFileBytes = qint64(64) << 20;

// The columns of a saved case, in the order the file writes them.
const std::vector<Column>& CaseColumns();

// The window's case as the cells of one row, in CaseColumns() order: the choices, units and
// pipe, and the text of every input field the batch tool enters (never the result fields of
// the mode), numbers with a decimal point and no digit grouping; the report's tag and customer
// lines. A cell the row leaves to the start-up choice is "".
std::vector<std::string> CaseCells(const frmBorewise& form);

// A header and rows of cells in CaseColumns() order as a file: UTF-8, lines ending in LF.
// `more` names columns whose cells follow those of CaseColumns() in each row.
QByteArray CaseFileText(const std::vector<std::vector<std::string>>& rows, const std::vector<Column>& more = {});

// The rows of a batch file read for opening, their cells kept in one buffer.
class CaseBook {
public:
    Header header;

    std::size_t size() const { return lines_.size(); }
    // The cells of a row as the reader kept them.
    std::vector<std::string> Cells(std::size_t row) const;
    // One cell of a row, "" when the file has no such column or the row no such cell.
    QString Cell(std::size_t row, Column column) const;
    long Line(std::size_t row) const { return lines_[row]; }
    // What the reader found wrong with the row (RecordError), "" when nothing.
    QString ReadError(std::size_t row) const;

    void Add(const CsvRecord& record, const QString& readError);
    void Clear();

private:
    std::string text_;
    std::vector<std::uint32_t> cellEnds_;
    std::vector<std::uint32_t> rowStarts_{0};  // each row's first cell in cellEnds_, then the end
    std::vector<long> lines_;
    std::map<std::size_t, QString> readErrors_;
};

// Reads a batch file for opening; the file is only read. False, with the reason in `error`,
// for a file over MaxCaseFileBytes, one that cannot be read, is not CSV in UTF-8 or has no
// header, and one without rows.
bool ReadCaseFile(const QString& path, CaseBook& book, QString& error);

// A line of the row chooser: the row's tag, flow type, mode and key values as the file has them.
struct CaseSummary {
    QString tag, flowType, mode, values;
    long line = 0;
};
CaseSummary Summary(const CaseBook& book, std::size_t row);

// Enters row `row` of `book` into `form` as the batch tool enters a row into a freshly started
// window, and takes the row's tag and customer lines as the report's. Message boxes of the entry
// show on the window's platform. Returns "" when the row was entered; otherwise the batch
// tool's error text, naming the column, and `form` is left as it was.
QString OpenCaseRow(frmBorewise& form, const CaseBook& book, std::size_t row);

}  // namespace borewise::cases
