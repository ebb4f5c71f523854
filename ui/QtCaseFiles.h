#pragma once
// The CasePlatform on Qt: file dialogs for case files, the question about unsaved changes, the
// row chooser, and the recent cases kept in the program's settings (ui/Settings.h).

#include "cases/CaseDocument.h"

#include <QPointer>
#include <QWidget>

namespace borewise::ui {

class QtPlatform;

class QtCaseFiles : public cases::CasePlatform {
public:
    explicit QtCaseFiles(QtPlatform& platform) : platform_(platform) {}

    QString OpenFileName(const QString& folder) override;
    QString SaveFileName(const QString& suggested) override;
    Answer AskSaveChanges(const QString& question) override;
    int ChooseRow(const cases::CaseBook& book, const QString& fileName) override;
    QStringList RecentFiles() override;
    void SetRecentFiles(const QStringList& files) override;

private:
    QtPlatform& platform_;
};

}  // namespace borewise::ui
