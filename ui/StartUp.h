#pragma once
// The program's start. The start-up window finds the program folder and shows the logos for
// two to three seconds; then the calculator window is loaded while the start-up window is still
// on screen, the start-up window closes, and the calculator window is shown and activated.

#include "form/frmSplash.h"

#include <QObject>
#include <QStringList>

#include <memory>

namespace borewise {
class frmBorewise;
namespace cases {
class CaseDocument;
}
}

namespace borewise::ui {

class QtPlatform;
class QtCaseFiles;
class frmBorewiseView;
class frmSplashView;

// The data folders that hold the pictures of an installed program, for the program in
// `programFolder`: the one beside it in its own prefix, then the configured one.
QStringList InstalledDataFolders(const QString& programFolder);

class StartUp : public QObject {
    Q_OBJECT
public:
    StartUp(QtPlatform& platform, frmBorewise& form);
    ~StartUp() override;

    // Loads and shows the start-up window for the program in `programFolder`; the event loop
    // does the rest.
    void Begin(const QString& programFolder);
    // A case file (and the tag of its row, when not null) to open once the calculator window
    // is shown.
    void OpenAtStart(const QString& path, const QString& rowTag);

    cases::CaseDocument& Document() const { return *document_; }

    frmSplashView* Splash() const { return splashView_.get(); }
    frmBorewiseView* Window() const { return window_.get(); }

signals:
    // The calculator window has been shown and activated; the start-up window is gone.
    void windowShown();

private:
    void HandOver();

    QtPlatform& platform_;
    frmBorewise& form_;
    frmSplash splash_;
    std::unique_ptr<frmSplashView> splashView_;
    std::unique_ptr<frmBorewiseView> window_;
    std::unique_ptr<QtCaseFiles> caseFiles_;
    std::unique_ptr<cases::CaseDocument> document_;
    QString startPath_, startRow_;
};

}  // namespace borewise::ui
