/*
 * Turns the window's case into a row of CSV cells, and a row of a batch file back into the
 * window's case. To save, CaseCells gathers the choices, pipe and field texts and CaseFileText
 * writes them below a header. To open, ReadCaseFile fills a CaseBook and OpenCaseRow enters one
 * row into a scratch window, from which the real window takes the case. CaseDocument runs both
 * from the File menu and remembers the path, the row and the cells last saved, which it updates
 * only after an open or save has succeeded.
 */
#include "batch/CaseFile.h"

#include "batch/RowPipeline.h"
#include "core/Numbers.h"
#include "core/SaveFile.h"
#include "form/frmBorewise.h"
#include "units/PipeSchedule.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <algorithm>
#include <optional>

namespace borewise::batch {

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
        // Group separators must go before the decimal symbol becomes a point. Where the locale
        // groups with a point and has a decimal comma, "1.234,5" becomes "1234,5" and then
        // "1234.5"; in the other order the new decimal point would be removed with the separators.
        QString cell = text;
        cell.remove(locale.groupSeparator());
        cell.replace(point, u"."_s);
        cell.replace(locale.negativeSign(), u"-"_s);
        cell.replace(locale.positiveSign(), u"+"_s);
        cell.replace(locale.exponential(), u"e"_s, Qt::CaseInsensitive);
        return Utf8(cell);
    }
    // Group separators stay in here, since the text is not a number to begin with. With a decimal
    // comma, "1,5 x" is written as "1.5 x", which English still refuses as a number.
    QString cell = text;
    if (point != u".")
        cell.replace(point, u"."_s);
    static const QLocale english(QLocale::English, QLocale::UnitedStates);
    bool number = false;
    english.toFloat(cell.trimmed(), &number);
    return number || cell.contains(u',') ? std::string() : Utf8(cell);
}

std::string SelectedText(const ComboBox& combo) { return Utf8(combo.Text()); }

// Gas is what remains when neither liquid nor steam is selected, the same rule by which PutChoices
// decides which gas columns to fill.
const char* FlowTypeWord(const frmBorewise& form)
{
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

// The row must have one cell for each entry of CaseColumns(), and the column must be among them. A
// column that is not saved, such as viscosity_cp, would be searched to the end and give a
// reference past the last cell.
std::string& At(Row& row, Column column)
{
    const auto& columns = CaseColumns();
    return row[std::size_t(std::find(columns.begin(), columns.end(), column) - columns.begin())];
}

// Fills nominal_size and then either the schedule alone or, for a pipe diameter the user entered,
// the schedule's user-entered word together with the figure in pipe_id. With no nominal size
// selected all three cells stay empty.
void PutPipe(const frmBorewise& form, Row& row)
{
    if (form.cboNomSize.index < 0)
        return;
    const Catalogue sizes = NomSizeRows(1.0f);
    if (form.cboNomSize.index >= sizes.size())
        return;
    const QString size = sizes[form.cboNomSize.index].text;
    At(row, Column::nominal_size) = Utf8(size);
    if (form.cboPipeID.Text().contains(UserEnteredMark)) {
        QString figure;
        int decimals;
        // The figure is in the unit selected for the pipe diameter, which PutChoices writes to
        // pipe_id_unit; the two cells have to be read together.
        PipeFigureInUnit(form, figure, decimals);
        At(row, Column::schedule) = Utf8(UserEnteredRow);
        At(row, Column::pipe_id) = NumberCell(figure);
        return;
    }
    // The list index of the pipe box serves as the index into the designations of this size, so
    // the two lists must keep the same order. An index outside the designations leaves the
    // schedule empty.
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
    // The bore is derived only from a beta that reads as a number, with a pipe and a bore unit
    // selected. Otherwise the derived text is empty, and a bore that has text is saved as the
    // bore.
    const bool derives = ReadSingle(beta, value) && form.cboPipeID.index >= 0 && form.cboOriBoreUnit.index >= 0;
    const QString derived = derives ? form.BoreFromBeta(value) : QString();
    // The comparison is between texts, not numbers. If beta 0.6 derives "2.400" and the bore field
    // shows "2.400", the beta is saved; if the user typed "2.4", the bore is. Just one of the two
    // cells is filled, so that entering the row cannot set one against the other.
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
        // Fields the batch tool would not enter in this mode and flow type are skipped, and their
        // cells stay empty. Text left in a hidden field or a computed result therefore neither
        // reaches the file nor counts as a change.
        if (FieldEntered(form, column))
            At(row, column) = NumberCell(field->text);
    }
    if (FieldEntered(form, Column::beta))
        PutBetaOrBore(form, row);
}

// Writes the option words and the unit names. Columns that belong to another flow type are left
// empty, so a liquid case has no pressure_ref and a gas case no steam_state.
void PutChoices(const frmBorewise& form, Row& row)
{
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
        // Compressibility has an explicit word for neither option being selected, whereas the
        // option pairs written by Either leave the cell empty in that case.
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
    // The density unit matters to a liquid only when its specific gravity is calculated from the
    // density, but to steam with either density source.
    if ((liquid && form.optSgCalc.value) || steam)
        At(row, Column::density_unit) = SelectedText(form.cboDensityUnit);
    if (gas && form.optCompDensity.value)
        At(row, Column::zf_density_unit) = SelectedText(form.cboZfDensityUnit);
    At(row, Column::pipe_id_unit) = SelectedText(form.cboPipeIDUnit);
    At(row, Column::bore_unit) = SelectedText(form.cboOriBoreUnit);
}

// Appends a cell, in quotes where it holds a comma, a quote or a line break.
void AppendCell(QByteArray& line, const std::string& cell)
{
    const bool quote = cell.find_first_of(",\"\r\n") != std::string::npos;
    if (!quote) {
        line.append(cell.data(), qsizetype(cell.size()));
        return;
    }
    line += '"';
    for (const char c : cell) {
        // A quote inside a quoted cell is doubled, as CSV has it: the cell 6" line is written as
        // "6"" line".
        if (c == '"')
            line += '"';
        line += c;
    }
    line += '"';
}

// Up to `limit` characters of a cell for the row chooser.
QString Shown(const QString& cell, qsizetype limit = 40)
{
    // Line breaks and runs of white space become single spaces, so a cell stays on one line of the
    // chooser. The ellipsis counts towards the limit: with a limit of 12, a text of 13 characters
    // keeps its first 11.
    const QString text = cell.simplified();
    return text.size() > limit ? text.left(limit - 1) + u'…' : text;
}

}  // namespace

// The tag and the customer lines come first, then the columns declared between tag and customer in
// the order of the enum. A column added in that range is saved from then on, and reordering the
// enum reorders the file. The two columns after customer2 stay out. ReplaceRowInFile relies on the
// tag being the first cell.
const std::vector<Column>& CaseColumns()
{
    static const std::vector<Column> columns = [] {
        std::vector<Column> list{Column::tag, Column::customer, Column::customer2};
        for (int c = int(Column::tag) + 1; c < int(Column::customer); ++c)
            list.push_back(Column(c));
        return list;
    }();
    return columns;
}

// Starts from empty cells, and the three Put functions each fill columns of their own, so their
// order does not matter. Modified compares the outcome cell by cell, so it must depend on nothing
// but the state of the form.
std::vector<std::string> CaseCells(const frmBorewise& form)
{
    Row row(CaseColumns().size());
    At(row, Column::tag) = Utf8(form.CustTag);
    At(row, Column::customer) = Utf8(form.Cust1);
    At(row, Column::customer2) = Utf8(form.Cust2);
    PutChoices(form, row);
    PutPipe(form, row);
    PutFields(form, row);
    return row;
}

// Each row must already hold its cells in the order of the header, those of `more` last. Rows are
// neither padded nor cut to the header's length.
QByteArray CaseFileText(const std::vector<std::vector<std::string>>& rows, const std::vector<Column>& more)
{
    QByteArray text;
    bool first = true;
    std::vector<Column> columns = CaseColumns();
    columns.insert(columns.end(), more.begin(), more.end());
    for (const Column c : columns) {
        if (!first)
            text += ',';
        first = false;
        text += ColumnName(c);
    }
    text += '\n';
    for (const auto& row : rows) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (i > 0)
                text += ',';
            AppendCell(text, row[i]);
        }
        text += '\n';
    }
    return text;
}

// --- the rows of a file

std::vector<std::string> CaseBook::Cells(std::size_t row) const
{
    std::vector<std::string> cells;
    // A cell begins where the one before it ends, even across rows. For the rows (ab, c) and
    // (empty, d) the text is "abcd", the cell ends are 2, 3, 3, 4 and the row starts 0, 2, 4: row
    // 1 begins at end 3, giving an empty cell and then "d". A row whose first cell is the first of
    // the book begins at 0.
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
    // A record may be shorter than the header. Without this check the position would run on into
    // the cells of the next row.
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

// Appends one row, faulty or not, so that row numbers keep matching the records of the file. The
// error is filed under the number the row is about to get, so this must happen before its line is
// added.
void CaseBook::Add(const CsvRecord& record, const QString& readError)
{
    if (!readError.isEmpty())
        readErrors_.emplace(lines_.size(), readError);
    for (const std::string& cell : record.cells) {
        text_ += cell;
        // The ends are 32-bit offsets into the shared text, which is enough because ReadCaseFile
        // turns away files above MaxCaseFileBytes.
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
    // The row starts keep a single 0 instead of becoming empty: Add appends only the end of each
    // row, and the start of the first row has to be there already.
    rowStarts_.assign(1, 0);
    lines_.clear();
    readErrors_.clear();
}

// Whatever goes wrong, the book comes back empty, never with part of a file. A fault in a single
// record does not fail the file; it is kept with its row, and the other rows can still be opened.
bool ReadCaseFile(const QString& path, CaseBook& book, QString& error)
{
    book.Clear();
    std::FILE* in = std::fopen(QFile::encodeName(path).constData(), "rb");
    if (!in) {
        error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    struct stat status {};
    // The open file is examined, not its path, so the check applies to the very file that is read.
    // On some systems a directory can be opened for reading, and it is turned away here.
    if (fstat(fileno(in), &status) != 0 || !S_ISREG(status.st_mode)) {
        std::fclose(in);
        error = QStringLiteral("it is not a file");
        return false;
    }
    if (status.st_size > MaxCaseFileBytes) {
        std::fclose(in);
        error = QStringLiteral("it is larger than %1 MiB").arg(MaxCaseFileBytes >> 20);
        return false;
    }
    CsvReader reader(in);
    bool read = ReadHeader(reader, book.header, error);
    if (read) {
        CsvRecord record;
        while (reader.Next(record))
            book.Add(record, RecordError(book.header, record));
        // Next returning false can mean the end of the file or a read that broke off, and only
        // this tells the two apart.
        if (reader.failed()) {
            error = reader.error();
            read = false;
        }
    }
    std::fclose(in);
    if (read && book.size() == 0) {
        error = QStringLiteral("it has a header and no rows");
        read = false;
    }
    if (!read)
        book.Clear();
    return read;
}

// Shows the cells as they stand, without checking them, so a row that cannot be opened still has
// its line in the chooser. Empty cells are left out, and a unit appears only beside a value.
CaseSummary Summary(const CaseBook& book, std::size_t row)
{
    CaseSummary summary;
    summary.line = book.Line(row);
    summary.tag = Shown(book.Cell(row, Column::tag));
    summary.flowType = Shown(book.Cell(row, Column::flow_type));
    summary.mode = Shown(book.Cell(row, Column::calculate));
    QStringList values;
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
    // Size and schedule appear without column names; trimming removes the space left over when one
    // of them is missing.
    if (!size.isEmpty() || !schedule.isEmpty())
        values << (Shown(size, 8) + u' ' + Shown(schedule, 24)).trimmed();
    summary.values = values.join(u", "_s);
    return summary;
}

QString OpenCaseRow(frmBorewise& form, const CaseBook& book, std::size_t row)
{
    if (const QString error = book.ReadError(row); !error.isEmpty())
        return error;
    // A freshly started window, made once per locale: starting one costs more than a row.
    struct Fresh {
        // The platform is declared before the form that refers to it, so it is built first and
        // destroyed last.
        RowPlatform platform;
        std::optional<frmBorewise> form;
        QLocale locale;
    };
    thread_local Fresh fresh;
    // The row goes into a scratch window, so an error halfway leaves the caller's form untouched.
    // Its platform passes message boxes on to the real window, while the fresh window's own
    // platform has none and answers them with OK.
    RowPlatform platform(&form.platform());
    frmBorewise entered(platform);
    const QString error = EnterRow(entered, platform, book.header, book.Cells(row), [&] {
        // The fresh window is started again when the number locale has changed, so that a row is
        // not entered on top of a state made under another locale.
        if (!fresh.form || !(fresh.locale == NumberLocale())) {
            fresh.form.emplace(fresh.platform);
            fresh.form->Form_Load();
            fresh.form->Form_Activate();
            fresh.locale = NumberLocale();
        }
        entered.RestartFrom(*fresh.form);
    });
    if (!error.isEmpty())
        return error;
    form.TakeCaseFrom(entered);
    // The report's lines come straight from the book, since entering a row does not put them into
    // the form.
    form.CustTag = book.Cell(row, Column::tag);
    form.Cust1 = book.Cell(row, Column::customer);
    form.Cust2 = book.Cell(row, Column::customer2);
    return QString();
}

// --- the case file of a window

CaseDocument::CaseDocument(frmBorewise& form, CasePlatform& files) : form_(form), files_(files)
{
    form_.caseFiles = this;
    form_.mnuRecentCases.enabled = !files_.RecentFiles().isEmpty();
}

CaseDocument::~CaseDocument() { form_.caseFiles = nullptr; }

// Changes of the recent list go through here, so that the menu is enabled exactly when the stored
// list has entries.
void CaseDocument::SetRecent(const QStringList& files)
{
    files_.SetRecentFiles(files);
    form_.mnuRecentCases.enabled = !files.isEmpty();
}

QString CaseDocument::FileName() const { return QFileInfo(path_).fileName(); }

QString CaseDocument::Title() const
{
    return path_.isEmpty() ? QString() : QStringLiteral("Tarvell Borewise - ") + FileName();
}

// Compares the cells as they are now with those last opened or saved, so an edit that is undone by
// hand no longer counts. A window without a case file never counts as modified, and its case is
// discarded without a question.
bool CaseDocument::Modified() const { return !path_.isEmpty() && CaseCells(form_) != saved_; }

void CaseDocument::Tell(const QString& text, const QString& title)
{
    form_.platform().MessageBox(text, title, MsgIcon::Exclamation, MsgButtons::Ok);
}

bool CaseDocument::MayDiscard()
{
    if (!Modified())
        return true;
    switch (files_.AskSaveChanges(QStringLiteral("Save changes to ") + FileName() + u'?')) {
    // A save that fails, or a Save As that is cancelled, returns false, so the caller stops and
    // the unsaved case is kept.
    case CasePlatform::Answer::Save: return Save();
    case CasePlatform::Answer::Discard: return true;
    case CasePlatform::Answer::Cancel: break;
    }
    return false;
}

void CaseDocument::mnuOpenCase_Click()
{
    if (!MayDiscard())
        return;
    const QStringList recent = files_.RecentFiles();
    // The dialog starts in the folder of the open case, else in that of the newest recent case,
    // else in the home folder.
    const QString folder = !path_.isEmpty()      ? QFileInfo(path_).absolutePath()
                           : !recent.isEmpty() ? QFileInfo(recent.first()).absolutePath()
                                               : QDir::homePath();
    const QString path = files_.OpenFileName(folder);
    if (!path.isEmpty())
        Open(path);
}

void CaseDocument::mnuRecentCase_Click(const QString& path)
{
    // The file is looked for before the question about unsaved changes, so the user is not asked
    // to save for the sake of a file that has gone.
    if (!QFileInfo(path).isFile()) {
        QStringList recent = files_.RecentFiles();
        recent.removeAll(path);
        SetRecent(recent);
        Tell(path + QStringLiteral("\nis no longer there; it has been taken off the recent cases."),
             QStringLiteral("Recent Cases"));
        return;
    }
    if (MayDiscard())
        Open(path);
}

// Does not ask about unsaved changes itself; the menu handlers call MayDiscard first, and other
// callers must do the same if the current case matters.
bool CaseDocument::Open(const QString& path, const QString& tag)
{
    const QString name = QFileInfo(path).fileName();
    const QString title = QStringLiteral("Open Case");
    CaseBook book;
    if (QString error; !ReadCaseFile(path, book, error)) {
        Tell(QStringLiteral("Cannot open ") + name + QStringLiteral(": ") + error, title);
        return false;
    }
    std::size_t row = 0;
    // A null tag means none was given, while an empty one looks for a row with an empty tag, which
    // a file without a tag column meets at its first row. Among equal tags the first row wins.
    if (!tag.isNull()) {
        while (row < book.size() && book.Cell(row, Column::tag) != tag)
            ++row;
        if (row == book.size()) {
            Tell(name + QStringLiteral(" has no row tagged '") + tag + QStringLiteral("'."), title);
            return false;
        }
    } else if (book.size() > 1) {
        const int picked = files_.ChooseRow(book, name);
        if (picked < 0 || std::size_t(picked) >= book.size())
            return false;
        row = std::size_t(picked);
    }
    if (const QString error = OpenCaseRow(form_, book, row); !error.isEmpty()) {
        Tell(QStringLiteral("Row %1 of %2 (line %3) cannot be opened:\n").arg(row + 1).arg(name).arg(book.Line(row))
                 + error,
             title);
        return false;
    }
    path_ = QFileInfo(path).absoluteFilePath();
    row_ = row;
    rows_ = book.size();
    rowTag_ = book.Cell(row, Column::tag);
    // Taken from the form after entry, not from the cells of the file. The file may write a choice
    // or number differently or leave it out, and comparing with its cells would show the case as
    // modified as soon as it opened.
    saved_ = CaseCells(form_);
    AddRecent(path_);
    return true;
}

bool CaseDocument::Write(const QString& path, const QByteArray& bytes)
{
    const SaveResult result = SaveFileAtomically(path, bytes);
    if (!result.ok)
        Tell(QStringLiteral("The case could not be saved to ") + QFileInfo(path).fileName() + QStringLiteral(":\n")
                 + result.reason,
             QStringLiteral("Save Case"));
    return result.ok;
}

// The file the case came from has several rows: it is written again with the case in its row
// and every other row cell for cell, under the header of a saved case followed by the file's
// columns a case does not save (whose cells the case's row keeps as they were).
bool CaseDocument::ReplaceRowInFile(const std::vector<std::string>& cells)
{
    const QString title = QStringLiteral("Save Case");
    CaseBook book;
    QString error;
    // The row is known only by its number, so the row count and its tag must still be those seen
    // at opening; otherwise the case could land on another row.
    if (!ReadCaseFile(path_, book, error) || book.size() != rows_ || book.Cell(row_, Column::tag) != rowTag_) {
        Tell(FileName() + QStringLiteral(" has changed since the case was opened from it, so the case was not "
                                         "saved into it. Save Case As saves it into a file of its own."),
             title);
        return false;
    }
    const std::vector<Column>& saved = CaseColumns();
    std::vector<Column> more;
    for (std::size_t i = 0; i < book.header.size(); ++i) {
        // Of the known columns these can only be viscosity_cp and isentropic_exponent, which the
        // window does not hold and which would otherwise be lost on saving.
        if (std::find(saved.begin(), saved.end(), book.header.ColumnAt(i)) == saved.end())
            more.push_back(book.header.ColumnAt(i));
    }
    const auto moreCells = [&](std::size_t r, std::vector<std::string>& row) {
        const std::vector<std::string> old = book.Cells(r);
        for (const Column c : more) {
            const int at = book.header.Position(c);
            row.push_back(std::size_t(at) < old.size() ? old[std::size_t(at)] : std::string());
        }
    };
    std::vector<std::vector<std::string>> rows;
    rows.reserve(book.size());
    for (std::size_t r = 0; r < book.size(); ++r) {
        if (r == row_) {
            rows.push_back(cells);
            moreCells(r, rows.back());
            continue;
        }
        // The cells of a faulty row may not be what the file holds, so the whole save is given up
        // before anything is written.
        if (!book.ReadError(r).isEmpty()) {
            Tell(QStringLiteral("Row %1 of %2 could not be written again as it stands (%3), so the case was not "
                                "saved into it. Save Case As saves it into a file of its own.")
                     .arg(r + 1)
                     .arg(FileName(), book.ReadError(r)),
                 title);
            return false;
        }
        const std::vector<std::string> old = book.Cells(r);
        std::vector<std::string> row;
        for (const Column c : CaseColumns()) {
            const int at = book.header.Position(c);
            row.push_back(at >= 0 && std::size_t(at) < old.size() ? old[std::size_t(at)] : std::string());
        }
        moreCells(r, row);
        rows.push_back(std::move(row));
    }
    if (!Write(path_, CaseFileText(rows, more)))
        return false;
    // The tag may have been edited in the window. If FE-101 became FE-102, the next save finds
    // FE-102 in the file, and with the old tag kept here it would be refused as a changed file.
    rowTag_ = QString::fromStdString(cells.front());
    return true;
}

bool CaseDocument::Save()
{
    if (path_.isEmpty())
        return SaveAs();
    const std::vector<std::string> cells = CaseCells(form_);
    // A file of several rows has just its own row replaced; a file of one row is written anew from
    // the cells. Both report their failures themselves, and saved_ then stays as it was, so the
    // case still counts as modified.
    if (rows_ > 1 ? !ReplaceRowInFile(cells) : !Write(path_, CaseFileText({cells})))
        return false;
    saved_ = cells;
    AddRecent(path_);
    return true;
}

bool CaseDocument::SaveAs()
{
    // A new file is named after the tag, without the characters that would make it a path.
    QString name = form_.CustTag.simplified();
    // A tag such as FE/101 suggests FE-101.csv in the home folder, and an empty tag suggests
    // case.csv.
    name.replace(u'/', u'-').replace(u'\\', u'-');
    const QString suggested = !path_.isEmpty() ? path_
                              : QDir(QDir::homePath()).filePath((name.isEmpty() ? u"case"_s : name) + u".csv"_s);
    const QString path = files_.SaveFileName(suggested);
    if (path.isEmpty())
        return false;
    const std::vector<std::string> cells = CaseCells(form_);
    if (!Write(path, CaseFileText({cells})))
        return false;
    path_ = QFileInfo(path).absoluteFilePath();
    // The new file holds this case alone, even if it came from a file of several rows, so later
    // saves write it whole and leave the former file alone.
    row_ = 0;
    rows_ = 1;
    rowTag_ = form_.CustTag;
    saved_ = cells;
    AddRecent(path_);
    return true;
}

void CaseDocument::AddRecent(const QString& path)
{
    QStringList recent = files_.RecentFiles();
    // Removing the path before putting it in front moves a known file to the top instead of
    // listing it twice. Once there are more than MaxRecent entries, the oldest drop off the end.
    recent.removeAll(path);
    recent.prepend(path);
    while (recent.size() > MaxRecent)
        recent.removeLast();
    SetRecent(recent);
}

}  // namespace borewise::batch
