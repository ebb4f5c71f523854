#pragma once
// Reads RFC 4180 CSV records one at a time from a stream, with the line each record starts on.
// Memory stays bounded whatever the input: a record keeps at most a set number of cells (the
// rest are only counted) and a cell at most MaxCellBytes bytes (the rest is dropped and the
// record says so). A CR, an LF or a CR LF ends a line; blank lines are skipped.

#include <QString>

#include <cstdio>
#include <string>
#include <vector>

namespace borewise::batch {

// One record as read. The cell strings are reused from record to record.
struct CsvRecord {
    std::vector<std::string> cells;  // the cells kept, at most the reader's cell limit
    std::size_t count = 0;           // the cells the record has, kept or not
    long line = 0;                   // the line it starts on (1-based)
    int longCell = -1;               // the first cell cut at MaxCellBytes, or -1
    // Bytes held by the cells kept.
    std::size_t bytes = 0;
};

class CsvReader {
public:
    static constexpr std::size_t MaxCellBytes = 64 * 1024;

    explicit CsvReader(std::FILE* in);
    CsvReader(const CsvReader&) = delete;
    CsvReader& operator=(const CsvReader&) = delete;

    // The cells a record keeps; later ones are counted only.
    void SetMaxCells(std::size_t cells) { maxCells_ = cells; }
    // The next record; false at the end of the input or on an error (then failed() is true).
    bool Next(CsvRecord& record);
    // The same, for callers that want the cells kept only.
    bool Next(std::vector<std::string>& cells);
    // The line the last record returned by Next starts on (1-based).
    long RecordLine() const { return recordLine_; }
    bool failed() const { return !error_.isEmpty(); }
    // "line N: what is wrong".
    const QString& error() const { return error_; }

private:
    enum class State { RowStart, FieldStart, Unquoted, Quoted, QuoteInQuoted };

    bool Fill();
    bool CheckEncoding();
    void Fail(long line, const QString& what);
    void BeginCell(CsvRecord& record);
    void Append(CsvRecord& record, const char* data, std::size_t length);
    template <bool Quoted>
    bool TakeRun(CsvRecord& record);
    void EndCell(CsvRecord& record);
    bool EndRecord(CsvRecord& record);
    bool Parse(CsvRecord& record);
    bool Finish(CsvRecord& record);

    std::FILE* in_;
    std::vector<char> buffer_;
    std::size_t at_ = 0, end_ = 0;
    bool started_ = false, atEnd_ = false, lastWasCR_ = false;
    State state_ = State::RowStart;
    std::size_t maxCells_ = std::size_t(-1);
    bool keepCell_ = false;
    long line_ = 1;
    long recordLine_ = 0;
    CsvRecord scratch_;
    QString error_;
};

}  // namespace borewise::batch
