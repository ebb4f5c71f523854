#include "batch/RowPipeline.h"

#include "core/Numbers.h"

#include <QLocale>

#include <sched.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>

namespace borewise::batch {

RowOutput SizeRecord(const Header& header, const CsvRecord& record)
{
    const bool tooMany = record.count > header.size();
    if (!tooMany && record.longCell < 0)
        return RunRow(header, record.cells);
    RowOutput out;
    const int tag = header.Position(Column::tag);
    if (tag >= 0 && tag != record.longCell && std::size_t(tag) < record.cells.size())
        out.tag = QString::fromUtf8(record.cells[std::size_t(tag)]);
    out.error = RecordError(header, record);
    return out;
}

namespace {

// The records in flight are held in a ring of blocks, as the bytes the reading thread found
// them in: each worker reads the cells of the records it sizes. A block ends at BlockRows
// records or once it holds BlockBytes bytes, so that memory stays bounded for long records too;
// a record longer than the reader hands over whole is read by the reading thread, into a block
// of its own. Workers take a chunk of rows at a time: ChunkRows rows, or fewer that hold
// ChunkBytes bytes, so that long rows still give every worker some. The ring holds enough
// blocks for a worker that the system keeps waiting not to hold up the others; the blocks in
// it hold at most about HeldBytes bytes of records, whatever their rows are like.
//
// With a processor to spare beside the workers, and few enough of them that reading the cells
// keeps ahead of them, the reading thread reads the cells of every record itself and the
// workers only size; it then keeps no more blocks than ReadRingBlocks, since a block of records
// read holds more than their bytes. Measured on 15 processors (400,000 rows of
// bench/batch_rows.py, median of 5), the reading thread reading the cells against the workers:
// one worker 385,000 rows/s against 359,000, two 736,000 against 706,000, three 1,082,000
// against 1,037,000; four outran it, 1,183,000 against 1,361,000. Without a processor to spare
// the reading thread would compete with the workers for one: four workers on four, reading the
// cells themselves, wrote 1,127,000 rows/s, 0.98 of four one-thread processes, against 495,000
// (0.52) with the reading thread reading them (taskset -c 4-7, 1,000,000 rows, best of 3).
constexpr std::size_t RingBlocks = 16;
constexpr std::size_t ReadRingBlocks = 4;
constexpr unsigned ReaderReadsCellsUpTo = 3;
constexpr std::size_t BlockRows = 1024;
constexpr std::size_t BlockBytes = std::size_t(256) << 10;
constexpr std::size_t ChunkRows = 16;
constexpr std::size_t ChunkBytes = std::size_t(16) << 10;
constexpr std::size_t HeldBytes = std::size_t(4) << 20;
// A worker's output buffer that grew past this is given back once its block has been written.
constexpr std::size_t KeepOutputBytes = std::size_t(16) << 10;

// What one thread writes often is kept on cache lines of its own (the processor's are 64 bytes),
// so that the lines every worker reads for each row are not taken from them by another thread's
// write: a block's chunk counters, each chunk's piece, the lock. With blocks sharing lines with
// their neighbours' counters, ten workers on ten processors spent 3.48 µs of processor time a row
// (1,000,000 rows of bench/batch_rows.py); apart, 3.35 µs; ten one-thread processes, 3.18 µs.
constexpr std::size_t CacheLine = 64;

// Where the lines of one chunk went: a stretch of one worker's buffer for the block. A record
// that is not CSV ends the chunk before it: no row after it is written.
struct alignas(CacheLine) Piece {
    unsigned worker = 0;
    std::size_t begin = 0, end = 0;
    QString error;  // "line N: what is wrong", or empty
};

// A record's bytes in its block: where they end and the line they start on.
struct RecordEnd {
    std::size_t end = 0;
    long line = 0;
};

struct alignas(CacheLine) Block {
    std::string text;  // the bytes of the records, one after the other
    std::vector<RecordEnd> records;
    // Or the records as the reading thread read them: few workers, or one record too long to
    // hand over as bytes.
    std::vector<CsvRecord> read;
    bool isRead = false, isLong = false;
    std::size_t readBytes = 0;  // held by the cells of those
    std::size_t rows = 0;
    std::vector<std::size_t> chunkEnds;  // the row each chunk ends before
    std::vector<Piece> pieces;           // one a chunk
    std::size_t sequence = 0;            // the how-manieth block of the input
    std::size_t chunks = 0;
    // Counted by the workers as they take and finish its chunks.
    alignas(CacheLine) std::size_t handedOut = 0;
    std::size_t finished = 0;

    std::size_t Bytes() const { return isRead ? readBytes : text.size(); }
};

// The output buffers of one worker, one per block of the ring. Each worker makes, grows and
// frees only its own; the writing thread only reads them, after their block is finished.
struct WorkerBuffers {
    std::array<std::string, RingBlocks> text;
    std::array<std::size_t, RingBlocks> sequence{};

    std::string& For(const Block& block, std::size_t slot)
    {
        std::string& out = text[slot];
        if (sequence[slot] != block.sequence + 1) {
            sequence[slot] = block.sequence + 1;
            out.clear();
            GiveBackWritten(block.sequence);
        }
        return out;
    }

    // A block RingBlocks before one in flight has been written: a large buffer of such a block
    // is given back now rather than when its slot comes round to this worker again.
    void GiveBackWritten(std::size_t inFlight)
    {
        for (std::size_t slot = 0; slot < RingBlocks; ++slot) {
            if (text[slot].capacity() > KeepOutputBytes && sequence[slot] + RingBlocks <= inFlight + 1) {
                std::string().swap(text[slot]);
                sequence[slot] = 0;
            }
        }
    }
};

// What a worker reads the records of a block with, and whether it sized a row without result.
struct WorkerReader {
    CsvReader reader{std::string_view(), 1};
    CsvRecord record;
    bool rowsWithoutResult = false;
};

class Pipeline {
public:
    Pipeline(const Header& header, NumberCells numbers) : header_(header), numbers_(numbers) {}
    ~Pipeline() { Stop(); }

    void Start(unsigned threads, RunResult& result);
    void Run(CsvReader& reader, Output& output, RunResult& result);

private:
    void Work(unsigned index);
    bool TakeChunk(Block*& block, std::size_t& chunk);
    void SizeChunk(unsigned index, WorkerBuffers& mine, WorkerReader& reading, Block& block, std::size_t chunk);
    void SizeInto(std::string& out, WorkerReader& reading, const CsvRecord& record);
    bool ReadBlock(CsvReader& reader, Block& block);
    bool ReadLongRecord(CsvReader& reader, Block& block);
    bool ReadRecords(CsvReader& reader, Block& block);
    void Publish(Block& block, std::size_t sequence);
    bool Finished(const Block& block);
    void WaitFinished(const Block& block);
    bool WriteBlock(const Block& block, Output& output, QString& error);
    void Stop();

    const Header& header_;
    const NumberCells numbers_;
    const QLocale english_{QLocale::English, QLocale::UnitedStates};
    std::array<Block, RingBlocks> ring_;
    std::vector<std::thread> pool_;
    std::vector<WorkerBuffers*> buffers_;
    std::vector<iovec> pieces_;
    alignas(CacheLine) std::mutex mutex_;
    std::condition_variable work_, finished_;
    std::size_t published_ = 0;  // blocks handed to the workers so far
    std::size_t handing_ = 0;    // the block whose chunks are being handed out
    bool stop_ = false;
    bool longRecordNext_ = false;  // the reader stopped before a record too long to take
    bool readerReadsCells_ = false;
    std::size_t ringBlocks_ = RingBlocks;  // the blocks of the ring in use
    std::atomic<bool> rowsWithoutResult_ = false;  // set by each worker once, as it stops
};

void Pipeline::Start(unsigned threads, RunResult& result)
{
    buffers_.assign(threads, nullptr);
    pool_.reserve(threads);
    for (unsigned t = 0; t < threads; ++t) {
        try {
            pool_.emplace_back([this, t] { Work(t); });
        } catch (const std::system_error& e) {
            result.threadError = e.code().value();
            break;
        }
    }
    result.threads = unsigned(pool_.size());
}

void Pipeline::Stop()
{
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    work_.notify_all();
    for (std::thread& t : pool_)
        t.join();
    pool_.clear();
}

bool Pipeline::TakeChunk(Block*& block, std::size_t& chunk)
{
    std::unique_lock lock(mutex_);
    work_.wait(lock, [&] { return stop_ || handing_ < published_; });
    if (stop_)
        return false;
    block = &ring_[handing_ % ringBlocks_];
    chunk = block->handedOut++;
    if (block->handedOut == block->chunks)
        ++handing_;
    return true;
}

void Pipeline::SizeInto(std::string& out, WorkerReader& reading, const CsvRecord& record)
{
    RowOutput row = SizeRecord(header_, record);
    if (numbers_ == NumberCells::Plain)
        DropDigitGrouping(row);
    if (!HasResult(row))
        reading.rowsWithoutResult = true;
    AppendRow(out, row);
    out += '\n';
}

void Pipeline::SizeChunk(unsigned index, WorkerBuffers& mine, WorkerReader& reading, Block& block,
                         std::size_t chunk)
{
    std::string& out = mine.For(block, block.sequence % ringBlocks_);
    Piece& piece = block.pieces[chunk];
    piece.worker = index;
    piece.begin = out.size();
    piece.error.clear();
    const std::size_t first = chunk == 0 ? 0 : block.chunkEnds[chunk - 1];
    for (std::size_t i = first; block.isRead && i < block.chunkEnds[chunk]; ++i)
        SizeInto(out, reading, block.read[i]);
    const std::size_t end = block.isRead ? 0 : block.chunkEnds[chunk];
    for (std::size_t i = first; i < end; ++i) {
        const std::size_t from = i == 0 ? 0 : block.records[i - 1].end;
        const RecordEnd& record = block.records[i];
        reading.reader.SetDelimiter(header_.dialect.delimiter);
        reading.reader.Restart(std::string_view(block.text).substr(from, record.end - from), record.line);
        if (!reading.reader.Next(reading.record)) {
            piece.error = reading.reader.error();
            break;
        }
        SizeInto(out, reading, reading.record);
        // The cells of a long row are given back at once rather than kept for the next one.
        if (reading.record.bytes > CsvReader::MaxCellBytes)
            reading.record = CsvRecord();
    }
    piece.end = out.size();
}

void Pipeline::Work(unsigned index)
{
    // Each worker pins the English locale for itself and owns its output buffers.
    const ThreadLocale pin(english_);
    WorkerBuffers mine;
    WorkerReader reading;
    reading.reader.SetMaxCells(header_.size());
    {
        std::lock_guard lock(mutex_);
        buffers_[index] = &mine;
    }
    Block* block = nullptr;
    std::size_t chunk = 0;
    while (TakeChunk(block, chunk)) {
        SizeChunk(index, mine, reading, *block, chunk);
        std::lock_guard lock(mutex_);
        if (++block->finished == block->chunks)
            finished_.notify_all();
    }
    if (reading.rowsWithoutResult)
        rowsWithoutResult_.store(true, std::memory_order_relaxed);
}

// Takes the records' bytes into the block, up to a record too long for that, and cuts them
// into chunks. False at the end of the input or on an error of the reader.
bool Pipeline::ReadBlock(CsvReader& reader, Block& block)
{
    block.text.clear();
    block.records.clear();
    block.chunkEnds.clear();
    block.isRead = block.isLong = false;
    block.readBytes = 0;
    block.rows = 0;
    if (readerReadsCells_)
        return ReadRecords(reader, block);
    if (longRecordNext_) {
        longRecordNext_ = false;
        return ReadLongRecord(reader, block);
    }
    bool more = true;
    std::size_t chunkRow = 0, chunkByte = 0;  // where the chunk being cut starts
    while (more && block.records.size() < BlockRows && block.text.size() < BlockBytes) {
        long line = 0;
        const CsvReader::Taken taken = reader.TakeRecord(block.text, line);
        if (taken == CsvReader::Taken::Record) {
            block.records.push_back({block.text.size(), line});
            if (block.records.size() - chunkRow == ChunkRows || block.text.size() - chunkByte >= ChunkBytes) {
                block.chunkEnds.push_back(block.records.size());
                chunkRow = block.records.size();
                chunkByte = block.text.size();
            }
            continue;
        }
        if (taken == CsvReader::Taken::TooLong) {
            if (block.records.empty())
                return ReadLongRecord(reader, block);
            longRecordNext_ = true;
            break;
        }
        more = false;
    }
    if (chunkRow < block.records.size())
        block.chunkEnds.push_back(block.records.size());
    block.rows = block.records.size();
    return more;
}

bool Pipeline::ReadLongRecord(CsvReader& reader, Block& block)
{
    block.isRead = block.isLong = true;
    block.read.resize(1);
    if (!reader.Next(block.read[0]))
        return false;
    block.readBytes = block.read[0].bytes;
    block.rows = 1;
    block.chunkEnds.push_back(1);
    return true;
}

// Reads the records into the block, cells and all, and cuts them into chunks. False at the end
// of the input or on an error of the reader.
bool Pipeline::ReadRecords(CsvReader& reader, Block& block)
{
    block.isRead = true;
    bool more = true;
    std::size_t chunkRow = 0, chunkByte = 0;  // where the chunk being cut starts
    while (block.rows < BlockRows && block.readBytes < BlockBytes) {
        if (block.read.size() == block.rows)
            block.read.emplace_back();
        CsvRecord& record = block.read[block.rows];
        if (!reader.Next(record)) {
            more = false;
            break;
        }
        ++block.rows;
        block.readBytes += record.bytes;
        if (block.rows - chunkRow == ChunkRows || block.readBytes - chunkByte >= ChunkBytes) {
            block.chunkEnds.push_back(block.rows);
            chunkRow = block.rows;
            chunkByte = block.readBytes;
        }
    }
    if (chunkRow < block.rows)
        block.chunkEnds.push_back(block.rows);
    return more;
}

void Pipeline::Publish(Block& block, std::size_t sequence)
{
    {
        std::lock_guard lock(mutex_);
        block.sequence = sequence;
        block.chunks = block.chunkEnds.size();
        block.pieces.resize(block.chunks);
        block.handedOut = block.finished = 0;
        published_ = sequence + 1;
    }
    work_.notify_all();
}

bool Pipeline::Finished(const Block& block)
{
    std::lock_guard lock(mutex_);
    return block.finished == block.chunks;
}

void Pipeline::WaitFinished(const Block& block)
{
    std::unique_lock lock(mutex_);
    finished_.wait(lock, [&] { return block.finished == block.chunks; });
}

// Writes the block's rows; where a chunk ended at a record that is not CSV, only the rows before
// it, with the reason in `error`.
bool Pipeline::WriteBlock(const Block& block, Output& output, QString& error)
{
    pieces_.clear();
    const std::size_t slot = block.sequence % ringBlocks_;
    for (std::size_t c = 0; c < block.chunks; ++c) {
        const Piece& piece = block.pieces[c];
        std::string& text = buffers_[piece.worker]->text[slot];
        pieces_.push_back({text.data() + piece.begin, piece.end - piece.begin});
        if (!piece.error.isEmpty()) {
            error = piece.error;
            break;
        }
    }
    return output.Write(pieces_);
}

// Reads block after block while the ring has room and writes each finished block in order.
void Pipeline::Run(CsvReader& reader, Output& output, RunResult& result)
{
    std::size_t read = 0, written = 0;
    std::size_t held = 0;  // bytes of the records in the blocks read and not written
    readerReadsCells_ = result.threads <= ReaderReadsCellsUpTo && result.threads < Processors();
    ringBlocks_ = readerReadsCells_ ? ReadRingBlocks : RingBlocks;
    bool more = true;
    while (more || written < read) {
        Block& oldest = ring_[written % ringBlocks_];
        const bool mustWait = !more || read - written == ringBlocks_ || held >= HeldBytes;
        if (written < read && (mustWait || Finished(oldest))) {
            WaitFinished(oldest);
            if (!WriteBlock(oldest, output, result.readError)) {
                result.writeFailed = true;
                break;
            }
            if (!result.readError.isEmpty())
                break;
            held -= oldest.Bytes();
            // The cells of a long record are given back at once rather than kept for the next one.
            if (oldest.isLong)
                oldest.read = {};
            ++written;
            continue;
        }
        Block& next = ring_[read % ringBlocks_];
        more = ReadBlock(reader, next);
        if (next.rows > 0) {
            held += next.Bytes();
            Publish(next, read++);
        }
    }
    Stop();
    result.rowsWithoutResult = rowsWithoutResult_;
    if (result.readError.isEmpty() && !result.writeFailed)
        result.readError = reader.error();
}

}  // namespace

unsigned Processors()
{
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) == 0)
        return unsigned(std::max(1, CPU_COUNT(&set)));
    return std::max(1u, std::thread::hardware_concurrency());
}

RunResult SizeAll(CsvReader& reader, const Header& header, unsigned threads, Output& output, NumberCells numbers)
{
    RunResult result;
    Pipeline pipeline(header, numbers);
    pipeline.Start(threads, result);
    if (result.threads > 0)
        pipeline.Run(reader, output, result);
    return result;
}

}  // namespace borewise::batch
