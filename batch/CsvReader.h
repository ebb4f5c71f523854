#pragma once
// Reads RFC 4180 CSV records one at a time from a stream, with the line each record starts on,
// so that memory does not grow with the size of the file.

#include <QString>

#include <cstdio>
#include <deque>
#include <string>
#include <vector>

struct csv_parser;

namespace borewise::batch {

class CsvReader {
public:
    explicit CsvReader(std::FILE* in);
    ~CsvReader();
    CsvReader(const CsvReader&) = delete;
    CsvReader& operator=(const CsvReader&) = delete;

    // The next record; false at the end of the input or on an error (then failed() is true).
    bool Next(std::vector<std::string>& record);
    // The line the last record returned by Next starts on (1-based).
    long RecordLine() const { return recordLine_; }
    bool failed() const { return !error_.isEmpty(); }
    // "line N: what is wrong".
    const QString& error() const { return error_; }

private:
    static void OnField(void* text, std::size_t length, void* self);
    static void OnRecord(int terminator, void* self);
    void Feed(const char* data, std::size_t length);
    void Fill();

    std::FILE* in_;
    csv_parser* parser_;
    std::deque<std::pair<long, std::vector<std::string>>> ready_;
    std::vector<std::string> current_;
    std::string pending_;     // bytes of a line not yet ended
    long line_ = 1;           // line being fed
    long currentStart_ = 1;   // line the record being parsed started on
    long recordLine_ = 0;
    bool atEnd_ = false;
    QString error_;
};

}  // namespace borewise::batch
