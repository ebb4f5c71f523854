#pragma once
// The start-up window's behaviour, without widgets. Loading it finds the program folder
// (AppPath). Its first activation names the two logo pictures in that folder; the Qt window
// reads and shows them, then starts the wait, and asks the model on a timer whether the wait is
// over before it hands over to the main window. The wait counts whole seconds of the clock: it
// ends once the seconds read have moved on by three from where they started (modulo 60), two to
// three seconds later.

#include "core/CalculatorState.h"
#include "core/Platform.h"
#include "form/WindowModel.h"

#include <QStringList>

namespace borewise {

// True when the seconds of the clock have moved on by at least three from `startSecond`, counted
// around the minute (both 0 to 59).
bool SplashWaitOver(int startSecond, int second);

// The folder to read the pictures from, ending in "/": `programFolder` when it holds both
// pictures, else the first of `dataFolders` that does, else the first of all that holds one of
// them. When none holds any, the last of `dataFolders` (the installed data folder), so that the
// user is told where the pictures belong.
QString ChooseAppPath(const QString& programFolder, const QStringList& dataFolders);

class frmSplash : public WindowModel {
public:
    // `state` holds the calculator's shared variables, AppPath among them.
    frmSplash(CalculatorState& state, Platform& platform) : state_(state), platform_(platform) {}

    // --- the window as the binder sees it: nothing on it changes or answers the user (it
    // names no control)
    const FormDesign& Form() const override;
    const HandlerTable& Handlers() override { return handlers_; }

    // Sets AppPath from the program's folder, or the data folders when the pictures are not there.
    void Form_Load(const QString& programFolder, const QStringList& dataFolders);
    // The first activation names the pictures to show and returns true; later ones do nothing.
    bool Form_Activate();
    // Starts the wait at the current second of the clock.
    void StartWait();
    // Reads the clock: true once the wait is over (and at every later call).
    bool WaitOver();

    // Picture files of the two logos, set by the first activation.
    QString imgTarvellLogo, imgOmbrixLogo;

private:
    CalculatorState& state_;
    HandlerTable handlers_;
    Platform& platform_;
    bool activated_ = false;
    bool waiting_ = false;
    bool over_ = false;
    int startSecond_ = 0;
};

}  // namespace borewise
