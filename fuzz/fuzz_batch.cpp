// Arbitrary bytes as a batch file, through the batch tool's own steps: CsvReader reads the
// records, ReadHeader the header, every later record is sized by SizeRecord and written by
// FormatRow, in the English locale the tool uses. The written CSV is read back. The first byte
// chooses the line ends (as given; every LF a CR; LFs as CR, CR LF and LF in turn), and a byte
// 0x01 followed by a byte n stands for (n + 1) KiB of 'x', so that cells reach the reader's
// length limit.
// Aborts when the output does not read back as the header and one record of ten cells per
// input row, each cell as written; when a row has an error and results as well, or neither an
// error nor a calculated end state; when a row's error does not start with the column it is
// about; when a cell the program wrote reads "nan" or "inf", or a result, beta or bore is not
// a number; when a row ends in a FatalError; when the exit status the tool would give does
// not agree with the rows: 1 exactly when some row has no result, and a row with an error or a
// red message line (a calculation that produced nothing) has none; when a record keeps more
// cells or bytes than the reader's limits; or when a file without CRs, given CR or mixed line
// ends instead of its LFs, reads as other records (cells with their line breaks as LF, start
// lines, the error and its line); when the records taken as bytes (CsvReader::TakeRecord) and
// read from memory on their start lines, with those too long to take read from the stream, are
// not the records and error read one by one; or when the rows sized on the tool's worker
// threads (SizeAll, on one and on five) are not written as the rows sized one by one, or end
// with another error.

#include "batch/BatchRow.h"
#include "batch/RowPipeline.h"
#include "core/Numbers.h"
#include "fuzz/FuzzChecks.h"

#include <QLocale>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

const char* const borewise::fuzz::TargetName = "fuzz_batch";

namespace {

using namespace borewise;
using namespace borewise::fuzz;
using namespace borewise::batch;



// The text of a record's cell as RunRow sees it, or an empty text when the file has no such
// column or the record no such cell.
QString CellText(const Header& header, const std::vector<std::string>& record, Column c)
{
    const int at = header.Position(c);
    if (at < 0 || std::size_t(at) >= record.size())
        return {};
    return QString::fromUtf8(record[std::size_t(at)]);
}

// An error starts with the column it is about ("flow_unit: ..."), or with the two columns
// that must not both be given ("beta and bore: ..."). The only error about no column is a
// record with more cells than the header has names.
bool NamesAColumn(const QString& error)
{
    if (error.startsWith(QLatin1StringView("the row has ")) && error.contains(QLatin1StringView(" cells, the header ")))
        return true;
    for (int c = 0; c < int(Column::Count); ++c) {
        const QLatin1StringView column(ColumnName(Column(c)));
        if (error.startsWith(column + u':') || error.startsWith(column + QLatin1StringView(" and ")))
            return true;
    }
    return false;
}

void CheckRow(const Header& header, const std::vector<std::string>& record, const RowOutput& row)
{
    const QString* const calculated[] = {&row.result,        &row.beta,
                                         &row.bore,          &row.message,
                                         &row.messageColour, &row.plateDeflectionWarning,
                                         &row.compressibilityWarning, &row.notice};
    if (!row.error.isEmpty()) {
        if (row.error.startsWith(QLatin1StringView("internal error")))
            Fail("FatalError", row.error);
        if (!NamesAColumn(row.error))
            Fail("error names no column", row.error);
        for (const QString* cell : calculated) {
            if (!cell->isEmpty())
                Fail("a row with an error has results", *cell);
        }
        return;
    }

    if (row.messageColour != u"grey" && row.messageColour != u"yellow" && row.messageColour != u"red")
        Fail("message colour", row.messageColour);
    if (row.plateDeflectionWarning != u"yes" && row.plateDeflectionWarning != u"no")
        Fail("plate deflection warning", row.plateDeflectionWarning);
    if (row.compressibilityWarning != u"none" && row.compressibilityWarning != u"yellow"
        && row.compressibilityWarning != u"red")
        Fail("compressibility warning", row.compressibilityWarning);

    // The beta and bore fields keep a text the row gave them; anything else there, and every
    // other cell, the program wrote.
    const QString givenBeta = CellText(header, record, Column::beta);
    const QString givenBore = CellText(header, record, Column::bore);
    for (const QString* cell : calculated) {
        const bool given = (cell == &row.beta && *cell == givenBeta) || (cell == &row.bore && *cell == givenBore);
        if (given)
            continue;
        CheckWritten(*cell, cell == &row.result || cell == &row.beta || cell == &row.bore);
    }
}

// The exit status is decided as borewise-batch decides it, row by row, and held against the
// rows as read back from the output: 1 exactly when some result cell is empty. A row with a red
// message line (a calculation that produced nothing) has no result and says why.
void CheckExitStatus(const std::vector<RowOutput>& rows, bool emptyResultCell)
{
    bool withoutResult = false;
    for (const RowOutput& row : rows) {
        if (!HasResult(row))
            withoutResult = true;
        if (row.messageColour == u"red" && (!row.result.isEmpty() || row.message.isEmpty()))
            Fail("a red message line with a result or without a message", row.message);
    }
    const int status = withoutResult ? ExitSomeWithoutResult : ExitAllCalculated;
    if (status != (emptyResultCell ? 1 : 0))
        Fail("exit status does not agree with the rows", QString::number(status));
}

std::FILE* Open(const void* data, std::size_t size)
{
    static char none;
    std::FILE* in = fmemopen(size ? const_cast<void*>(data) : &none, size, "rb");
    if (!in)
        Fail("fmemopen", QString::number(size));
    return in;
}

enum class LineEnds { AsGiven, CR, Mixed };

// The fuzzer's bytes with the long-cell markers written out; at most four of them.
std::string Expand(const std::uint8_t* data, std::size_t size)
{
    std::string text;
    int markers = 0;
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0x01 && i + 1 < size && markers < 4) {
            text.append((std::size_t(data[++i]) + 1) * 1024, 'x');
            ++markers;
        } else {
            text += char(data[i]);
        }
    }
    return text;
}

// `text` with every LF made a CR, or CR, CR LF and LF in turn (in that order, so that a CR is
// never followed by the LF of the next line end).
std::string WithLineEnds(const std::string& text, LineEnds ends)
{
    static const char* const turn[] = {"\r", "\r\n", "\n"};
    std::string out;
    std::size_t n = 0;
    for (const char c : text) {
        if (c != '\n')
            out += c;
        else
            out += ends == LineEnds::CR ? "\r" : turn[n++ % 3];
    }
    return out;
}

// A cell with its line breaks (CR LF, CR) written as LF.
std::string AsLF(const std::string& cell)
{
    std::string out;
    for (std::size_t i = 0; i < cell.size(); ++i) {
        if (cell[i] != '\r')
            out += cell[i];
        else if (i + 1 == cell.size() || cell[i + 1] != '\n')
            out += '\n';
    }
    return out;
}

// What a reader gives for a text: its records as read after a header (the first one) with
// the tool's limits, then the error.
struct Reading {
    std::vector<CsvRecord> records;
    QString error;
};

Reading ReadAll(const std::string& text)
{
    std::FILE* in = Open(text.data(), text.size());
    CsvReader reader(in);
    Reading reading;
    Header header;
    if (ReadHeader(reader, header, reading.error)) {
        CsvRecord record;
        while (reader.Next(record)) {
            if (record.cells.size() > header.size() || record.cells.size() != std::min(record.count, header.size()))
                Fail("record keeps more cells than the header", QString::number(record.cells.size()));
            for (const std::string& cell : record.cells) {
                if (cell.size() > CsvReader::MaxCellBytes)
                    Fail("cell longer than the limit", QString::number(cell.size()));
            }
            reading.records.push_back(record);
        }
        reading.error = reader.error();
    }
    std::fclose(in);
    return reading;
}

// Records of this many bytes or more are read from the stream rather than taken, so that both
// ways are tried on small inputs.
constexpr std::size_t LongRecord = 4096;

// The same, as the batch tool reads it on its threads: each record's bytes taken from the
// stream and read from memory, a record too long to take read from the stream.
Reading ReadTaken(const std::string& text)
{
    std::FILE* in = Open(text.data(), text.size());
    CsvReader reader(in);
    reader.SetMaxTaken(LongRecord);
    Reading reading;
    Header header;
    if (ReadHeader(reader, header, reading.error)) {
        CsvReader cells(std::string_view(), 1);
        cells.SetMaxCells(reader.maxCells());
        std::string bytes;
        for (;;) {
            bytes.clear();
            long line = 0;
            const CsvReader::Taken taken = reader.TakeRecord(bytes, line);
            if (taken == CsvReader::Taken::End) {
                reading.error = reader.error();
                break;
            }
            CsvRecord record;
            CsvReader& from = taken == CsvReader::Taken::TooLong ? reader : cells;
            if (taken == CsvReader::Taken::Record)
                cells.Restart(bytes, line);
            if (!from.Next(record)) {
                reading.error = from.error();
                if (!from.failed())
                    Fail("a record taken reads as none", QString::number(line));
                break;
            }
            CsvRecord after;
            if (taken == CsvReader::Taken::Record && (cells.Next(after) || cells.failed()))
                Fail("a record taken holds more than one record", QString::number(line));
            reading.records.push_back(record);
        }
    }
    std::fclose(in);
    return reading;
}

void CheckTaken(const std::string& text)
{
    const Reading one = ReadAll(text), taken = ReadTaken(text);
    if (one.error != taken.error)
        Fail("records taken end with another error", taken.error);
    if (one.records.size() != taken.records.size())
        Fail("records taken are other records", QString::number(taken.records.size()));
    for (std::size_t r = 0; r < one.records.size(); ++r) {
        const CsvRecord &a = one.records[r], &b = taken.records[r];
        if (a.cells != b.cells || a.count != b.count || a.line != b.line || a.longCell != b.longCell)
            Fail("a record taken reads as another record", QString::number(a.line));
    }
}

// The file read with other line ends gives the same records and error as with LFs.
void CheckLineEnds(const std::string& text, LineEnds ends)
{
    if (ends == LineEnds::AsGiven || text.find('\r') != std::string::npos)
        return;
    const Reading lf = ReadAll(text), other = ReadAll(WithLineEnds(text, ends));
    // An error may quote a cell, whose line breaks are then other escapes: the line and the
    // reason before the first quote are the same.
    if (lf.error.section(u'\'', 0, 0) != other.error.section(u'\'', 0, 0))
        Fail("line ends change the error", other.error);
    if (lf.records.size() != other.records.size())
        Fail("line ends change the records", QString::number(other.records.size()));
    for (std::size_t r = 0; r < lf.records.size(); ++r) {
        const CsvRecord &a = lf.records[r], &b = other.records[r];
        bool same = a.line == b.line && a.count == b.count && a.cells.size() == b.cells.size();
        // A CR LF in a quoted cell is a byte longer than an LF: near the length limit the two
        // may be cut at other places.
        const bool cut = a.longCell >= 0 || b.longCell >= 0;
        for (std::size_t c = 0; same && !cut && c < a.cells.size(); ++c)
            same = AsLF(b.cells[c]) == a.cells[c];
        if (!same)
            Fail("line ends change a record", QString::number(a.line));
    }
}

// Sizes the rows after the header on `threads` worker threads, as the tool does, and checks that
// they are written as the rows sized one by one (`output`, after its header line) and end with
// the same error.
void CheckThreaded(const std::string& text, const std::string& output, const QString& error, unsigned threads)
{
    std::FILE* in = Open(text.data(), text.size());
    CsvReader reader(in);
    reader.SetMaxTaken(LongRecord);
    Header header;
    QString headerError;
    if (!ReadHeader(reader, header, headerError))
        Fail("the header reads once only", headerError);
    std::FILE* sink = std::tmpfile();
    if (!sink)
        Fail("tmpfile", QString());
    Output out(fileno(sink));
    const RunResult result = SizeAll(reader, header, threads, out);
    std::fclose(in);
    std::string written;
    char chunk[4096];
    std::rewind(sink);
    for (std::size_t got; (got = std::fread(chunk, 1, sizeof chunk, sink)) > 0;)
        written.append(chunk, got);
    std::fclose(sink);
    if (result.writeFailed || result.threads != threads)
        Fail("threaded run", QString::number(result.threads));
    if (written != output.substr(output.find('\n') + 1))
        Fail("rows sized on threads are written otherwise", QString::fromStdString(written.substr(0, 200)));
    if (result.readError != error)
        Fail("rows sized on threads end with another error", result.readError);
}

// Sizes the rows after the header as the tool does; false when there is no header.
bool SizeRows(const std::string& text, std::vector<RowOutput>& rows, std::string& output)
{
    std::FILE* in = Open(text.data(), text.size());
    CsvReader reader(in);
    Header header;
    QString error;
    if (!ReadHeader(reader, header, error)) {
        std::fclose(in);
        return false;
    }
    output = OutputHeader;
    output += '\n';
    CsvRecord record;
    while (reader.Next(record)) {
        rows.push_back(SizeRecord(header, record));
        CheckRow(header, record.cells, rows.back());
        output += FormatRow(rows.back());
        output += '\n';
    }
    const QString readError = reader.error();
    std::fclose(in);
    // With one worker the reading thread reads the cells too; with five the workers do.
    CheckThreaded(text, output, readError, 1);
    CheckThreaded(text, output, readError, 5);
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Numbers are read and written as the batch tool does: in an English locale, pinned for
    // this thread. Made once and kept for the whole run.
    static const QLocale english = [] {
        const QLocale locale(QLocale::English, QLocale::UnitedStates);
        QLocale::setDefault(locale);
        return locale;
    }();
    static const ThreadLocale* const pin = new ThreadLocale(english);
    (void)pin;
    if (size == 0)
        return 0;

    const LineEnds ends = LineEnds(data[0] % 3);
    const std::string text = Expand(data + 1, size - 1);
    CheckLineEnds(text, ends);
    CheckTaken(ends == LineEnds::AsGiven ? text : WithLineEnds(text, ends));
    std::vector<RowOutput> rows;
    std::string output;
    if (!SizeRows(ends == LineEnds::AsGiven ? text : WithLineEnds(text, ends), rows, output))
        return 0;

    // Rows in, rows out: the output reads back as the header and one record per input row,
    // with the cells as written.
    std::FILE* back = Open(output.data(), output.size());
    CsvReader check(back);
    std::vector<std::string> record;
    if (!check.Next(record) || record.size() != 10)
        Fail("output header", QString::fromUtf8(output.substr(0, output.find('\n'))));
    std::size_t count = 0;
    bool emptyResultCell = false;
    while (check.Next(record)) {
        if (count >= rows.size())
            Fail("more rows out than in", QString::number(count + 1));
        const RowOutput& row = rows[count++];
        const QString* const cells[] = {&row.tag,    &row.result,  &row.beta,          &row.bore,
                                        &row.message, &row.messageColour, &row.plateDeflectionWarning,
                                        &row.compressibilityWarning, &row.notice, &row.error};
        if (record.size() != std::size(cells))
            Fail("output row does not have ten cells", QString::fromStdString(FormatRow(row)));
        emptyResultCell = emptyResultCell || record[1].empty();
        for (std::size_t i = 0; i < std::size(cells); ++i) {
            // A cell written back may be longer than the reader keeps (a tag of 64 KiB with
            // bytes that are not UTF-8 grows as each becomes U+FFFD): its first 64 KiB read back.
            std::string written = cells[i]->toUtf8().toStdString();
            written.resize(std::min(written.size(), CsvReader::MaxCellBytes));
            if (record[i] != written)
                Fail("output cell does not read back", *cells[i]);
        }
    }
    if (check.failed())
        Fail("output is not CSV", check.error());
    std::fclose(back);
    if (count != rows.size())
        Fail("fewer rows out than in", QString::number(count));
    CheckExitStatus(rows, emptyResultCell);
    return 0;
}
