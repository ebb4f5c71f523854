/*
 * Puts the property window's model into a fixed-size window that the model and the Escape key can
 * both close. Opening it refreshes the widgets before the window is placed.
 */
#include "ui/frmSteamPropertiesView.h"

#include "ui/SideWindow.h"

#include <QKeySequence>
#include <QShortcut>

namespace borewise::ui {

frmSteamPropertiesView::frmSteamPropertiesView(frmSteamProperties& window)
    : QWidget(nullptr, Qt::Window | Qt::MSWindowsFixedSizeDialogHint), window_(window)
{
    const BuiltWindow built = BuildWindow(*this, window_.Form());
    setFixedSize(built.client->size());
    binding_ = Bind(built, window_);
    // The callback holds a bare `this`: the model may call it only while this window exists.
    window_.closeWindow = [this] { close(); };
    // Escape closes the window, as it does a dialog.
    auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(close, &QShortcut::activated, this, &QWidget::close);
}

void frmSteamPropertiesView::Open(frmBorewiseView& calculator, Platform& platform)
{
    binding_->Refresh();
    OpenBeside(*this, calculator, platform);
}

}  // namespace borewise::ui
