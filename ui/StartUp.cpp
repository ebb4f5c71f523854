#include "ui/StartUp.h"

#include "cases/CaseDocument.h"
#include "form/frmBorewise.h"
#include "ui/QtCaseFiles.h"
#include "ui/QtPlatform.h"
#include "ui/frmBorewiseView.h"
#include "ui/frmSplashView.h"

#include <QDir>

#ifndef BOREWISE_DATA_FROM_BIN
#define BOREWISE_DATA_FROM_BIN "../share/borewise"
#endif
#ifndef BOREWISE_DATA_DIR
#define BOREWISE_DATA_DIR "/usr/local/share/borewise"
#endif

namespace borewise::ui {

QStringList InstalledDataFolders(const QString& programFolder)
{
    const QString beside = QDir::cleanPath(QDir(programFolder).filePath(QStringLiteral(BOREWISE_DATA_FROM_BIN)));
    const QString configured = QStringLiteral(BOREWISE_DATA_DIR);
    return beside == configured ? QStringList{configured} : QStringList{beside, configured};
}

StartUp::StartUp(QtPlatform& platform, frmBorewise& form)
    : platform_(platform), form_(form), splash_(form, platform), caseFiles_(std::make_unique<QtCaseFiles>(platform)),
      document_(std::make_unique<cases::CaseDocument>(form, *caseFiles_))
{
}

void StartUp::OpenAtStart(const QString& path, const QString& rowTag)
{
    startPath_ = path;
    startRow_ = rowTag;
}

StartUp::~StartUp() = default;

void StartUp::Begin(const QString& programFolder)
{
    splash_.Form_Load(programFolder, InstalledDataFolders(programFolder));
    splashView_ = std::make_unique<frmSplashView>(splash_, platform_, form_.pictureNotices);
    // Closing the start-up window is not the end of the program.
    splashView_->setAttribute(Qt::WA_QuitOnClose, false);
    connect(splashView_.get(), &frmSplashView::waitOver, this, &StartUp::HandOver);
    platform_.SetWindow(splashView_.get());
    splashView_->show();
}

void StartUp::HandOver()
{
    window_ = std::make_unique<frmBorewiseView>(form_);
    platform_.SetWindow(window_.get());
    window_->Load();
    platform_.RememberPicture(form_.logoPath, window_->Logo());
    // This runs in the start-up window's timer: it goes once the event loop is back.
    splashView_->hide();
    splashView_.release()->deleteLater();
    window_->show();
    window_->activateWindow();
    window_->Activate();
    if (!startPath_.isEmpty()) {
        // A file or row that cannot be opened is told in a box; the window stays as started.
        document_->Open(startPath_, startRow_);
        window_->Refresh();
    }
    emit windowShown();
}

}  // namespace borewise::ui
