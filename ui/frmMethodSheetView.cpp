#include "ui/frmMethodSheetView.h"

#include "ui/SideWindow.h"

#include <QKeySequence>
#include <QShortcut>

namespace borewise::ui {

frmMethodSheetView::frmMethodSheetView(frmMethodSheet& sheet)
    : QWidget(nullptr, Qt::Window | Qt::MSWindowsFixedSizeDialogHint), sheet_(sheet)
{
    const BuiltWindow built = BuildWindow(*this, sheet_.Form());
    setFixedSize(built.client->size());
    binding_ = Bind(built, sheet_);
    binding_->refreshed = [this] {
        if (refreshed)
            refreshed();
    };
    // Escape closes the sheet, as it does a dialog.
    auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(close, &QShortcut::activated, this, &QWidget::close);
}

void frmMethodSheetView::Follow()
{
    sheet_.Refresh();
    binding_->Refresh();
}

void frmMethodSheetView::Open(frmBorewiseView& calculator, Platform& platform)
{
    Follow();
    OpenBeside(*this, calculator, platform);
}

}  // namespace borewise::ui
