#pragma once
// The case file a window holds, behind its File menu.

#include "cases/CaseFile.h"
#include "form/CaseFiles.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <string>
#include <vector>

namespace borewise {
class frmBorewise;
}

namespace borewise::cases {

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
    // Saves the case into its file (Save As when it has none). Only the cells of the case's row
    // whose figures changed since it was opened or last saved are written; every other byte of
    // the file stays. A file that has changed since is not written: a box says so and Save As
    // follows. False, with a box saying why, when it was not saved; the file is then as it was.
    bool Save();
    bool SaveAs();

    // The case file, "" while the window has none.
    const QString& FilePath() const { return path_; }
    // "Tarvell Borewise - <file name>" while a case file is open, "" otherwise.
    QString Title() const override;
    bool Modified() const override;
    bool MayDiscard() override;
    // The recent case files, at most MaxRecent.
    QStringList RecentFiles() const override;

private:
    // The file the case came from or was last saved into, as it was then.
    struct Opened {
        Header header;
        RowPlace place;  // the header and the case's row in the file
        FileStamp stamp;
        std::string head, row;  // their bytes
    };

    void Tell(const QString& text, const QString& title);
    void TellChanged();
    bool Write(const QString& path, const std::string& bytes);
    std::vector<std::pair<Column, std::string>> Changes(const std::vector<std::string>& cells) const;
    bool SaveIntoFile(const std::vector<std::string>& cells);
    void Remember(Opened& next, const std::string& text);
    void AddRecent(const QString& path);
    void SetRecent(const QStringList& files);
    QString FileName() const;

    frmBorewise& form_;
    CasePlatform& files_;
    QString path_;
    Opened opened_;
    // The case's cells as opened or last saved.
    std::vector<std::string> saved_;
};

}  // namespace borewise::cases
