#pragma once
// The main window's controls as designed: kind, container, position and size (1/1440 inch),
// tab index, caption, typing limit, colours, border, alignment and font. The window model
// starts from it, and the Qt window builds its widgets from it. Labels and option captions wrap
// at word boundaries within their size.

#include "core/CalculatorState.h"

#include <cstdint>
#include <vector>

namespace borewise {

enum class Border : std::uint8_t { Standard, None };
enum class Align : std::uint8_t { Left, Right };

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
    Border border = Border::Standard;
    Align align = Align::Left;
    // A text field that only backs or covers other controls: never typed in, takes no focus,
    // and lets mouse clicks through to what lies beneath.
    bool decoration = false;
    float fontSize = 8.25f;  // points, of the dialog font
    QString shortcut = {};   // menu items: the key sequence, as "Ctrl+P"
};

// Every control on the tab page, in design order.
const std::vector<ControlDesign>& DesignTable();
// The design of one control, or nullptr for the controls outside the tab page.
const ControlDesign* Design(ControlId id);

// The window's own controls outside the tab page: the tab control with its one page, the
// hidden logo picture and the menus (a menu item's parent is its menu, ControlId::None for the
// menu bar; menus in menu-bar order).
const std::vector<ControlDesign>& WindowDesign();
// The design of any control of the window, on the tab page or not, or nullptr.
const ControlDesign* AnyDesign(ControlId id);
// The name a screen reader gives an entry field or drop-down (from the label beside it:
// "Operating Pressure unit"), or "" for the other controls.
QString AccessibleName(ControlId id);

// Window client area, 1/1440 inch.
constexpr int FormWidth = 9345;
constexpr int FormHeight = 6165;
// The dialog font every control uses, at ControlDesign::fontSize.
constexpr const char* DialogFont = "MS Sans Serif";
inline const QString FormCaption = QStringLiteral("Tarvell Borewise");

}  // namespace borewise
