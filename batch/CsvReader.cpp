/*
 * Turns a byte stream into CSV records with libcsv, remembering the line each record starts on.
 * Next hands out records from a queue and calls Fill when the queue is empty; Fill cuts the input
 * into lines for Feed, and the parser calls OnField and OnRecord, which build the records and
 * queue them. Records completed before an error are still delivered, and Next returns false once
 * they are used up.
 */
#include "batch/CsvReader.h"

#include <csv.h>

#include <array>

namespace borewise::batch {

namespace {
// Blanks belong to the cell: an unquoted cell is taken as it stands.
int NoSpace(unsigned char) { return 0; }
}  // namespace

CsvReader::CsvReader(std::FILE* in) : in_(in), parser_(new csv_parser)
{
    // Strict mode makes a misplaced quote an error, and CSV_STRICT_FINI does the same for a quoted
    // cell still open at the end of the input.
    csv_init(parser_, CSV_STRICT | CSV_STRICT_FINI | CSV_APPEND_NULL);
    csv_set_space_func(parser_, NoSpace);
}

CsvReader::~CsvReader()
{
    csv_free(parser_);
    delete parser_;
}

void CsvReader::OnField(void* text, std::size_t length, void* self)
{
    auto* reader = static_cast<CsvReader*>(self);
    reader->current_.emplace_back(static_cast<const char*>(text), length);
}

void CsvReader::OnRecord(int, void* self)
{
    auto* reader = static_cast<CsvReader*>(self);
    // The start line is stored with the record because one block can complete many records before
    // Next takes the first.
    reader->ready_.emplace_back(reader->currentStart_, std::move(reader->current_));
    reader->current_.clear();
}

void CsvReader::Feed(const char* data, std::size_t length)
{
    // A record that has not begun yet begins on the line now fed.
    if (parser_->pstate == 0 && current_.empty())
        currentStart_ = line_;
    // The parser stops early at an error, so a count short of the length is the sign of failure.
    if (csv_parse(parser_, data, length, OnField, OnRecord, this) != length)
        error_ = QStringLiteral("line %1: %2").arg(line_).arg(QString::fromLatin1(csv_strerror(csv_error(parser_))));
}

void CsvReader::Fill()
{
    std::array<char, 1 << 16> block;
    while (ready_.empty() && !atEnd_ && error_.isEmpty()) {
        const std::size_t got = std::fread(block.data(), 1, block.size(), in_);
        if (got == 0) {
            atEnd_ = true;
            if (std::ferror(in_)) {
                error_ = QStringLiteral("line %1: the input could not be read").arg(line_);
                return;
            }
            // A last line without a line end is still waiting here and must be fed before csv_fini
            // closes the final record.
            if (!pending_.empty())
                Feed(pending_.data(), pending_.size());
            pending_.clear();
            if (error_.isEmpty() && csv_fini(parser_, OnField, OnRecord, this) != 0)
                error_ = QStringLiteral("line %1: a quoted cell is not closed").arg(currentStart_);
            return;
        }
        // Feed whole lines, so that every record knows the line it starts on.
        std::size_t from = 0;
        for (std::size_t i = 0; i < got && error_.isEmpty(); ++i) {
            if (block[i] != '\n')
                continue;
            // A line cut by the block's end is joined to its beginning first. With "a,b" left over
            // and "c\n" read next, the parser gets "a,bc\n" in one call.
            if (pending_.empty()) {
                Feed(block.data() + from, i + 1 - from);
            } else {
                pending_.append(block.data() + from, i + 1 - from);
                Feed(pending_.data(), pending_.size());
                pending_.clear();
            }
            ++line_;
            from = i + 1;
        }
        if (error_.isEmpty())
            pending_.append(block.data() + from, got - from);
    }
}

bool CsvReader::Next(std::vector<std::string>& record)
{
    if (ready_.empty())
        Fill();
    if (ready_.empty())
        return false;
    recordLine_ = ready_.front().first;
    record = std::move(ready_.front().second);
    ready_.pop_front();
    return true;
}

}  // namespace borewise::batch
