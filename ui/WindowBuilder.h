#pragma once
// Builds the widgets of any window from its design (form/Design.h): every control at its design
// position, in its design font, with the design's tab order and background. One widget per
// control (objectName = the control's name); menus become the menu bar of a main window. What
// the widgets do is bound afterwards to the window's model by the binder (ui/Bind.h).

#include "core/CalculatorState.h"
#include "form/Design.h"

#include <QColor>
#include <QImage>
#include <QPalette>

#include <functional>
#include <vector>

class QAction;
class QLabel;
class QWidget;

namespace borewise::ui {

struct BuiltWindow {
    const FormDesign* design = nullptr;
    // Beside design->controls, index for index: the control's widget (nullptr for a menu) and
    // its action (menus and menu items only).
    std::vector<QWidget*> widgets;
    std::vector<QAction*> actions;
    // Where the window's own controls lie: the window, or the central widget of a main window.
    QWidget* client = nullptr;
    // The first control in the tab order, or nullptr.
    QWidget* firstInTab = nullptr;

    // The widget of the control `name`, or nullptr.
    QWidget* Widget(const char* name) const;
};

// Creates the controls of `design` on `window` (fixed client size, title, background, font) and
// sets their tab order. Pictures start empty; ShowPicture fills them.
BuiltWindow BuildWindow(QWidget& window, const FormDesign& design);

// A design colour. Window and Face are the system's colours: Window that of editable fields,
// Face that of `faceRole` (the window, a button).
QColor ToQColor(Colour colour, QPalette::ColorRole faceRole = QPalette::Window);
QColor ToQColor(Rgb rgb);

// Paints the widget's `role` (Window, Base or Button) in a design colour, and what is written on
// it in the text colour that goes with it: the system's text colours on the system's colours,
// black on the design's light colours, so that a dark desktop palette never puts light text on
// yellow or green. `fill`: the widget fills its whole area with it. A widget that neither fills
// nor paints `role` itself (a transparent label) keeps the text colour of what lies beneath.
// Changes the palette only where it differs.
void Paint(QWidget& widget, QPalette::ColorRole role, Colour colour, bool fill);
// Fills a window's background with a design colour, with black text on it.
void FillBackground(QWidget& widget, Rgb rgb);

// Shows `picture` in an image control, scaled down to fit it with its proportions kept and
// centred; a null picture leaves the control empty.
void ShowPicture(QLabel& image, const QImage& picture);

// Reads a picture file; a null image when it is missing, not a regular file (a FIFO is never
// waited on) or cannot be read.
QImage ReadPicture(const QString& path);

}  // namespace borewise::ui
