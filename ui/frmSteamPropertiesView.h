#pragma once
// The steam and water property window on screen: a window of its own beside the calculator,
// built from its design (form/frmSteamProperties.h) with the one builder and bound to its model
// with the one binder (ui/Bind.h). Only "Use in Calculator" reaches the calculator, through the
// model's useInCalculator, which the calculator's window sets.

#include "form/frmSteamProperties.h"
#include "ui/Bind.h"

#include <QWidget>

#include <memory>

namespace borewise {
class Platform;
}

namespace borewise::ui {

class frmBorewiseView;

class frmSteamPropertiesView : public QWidget {
    Q_OBJECT
public:
    explicit frmSteamPropertiesView(frmSteamProperties& window);

    // Shows the window beside the calculator (ui/SideWindow.h) and gives it the focus.
    void Open(frmBorewiseView& calculator, Platform& platform);

private:
    frmSteamProperties& window_;
    std::unique_ptr<Binding> binding_;
};

}  // namespace borewise::ui
