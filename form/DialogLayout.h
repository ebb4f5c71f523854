#pragma once
// The two small windows around the calculator as designed: the start-up window frmSplash and the
// About box. Each control with its kind, container, position and size (1/1440 inch), caption,
// font and picture file; the Qt windows build their widgets from these tables.

#include "core/CalculatorState.h"

#include <vector>

namespace borewise {

struct FontDesign {
    const char* family;  // nullptr: the window's font
    float points;        // 0: the window's size
    bool bold;
    bool italic;
};

struct DialogControlDesign {
    const char* name;    // the control's objectName
    Kind kind;           // Frame, Label, Image or Button
    const char* parent;  // the containing frame's name, or "" for the window
    Rect geometry;
    QString caption;     // button and fixed label text; the picture file of an image
    FontDesign font;
    bool transparent;    // labels: the container's background shows through
};

struct DialogDesign {
    const char* name;    // the window's objectName
    QString caption;     // title bar text; empty for a window without a title bar
    int width, height;   // client area
    Rgb back;
    FontDesign font;     // the font of every control that names no other
    std::vector<DialogControlDesign> controls;  // containers before what they hold
};

const DialogDesign& SplashDesign();
const DialogDesign& AboutBoxDesign();

// The design of the control `name` in `dialog`, or nullptr.
const DialogControlDesign* FindControl(const DialogDesign& dialog, QStringView name);

// The start-up window's logo pictures, read from the program folder.
inline const QString TarvellLogoFile = QStringLiteral("TarvellLogo.jpg");
inline const QString OmbrixLogoFile = QStringLiteral("OmbrixLogo.jpg");

}  // namespace borewise
