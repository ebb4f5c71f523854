#pragma once
// The flow table on screen: a window of its own beside the calculator, built from its design
// (form/frmFlowTable.h) with the one builder and bound to its model with the one binder
// (ui/Bind.h). Follow() shows the calculator's latest case.

#include "form/frmFlowTable.h"
#include "ui/Bind.h"

#include <QWidget>

#include <memory>

namespace borewise {
class Platform;
}

namespace borewise::ui {

class frmBorewiseView;

class frmFlowTableView : public QWidget {
    Q_OBJECT
public:
    explicit frmFlowTableView(frmFlowTable& table);

    // Reads the calculator again and shows what changed.
    void Follow();
    // Shows the window beside the calculator (ui/SideWindow.h) and gives it the focus.
    void Open(frmBorewiseView& calculator, Platform& platform);

private:
    frmFlowTable& table_;
    std::unique_ptr<Binding> binding_;
};

}  // namespace borewise::ui
