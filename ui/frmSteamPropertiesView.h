#pragma once
// The steam and water property window on screen: a tool window beside the calculator
// (ui/ToolWindow.h) bound to its model (form/frmSteamProperties.h). Only "Use in Calculator"
// reaches the calculator, through the model's useInCalculator, which the calculator's window
// sets; "Close" closes the window through the model's closeWindow.

#include "form/frmSteamProperties.h"
#include "ui/ToolWindow.h"

namespace borewise::ui {

class frmSteamPropertiesView : public ToolWindow {
    Q_OBJECT
public:
    explicit frmSteamPropertiesView(frmSteamProperties& window) : ToolWindow(window)
    {
        window.closeWindow = [this] { close(); };
    }
};

}  // namespace borewise::ui
