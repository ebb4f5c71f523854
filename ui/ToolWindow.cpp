/*
 * Builds a fixed-size window from its model's design, binds it to the model and refreshes it
 * before each opening beside the calculator.
 */
#include "ui/ToolWindow.h"

#include "ui/SideWindow.h"

#include <QKeySequence>
#include <QShortcut>

namespace borewise::ui {

ToolWindow::ToolWindow(WindowModel& model) : QWidget(nullptr, Qt::Window | Qt::MSWindowsFixedSizeDialogHint)
{
    const BuiltWindow built = BuildWindow(*this, model.Form());
    setFixedSize(built.client->size());
    // Binding works on the widgets just built, so it follows BuildWindow.
    binding_ = Bind(built, model);
    auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(close, &QShortcut::activated, this, &QWidget::close);
}

void ToolWindow::Open(frmBorewiseView& calculator, Platform& platform)
{
    Refresh();
    OpenBeside(*this, calculator, platform);
}

}  // namespace borewise::ui
