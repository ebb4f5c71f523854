#pragma once
// A tool window beside the calculator (the method sheet, the steam and water properties, the flow
// table): a window of its own, of fixed size, built from its model's design with the one builder
// and bound to the model with the one binder (ui/Bind.h); Escape closes it, as it does a dialog.
// A tool window's view derives from it and adds only what its model needs of the calculator.

#include "form/WindowModel.h"
#include "ui/Bind.h"

#include <QWidget>

#include <memory>

namespace borewise {
class Platform;
}

namespace borewise::ui {

class frmBorewiseView;

class ToolWindow : public QWidget {
    Q_OBJECT
public:
    explicit ToolWindow(WindowModel& model);

    // Shows the model's state again.
    void Refresh() { binding_->Refresh(); }
    // Refreshes, then shows the window beside the calculator (ui/SideWindow.h) and gives it the
    // focus.
    void Open(frmBorewiseView& calculator, Platform& platform);

protected:
    Binding& binding() { return *binding_; }

private:
    std::unique_ptr<Binding> binding_;
};

}  // namespace borewise::ui
