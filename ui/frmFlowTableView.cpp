/*
 * Keeps a fixed-size window in step with the flow table's model. Opening it runs Follow() first,
 * so the window shows current figures before it is placed beside the calculator.
 */
#include "ui/frmFlowTableView.h"

#include "ui/SideWindow.h"

#include <QKeySequence>
#include <QShortcut>

namespace borewise::ui {

frmFlowTableView::frmFlowTableView(frmFlowTable& table)
    : QWidget(nullptr, Qt::Window | Qt::MSWindowsFixedSizeDialogHint), table_(table)
{
    const BuiltWindow built = BuildWindow(*this, table_.Form());
    setFixedSize(built.client->size());
    binding_ = Bind(built, table_);
    // Escape closes the table, as it does a dialog.
    auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(close, &QShortcut::activated, this, &QWidget::close);
}

void frmFlowTableView::Follow()
{
    // The model goes first: the binding shows what the model holds.
    table_.Refresh();
    binding_->Refresh();
}

void frmFlowTableView::Open(frmBorewiseView& calculator, Platform& platform)
{
    Follow();
    OpenBeside(*this, calculator, platform);
}

}  // namespace borewise::ui
