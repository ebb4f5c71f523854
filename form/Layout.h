#pragma once
// The main window's controls as designed: kind, container, position and size (1/1440 inch),
// tab index, caption, typing limit and colours. The window model starts from it, and the Qt
// window builds its widgets from it.

#include "core/CalculatorState.h"

#include <vector>

namespace borewise {

enum class Kind { Frame, TextField, Label, Option, Combo, EditableCombo, Button };

struct ControlDesign {
    ControlId id;
    const char* name;   // the control's objectName
    Kind kind;
    ControlId parent;   // ControlId::tabOrifice for the tab page
    Rect geometry;
    int tabIndex;       // -1: takes no focus
    QString caption;
    int maxLength;
    bool bold;          // bold 8.25 pt
    bool transparent;
    Colour back;
    QString toolTip;
};

// Every control on the tab page, in design order.
const std::vector<ControlDesign>& DesignTable();
// The design of one control, or nullptr for the controls outside the tab page.
const ControlDesign* Design(ControlId id);

// Window client area, 1/1440 inch.
constexpr int FormWidth = 9345;
constexpr int FormHeight = 6165;

}  // namespace borewise
