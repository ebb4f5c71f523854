#pragma once
// Sizes the records of a CSV reader on a pool of worker threads and writes the rows in input
// order. The calling thread reads blocks of records and writes finished blocks while the
// workers size the blocks read before, so reading, sizing and writing overlap. The calling
// thread only finds where the records are (CsvReader::TakeRecord) and the workers read their
// cells, so that the cells are read in parallel too; with a processor to spare beside a few
// workers it reads the cells itself (RowPipeline.cpp says why).

#include "batch/BatchRow.h"
#include "batch/Output.h"

namespace borewise::batch {

// Sizes one record as read: a record with more cells than the header, or with a cell cut at
// the reader's length limit, is a row error; any other goes to RunRow.
RowOutput SizeRecord(const Header& header, const CsvRecord& record);

struct RunResult {
    bool rowsWithoutResult = false;  // some row has no result
    bool writeFailed = false;  // the output could not be written (see Output::error)
    unsigned threads = 0;      // worker threads started
    int threadError = 0;       // errno of the first worker that could not be started, or 0
    // "line N: what is wrong" when the input could not be read or is not CSV from there on: the
    // rows before that line are written, none after.
    QString readError;
};

// How the result, beta and bore cells are written: the window's texts, or without digit grouping.
enum class NumberCells { AsShown, Plain };

// The processors this process may run on (its affinity mask, as taskset and containers set
// it), at least 1: the default and the largest thread count.
unsigned Processors();

// Sizes every record `reader` has left on up to `threads` worker threads and writes the rows to
// `output`. Stops at the first write error. Needs the default locale to be the batch tool's.
RunResult SizeAll(CsvReader& reader, const Header& header, unsigned threads, Output& output,
                  NumberCells numbers = NumberCells::AsShown);

}  // namespace borewise::batch
