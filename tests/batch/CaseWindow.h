/*
 * Lets a test open and save case files with no dialog on screen. The test sets the answers in the
 * fake platform first, then acts on the document or the form, and afterwards reads which names and
 * questions came up.
 */
#pragma once
// A window model with a case document on scripted file dialogs and settings, for the tests of
// opening and saving case files, and reading and writing their bytes.

#include "cases/CaseDocument.h"
#include "tests/form/FormTest.h"

#include <QFile>
#include <QTest>

namespace borewise::test {

class FakeCasePlatform : public cases::CasePlatform {
public:
    QString OpenFileName(const QString&) override { return openName; }
    QString SaveFileName(const QString& suggested) override
    {
        suggestions << suggested;
        return saveName;
    }
    Answer AskSaveChanges(const QString& question) override
    {
        questions << question;
        return answer;
    }
    int ChooseRow(const cases::CaseBook& book, const QString&) override
    {
        chooserRows = int(book.size());
        return pick;
    }
    QStringList RecentFiles() override { return recent; }
    void SetRecentFiles(const QStringList& files) override { recent = files; }

    QString openName, saveName;
    QStringList suggestions, questions, recent;
    Answer answer = Answer::Cancel;
    int pick = -1, chooserRows = 0;
};

// The order of the members matters: the document is built from the form and the platform, so both
// have to be declared before it.
struct Window {
    FreshForm fresh;
    FakeCasePlatform files;
    cases::CaseDocument document{fresh.form, files};
    frmBorewise& form = fresh.form;
    FakePlatform& platform = fresh.platform;
};

// An empty result stands for an empty file and for one that cannot be opened.
inline QByteArray Read(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A failed check returns from this helper only; the calling test runs on.
inline void Write(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

inline QString LastBox(const FakePlatform& platform)
{
    return platform.boxes.isEmpty() ? QString() : platform.boxes.last().text;
}

}  // namespace borewise::test
