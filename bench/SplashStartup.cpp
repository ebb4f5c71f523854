// The program's start up to the start-up window painted with its logos, as the program itself
// starts, reading the pictures from the program's folder. At that moment it prints the wall
// clock in nanoseconds since the epoch and ends at once; bench/splash_startup.sh takes the time
// before it starts the process and reports the difference.

#include "form/frmBorewise.h"
#include "ui/DialogFont.h"
#include "ui/QtPlatform.h"
#include "ui/StartUp.h"
#include "ui/frmSplashView.h"

#include <QApplication>

#include <chrono>
#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    borewise::ui::InstallDialogFont();

    borewise::ui::QtPlatform platform;
    borewise::frmBorewise form(platform);
    borewise::ui::StartUp start(platform, form);
    start.Begin(QStringLiteral(BOREWISE_PROGRAM_DIR));
    QObject::connect(start.Splash(), &borewise::ui::frmSplashView::painted, [] {
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        std::printf("%lld\n", static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
        std::fflush(stdout);
        std::_Exit(0);
    });
    return app.exec();
}
