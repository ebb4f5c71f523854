// borewise-batch: sizes the orifice plates of a CSV file, one case a row, with the calculation
// code of the window. Each row is the end state of a freshly started window on which the row's
// choices and values were entered.

#include "batch/BatchRow.h"
#include "batch/CsvReader.h"
#include "core/Numbers.h"

#include <QLocale>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

const char* const Usage = R"(Usage: borewise-batch [INPUT.csv]
       borewise-batch --threads N [INPUT.csv]
       borewise-batch --help

Sizes one orifice plate per row of INPUT.csv (no file, or "-": standard input) and writes the
results as CSV to standard output.

Input: a header row, then one row per case; columns in any order, names without regard to case:
  tag, flow_type (liquid|steam|gas), calculate (flow|dp|beta), flow, flow_unit, time_unit, dp,
  dp_unit, beta, bore, bore_unit, nominal_size (1/2, 2, 1-1/2, ...), schedule (its designation,
  e.g. "Sch 40, STD, Sch 40S"), pipe_id (instead of schedule), pipe_id_unit, sg_source
  (user|density), sg_flowing, sg_base, density, density_unit, steam_state (saturated|superheated),
  density_source (user|table), temperature, temperature_scale (F|C), pressure, pressure_unit,
  pressure_ref (gauge|absolute), gas_sg, compressibility (none|density|zf), zf, zf_density_unit.
An empty cell leaves the field empty or the start-up choice in place. Numbers are written with a
decimal point and no digit grouping: a number with a comma is an input error of its row. Option words and unit texts are compared without regard to
case; a unit text may also leave out blanks at its ends.

Output columns: tag, result, beta, bore, message, message_colour, plate_deflection_warning,
compressibility_warning, notice, error.

--threads N sizes N rows at a time (default: one per processor).

Exit status: 0 every row has a result; 1 at least one row has none: an input error (see its
error cell) or a calculator message (see its message cell); 2 the file could not be read or is
not CSV.
)";

// Rows are sized in blocks, in parallel, and written in input order.
constexpr std::size_t BlockRows = 4096;

}  // namespace

int main(int argc, char** argv)
{
    const char* path = nullptr;
    unsigned threads = std::max(1u, std::thread::hardware_concurrency());
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(Usage, stdout);
            return 0;
        }
        if (std::strcmp(argv[i], "--threads") == 0 && i + 1 < argc) {
            const char* text = argv[++i];
            unsigned n = 0;
            const auto [end, err] = std::from_chars(text, text + std::strlen(text), n);
            if (err != std::errc() || *end != '\0' || n == 0) {
                std::fputs(Usage, stderr);
                return 2;
            }
            threads = n;
            continue;
        }
        if (path) {
            std::fputs(Usage, stderr);
            return 2;
        }
        path = argv[i];
    }
    std::FILE* in = stdin;
    if (path && std::strcmp(path, "-") != 0) {
        in = std::fopen(path, "rb");
        if (!in) {
            std::fprintf(stderr, "borewise-batch: %s: %s\n", path, std::strerror(errno));
            return 2;
        }
    }

    // Numbers are read and written as an English-speaking user's window does.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));

    using namespace borewise::batch;
    CsvReader reader(in);
    std::vector<std::string> record;
    Header header;
    QString error;
    if (!reader.Next(record)) {
        std::fprintf(stderr, "borewise-batch: %s\n",
                     reader.failed() ? qPrintable(reader.error()) : "line 1: no header row");
        return 2;
    }
    if (!header.Parse(record, error)) {
        std::fprintf(stderr, "borewise-batch: line %ld: %s\n", reader.RecordLine(), qPrintable(error));
        return 2;
    }
    std::fputs(OutputHeader, stdout);
    std::fputc('\n', stdout);

    // A fixed pool of workers sizes each block; the main thread reads the next block and writes
    // the results in input order. Each worker pins the English locale for itself.
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    std::vector<std::vector<std::string>> block;
    std::vector<std::string> lines;
    std::atomic<bool> rowsWithoutResult = false;
    std::atomic<std::size_t> next = 0;
    std::mutex mutex;
    std::condition_variable wake, done;
    long generation = 0;
    unsigned busy = 0;
    bool finished = false;
    const auto sizeBlock = [&] {
        for (std::size_t i; (i = next.fetch_add(1)) < block.size();) {
            const RowOutput row = RunRow(header, block[i]);
            if (!HasResult(row))
                rowsWithoutResult = true;
            // Copied into the slot's own buffer: a string made on this thread and freed on the
            // main one would make the threads contend for the allocator.
            thread_local std::string line;
            line = FormatRow(row);
            line += '\n';
            lines[i].assign(line);
        }
    };
    std::vector<std::thread> pool;
    for (unsigned t = 1; t < threads; ++t) {
        pool.emplace_back([&] {
            const borewise::ThreadLocale pin(english);
            long seen = 0;
            for (;;) {
                {
                    std::unique_lock lock(mutex);
                    wake.wait(lock, [&] { return finished || generation != seen; });
                    if (finished)
                        return;
                    seen = generation;
                }
                sizeBlock();
                std::lock_guard lock(mutex);
                if (--busy == 0)
                    done.notify_one();
            }
        });
    }

    const borewise::ThreadLocale pin(english);
    bool more = true;
    while (more) {
        block.clear();
        while (block.size() < BlockRows && (more = reader.Next(record)))
            block.push_back(std::move(record));
        lines.resize(block.size());
        next = 0;
        {
            std::lock_guard lock(mutex);
            busy = unsigned(pool.size());
            ++generation;
        }
        wake.notify_all();
        sizeBlock();
        {
            std::unique_lock lock(mutex);
            done.wait(lock, [&] { return busy == 0; });
        }
        for (const std::string& line : lines)
            std::fwrite(line.data(), 1, line.size(), stdout);
    }
    {
        std::lock_guard lock(mutex);
        finished = true;
    }
    wake.notify_all();
    for (std::thread& t : pool)
        t.join();
    std::fflush(stdout);
    if (reader.failed()) {
        std::fprintf(stderr, "borewise-batch: %s\n", qPrintable(reader.error()));
        return 2;
    }
    return rowsWithoutResult ? ExitSomeWithoutResult : ExitAllCalculated;
}
