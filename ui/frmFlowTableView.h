#pragma once
// The flow table on screen: a tool window beside the calculator (ui/ToolWindow.h) bound to its
// model (form/frmFlowTable.h). Follow() shows the calculator's latest case.

#include "form/frmFlowTable.h"
#include "ui/ToolWindow.h"

namespace borewise::ui {

class frmFlowTableView : public ToolWindow {
    Q_OBJECT
public:
    explicit frmFlowTableView(frmFlowTable& table) : ToolWindow(table), table_(table) { }

    // Reads the calculator again and shows what changed.
    void Follow()
    {
        table_.Refresh();
        Refresh();
    }
    // Follows, then shows the window beside the calculator and gives it the focus.
    void Open(frmBorewiseView& calculator, Platform& platform)
    {
        table_.Refresh();
        ToolWindow::Open(calculator, platform);
    }

private:
    frmFlowTable& table_;
};

}  // namespace borewise::ui
