#pragma once
// The case files behind the window's File menu: opening and saving cases, the recent cases,
// the window title with its modified marker and the question about unsaved changes. The window
// model forwards its menu items here; the case document that reads and writes the files
// answers.

#include <QDir>
#include <QString>
#include <QStringList>

namespace borewise {

// The text of the Recent Cases item `number` (1 to 8) for `path`: the number as its access key,
// then the path, its "&" doubled so that none of its letters becomes one.
inline QString RecentCaseItem(int number, const QString& path)
{
    QString shown = QDir::toNativeSeparators(path);
    shown.replace(u'&', QStringLiteral("&&"));
    return u'&' + QString::number(number) + u' ' + shown;
}

class CaseFiles {
public:
    virtual ~CaseFiles() = default;
    virtual void mnuOpenCase_Click() = 0;
    virtual void mnuSaveCase_Click() = 0;
    virtual void mnuSaveCaseAs_Click() = 0;
    // A file of the Recent Cases list.
    virtual void mnuRecentCase_Click(const QString& path) = 0;
    // The recent case files, newest first, at most 8.
    virtual QStringList RecentFiles() const = 0;
    // The window title while a case file is open, "" otherwise.
    virtual QString Title() const = 0;
    // The case differs from what was opened or last saved.
    virtual bool Modified() const = 0;
    // Before the program ends or another case replaces this one: asks whether to save unsaved
    // changes. False when the user cancelled or saving failed.
    virtual bool MayDiscard() = 0;
};

}  // namespace borewise
