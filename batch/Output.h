#pragma once
// Writes the output to a file descriptor, whole: a short write is resumed, and a failed one is
// remembered with the system's error number so that the caller can report it and stop. The
// output is the program's own CSV dialect, or rewritten into another one (SetDialect).

#include "cases/CsvDialect.h"

#include <sys/uio.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace borewise::batch {

class Output {
public:
    explicit Output(int fd) : fd_(fd) {}

    // Everything written from now on is rewritten into `dialect` (cases::DialectWriter).
    void SetDialect(const cases::CsvDialect& dialect);

    bool Write(std::string_view text);
    // Writes the pieces in order; `pieces` is used up.
    bool Write(std::vector<iovec>& pieces);
    // The errno of the write that failed, 0 while none has.
    int error() const { return error_; }

private:
    bool WriteAll(std::vector<iovec>& pieces);

    int fd_;
    int error_ = 0;
    std::optional<cases::DialectWriter> rewrite_;
    std::string rewritten_;
};

}  // namespace borewise::batch
