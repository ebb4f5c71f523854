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
    files_.SetRecentFiles(files);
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

void CaseDocument::mnuRecentCase_Click(const QString& path)
{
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
    if (!ReadCaseFile(path_, book, error) || book.size() != rows_ || book.Cell(row_, Column::tag) != rowTag_) {
        Tell(FileName()
                 + QStringLiteral(" has changed since the case was opened from it, so the case was not "
                                  "saved into it. Save Case As saves it into a file of its own."),
             title);
        return false;
    }
    const std::vector<Column>& saved = CaseColumns();
    std::vector<Column> more;
    for (std::size_t i = 0; i < book.header.size(); ++i) {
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
    rowTag_ = QString::fromStdString(cells.front());
    return true;
}

bool CaseDocument::Save()
{
    if (path_.isEmpty())
        return SaveAs();
    const std::vector<std::string> cells = CaseCells(form_);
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
    name.replace(u'/', u'-').replace(u'\\', u'-');
    const QString suggested = !path_.isEmpty()
                                  ? path_
                                  : QDir(QDir::homePath()).filePath((name.isEmpty() ? u"case"_s : name) + u".csv"_s);
    const QString path = files_.SaveFileName(suggested);
    if (path.isEmpty())
        return false;
    const std::vector<std::string> cells = CaseCells(form_);
    if (!Write(path, CaseFileText({cells})))
        return false;
    path_ = QFileInfo(path).absoluteFilePath();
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
    recent.removeAll(path);
    recent.prepend(path);
    while (recent.size() > MaxRecent)
        recent.removeLast();
    SetRecent(recent);
}

}  // namespace borewise::cases
