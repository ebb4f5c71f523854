// Arbitrary bytes as a case file, read as Open Case reads it (ReadCaseText), one of its rows
// written back as Save writes it (RewriteRow) with a few of its cells changed, and the result
// read again; the same row also written as a file of its own (CaseFileText) and read again.
// The first byte picks the row, the second how many cells change (0 to 3); each change is a
// byte that picks a column and a byte n followed by n bytes of its new cell. The rest is the
// file.
// Aborts when the file written back does not read, or reads as other rows than the file with
// the changes made: another number of rows, another cell in a row not saved or in a cell not
// changed, a changed cell not as given, a header without the columns appended, or bytes before
// the header, between it and the row, or after the row that are not the file's own; when a save
// without changes is not the file byte for byte; when the row written as a file of its own
// does not read back as its cells.

#include "cases/CaseFile.h"
#include "cases/CsvDialect.h"
#include "fuzz/FuzzChecks.h"

#include <QLocale>

#include <algorithm>
#include <string>
#include <vector>

const char* const borewise::fuzz::TargetName = "fuzz_case_file";

namespace {

using namespace borewise;
using namespace borewise::cases;
using namespace borewise::fuzz;

QString Bytes(std::string_view bytes) { return QString::fromUtf8(bytes.data(), qsizetype(bytes.size())); }

// The cells of a row as read, one per header column (empty past the row's last cell).
std::vector<std::string> Padded(const CaseBook& book, std::size_t row)
{
    std::vector<std::string> cells = book.Cells(row);
    cells.resize(std::max(cells.size(), book.header.size()));
    return cells;
}

std::vector<std::string> CellsOf(const CaseBook& book, std::size_t row, const std::vector<Column>& columns)
{
    const std::vector<std::string> cells = book.Cells(row);
    std::vector<std::string> out;
    for (const Column c : columns) {
        const int at = book.header.Position(c);
        out.push_back(at >= 0 && std::size_t(at) < cells.size() ? cells[std::size_t(at)] : std::string());
    }
    return out;
}

void CheckRewrite(const CaseBook& book, std::size_t row, const std::vector<std::pair<Column, std::string>>& changes)
{
    Header header = book.header;
    RowPlace place = book.Place(row);
    const RowPlace before = place;
    const std::string written = RewriteRow(book.bytes, header, place, changes);
    if (changes.empty() && written != book.bytes)
        Fail("a save without changes is not the file", Bytes(written));

    CaseBook again;
    QString error;
    if (!ReadCaseText(written, again, error))
        Fail("the file written back does not read", error + u'\n' + Bytes(written));
    if (again.size() != book.size())
        Fail("the file written back has another number of rows", Bytes(written));
    for (std::size_t c = 0; c < book.header.size(); ++c) {
        if (again.header.ColumnAt(c) != book.header.ColumnAt(c))
            Fail("the header written back has another column", Bytes(written));
    }
    for (const auto& [column, cell] : changes) {
        if (again.header.Position(column) < 0)
            Fail("a changed column is not in the header", Bytes(written));
    }
    const std::string_view old(book.bytes), now(written);
    const std::size_t oldHeader = before.headerEnd - before.headerBegin;
    if (place.headerBegin != before.headerBegin || now.substr(0, before.headerEnd) != old.substr(0, before.headerEnd)
        || now.substr(place.headerEnd, place.rowBegin - place.headerEnd)
               != old.substr(before.headerEnd, before.rowBegin - before.headerEnd)
        || now.substr(place.rowEnd) != old.substr(before.rowEnd) || place.headerEnd < place.headerBegin + oldHeader)
        Fail("bytes outside the row are not the file's own", Bytes(written));

    for (std::size_t r = 0; r < book.size(); ++r) {
        std::vector<std::string> expected = Padded(book, r);
        std::vector<std::string> got = Padded(again, r);
        if (r == row) {
            expected.resize(again.header.size());
            // Written as the file's dialect writes the cell (a decimal comma, say).
            for (const auto& [column, cell] : changes) {
                std::vector<std::string> one{cell};
                ToDialect(one, {column}, book.header.dialect);
                expected[std::size_t(again.header.Position(column))] = one.front();
            }
        }
        got.resize(std::max(got.size(), expected.size()));
        expected.resize(got.size());
        if (got != expected || (r != row && again.ReadError(r) != book.ReadError(r)))
            Fail("a row written back reads as other cells", Bytes(written));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool started = [] {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        return true;
    }();
    (void)started;
    if (size < 2)
        return 0;
    const uint8_t rowByte = data[0];
    std::size_t changeCount = data[1] % 4, at = 2;
    const std::vector<Column>& columns = CaseColumns();
    std::vector<std::pair<Column, std::string>> changes;
    for (; changeCount > 0 && at + 2 <= size; --changeCount) {
        const Column column = columns[data[at] % columns.size()];
        const std::size_t length = std::min<std::size_t>(data[at + 1], size - at - 2);
        changes.emplace_back(column, std::string(reinterpret_cast<const char*>(data + at + 2), length));
        at += 2 + length;
    }
    // One change per column, as Save makes them.
    std::vector<std::pair<Column, std::string>> unique;
    for (const auto& change : changes) {
        if (std::none_of(unique.begin(), unique.end(), [&](const auto& u) { return u.first == change.first; }))
            unique.push_back(change);
    }

    CaseBook book;
    QString error;
    if (!ReadCaseText(std::string(reinterpret_cast<const char*>(data + at), size - at), book, error))
        return 0;
    const std::size_t row = rowByte % book.size();
    if (!book.ReadError(row).isEmpty())
        return 0;
    CheckRewrite(book, row, {});
    // Save appends no column to a file with a row longer than its header, whose extra cell the
    // new column would take.
    const bool appends = std::any_of(unique.begin(), unique.end(),
                                     [&](const auto& c) { return book.header.Position(c.first) < 0; });
    if (!appends || !book.LongerRows())
        CheckRewrite(book, row, unique);

    // The row as a file of its own: its cells of the case's columns read back as they were.
    const std::vector<std::string> cells = CellsOf(book, row, columns);
    CaseBook own;
    if (!ReadCaseText(CaseFileText({cells}).toStdString(), own, error))
        Fail("the row written as a file of its own does not read", error);
    if (own.size() != 1 || CellsOf(own, 0, columns) != cells)
        Fail("the row written as a file of its own reads as other cells", QString());
    return 0;
}
