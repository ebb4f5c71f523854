// Resident memory while typing: 100,000 keys (a digit and a backspace in turn) typed into
// txtDeltaP of the calculator window offscreen, each recalculating on valid data. Prints the
// resident set (VmRSS) after a warm-up of 2,000 keys and after the 100,000, and the growth.
// Target: growth within 2 MB.
//
//   build/bench/borewise_typing_memory [keys]

#include "form/frmBorewise.h"
#include "tests/support/FakePlatform.h"
#include "ui/DialogFont.h"
#include "ui/frmBorewiseView.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>

#include <cstdio>
#include <memory>

namespace {

using borewise::ControlId;

// Takes the VmRSS line of /proc/self/status, which Linux gives in kB, and divides by 1024: 51200
// kB comes back as 50.0. Returns -1 when the file cannot be opened.
double ResidentMB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QRegularExpression rss(QStringLiteral("VmRSS:\\s+(\\d+) kB"));
    return rss.match(QString::fromLatin1(status.readAll())).captured(1).toDouble() / 1024.0;
}

// sendEvent delivers at once and does not take ownership, so both events can live on the stack and
// the key's handlers have run when this returns.
void Key(QWidget* target, int key, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &release);
}

// Even steps type a 5 and odd steps delete it, so an even count ends on the text it began with,
// 100 to 1005 and back, and an odd count leaves one 5 more.
void TypeKeys(QWidget* edit, int keys)
{
    for (int i = 0; i < keys; ++i) {
        if (i % 2 == 0)
            Key(edit, Qt::Key_5, QStringLiteral("5"));
        else
            Key(edit, Qt::Key_Backspace, QString());
        // Sent keys bypass the event queue; posted work such as repaints runs only here, once per
        // 100 keys and once after the loop.
        if (i % 100 == 0)
            QCoreApplication::processEvents();
    }
    QCoreApplication::processEvents();
}

}  // namespace

int main(int argc, char** argv)
{
    // Must come before QApplication, which picks its platform plugin while it is constructed. A
    // platform already named in the environment is kept.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    borewise::ui::InstallDialogFont();
    const int keys = argc > 1 ? QByteArray(argv[1]).toInt() : 100000;

    borewise::test::FakePlatform platform;
    borewise::frmBorewise form(platform);
    form.AppPath = QStringLiteral(BOREWISE_PROGRAM_DIR "/");
    auto view = std::make_unique<borewise::ui::frmBorewiseView>(form);
    view->Load();
    view->show();
    view->activateWindow();
    view->Activate();
    QCoreApplication::processEvents();

    QWidget* dp = view->Widget(ControlId::txtDeltaP);
    dp->setFocus();
    QCoreApplication::processEvents();
    // Gives the field a number to fall back to, so that a backspace returns to 100 and not to an
    // empty field.
    for (const char* c = "100"; *c; ++c)
        Key(dp, Qt::Key_0 + (*c - '0'), QString(QLatin1Char(*c)));
    TypeKeys(dp, 2000);
    const double before = ResidentMB();
    TypeKeys(dp, keys);
    const double after = ResidentMB();
    std::printf("%d keys into txtDeltaP (\"%s\" at the end): resident %.1f MB after the warm-up, %.1f MB after, "
                "growth %.2f MB\n",
                keys, qPrintable(static_cast<QLineEdit*>(dp)->text()), before, after, after - before);
    return 0;
}
