#pragma once
// The main window's design (form/Design.h). The window model starts from it, and the Qt window
// builds its widgets from it. Labels and option captions wrap at word boundaries within their
// size.

#include "form/Design.h"

#include <span>

namespace borewise {

// The whole window: its own controls (WindowDesign), then the tab page's (DesignTable).
const FormDesign& frmBorewiseDesign();
// Every control on the tab page, in design order.
std::span<const ControlDesign> DesignTable();
// The design of one control, or nullptr for the controls outside the tab page.
const ControlDesign* Design(ControlId id);

// The window's own controls outside the tab page: the tab control with its one page, the
// hidden logo picture and the menus (a menu item's parent is its menu, "" for the menu bar;
// menus in menu-bar order).
std::span<const ControlDesign> WindowDesign();
// The design of any control of the window, on the tab page or not, or nullptr.
const ControlDesign* AnyDesign(ControlId id);
// The container of a control (ControlId::tabOrifice for the tab page), or ControlId::None.
ControlId ParentOf(ControlId id);
// The name a screen reader gives an entry field or drop-down (from the label beside it:
// "Operating Pressure unit"), or "" for the other controls.
QString AccessibleName(ControlId id);

// Window client area, 1/1440 inch.
constexpr int FormWidth = 9345;
constexpr int FormHeight = 6165;
inline const QString FormCaption = QStringLiteral("Tarvell Borewise");

}  // namespace borewise
