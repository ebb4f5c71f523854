#pragma once
// Case files. The window's case is saved as a batch file of one row, and any row of a batch
// file opens in the window: the file is read with the batch tool's reader and the row entered
// with its row rules, so that what the window saves the batch tool sizes to the same digits,
// and a row opened in the window ends where the batch tool says. A case saved into the file it
// came from changes only the cells of its row whose figures changed (RewriteRow).

#include "cases/Columns.h"
#include "cases/CsvReader.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace borewise {
class frmBorewise;
}

namespace borewise::cases {

// A file larger than this is not opened.
constexpr qint64 MaxCaseFileBytes = qint64(64) << 20;

// The columns of a saved case, in the order the file writes them: the window's, then the
// method sheet's figures (form/SheetFigures.h).
const std::vector<Column>& CaseColumns();

// The window's case as the cells of one row, in CaseColumns() order: the choices, units and
// pipe, and the text of every input field the batch tool enters (never the result fields of
// the mode), numbers with a decimal point and no digit grouping; the report's tag and customer
// lines; the method sheet's figures. A cell the row leaves to the start-up choice is "".
std::vector<std::string> CaseCells(const frmBorewise& form);

// Whether the case in `form` has no cell for `column` because its flow type, mode or options
// leave the column out (a result field, another flow type's field or option): saved into a
// file, such a column keeps the cell the file has.
bool CaseLeavesOut(const frmBorewise& form, Column column);

// A header and rows of cells in CaseColumns() order as a file: UTF-8, lines ending in LF. The
// method sheet's columns are written only where some row has a figure in them. In another
// dialect than the program's own, the cells are separated by its delimiter and the numbers
// written with its decimal separator.
QByteArray CaseFileText(const std::vector<std::vector<std::string>>& rows, const CsvDialect& dialect = {});

// The size and modification time of a file: a file whose stamp is not the one it had when it
// was read has changed since.
struct FileStamp {
    qint64 size = -1;
    qint64 modified = 0;  // nanoseconds since the epoch
    bool operator==(const FileStamp&) const = default;
};

// Reads the whole of a regular file of at most MaxCaseFileBytes bytes. The file is opened
// without waiting, so that a FIFO without a writer cannot hold the program: a FIFO, a folder or
// a device is "it is not a file". False with the reason in `error`.
bool ReadRegularFile(const QString& path, std::string& bytes, FileStamp& stamp, QString& error);
// The stamp of the file at `path` as it is now; false when there is none.
bool StampOf(const QString& path, FileStamp& stamp);

// Where a row of a case file stands in it, as byte offsets: the header record and the row,
// each without its line end.
struct RowPlace {
    std::size_t headerBegin = 0, headerEnd = 0;
    std::size_t rowBegin = 0, rowEnd = 0;
};

// The cells of a record as they stand in the file, quotes and all.
std::vector<std::string_view> RawCells(std::string_view record, char delimiter = ',');

// The file `bytes` with cells of the row at `place` replaced: each of `changes` pairs a column
// with its new cell, written with the CSV quoting rule. A column the header lacks is appended to
// the header (the other rows, shorter than the header then, have it empty); all in the dialect
// of `header`, its numbers with its decimal separator. Every other byte of
// the file stays as it is: the other rows, the cells not changed, the line ends, a byte order
// mark. `place` is moved to where the header and the row stand in the result, and `header`
// gets the columns appended.
std::string RewriteRow(const std::string& bytes, Header& header, RowPlace& place,
                       const std::vector<std::pair<Column, std::string>>& changes);

// The rows of a batch file read for opening, their cells kept in one buffer.
class CaseBook {
public:
    Header header;

    // The file's bytes and stamp as read.
    std::string bytes;
    FileStamp stamp;

    std::size_t size() const { return lines_.size(); }
    // Where a row stands in the file.
    RowPlace Place(std::size_t row) const;
    // The cells of a row as the reader kept them.
    std::vector<std::string> Cells(std::size_t row) const;
    // One cell of a row, "" when the file has no such column or the row no such cell.
    QString Cell(std::size_t row, Column column) const;
    long Line(std::size_t row) const { return lines_[row]; }
    // What the reader found wrong with the row (RecordError), "" when nothing.
    QString ReadError(std::size_t row) const;
    // Whether some row has more cells than the header.
    bool LongerRows() const { return longerRows_; }

    void Add(const CsvRecord& record, const QString& readError);
    void Clear();

private:
    std::string text_;
    std::vector<std::uint32_t> cellEnds_;
    std::vector<std::uint32_t> rowStarts_{0};  // each row's first cell in cellEnds_, then the end
    std::vector<long> lines_;
    std::vector<std::uint32_t> rowBegins_, rowEnds_;
    std::size_t headerBegin_ = 0, headerEnd_ = 0;
    bool longerRows_ = false;
    std::map<std::size_t, QString> readErrors_;

    friend bool ReadCaseText(std::string bytes, CaseBook& book, QString& error);
    // The same for the bytes of a file, the stamp left unknown.
    bool ReadCaseText(std::string bytes, CaseBook& book, QString& error);
};

// Reads a batch file for opening; the file is only read. False, with the reason in `error`,
// for a file over MaxCaseFileBytes, one that cannot be read, is not CSV in UTF-8 or has no
// header, and one without rows.
bool ReadCaseFile(const QString& path, CaseBook& book, QString& error);
// The same for the bytes of a file, the stamp left unknown.
bool ReadCaseText(std::string bytes, CaseBook& book, QString& error);

// A line of the row chooser: the row's tag, flow type, mode and key values as the file has them.
struct CaseSummary {
    QString tag, flowType, mode, values;
    long line = 0;
};
CaseSummary Summary(const CaseBook& book, std::size_t row);

// Enters row `row` of `book` into `form` as the batch tool enters a row into a freshly started
// window, and takes the row's tag and customer lines as the report's and its method sheet
// figures as the sheet's (frmBorewise::sheetFigures). Message boxes of the entry
// show on the window's platform. Returns "" when the row was entered; otherwise the batch
// tool's error text, naming the column, and `form` is left as it was.
QString OpenCaseRow(frmBorewise& form, const CaseBook& book, std::size_t row);

}  // namespace borewise::cases
