/*
 * Both forms of Write end in WriteAll, which hands the pieces to writev; with a dialect set, they
 * are first joined into one rewritten text. An error stays set, so once a write has failed, later
 * calls write nothing and return false.
 */
#include "batch/Output.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>

namespace borewise::batch {

bool Output::Write(std::string_view text)
{
    iovec piece{const_cast<char*>(text.data()), text.size()};
    std::vector<iovec> pieces{piece};
    return Write(pieces);
}

void Output::SetDialect(const cases::CsvDialect& dialect)
{
    if (dialect == cases::CsvDialect())
        rewrite_.reset();
    else
        rewrite_.emplace(dialect);
}

bool Output::Write(std::vector<iovec>& pieces)
{
    if (!rewrite_)
        return WriteAll(pieces);
    rewritten_.clear();
    for (const iovec& piece : pieces)
        rewrite_->Rewrite(std::string_view(static_cast<const char*>(piece.iov_base), piece.iov_len), rewritten_);
    std::vector<iovec> whole{{rewritten_.data(), rewritten_.size()}};
    return WriteAll(whole);
}

bool Output::WriteAll(std::vector<iovec>& pieces)
{
    std::size_t first = 0;
    while (error_ == 0 && first < pieces.size()) {
        const int count = int(std::min<std::size_t>(pieces.size() - first, IOV_MAX));
        const ssize_t wrote = ::writev(fd_, pieces.data() + first, count);
        if (wrote < 0) {
            if (errno != EINTR)
                error_ = errno;
            continue;
        }
        // No progress on a piece that still has bytes could repeat for ever, so it ends as an I/O
        // error.
        if (wrote == 0 && pieces[first].iov_len > 0) {
            error_ = EIO;
            break;
        }
        // Skips what was written; a piece written in part is resumed where it stopped.
        std::size_t left = std::size_t(wrote);
        // With pieces of 5 and 10 bytes and 8 written, the first is passed and 3 are left: the
        // second resumes at its byte 3 with 7 to go. Empty pieces are passed too.
        while (first < pieces.size() && left >= pieces[first].iov_len)
            left -= pieces[first++].iov_len;
        if (left > 0) {
            pieces[first].iov_base = static_cast<char*>(pieces[first].iov_base) + left;
            pieces[first].iov_len -= left;
        }
    }
    return error_ == 0;
}

}  // namespace borewise::batch
