#include "cases/CaseDocument.h"

#include "core/SaveFile.h"
#include "form/frmBorewise.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace borewise::cases {

using namespace Qt::StringLiterals;

CaseDocument::CaseDocument(frmBorewise& form, CasePlatform& files) : form_(form), files_(files)
{
    form_.caseFiles = this;
    form_.mnuRecentCases.enabled = !files_.RecentFiles().isEmpty();
}

CaseDocument::~CaseDocument() { form_.caseFiles = nullptr; }

void CaseDocument::SetRecent(const QStringList& files)
{
    // At most MaxRecent kept, whatever an earlier version left in the settings.
    files_.SetRecentFiles(files.mid(0, MaxRecent));
    form_.mnuRecentCases.enabled = !files.isEmpty();
}

QString CaseDocument::FileName() const { return QFileInfo(path_).fileName(); }

QString CaseDocument::Title() const
{
    return path_.isEmpty() ? QString() : QStringLiteral("Tarvell Borewise - ") + FileName();
}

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
    const QString folder = !path_.isEmpty()    ? QFileInfo(path_).absolutePath()
                           : !recent.isEmpty() ? QFileInfo(recent.first()).absolutePath()
                                               : QDir::homePath();
    const QString path = files_.OpenFileName(folder);
    if (!path.isEmpty())
        Open(path);
}

void CaseDocument::mnuRecentCase_Click(const QString& chosen)
{
    // A copy: the caller's text may be an entry of the recent list, which SetRecent replaces.
    const QString path = chosen;
    const QFileInfo file(path);
    if (!file.isFile()) {
        QStringList recent = files_.RecentFiles();
        recent.removeAll(path);
        SetRecent(recent);
        Tell(path
                 + (file.exists() ? QStringLiteral("\nis not a file; it has been taken off the recent cases.")
                                  : QStringLiteral("\nis no longer there; it has been taken off the recent cases.")),
             QStringLiteral("Recent Cases"));
        return;
    }
    if (MayDiscard())
        Open(path);
}

QStringList CaseDocument::RecentFiles() const
{
    QStringList recent = files_.RecentFiles();
    if (recent.size() > MaxRecent)
        recent.resize(MaxRecent);
    return recent;
}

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
    QList<long> sharing;  // the lines of the other rows with the tag
    if (!tag.isNull()) {
        // Tags are matched as the row chooser shows them: without the blanks around them.
        const QString wanted = tag.trimmed();
        row = book.size();
        for (std::size_t r = 0; r < book.size(); ++r) {
            if (book.Cell(r, Column::tag).trimmed() != wanted)
                continue;
            if (row == book.size())
                row = r;
            else
                sharing << book.Line(r);
        }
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
    opened_.header = book.header;
    opened_.place = book.Place(row);
    opened_.stamp = book.stamp;
    opened_.head = book.bytes.substr(opened_.place.headerBegin, opened_.place.headerEnd - opened_.place.headerBegin);
    opened_.row = book.bytes.substr(opened_.place.rowBegin, opened_.place.rowEnd - opened_.place.rowBegin);
    saved_ = CaseCells(form_);
    AddRecent(path_);
    if (!sharing.isEmpty()) {
        QStringList lines;
        for (const long line : sharing)
            lines << QString::number(line);
        Tell(QStringLiteral("%1 has %2 rows tagged '%3'. The row on line %4 is open; the others are on line%5 %6.")
                 .arg(name)
                 .arg(sharing.size() + 1)
                 .arg(tag.trimmed())
                 .arg(book.Line(row))
                 .arg(sharing.size() > 1 ? u"s"_s : QString())
                 .arg(lines.join(u", "_s)),
             title);
    }
    return true;
}

bool CaseDocument::Write(const QString& path, const std::string& bytes)
{
    const SaveResult result = SaveFileAtomically(path, QByteArray::fromRawData(bytes.data(), qsizetype(bytes.size())));
    if (!result.ok)
        Tell(QStringLiteral("The case could not be saved to ") + QFileInfo(path).fileName() + QStringLiteral(":\n")
                 + result.reason,
             QStringLiteral("Save Case"));
    return result.ok;
}

void CaseDocument::TellChanged()
{
    Tell(FileName()
             + QStringLiteral(" has changed since the case was opened from it, so the case was not saved "
                              "into it. Save Case As saves it into a file of its own."),
         QStringLiteral("Save Case"));
}

// The cells of the case that differ from those it had when it was opened or last saved, each
// with its new text. A cell the case now leaves out (a result field, another flow type's
// option) keeps what the file has. The beta and the bore, and the schedule and the pipe ID,
// go together: the file may hold only one of each pair, so a change to either writes both.
std::vector<std::pair<Column, std::string>> CaseDocument::Changes(const std::vector<std::string>& cells) const
{
    const std::vector<Column>& columns = CaseColumns();
    const auto at = [&](Column c) {
        return std::size_t(std::find(columns.begin(), columns.end(), c) - columns.begin());
    };
    const auto changed = [&](Column c) { return cells[at(c)] != saved_[at(c)]; };
    std::vector<std::pair<Column, std::string>> changes;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const Column c = columns[i];
        bool write = changed(c) && !(cells[i].empty() && CaseLeavesOut(form_, c));
        if (c == Column::beta || c == Column::bore)
            write = write || changed(Column::beta) || changed(Column::bore);
        if (c == Column::schedule || c == Column::pipe_id)
            write = write || changed(Column::schedule) || changed(Column::pipe_id);
        // A column the file lacks needs no empty cell.
        if (write && (!cells[i].empty() || opened_.header.Position(c) >= 0))
            changes.emplace_back(c, cells[i]);
    }
    return changes;
}

bool CaseDocument::SaveIntoFile(const std::vector<std::string>& cells)
{
    // The file must still be the one the case was opened from or last saved into: the same
    // size and time, the same header and the same row where the row was.
    FileStamp now;
    std::string bytes;
    QString error;
    const RowPlace& place = opened_.place;
    if (!StampOf(path_, now) || !(now == opened_.stamp) || !ReadRegularFile(path_, bytes, now, error)
        || !(now == opened_.stamp) || bytes.size() < place.rowEnd
        || bytes.compare(place.headerBegin, place.headerEnd - place.headerBegin, opened_.head) != 0
        || bytes.compare(place.rowBegin, place.rowEnd - place.rowBegin, opened_.row) != 0) {
        TellChanged();
        SaveAs();
        return false;
    }
    Opened next = opened_;
    const std::vector<std::pair<Column, std::string>> changes = Changes(cells);
    // A column appended would take the extra cell of a row longer than the header.
    const bool appends = std::any_of(changes.begin(), changes.end(),
                                     [&](const auto& change) { return next.header.Position(change.first) < 0; });
    if (CaseBook book; appends && ReadCaseText(bytes, book, error) && book.LongerRows()) {
        Tell(QStringLiteral("The case was not saved into %1: it needs a column the file lacks, and a row of the file "
                            "has more cells than its header. Save Case As saves it into a file of its own.")
                 .arg(FileName()),
             QStringLiteral("Save Case"));
        return false;
    }
    const std::string text = RewriteRow(bytes, next.header, next.place, changes);
    if (text.size() > std::size_t(MaxCaseFileBytes)) {
        Tell(QStringLiteral("The case was not saved: %1 would be larger than %2 MiB, which Open Case does not open.")
                 .arg(FileName())
                 .arg(MaxCaseFileBytes >> 20),
             QStringLiteral("Save Case"));
        return false;
    }
    if (text != bytes && !Write(path_, text))
        return false;
    Remember(next, text);
    return true;
}

void CaseDocument::Remember(Opened& next, const std::string& text)
{
    next.head = text.substr(next.place.headerBegin, next.place.headerEnd - next.place.headerBegin);
    next.row = text.substr(next.place.rowBegin, next.place.rowEnd - next.place.rowBegin);
    if (!StampOf(path_, next.stamp))
        next.stamp = FileStamp();
    opened_ = std::move(next);
}

bool CaseDocument::Save()
{
    if (path_.isEmpty())
        return SaveAs();
    const std::vector<std::string> cells = CaseCells(form_);
    if (!SaveIntoFile(cells))
        return false;
    saved_ = cells;
    AddRecent(path_);
    return true;
}

bool CaseDocument::SaveAs()
{
    // A new file is named after the tag, without the characters that would make it a path.
    QString name = form_.CustTag.simplified();
    name.replace(u'/', u'-').replace(u'\\', u'-');
    const QString suggested = !path_.isEmpty()
                                  ? path_
                                  : QDir(QDir::homePath()).filePath((name.isEmpty() ? u"case"_s : name) + u".csv"_s);
    const QString path = files_.SaveFileName(suggested);
    if (path.isEmpty())
        return false;
    const std::vector<std::string> cells = CaseCells(form_);
    // In the dialect of the file the case came from.
    const QByteArray written = CaseFileText({cells}, opened_.header.dialect);
    const std::string text = written.toStdString();
    if (!Write(path, text))
        return false;
    path_ = QFileInfo(path).absoluteFilePath();
    // The file written: its header on the first line, the case's row on the second.
    Opened next;
    CsvReader reader(text);
    CsvRecord record;
    QString error;
    ReadHeader(reader, next.header, error, &record);
    next.place.headerBegin = record.begin;
    next.place.headerEnd = record.end;
    reader.Next(record);
    next.place.rowBegin = record.begin;
    next.place.rowEnd = record.end;
    Remember(next, text);
    saved_ = cells;
    AddRecent(path_);
    return true;
}

void CaseDocument::AddRecent(const QString& path)
{
    QStringList recent = files_.RecentFiles();
    recent.removeAll(path);
    recent.prepend(path);
    while (recent.size() > MaxRecent)
        recent.removeLast();
    SetRecent(recent);
}

}  // namespace borewise::cases
