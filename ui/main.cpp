// The calculator: the command line, then application, platform and model, then the start-up
// window, which hands over to the calculator window.

#include "form/frmBorewise.h"
#include "ui/CommandLine.h"
#include "ui/DialogFont.h"
#include "ui/QtPlatform.h"
#include "ui/StartUp.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    if (const int status = borewise::ui::ReadCommandLine(argc, argv); status >= 0)
        return status;
    QApplication app(argc, argv);
    borewise::ui::InstallDialogFont();

    borewise::ui::QtPlatform platform;
    borewise::frmBorewise form(platform, platform);
    borewise::ui::StartUp start(platform, form);
    start.Begin(QCoreApplication::applicationDirPath());
    return app.exec();
}
