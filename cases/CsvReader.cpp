#include "cases/CsvReader.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace borewise::cases {

namespace {

constexpr std::size_t ReadBytes = 1 << 16;
// A cell string that grew past this is given back when its record is reused, so that a few
// long cells do not keep their memory in every record they passed through.
constexpr std::size_t KeepCapacity = 4096;

// The bytes that end a run of cell bytes: outside quotes the delimiter too.
template <bool Quoted>
bool EndsRun(char c, char delimiter)
{
    return c == '"' || c == '\r' || c == '\n' || (!Quoted && c == delimiter);
}

// The bytes TakeRecord stops at: a quote and the line ends.
constexpr auto EndsOrQuotes = [] {
    std::array<bool, 256> stops{};
    stops['"'] = stops['\r'] = stops['\n'] = true;
    return stops;
}();

// The first quote or line end in data[from, to), or `to`. Sixteen bytes at a time where the
// processor can.
std::size_t FindStop(const char* data, std::size_t from, std::size_t to)
{
#if defined(__SSE2__)
    const __m128i quote = _mm_set1_epi8('"'), cr = _mm_set1_epi8('\r'), lf = _mm_set1_epi8('\n');
    for (; from + 16 <= to; from += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + from));
        const __m128i stops = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, quote), _mm_cmpeq_epi8(bytes, cr)),
                                           _mm_cmpeq_epi8(bytes, lf));
        if (const int found = _mm_movemask_epi8(stops))
            return from + std::size_t(__builtin_ctz(unsigned(found)));
    }
#endif
    while (from < to && !EndsOrQuotes[static_cast<unsigned char>(data[from])])
        ++from;
    return from;
}

}  // namespace

CsvReader::CsvReader(std::FILE* in) : in_(in), buffer_(ReadBytes), data_(buffer_.data()) {}

CsvReader::CsvReader(std::string_view text, long line)
    : data_(text.data()), end_(text.size()), started_(line > 0), line_(line > 0 ? line : 1)
{
}

void CsvReader::Restart(std::string_view text, long line)
{
    data_ = text.data();
    base_ = at_ = 0;
    end_ = text.size();
    started_ = true;
    atEnd_ = lastWasCR_ = false;
    state_ = State::RowStart;
    line_ = line;
    error_.clear();
}

void CsvReader::Fail(long line, const QString& what)
{
    if (error_.isEmpty())
        error_ = QStringLiteral("line %1: %2").arg(line).arg(what);
}

// Reads the next bytes after those already in the buffer; false at the end or on an error.
bool CsvReader::Fill()
{
    if (!in_) {
        atEnd_ = true;
        return false;
    }
    if (at_ == end_) {
        base_ += end_;
        at_ = end_ = 0;
    }
    if (atEnd_ || failed() || end_ == buffer_.size())
        return false;
    const std::size_t got = std::fread(buffer_.data() + end_, 1, buffer_.size() - end_, in_);
    if (got == 0) {
        atEnd_ = true;
        if (std::ferror(in_))
            Fail(line_, QStringLiteral("the input could not be read: ") + QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    end_ += got;
    return true;
}

// Looks at the first bytes: a UTF-16 file is refused, a UTF-8 byte order mark skipped.
bool CsvReader::CheckEncoding()
{
    started_ = true;
    while (end_ < 4 && Fill()) {
    }
    if (failed())
        return false;
    const auto* b = reinterpret_cast<const unsigned char*>(data_);
    const bool utf16Mark = end_ >= 2 && ((b[0] == 0xff && b[1] == 0xfe) || (b[0] == 0xfe && b[1] == 0xff));
    const bool utf16Text =
        end_ >= 4 && ((b[0] && !b[1] && b[2] && !b[3]) || (!b[0] && b[1] && !b[2] && b[3]));
    if (utf16Mark || utf16Text) {
        Fail(1, QStringLiteral("the file is UTF-16 text; save the file as UTF-8"));
        return false;
    }
    if (end_ >= 3 && b[0] == 0xef && b[1] == 0xbb && b[2] == 0xbf)
        at_ = 3;
    return true;
}

CsvReader::FirstLine CsvReader::LookAtFirstLine()
{
    if (!started_ && !CheckEncoding())
        return {};
    // The first line is in the buffer once a line end outside quotes is, or the buffer is full,
    // or the input has ended. Blank lines before it are skipped, as the reader skips them.
    for (;;) {
        FirstLine first;
        std::size_t i = at_;
        while (i < end_ && (data_[i] == '\r' || data_[i] == '\n'))
            ++i;
        bool quoted = false, ended = false;
        for (; i < end_ && !ended; ++i) {
            const char c = data_[i];
            if (c == '"')
                quoted = !quoted;
            else if (!quoted && (c == '\r' || c == '\n'))
                ended = true;
            else if (!quoted && c == ',')
                ++first.commas;
            else if (!quoted && c == ';')
                ++first.semicolons;
        }
        if (ended || !in_ || atEnd_ || failed() || end_ == buffer_.size() || !Fill())
            return first;
    }
}

// A CR, an LF or a CR LF ends a line, in a quoted cell too.
void CsvReader::CountLineEnd(char c)
{
    if (c == '\r' || !lastWasCR_)
        ++line_;
    lastWasCR_ = c == '\r';
}

void CsvReader::BeginCell(CsvRecord& record)
{
    keepCell_ = record.count < maxCells_;
    if (!keepCell_)
        return;
    if (record.count == record.cells.size()) {
        record.cells.emplace_back();
        return;
    }
    std::string& cell = record.cells[record.count];
    if (cell.capacity() > KeepCapacity)
        std::string().swap(cell);
    else
        cell.clear();
}

void CsvReader::Append(CsvRecord& record, const char* data, std::size_t length)
{
    if (!keepCell_)
        return;
    std::string& cell = record.cells[record.count];
    const std::size_t room = MaxCellBytes - cell.size();
    if (length > room) {
        length = room;
        if (record.longCell < 0)
            record.longCell = int(record.count);
    }
    cell.append(data, length);
    record.bytes += length;
}

void CsvReader::EndCell(CsvRecord& record) { ++record.count; }

bool CsvReader::EndRecord(CsvRecord& record, std::size_t end)
{
    record.end = base_ + end;
    record.cells.resize(std::min(record.count, maxCells_));
    recordLine_ = record.line;
    state_ = State::RowStart;
    return true;
}

// The first byte at or after `from` that ends a run of cell bytes, or end_.
template <bool Quoted>
std::size_t CsvReader::RunEnd(std::size_t from) const
{
    while (from < end_ && !EndsRun<Quoted>(data_[from], delimiter_))
        ++from;
    return from;
}

// Appends the bytes up to the next one that ends the run; false when there are none.
template <bool Quoted>
bool CsvReader::TakeRun(CsvRecord& record)
{
    const char* const data = data_;
    const std::size_t stop = RunEnd<Quoted>(at_);
    if (stop == at_)
        return false;
    Append(record, data + at_, stop - at_);
    lastWasCR_ = false;
    at_ = stop;
    return true;
}

// Starts a cell at the byte at hand. Most cells are unquoted and end in the bytes at hand:
// such a cell is taken whole. True when its line end completed the record.
bool CsvReader::StartCell(CsvRecord& record)
{
    BeginCell(record);
    lastWasCR_ = false;
    if (data_[at_] == '"') {
        state_ = State::Quoted;
        ++at_;
        return false;
    }
    if (const std::size_t stop = RunEnd<false>(at_); stop < end_ && data_[stop] != '"') {
        if (stop > at_)
            Append(record, data_ + at_, stop - at_);
        EndCell(record);
        const char ends = data_[stop];
        at_ = stop + 1;
        if (ends == delimiter_)
            return false;
        CountLineEnd(ends);
        return EndRecord(record, stop);
    }
    state_ = State::Unquoted;
    return false;
}

// The byte `c` at hand in an unquoted cell, or the run of cell bytes it starts. True when it
// completed the record; false with failed() on a quote.
bool CsvReader::UnquotedByte(CsvRecord& record, char c)
{
    if (TakeRun<false>(record))
        return false;
    if (c == '"') {
        Fail(line_, QStringLiteral("a quote in a cell that does not start with one (put the cell in quotes "
                                   "and double the quotes in it)"));
        return false;
    }
    EndCell(record);
    ++at_;
    if (c == delimiter_) {
        state_ = State::FieldStart;
        return false;
    }
    CountLineEnd(c);
    return EndRecord(record, at_ - 1);
}

// Reads bytes of the buffer into `record`; true when the record is complete.
bool CsvReader::Parse(CsvRecord& record)
{
    while (at_ < end_) {
        const char c = data_[at_];
        switch (state_) {
        case State::RowStart:
            if (c == '\r' || c == '\n') {
                CountLineEnd(c);
                ++at_;
                continue;
            }
            record.line = line_;
            record.begin = base_ + at_;
            state_ = State::FieldStart;
            continue;
        case State::FieldStart:
            if (StartCell(record))
                return true;
            continue;
        case State::Unquoted:
            if (UnquotedByte(record, c))
                return true;
            if (failed())
                return false;
            continue;
        case State::Quoted:
            if (TakeRun<true>(record))
                continue;
            ++at_;
            if (c == '"') {
                lastWasCR_ = false;
                state_ = State::QuoteInQuoted;
                continue;
            }
            CountLineEnd(c);
            Append(record, &c, 1);
            continue;
        case State::QuoteInQuoted:
            if (c == '"') {
                Append(record, &c, 1);
                state_ = State::Quoted;
                ++at_;
                continue;
            }
            if (c != delimiter_ && c != '\r' && c != '\n') {
                Fail(line_, QStringLiteral("a quoted cell goes on after its closing quote"));
                return false;
            }
            state_ = State::Unquoted;  // ends the cell there
            continue;
        }
    }
    return false;
}

// The end of the input: the record being read, if any, ends there.
bool CsvReader::Finish(CsvRecord& record)
{
    switch (state_) {
    case State::RowStart:
        return false;
    case State::Quoted:
        Fail(record.line, QStringLiteral("a quoted cell is not closed"));
        return false;
    case State::FieldStart:
        BeginCell(record);
        break;
    case State::Unquoted:
    case State::QuoteInQuoted:
        break;
    }
    EndCell(record);
    return EndRecord(record, at_);
}

bool CsvReader::Next(CsvRecord& record)
{
    record.count = 0;
    record.bytes = 0;
    record.longCell = -1;
    record.line = line_;
    if ((!started_ && !CheckEncoding()) || failed())
        return false;
    for (;;) {
        if (Parse(record))
            return true;
        if (failed())
            return false;
        if (!Fill())
            return !failed() && Finish(record);
    }
}

// Moves the bytes not read yet to the front of the buffer, and grows it when they fill it, up
// to the longest record TakeRecord takes; false when they fill that.
bool CsvReader::Room()
{
    if (!in_)
        return true;
    if (at_ > 0) {
        std::memmove(buffer_.data(), buffer_.data() + at_, end_ - at_);
        base_ += at_;
        end_ -= at_;
        at_ = 0;
    }
    if (end_ < buffer_.size())
        return true;
    if (buffer_.size() >= maxTaken_)
        return false;
    buffer_.resize(std::min(buffer_.size() * 2, maxTaken_));
    data_ = buffer_.data();
    return true;
}

// Reads past line ends up to the next record's first byte; false at the end or on an error.
bool CsvReader::SkipBlankLines()
{
    for (;;) {
        while (at_ < end_ && (data_[at_] == '\r' || data_[at_] == '\n'))
            CountLineEnd(data_[at_++]);
        if (at_ < end_)
            return true;
        if (!Fill())
            return false;
    }
}

// Finds the record's end as Parse would: outside quotes, a line end ends it. Quotes only pair
// up as Parse reads them until Parse would stop with an error, and the record given away holds
// that error. Lines are counted as Parse counts them, and only once the record is whole.
CsvReader::Taken CsvReader::TakeRecord(std::string& text, long& line)
{
    if ((!started_ && !CheckEncoding()) || failed() || !SkipBlankLines())
        return Taken::End;
    line = line_;
    bool quoted = false;
    long lines = 0;
    std::size_t scanned = 0;  // bytes of the record looked at, from at_
    for (;;) {
        const char* const data = data_;
        for (std::size_t i = FindStop(data, at_ + scanned, end_); i < end_; i = FindStop(data, i + 1, end_)) {
            const char c = data[i];
            if (c == '"') {
                quoted = !quoted;
                continue;
            }
            // The record's first byte is no line end: there is a byte before this one.
            if (c == '\r' || data[i - 1] != '\r')
                ++lines;
            if (!quoted) {
                if (i + 1 - at_ >= maxTaken_)
                    return Taken::TooLong;
                text.append(data + at_, i + 1 - at_);
                at_ = i + 1;
                line_ += lines;
                lastWasCR_ = c == '\r';
                return Taken::Record;
            }
        }
        scanned = end_ - at_;
        if (scanned >= maxTaken_ || !Room())
            return Taken::TooLong;
        if (!Fill()) {
            if (failed())
                return Taken::End;
            // The input ends inside the record: it ends there.
            text.append(data_ + at_, end_ - at_);
            line_ += lines;
            lastWasCR_ = data_[end_ - 1] == '\r';
            at_ = end_;
            return Taken::Record;
        }
    }
}

bool CsvReader::Next(std::vector<std::string>& cells)
{
    scratch_.cells.swap(cells);
    const bool read = Next(scratch_);
    scratch_.cells.swap(cells);
    return read;
}

}  // namespace borewise::cases
