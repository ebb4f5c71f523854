#pragma once
// The method sheet on screen: a tool window beside the calculator (ui/ToolWindow.h) bound to the
// sheet's model (form/frmMethodSheet.h). Follow() shows the calculator's latest result. Only
// printing and the case's figures reach the calculator, through its customer dialog and printer
// and its sheet figures.

#include "form/frmMethodSheet.h"
#include "ui/ToolWindow.h"

#include <functional>

namespace borewise::ui {

class frmMethodSheetView : public ToolWindow {
    Q_OBJECT
public:
    explicit frmMethodSheetView(frmMethodSheet& sheet);

    // Reads the calculator again and shows what changed.
    void Follow();
    // Follows, then shows the window beside the calculator and gives it the focus.
    void Open(frmBorewiseView& calculator, Platform& platform);
    // Called after every refresh of the sheet, a figure typed into it too (a figure of the
    // case: the calculator's title marks the case modified).
    std::function<void()> refreshed;

private:
    frmMethodSheet& sheet_;
};

}  // namespace borewise::ui
