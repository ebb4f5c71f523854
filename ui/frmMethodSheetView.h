#pragma once
// The method sheet on screen: a window of its own beside the calculator, built from its design
// (form/frmMethodSheet.h) with the one builder and bound to the sheet's model with the one
// binder (ui/Bind.h). Follow() shows the calculator's latest result. Only printing reaches the
// calculator, through its customer dialog and printer.

#include "form/frmMethodSheet.h"
#include "ui/Bind.h"

#include <QWidget>

#include <functional>
#include <memory>

namespace borewise {
class Platform;
}

namespace borewise::ui {

class frmBorewiseView;

class frmMethodSheetView : public QWidget {
    Q_OBJECT
public:
    explicit frmMethodSheetView(frmMethodSheet& sheet);

    // Reads the calculator again and shows what changed.
    void Follow();
    // Shows the window beside the calculator (ui/SideWindow.h) and gives it the focus.
    void Open(frmBorewiseView& calculator, Platform& platform);
    // Called after every refresh of the sheet, a figure typed into it too (a figure of the
    // case: the calculator's title marks the case modified).
    std::function<void()> refreshed;

private:
    frmMethodSheet& sheet_;
    std::unique_ptr<Binding> binding_;
};

}  // namespace borewise::ui
