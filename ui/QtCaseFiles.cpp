/*
 * Asks the user about case files with modal Qt dialogs and keeps the recent list in the program's
 * settings. The parent window is fetched from the platform at each call, so the dialogs follow a
 * change from one main window to the next. A dialog that is cancelled gives an empty name, Cancel
 * or -1, which callers must take as no choice.
 */
#include "ui/QtCaseFiles.h"

#include "ui/QtPlatform.h"
#include "ui/frmCaseRowsDialog.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>

namespace borewise::ui {

namespace {

const QString Filter = QStringLiteral("Case files (*.csv);;All files (*)");
const QString RecentKey = QStringLiteral("RecentCases");

}  // namespace

QString QtCaseFiles::OpenFileName(const QString& folder)
{
    return QFileDialog::getOpenFileName(platform_.Window(), QStringLiteral("Open Case"), folder, Filter);
}

QString QtCaseFiles::SaveFileName(const QString& suggested)
{
    QFileDialog dialog(platform_.Window(), QStringLiteral("Save Case As"), suggested, Filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without a suffix gets this one: "well7" comes back as "well7.csv".
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    dialog.selectFile(suggested);
    return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty() ? dialog.selectedFiles().first()
                                                                                  : QString();
}

cases::CasePlatform::Answer QtCaseFiles::AskSaveChanges(const QString& question)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Tarvell Borewise"), question,
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, platform_.Window());
    box.setObjectName(QStringLiteral("msgSaveChanges"));
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Save: return Answer::Save;
    case QMessageBox::Discard: return Answer::Discard;
    // Escape and closing the box end here too, as Cancel is the escape button.
    default: return Answer::Cancel;
    }
}

int QtCaseFiles::ChooseRow(const cases::CaseBook& book, const QString& fileName)
{
    frmCaseRowsDialog dialog(book, fileName, platform_.Window());
    return dialog.exec() == QDialog::Accepted ? dialog.Row() : -1;
}

// An absent key gives an empty list.
QStringList QtCaseFiles::RecentFiles() { return QSettings().value(RecentKey).toStringList(); }

void QtCaseFiles::SetRecentFiles(const QStringList& files) { QSettings().setValue(RecentKey, files); }

}  // namespace borewise::ui
