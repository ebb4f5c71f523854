#pragma once
// Case files. The window's case is saved as a batch file of one row, and any row of a batch
// file opens in the window: the file is read with the batch tool's reader and the row entered
// with its row rules, so that what the window saves the batch tool sizes to the same digits,
// and a row opened in the window ends where the batch tool says.

#include "batch/BatchRow.h"
#include "batch/CsvReader.h"
#include "form/CaseFiles.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace borewise {
class frmBorewise;
}

namespace borewise::batch {

// A file larger than this is not opened.
constexpr qint64 MaxCaseFileBytes = qint64(64) << 20;

// The columns of a saved case, in the order the file writes them.
const std::vector<Column>& CaseColumns();

// The window's case as the cells of one row, in CaseColumns() order: the choices, units and
// pipe, and the text of every input field the batch tool enters (never the result fields of
// the mode), numbers with a decimal point and no digit grouping; the report's tag and customer
// lines. A cell the row leaves to the start-up choice is "".
std::vector<std::string> CaseCells(const frmBorewise& form);

// A header and rows of cells in CaseColumns() order as a file: UTF-8, lines ending in LF.
// `more` names columns whose cells follow those of CaseColumns() in each row.
QByteArray CaseFileText(const std::vector<std::vector<std::string>>& rows, const std::vector<Column>& more = {});

// The rows of a batch file read for opening, their cells kept in one buffer.
class CaseBook {
public:
    Header header;

    std::size_t size() const { return lines_.size(); }
    // The cells of a row as the reader kept them.
    std::vector<std::string> Cells(std::size_t row) const;
    // One cell of a row, "" when the file has no such column or the row no such cell.
    QString Cell(std::size_t row, Column column) const;
    long Line(std::size_t row) const { return lines_[row]; }
    // What the reader found wrong with the row (RecordError), "" when nothing.
    QString ReadError(std::size_t row) const;

    void Add(const CsvRecord& record, const QString& readError);
    void Clear();

private:
    std::string text_;
    std::vector<std::uint32_t> cellEnds_;
    std::vector<std::uint32_t> rowStarts_{0};  // each row's first cell in cellEnds_, then the end
    std::vector<long> lines_;
    std::map<std::size_t, QString> readErrors_;
};

// Reads a batch file for opening; the file is only read. False, with the reason in `error`,
// for a file over MaxCaseFileBytes, one that cannot be read, is not CSV in UTF-8 or has no
// header, and one without rows.
bool ReadCaseFile(const QString& path, CaseBook& book, QString& error);

// A line of the row chooser: the row's tag, flow type, mode and key values as the file has them.
struct CaseSummary {
    QString tag, flowType, mode, values;
    long line = 0;
};
CaseSummary Summary(const CaseBook& book, std::size_t row);

// Enters row `row` of `book` into `form` as the batch tool enters a row into a freshly started
// window, and takes the row's tag and customer lines as the report's. Message boxes of the entry
// show on the window's platform. Returns "" when the row was entered; otherwise the batch
// tool's error text, naming the column, and `form` is left as it was.
QString OpenCaseRow(frmBorewise& form, const CaseBook& book, std::size_t row);

// What opening and saving cases asks of the window around them; tests script it.
class CasePlatform {
public:
    enum class Answer { Save, Discard, Cancel };

    virtual ~CasePlatform() = default;
    // The file the user picks to open, starting in `folder`; "" when cancelled.
    virtual QString OpenFileName(const QString& folder) = 0;
    // The file the user picks to save into, starting at `suggested`; "" when cancelled.
    virtual QString SaveFileName(const QString& suggested) = 0;
    // Save / Discard / Cancel; Escape is Cancel.
    virtual Answer AskSaveChanges(const QString& question) = 0;
    // The row the user picks in the row chooser, or -1 when cancelled.
    virtual int ChooseRow(const CaseBook& book, const QString& fileName) = 0;
    // The recent case files, newest first, as kept from one run to the next.
    virtual QStringList RecentFiles() = 0;
    virtual void SetRecentFiles(const QStringList& files) = 0;
};

// The case file a window holds: File menu's Open, Save and Save As, the recent cases, the
// window title and modified marker, and the question about unsaved changes before the window
// ends or opens another case.
class CaseDocument : public CaseFiles {
public:
    static constexpr int MaxRecent = 8;

    CaseDocument(frmBorewise& form, CasePlatform& files);
    CaseDocument(const CaseDocument&) = delete;
    CaseDocument& operator=(const CaseDocument&) = delete;
    ~CaseDocument() override;

    void mnuOpenCase_Click() override;
    void mnuSaveCase_Click() override { Save(); }
    void mnuSaveCaseAs_Click() override { SaveAs(); }
    // A file of the Recent Cases list; one that has gone is taken off the list, with a message.
    void mnuRecentCase_Click(const QString& path) override;

    // Opens the row tagged `tag` of `path`, or with no tag its only row or the row the user
    // picks. False, with a box saying why, when nothing was opened.
    bool Open(const QString& path, const QString& tag = QString());
    // Saves the case into its file (Save As when it has none). False, with a box saying why,
    // when it was not saved; the file is then as it was.
    bool Save();
    bool SaveAs();

    // The case file, "" while the window has none.
    const QString& FilePath() const { return path_; }
    // "Tarvell Borewise - <file name>" while a case file is open, "" otherwise.
    QString Title() const override;
    bool Modified() const override;
    bool MayDiscard() override;
    QStringList RecentFiles() const override { return files_.RecentFiles(); }

private:
    void Tell(const QString& text, const QString& title);
    bool Write(const QString& path, const QByteArray& bytes);
    bool ReplaceRowInFile(const std::vector<std::string>& cells);
    void AddRecent(const QString& path);
    void SetRecent(const QStringList& files);
    QString FileName() const;

    frmBorewise& form_;
    CasePlatform& files_;
    QString path_;
    // The row of the file the case came from and the tag it had, while the file has several.
    std::size_t row_ = 0;
    std::size_t rows_ = 0;
    QString rowTag_;
    std::vector<std::string> saved_;
};

}  // namespace borewise::batch
