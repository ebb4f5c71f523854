/*
 * Picks the picture folder at load, names the logo files at first activation, then times the wait
 * by polling the clock's seconds, so loading must come before activation.
 */
#include "form/frmSplash.h"

#include "form/DialogLayout.h"

#include <QFileInfo>

namespace borewise {

const FormDesign& frmSplash::Form() const { return SplashDesign(); }

bool SplashWaitOver(int startSecond, int second)
{
    // Adding 60 before the second modulo keeps the difference non-negative across a minute: from
    // 58 to 1, -57 becomes 3, so the wait is over.
    return ((second - startSecond) % 60 + 60) % 60 >= 3;
}

namespace {

QString WithSlash(const QString& folder)
{
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

int PicturesIn(const QString& folder)
{
    const QString f = WithSlash(folder);
    return int(QFileInfo::exists(f + TarvellLogoFile)) + int(QFileInfo::exists(f + OmbrixLogoFile));
}

}  // namespace

QString ChooseAppPath(const QString& programFolder, const QStringList& dataFolders)
{
    // The pass for 2 runs first, so a later folder with both pictures beats an earlier one with a
    // single picture.
    const QStringList folders = QStringList{programFolder} + dataFolders;
    for (int wanted : {2, 1}) {
        for (const QString& folder : folders) {
            if (!folder.isEmpty() && PicturesIn(folder) >= wanted)
                return WithSlash(folder);
        }
    }
    return WithSlash(dataFolders.isEmpty() ? programFolder : dataFolders.last());
}

void frmSplash::Form_Load(const QString& programFolder, const QStringList& dataFolders)
{
    state_.AppPath = ChooseAppPath(programFolder, dataFolders);
}

bool frmSplash::Form_Activate()
{
    if (activated_)
        return false;
    activated_ = true;
    imgTarvellLogo = state_.AppPath + TarvellLogoFile;
    imgOmbrixLogo = state_.AppPath + OmbrixLogoFile;
    return true;
}

void frmSplash::StartWait()
{
    startSecond_ = platform_.SecondsOfMinute();
    waiting_ = true;
    over_ = false;
}

bool frmSplash::WaitOver()
{
    // Latches the result, since the difference wraps to 0 after a minute; false until StartWait
    // has run.
    if (waiting_ && !over_)
        over_ = SplashWaitOver(startSecond_, platform_.SecondsOfMinute());
    return over_;
}

}  // namespace borewise
