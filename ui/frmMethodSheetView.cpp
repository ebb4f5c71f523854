/*
 * Re-reads the sheet's model before each showing and passes every refresh of the bound widgets on
 * to the owner's callback.
 */
#include "ui/frmMethodSheetView.h"

namespace borewise::ui {

frmMethodSheetView::frmMethodSheetView(frmMethodSheet& sheet) : ToolWindow(sheet), sheet_(sheet)
{
    // `refreshed` is looked up at each call, so it may be set after construction.
    binding().refreshed = [this] {
        if (refreshed)
            refreshed();
    };
}

void frmMethodSheetView::Follow()
{
    sheet_.Refresh();
    Refresh();
}

void frmMethodSheetView::Open(frmBorewiseView& calculator, Platform& platform)
{
    sheet_.Refresh();
    ToolWindow::Open(calculator, platform);
}

}  // namespace borewise::ui
