/*
 * Turns the window's case into a row of text cells, writes rows as CSV, and reads a CSV file back
 * into rows that can be entered into a window. Saving starts at CaseCells and ends in CaseFileText
 * for a whole file, or in RewriteRow, which splices changed cells into bytes read earlier. Opening
 * runs from ReadCaseFile through ReadRegularFile and ReadCaseText into a CaseBook, from which
 * OpenCaseRow takes one row. CaseCells and CaseFileText share the cell order of CaseColumns(),
 * where the method sheet's columns must stay last. Offsets in a RowPlace hold only for the bytes
 * they were taken from.
 */
#include "cases/CaseFile.h"

#include "cases/CsvDialect.h"
#include "cases/CsvWriter.h"
#include "cases/EnterRow.h"
#include "cases/RowChoices.h"
#include "core/Numbers.h"
#include "form/frmBorewise.h"
#include "units/PipeSchedule.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <algorithm>
#include <optional>

namespace borewise::cases {

using namespace Qt::StringLiterals;

namespace {

std::string Utf8(const QString& text) { return text.toStdString(); }

// A field's text as a number cell. A number of the window's locale is written with a decimal
// point and without digit grouping; read back in the batch tool's English locale it is the
// same number, digit for digit. A text that is no number stays one: it is written as it stands
// with the decimal symbol made a point, or, where that would read as a number or hold a comma
// (which the batch tool refuses), as an empty cell, which the checks treat alike.
std::string NumberCell(const QString& text)
{
    const QLocale& locale = NumberLocale();
    const QString point = locale.decimalPoint();
    if (IsNumeric(text)) {
        QString cell = text;
        // Grouping has to go before the decimal symbol is replaced. Where "." groups and "," is
        // the decimal symbol, "1.234,5" becomes "1234,5" and then "1234.5"; the other way round,
        // the new point would be removed with the grouping.
        cell.remove(locale.groupSeparator());
        cell.replace(point, u"."_s);
        // A locale's signs and exponent need not be the ASCII ones, so they are mapped to those
        // that the English locale reads.
        cell.replace(locale.negativeSign(), u"-"_s);
        cell.replace(locale.positiveSign(), u"+"_s);
        cell.replace(locale.exponential(), u"e"_s, Qt::CaseInsensitive);
        return Utf8(cell);
    }
    QString cell = text;
    if (point != u".")
        cell.replace(point, u"."_s);
    static const QLocale english(QLocale::English, QLocale::UnitedStates);
    bool number = false;
    english.toFloat(cell.trimmed(), &number);
    // In a locale with a decimal comma, a "12.5" that IsNumeric refused would read here as twelve
    // and a half. The empty cell keeps a refused text from turning into a valid number in the
    // file.
    return number || cell.contains(u',') ? std::string() : Utf8(cell);
}

std::string SelectedText(const ComboBox& combo) { return Utf8(combo.Text()); }

const char* FlowTypeWord(const frmBorewise& form)
{
    // Gas is the fallback when neither of the other two is selected, the same rule by which
    // PutChoices and CaseLeavesOut work out `gas`.
    return form.optLiquid.value ? "liquid" : form.optSteam.value ? "steam" : "gas";
}

const char* ModeWord(const frmBorewise& form)
{
    return form.optCalcFR.value ? "flow" : form.optCalcDP.value ? "dp" : "beta";
}

// The word of the selected one of two options, "" when neither is selected.
const char* Either(const OptionButton& first, const char* firstWord, const OptionButton& second,
                   const char* secondWord)
{
    return first.value ? firstWord : second.value ? secondWord : "";
}

using Row = std::vector<std::string>;

// The cell of `column` in a row laid out as CaseColumns(). The column must be one of that list and
// the row must have its full length, since the search result is used as an index directly.
std::string& At(Row& row, Column column)
{
    const auto& columns = CaseColumns();
    return row[std::size_t(std::find(columns.begin(), columns.end(), column) - columns.begin())];
}

// Fills nominal_size and either a listed schedule or the user's own pipe figure. With no size
// selected all three cells stay empty, and with a listed schedule pipe_id does, so the row never
// names a schedule and a typed diameter at once.
void PutPipe(const frmBorewise& form, Row& row)
{
    if (form.cboNomSize.index < 0)
        return;
    const Catalogue sizes = NomSizeRows(1.0f);
    if (form.cboNomSize.index >= sizes.size())
        return;
    // The size is taken from the catalogue by index, and the same text then selects the list of
    // designations below, so the index of cboPipeID must count in the order ScheduleDesignations
    // gives.
    const QString size = sizes[form.cboNomSize.index].text;
    At(row, Column::nominal_size) = Utf8(size);
    if (HoldsUserEnteredMark(form.cboPipeID.TextView())) {
        QString figure;
        int decimals;
        PipeFigureInUnit(form, figure, decimals);
        At(row, Column::schedule) = Utf8(UserEnteredRow);
        At(row, Column::pipe_id) = NumberCell(figure);
        return;
    }
    const QStringList designations = ScheduleDesignations(size);
    if (form.cboPipeID.index >= 0 && form.cboPipeID.index < designations.size())
        At(row, Column::schedule) = Utf8(designations[form.cboPipeID.index]);
}

// The beta or the bore, whichever entered again gives both texts: the beta, when the bore is
// the one the beta derives, else the bore the user typed, from which the beta derives.
void PutBetaOrBore(const frmBorewise& form, Row& row)
{
    const QString& beta = form.txtBeta.text;
    const QString& bore = form.txtOriBoreDia.text;
    float value;
    const bool derives = ReadSingle(beta, value) && form.cboPipeID.index >= 0 && form.cboOriBoreUnit.index >= 0;
    // Without a numeric beta, a pipe and a bore unit there is nothing to derive from, and the
    // empty text then makes a bore that is present count as typed.
    const QString derived = derives ? form.BoreFromBeta(value) : QString();
    // The comparison is between texts, not values. If the beta derives "2.013", a bore field
    // showing "2.013" saves the beta, while "2.01" saves the bore. Exactly one of the two columns
    // is assigned, so reading the row back never meets two competing figures.
    if (bore == derived || bore.isEmpty())
        At(row, Column::beta) = NumberCell(beta);
    else
        At(row, Column::bore) = NumberCell(bore);
}

void PutFields(const frmBorewise& form, Row& row)
{
    const std::pair<Column, const TextField*> fields[] = {
        {Column::flow, &form.txtFlow},         {Column::dp, &form.txtDeltaP},      {Column::sg_flowing, &form.txtSGf},
        {Column::sg_base, &form.txtSGb},       {Column::density, &form.txtDensity}, {Column::temperature, &form.txtTf},
        {Column::pressure, &form.txtPf},       {Column::gas_sg, &form.txtGasSGb},   {Column::zf, &form.txtZf}};
    for (const auto& [column, field] : fields) {
        // A field that is not entered in the present mode, such as a result, stays an empty cell
        // even though the window shows text in it.
        if (FieldEntered(form, column))
            At(row, column) = NumberCell(field->text);
    }
    // One test on the beta column decides for beta and bore together, as they are two views of the
    // same input.
    if (FieldEntered(form, Column::beta))
        PutBetaOrBore(form, row);
}

void PutChoices(const frmBorewise& form, Row& row)
{
    // Cells that do not apply to the flow type are left empty here. CaseLeavesOut repeats the same
    // conditions for each of these columns, so a change to one needs the same change in the other.
    const bool liquid = form.optLiquid.value, steam = form.optSteam.value, gas = !liquid && !steam;
    At(row, Column::flow_type) = FlowTypeWord(form);
    At(row, Column::calculate) = ModeWord(form);
    if (liquid)
        At(row, Column::sg_source) = Either(form.optSgUser, "user", form.optSgCalc, "density");
    if (steam) {
        At(row, Column::steam_state) = Either(form.optSaturated, "saturated", form.optSuperheated, "superheated");
        At(row, Column::density_source) = Either(form.optSteamUser, "user", form.optSteamTbl, "table");
    }
    if (gas) {
        At(row, Column::temperature_scale) = Either(form.optDegF, "F", form.optDegC, "C");
        // Unlike the pairs that go through Either, this choice has a word for "nothing selected",
        // so a gas row always has a compressibility cell.
        At(row, Column::compressibility) = form.optCompZf.value        ? "zf"
                                           : form.optCompDensity.value ? "density"
                                                                       : "none";
    }
    if (steam || gas)
        At(row, Column::pressure_ref) = Either(form.optPgauge, "gauge", form.optPabsolute, "absolute");

    At(row, Column::flow_unit) = SelectedText(form.cboFlowUnit);
    At(row, Column::time_unit) = SelectedText(form.cboTimeUnit);
    At(row, Column::dp_unit) = SelectedText(form.cboDeltaPunit);
    if (steam || gas)
        At(row, Column::pressure_unit) = SelectedText(form.cboPressUnit);
    // Liquid needs a density unit only when its specific gravity is calculated from a density;
    // steam has one whichever density source is selected.
    if ((liquid && form.optSgCalc.value) || steam)
        At(row, Column::density_unit) = SelectedText(form.cboDensityUnit);
    if (gas && form.optCompDensity.value)
        At(row, Column::zf_density_unit) = SelectedText(form.cboZfDensityUnit);
    At(row, Column::pipe_id_unit) = SelectedText(form.cboPipeIDUnit);
    At(row, Column::bore_unit) = SelectedText(form.cboOriBoreUnit);
}

// The method sheet's columns, in SheetColumns order.
const std::vector<Column>& SheetColumnList()
{
    // Built once, on first use. Entry i belongs to SheetColumns[i], and CaseCells and OpenCaseRow
    // rely on that when they walk both lists with one index.
    static const std::vector<Column> columns = [] {
        std::vector<Column> list;
        for (const SheetColumn& c : SheetColumns) {
            const int column = ColumnNamed(QString::fromLatin1(c.column));
            Q_ASSERT(column >= 0);  // every sheet column is a column of the file
            list.push_back(Column(column));
        }
        return list;
    }();
    return columns;
}

FileStamp StampOfStatus(const struct stat& status)
{
    // The seconds are widened to 64 bits before the multiplication, so the product does not depend
    // on the width of time_t: 2 s and 5 ns give 2000000005.
    return {qint64(status.st_size), qint64(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec};
}

// Up to `limit` characters of a cell for the row chooser.
QString Shown(const QString& cell, qsizetype limit = 40)
{
    // Collapsing white space also removes line breaks, which a quoted cell may contain, so the
    // text stays on one line of the chooser.
    const QString text = cell.simplified();
    // The ellipsis counts towards the limit: with a limit of 12, a text of 13 characters becomes
    // its first 11 and the ellipsis.
    return text.size() > limit ? text.left(limit - 1) + u'…' : text;
}

}  // namespace

const std::vector<Column>& CaseColumns()
{
    static const std::vector<Column> columns = [] {
        std::vector<Column> list{Column::tag, Column::customer, Column::customer2};
        // This takes whatever the enumeration has between tag and customer, in its order. Moving
        // or adding an enumerator there changes the columns of saved files and their order.
        for (int c = int(Column::tag) + 1; c < int(Column::customer); ++c)
            list.push_back(Column(c));
        const std::vector<Column>& sheet = SheetColumnList();
        list.insert(list.end(), sheet.begin(), sheet.end());
        return list;
    }();
    return columns;
}

std::vector<std::string> CaseCells(const frmBorewise& form)
{
    // All cells start empty, and the Put functions assign only those that apply. An empty cell
    // therefore means "not set" to whoever reads the row.
    Row row(CaseColumns().size());
    At(row, Column::tag) = Utf8(form.CustTag);
    At(row, Column::customer) = Utf8(form.Cust1);
    At(row, Column::customer2) = Utf8(form.Cust2);
    PutChoices(form, row);
    PutPipe(form, row);
    PutFields(form, row);
    for (std::size_t i = 0; i < std::size(SheetColumns); ++i) {
        const QString& figure = form.sheetFigures.*SheetColumns[i].figure;
        // A blank figure leaves its cell empty, which lets CaseFileText drop the column when no
        // other row has a figure in it.
        if (!figure.trimmed().isEmpty())
            At(row, SheetColumnList()[i]) = NumberCell(figure.trimmed());
    }
    return row;
}

bool CaseLeavesOut(const frmBorewise& form, Column column)
{
    const bool liquid = form.optLiquid.value, steam = form.optSteam.value, gas = !liquid && !steam;
    // Tells a cell that is empty because it does not apply from one the user has emptied. The tag,
    // the customer lines, the pipe and the sheet figures fall to the default, so clearing one of
    // them counts as a real change.
    switch (column) {
    case Column::flow:
    case Column::dp:
    case Column::beta:
    case Column::bore:
    case Column::sg_flowing:
    case Column::sg_base:
    case Column::density:
    case Column::temperature:
    case Column::pressure:
    case Column::gas_sg:
    case Column::zf: return !FieldEntered(form, column);
    case Column::sg_source: return !liquid;
    case Column::steam_state:
    case Column::density_source: return !steam;
    case Column::temperature_scale:
    case Column::compressibility: return !gas;
    case Column::pressure_ref:
    case Column::pressure_unit: return !steam && !gas;
    case Column::density_unit: return !((liquid && form.optSgCalc.value) || steam);
    case Column::zf_density_unit: return !(gas && form.optCompDensity.value);
    default: return false;
    }
}

QByteArray CaseFileText(const std::vector<std::vector<std::string>>& rows, const CsvDialect& dialect)
{
    // The window's columns always; a method sheet column where some row has a figure in it.
    const std::vector<Column>& columns = CaseColumns();
    // The number of leading columns that are written even when empty. The subtraction works only
    // because CaseColumns() puts the sheet's columns at the end.
    const std::size_t always = columns.size() - SheetColumnList().size();
    std::vector<std::size_t> written;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        // Each row must have as many cells as CaseColumns(), since it is indexed by column
        // position here and again when it is written.
        const bool any = std::any_of(rows.begin(), rows.end(), [&](const auto& row) { return !row[i].empty(); });
        if (i < always || any)
            written.push_back(i);
    }
    std::string text;
    for (const std::size_t i : written) {
        if (i != written.front())
            text += dialect.delimiter;
        text += ColumnName(columns[i]);
    }
    text += '\n';
    // The row is copied because ToDialect changes cells in place, and the caller's rows must keep
    // their decimal points.
    for (auto row : rows) {
        ToDialect(row, columns, dialect);
        for (const std::size_t i : written) {
            if (i != written.front())
                text += dialect.delimiter;
            AppendCell(text, row[i], dialect.delimiter);
        }
        text += '\n';
    }
    return QByteArray::fromStdString(text);
}

bool ReadRegularFile(const QString& path, std::string& bytes, FileStamp& stamp, QString& error)
{
    bytes.clear();
    // O_NONBLOCK makes opening a FIFO return at once, and O_CLOEXEC keeps the descriptor out of
    // programs started meanwhile.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    struct stat status { };
    bool read = false;
    // The type and size are asked of the open descriptor, not of the path, so they belong to the
    // very file that is read even if the path is replaced in between.
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        error = QStringLiteral("it is not a file");
    } else if (status.st_size > MaxCaseFileBytes) {
        error = QStringLiteral("it is larger than %1 MiB").arg(MaxCaseFileBytes >> 20);
    } else {
        // Read to the end, which may lie past the size seen: a file that grew beyond the limit
        // while it was read is refused as well.
        bytes.resize(std::size_t(status.st_size) + 1);
        // The buffer has one byte more than the size seen. For a file of 100 bytes the first read
        // can return 100, and the next still has room for one byte, so its 0 means the end of the
        // file.
        std::size_t got = 0;
        for (;;) {
            // The buffer grows before it is full at a read, because a read of zero bytes would
            // return 0 and pass for the end. The cap of one byte over the limit is enough: filling
            // it makes `got` exceed the limit, which ends the loop below.
            if (got == bytes.size())
                bytes.resize(std::min<std::size_t>(bytes.size() * 2, std::size_t(MaxCaseFileBytes) + 1));
            const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
            // A signal that interrupts the read is no error; the same read is tried again.
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                error = QStringLiteral("it could not be read: ") + QString::fromLocal8Bit(std::strerror(errno));
                break;
            }
            got += std::size_t(n);
            if (got > std::size_t(MaxCaseFileBytes)) {
                error = QStringLiteral("it is larger than %1 MiB").arg(MaxCaseFileBytes >> 20);
                break;
            }
            if (n == 0) {
                read = true;
                break;
            }
        }
        // Cuts off the spare room after a complete read, and empties the buffer after a failed one
        // so that no partial file is passed on.
        bytes.resize(read ? got : 0);
        stamp = StampOfStatus(status);
        // The stamp is taken again after the last byte, so it has the size of a file that grew
        // during the reading. If this call fails, the earlier stamp stands.
        if (read && ::fstat(fd, &status) == 0)
            stamp = StampOfStatus(status);
    }
    ::close(fd);
    return read;
}

bool StampOf(const QString& path, FileStamp& stamp)
{
    struct stat status { };
    // Links are followed, as they are when ReadRegularFile opens the path, so the two stamps can
    // be compared. `stamp` is left alone when the result is false.
    if (::stat(QFile::encodeName(path).constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return false;
    stamp = StampOfStatus(status);
    return true;
}

// Splits without unquoting. The pieces are views into `record`, whose bytes must outlive them.
std::vector<std::string_view> RawCells(std::string_view record, char delimiter)
{
    std::vector<std::string_view> cells;
    bool quoted = false;
    std::size_t begin = 0;
    for (std::size_t i = 0; i < record.size(); ++i) {
        // A doubled quote inside a quoted cell flips the state twice and so changes nothing:
        // a,"b,""c""",d gives the three pieces a, "b,""c""" and d.
        if (record[i] == '"')
            quoted = !quoted;
        else if (record[i] == delimiter && !quoted) {
            cells.push_back(record.substr(begin, i - begin));
            begin = i + 1;
        }
    }
    // The last piece has no delimiter after it and is added even when empty, so an empty record
    // gives one empty cell.
    cells.push_back(record.substr(begin));
    return cells;
}

std::string RewriteRow(const std::string& bytes, Header& header, RowPlace& place,
                       const std::vector<std::pair<Column, std::string>>& changes)
{
    const std::string_view all(bytes);
    std::string head(all.substr(place.headerBegin, place.headerEnd - place.headerBegin));
    std::vector<std::string> names;
    for (const auto& change : changes) {
        // A missing column is collected once, however many changes name it, in the order of first
        // mention.
        if (header.Position(change.first) < 0
            && std::find(names.begin(), names.end(), ColumnName(change.first)) == names.end())
            names.push_back(ColumnName(change.first));
    }
    const char delimiter = header.dialect.delimiter;
    for (const std::string& name : names)
        head += delimiter + name;
    if (!names.empty()) {
        std::vector<std::string> cells;
        CsvReader reader(head, 1);
        reader.SetDelimiter(delimiter);
        reader.Next(cells);
        QString error;
        // The header is parsed again from its extended text so that Position() finds the new
        // columns; without this the lookup for a change to one of them would give no valid index.
        const bool parsed = header.Parse(cells, error);
        Q_ASSERT(parsed);  // the header was one, and its new names are columns
        Q_UNUSED(parsed);
    }

    std::vector<std::string> row;
    // The cells are kept raw, quotes included, so joining them again gives back the untouched ones
    // byte for byte.
    for (const std::string_view cell : RawCells(all.substr(place.rowBegin, place.rowEnd - place.rowBegin), delimiter))
        row.emplace_back(cell);
    for (auto [column, cell] : changes) {
        const std::size_t at = std::size_t(header.Position(column));
        // A row may be shorter than the header. With three cells a,b,c and a change to x at
        // position 4, the row grows to five cells and is written as a,b,c,,x.
        if (row.size() <= at)
            row.resize(at + 1);
        // AppendCell adds to the end of the string, so the old raw text has to go first.
        row[at].clear();
        std::vector<std::string> one{std::move(cell)};
        ToDialect(one, {column}, header.dialect);
        AppendCell(row[at], std::string_view(one.front()), delimiter);
    }
    std::string line;
    for (std::size_t i = 0; i < row.size(); ++i) {
        if (i > 0)
            line += delimiter;
        line += row[i];
    }
    // A row of one empty cell is written as a quoted empty cell: an empty line is no row.
    if (line.empty())
        line = "\"\"";

    std::string out;
    out.reserve(bytes.size() + (head.size() - (place.headerEnd - place.headerBegin)) + line.size());
    out.append(all.substr(0, place.headerBegin));
    out += head;
    // The pieces are copied by the old offsets, so `place` may be updated only after the last of
    // them. The header must come before the row.
    out.append(all.substr(place.headerEnd, place.rowBegin - place.headerEnd));
    const std::size_t rowBegin = out.size();
    out += line;
    const std::size_t rowEnd = out.size();
    out.append(all.substr(place.rowEnd));
    // From here on `header` and `place` describe the returned bytes and no longer match `bytes`;
    // headerBegin stays, as nothing before it changes.
    place.headerEnd = place.headerBegin + head.size();
    place.rowBegin = rowBegin;
    place.rowEnd = rowEnd;
    return out;
}

// --- the rows of a file

std::vector<std::string> CaseBook::Cells(std::size_t row) const
{
    std::vector<std::string> cells;
    // A cell begins where the one before it ends, also across rows. Rows {"ab","c"} and {"","d"}
    // are kept as text_ "abcd", cellEnds_ 2,3,3,4 and rowStarts_ 0,2,4, so row 1 begins at
    // cellEnds_[1] = 3.
    std::uint32_t begin = row == 0 || rowStarts_[row] == 0 ? 0 : cellEnds_[rowStarts_[row] - 1];
    for (std::uint32_t c = rowStarts_[row]; c < rowStarts_[row + 1]; ++c) {
        cells.emplace_back(text_, begin, cellEnds_[c] - begin);
        begin = cellEnds_[c];
    }
    return cells;
}

QString CaseBook::Cell(std::size_t row, Column column) const
{
    const int at = header.Position(column);
    // The second test catches a row shorter than the header, where the index would otherwise run
    // into the cells of the next row.
    if (at < 0 || rowStarts_[row] + std::uint32_t(at) >= rowStarts_[row + 1])
        return QString();
    const std::uint32_t c = rowStarts_[row] + std::uint32_t(at);
    const std::uint32_t begin = c == 0 ? 0 : cellEnds_[c - 1];
    return QString::fromUtf8(text_.data() + begin, qsizetype(cellEnds_[c] - begin));
}

QString CaseBook::ReadError(std::size_t row) const
{
    const auto found = readErrors_.find(row);
    return found == readErrors_.end() ? QString() : found->second;
}

RowPlace CaseBook::Place(std::size_t row) const { return {headerBegin_, headerEnd_, rowBegins_[row], rowEnds_[row]}; }

void CaseBook::Add(const CsvRecord& record, const QString& readError)
{
    // `header` has to be filled before the first row is added, or this comparison has nothing to
    // go by.
    longerRows_ = longerRows_ || record.count > header.size();
    // Offsets are kept in 32 bits, which is ample for a file that passed the limit of 64 MiB in
    // ReadRegularFile.
    rowBegins_.push_back(std::uint32_t(record.begin));
    rowEnds_.push_back(std::uint32_t(record.end));
    // lines_ has not yet received this row, so its size is the row's index. The push at the end
    // must stay after this.
    if (!readError.isEmpty())
        readErrors_.emplace(lines_.size(), readError);
    for (const std::string& cell : record.cells) {
        text_ += cell;
        cellEnds_.push_back(std::uint32_t(text_.size()));
    }
    rowStarts_.push_back(std::uint32_t(cellEnds_.size()));
    lines_.push_back(record.line);
}

void CaseBook::Clear()
{
    header = Header();
    text_.clear();
    cellEnds_.clear();
    // The leading 0 is the start of the first row. With it, row i always ends at rowStarts_[i +
    // 1], the last row included.
    rowStarts_.assign(1, 0);
    lines_.clear();
    rowBegins_.clear();
    rowEnds_.clear();
    headerBegin_ = headerEnd_ = 0;
    longerRows_ = false;
    readErrors_.clear();
    bytes.clear();
    stamp = FileStamp();
}

bool ReadCaseFile(const QString& path, CaseBook& book, QString& error)
{
    book.Clear();
    std::string bytes;
    FileStamp stamp;
    if (!ReadRegularFile(path, bytes, stamp, error) || !ReadCaseText(std::move(bytes), book, error))
        return false;
    // Set only now, because ReadCaseText clears the book and its stamp with it.
    book.stamp = stamp;
    return true;
}

bool ReadCaseText(std::string bytes, CaseBook& book, QString& error)
{
    book.Clear();
    // The bytes move into the book before the reader is made, so the offsets of its records refer
    // to the bytes the book keeps and RewriteRow can later work on them.
    book.bytes = std::move(bytes);
    CsvReader reader(book.bytes);
    CsvRecord record;
    bool read = ReadHeader(reader, book.header, error, &record);
    if (read) {
        book.headerBegin_ = record.begin;
        book.headerEnd_ = record.end;
        // A faulty row is stored with its error and does not stop the reading, so the other rows
        // can still be opened. Only a failure of the reader itself refuses the file.
        while (reader.Next(record))
            book.Add(record, RecordError(book.header, record));
        if (reader.failed()) {
            error = reader.error();
            read = false;
        }
    }
    if (read && book.size() == 0) {
        error = QStringLiteral("it has a header and no rows");
        read = false;
    }
    // A refused file leaves an empty book, with none of the rows read up to the failure.
    if (!read)
        book.Clear();
    return read;
}

CaseSummary Summary(const CaseBook& book, std::size_t row)
{
    CaseSummary summary;
    summary.line = book.Line(row);
    summary.tag = Shown(book.Cell(row, Column::tag));
    summary.flowType = Shown(book.Cell(row, Column::flow_type));
    summary.mode = Shown(book.Cell(row, Column::calculate));
    QStringList values;
    // Adds one value as column name, figure and unit. An empty cell adds nothing, so a unit
    // without its figure is not shown.
    const auto add = [&](Column c, std::optional<Column> unit) {
        const QString cell = book.Cell(row, c).trimmed();
        if (cell.isEmpty())
            return;
        const QString unitText = unit ? book.Cell(row, *unit).trimmed() : QString();
        values << QString::fromLatin1(ColumnName(c)) + u' ' + Shown(cell, 12)
                      + (unitText.isEmpty() ? QString() : u' ' + Shown(unitText, 16));
    };
    add(Column::flow, Column::flow_unit);
    add(Column::dp, Column::dp_unit);
    add(Column::beta, std::nullopt);
    add(Column::bore, Column::bore_unit);
    add(Column::pipe_id, Column::pipe_id_unit);
    const QString size = book.Cell(row, Column::nominal_size).trimmed();
    const QString schedule = book.Cell(row, Column::schedule).trimmed();
    // Size and schedule share one entry; trimming removes the joining space when only one of them
    // is there.
    if (!size.isEmpty() || !schedule.isEmpty())
        values << QString(Shown(size, 8) + u' ' + Shown(schedule, 24)).trimmed();
    summary.values = values.join(u", "_s);
    return summary;
}

QString OpenCaseRow(frmBorewise& form, const CaseBook& book, std::size_t row)
{
    if (const QString error = book.ReadError(row); !error.isEmpty())
        return error;
    thread_local FreshWindow fresh;
    RowPlatform platform(&form.platform());
    // The row is entered into a separate window first. Every error return comes before
    // TakeCaseFrom, which is how `form` keeps its case when the row is refused.
    frmBorewise entered(platform);
    const QString error = EnterRow(entered, platform, book.header, book.Cells(row),
                                   [&] { fresh.RestartInto(entered); });
    if (!error.isEmpty())
        return error;
    form.TakeCaseFrom(entered);
    // Tag and customer lines come straight from the book, untrimmed, and are assigned after the
    // case is taken over so that the row's own texts are what remains.
    form.CustTag = book.Cell(row, Column::tag);
    form.Cust1 = book.Cell(row, Column::customer);
    form.Cust2 = book.Cell(row, Column::customer2);
    // Each sheet figure is assigned, also where the file lacks the column, so no figure of the
    // case held before stays behind.
    for (std::size_t i = 0; i < std::size(SheetColumns); ++i)
        form.sheetFigures.*SheetColumns[i].figure = FieldText(book.Cell(row, SheetColumnList()[i]).trimmed());
    return QString();
}

}  // namespace borewise::cases
