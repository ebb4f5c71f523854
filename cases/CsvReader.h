#pragma once
// Reads RFC 4180 CSV records (',' between cells, or another delimiter) one at a time from a
// stream or from memory, with the line each record starts on. Memory stays bounded whatever the input: a record keeps
// at most a set number of cells (the rest are only counted) and a cell at most MaxCellBytes bytes (the rest is dropped
// and the record says so). A CR, an LF or a CR LF ends a line; blank lines are skipped.
//
// A stream can also be read a record at a time without reading the cells (TakeRecord): the
// record's bytes are handed over whole, for another reader to read from memory (on another
// thread, say) with the same rules, starting on the line the record starts on.

#include <QString>

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace borewise::cases {

// How a file writes its cells and numbers: the program's own ',' and decimal point, or a
// spreadsheet's of a decimal-comma locale, ';' and "0,998" (cases/CsvDialect.h).
struct CsvDialect {
    char delimiter = ',';
    bool decimalComma = false;
    friend bool operator==(const CsvDialect&, const CsvDialect&) = default;
};

// What the user asked for; what is not asked for is found from the header line.
struct DialectChoice {
    std::optional<char> delimiter;
    std::optional<bool> decimalComma;
};

// One record as read. The cell strings are reused from record to record.
struct CsvRecord {
    std::vector<std::string> cells;  // the cells kept, at most the reader's cell limit
    std::size_t count = 0;           // the cells the record has, kept or not
    long line = 0;                   // the line it starts on (1-based)
    // Where it stands in the input, as byte offsets: its first byte, and the line end that ends
    // it (or the end of the input). Of memory given with a `line`, offsets within that memory.
    std::size_t begin = 0, end = 0;
    int longCell = -1;               // the first cell cut at MaxCellBytes, or -1
    // Bytes held by the cells kept.
    std::size_t bytes = 0;
};

class CsvReader {
public:
    static constexpr std::size_t MaxCellBytes = 64 * 1024;
    // TakeRecord hands over records of fewer bytes than this, unless told otherwise.
    static constexpr std::size_t MaxTakenBytes = std::size_t(256) << 10;

    explicit CsvReader(std::FILE* in);
    // Reads the bytes of `text`, which must outlive the reader: a whole file, looked at for its
    // encoding as a file is, or with `line` given, whole records from a file that start on that
    // line (as TakeRecord hands them over).
    explicit CsvReader(std::string_view text, long line = 0);
    CsvReader(const CsvReader&) = delete;
    CsvReader& operator=(const CsvReader&) = delete;

    // The byte between cells: ',' unless set (';' for a spreadsheet of a decimal-comma locale).
    void SetDelimiter(char delimiter) { delimiter_ = delimiter; }
    char delimiter() const { return delimiter_; }
    // The separators on the file's first line outside quotes, looked at before it is read (at
    // most the first 64 KiB of it).
    struct FirstLine {
        int commas = 0, semicolons = 0;
    };
    FirstLine LookAtFirstLine();

    // The cells a record keeps; later ones are counted only.
    void SetMaxCells(std::size_t cells) { maxCells_ = cells; }
    std::size_t maxCells() const { return maxCells_; }
    // Records of this many bytes or more are left for Next by TakeRecord.
    void SetMaxTaken(std::size_t bytes) { maxTaken_ = bytes; }
    // Goes on with other bytes in memory, as the constructor with a `line` does; keeps the cell
    // limit and forgets an error.
    void Restart(std::string_view text, long line);
    // The next record; false at the end of the input or on an error (then failed() is true).
    bool Next(CsvRecord& record);
    // The same, for callers that want the cells kept only.
    bool Next(std::vector<std::string>& cells);

    enum class Taken { Record, TooLong, End };
    // Appends the bytes of the next record, from its first byte up to and with its line end, to
    // `text`, and sets `line` to the line it starts on: Record. Its cells are not read; where
    // the quotes are not paired as they should be, the record handed over ends where a reader of
    // its cells stops with the error. TooLong: the record is too long to take (SetMaxTaken) and
    // is left for Next. End: the input has no more records, or could not be read (failed()).
    Taken TakeRecord(std::string& text, long& line);

    // The line the last record returned by Next starts on (1-based).
    long RecordLine() const { return recordLine_; }
    bool failed() const { return !error_.isEmpty(); }
    // "line N: what is wrong".
    const QString& error() const { return error_; }

private:
    enum class State { RowStart, FieldStart, Unquoted, Quoted, QuoteInQuoted };

    bool Fill();
    bool Room();
    bool CheckEncoding();
    void Fail(long line, const QString& what);
    void CountLineEnd(char c);
    bool SkipBlankLines();
    void BeginCell(CsvRecord& record);
    void Append(CsvRecord& record, const char* data, std::size_t length);
    template <bool Quoted>
    std::size_t RunEnd(std::size_t from) const;
    template <bool Quoted>
    bool TakeRun(CsvRecord& record);
    void EndCell(CsvRecord& record);
    bool EndRecord(CsvRecord& record, std::size_t end);
    bool StartCell(CsvRecord& record);
    bool UnquotedByte(CsvRecord& record, char c);
    bool Parse(CsvRecord& record);
    bool Finish(CsvRecord& record);

    std::FILE* in_ = nullptr;  // null: the bytes are in memory
    std::vector<char> buffer_;
    const char* data_ = nullptr;  // the bytes: buffer_'s, or the caller's
    std::size_t base_ = 0;        // bytes of the input before data_[0]
    std::size_t at_ = 0, end_ = 0;
    bool started_ = false, atEnd_ = false, lastWasCR_ = false;
    State state_ = State::RowStart;
    std::size_t maxCells_ = std::size_t(-1);
    std::size_t maxTaken_ = MaxTakenBytes;
    bool keepCell_ = false;
    char delimiter_ = ',';
    long line_ = 1;
    long recordLine_ = 0;
    CsvRecord scratch_;
    QString error_;
};

}  // namespace borewise::cases
