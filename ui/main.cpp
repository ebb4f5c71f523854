// The calculator: the command line, then application, platform and model, then the start-up
// window, which hands over to the calculator window.

#include "form/frmBorewise.h"
#include "ui/CommandLine.h"
#include "ui/DesktopIdentity.h"
#include "ui/DialogFont.h"
#include "ui/QtPlatform.h"
#include "ui/Settings.h"
#include "ui/StartUp.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    // A status of 0 or more ends the program before any application object exists; a negative one
    // lets the start go on.
    if (const int status = borewise::ui::ReadCommandLine(argc, argv); status >= 0)
        return status;
    QApplication app(argc, argv);
    borewise::ui::UseProgramSettings();
    borewise::ui::InstallDialogFont();
    borewise::ui::SetDesktopIdentity(QCoreApplication::applicationDirPath());
    borewise::ui::CaseArguments open;
    // Needs `app`, which supplies the argument list. Bad case arguments end the run with status 2
    // before a window is built.
    if (QString error; !borewise::ui::ReadCaseArguments(QCoreApplication::arguments(), open, error)) {
        std::fprintf(stderr, "borewise: %s\n", qPrintable(error));
        return 2;
    }

    borewise::ui::QtPlatform platform;
    // Locals are destroyed in reverse order, so the platform outlives the form, and both outlive
    // `start`.
    borewise::frmBorewise form(platform, platform);
    borewise::ui::StartUp start(platform, form);
    // Handed over before Begin() sets the start-up going.
    if (!open.file.isEmpty())
        start.OpenAtStart(open.file, open.row);
    start.Begin(QCoreApplication::applicationDirPath());
    return app.exec();
}
