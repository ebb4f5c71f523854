// The calculator window: application, platform, model, window.

#include "form/frmBorewise.h"
#include "ui/DialogFont.h"
#include "ui/QtPlatform.h"
#include "ui/frmBorewiseView.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    borewise::ui::InstallDialogFont();

    borewise::ui::QtPlatform platform;
    borewise::frmBorewise form(platform);
    // The pictures are read from the program's own directory.
    form.AppPath = QCoreApplication::applicationDirPath() + u'/';

    borewise::ui::frmBorewiseView window(form);
    platform.SetWindow(&window);
    window.Load();
    window.show();
    window.activateWindow();
    window.Activate();
    return app.exec();
}
