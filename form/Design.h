#pragma once
// Every window as designed, in one record type: the window's name, title, client size,
// background and text weight, and each control with its kind, container, position and size
// (1/1440 inch), tab index, caption, typing limit, font, colours, border and alignment. The
// window models start from their tables, and the Qt windows build their widgets from them with
// one builder (ui/WindowBuilder.h). docs/adding-a-control.md says how a table grows.

#include "core/CalculatorState.h"

#include <optional>
#include <vector>

namespace borewise {

// Frames: Standard is an etched line with the caption in it, Sunken a sunken box, None no line.
// Text fields: None is a borderless panel.
enum class Border : std::uint8_t { Standard, None, Sunken };
enum class Align : std::uint8_t { Left, Right };

// The dialog font every window is laid out for, at ControlDesign::fontSize unless a control
// names another.
constexpr const char* DialogFont = "MS Sans Serif";

struct ControlDesign {
    ControlId id;        // the main window's controls; ControlId::None in the other windows
    const char* name;    // the control's objectName, unique in its window
    Kind kind;
    const char* parent;  // the container's name; "" for the window itself
    Rect geometry;
    int tabIndex = -1;   // -1: takes no focus
    QString caption = {};  // the picture file of an image
    int maxLength = 0;   // typing limit of a text field; 0: none
    // A numeric entry field: its keys pass the window model's key filter, which also holds
    // the typing limit.
    bool numeric = false;
    bool bold = false;   // or bold throughout its window
    bool transparent = false;  // labels: the container's background shows through
    Colour back = Colour::Face;
    QString toolTip = {};
    Border border = Border::Standard;
    Align align = Align::Left;
    // A text field that only backs or covers other controls: never typed in, takes no focus,
    // and lets mouse clicks through to what lies beneath.
    bool decoration = false;
    float fontSize = 8.25f;            // points
    QString shortcut = {};             // menu items: the key sequence, as "Ctrl+P"
    bool groupStart = false;           // menu items: a separator line above it
    const char* fontFamily = nullptr;  // nullptr: DialogFont
    bool italic = false;
    // A text field of several lines that the user reads, scrolls and copies from but does not
    // edit: a pane of text, wrapped at its width; Tab leaves it. A label: wrapped at word
    // boundaries from its top edge.
    bool multiLine = false;
    // What a screen reader calls the control, where its caption does not say it (a field named
    // by the label beside it); empty: the caption. The binder sets it, and nothing else does.
    QString accessibleName = {};
    // Labels: the control that the caption's access key (&) gives the focus to.
    const char* buddy = nullptr;
    // Buttons: the one that Enter presses.
    bool defaultButton = false;
    // Labels: a message line; screen readers announce each new text (as the label's name,
    // accessibleName while it is empty).
    bool announce = false;
};

struct FormDesign {
    const char* name;          // the window's objectName
    QString caption;           // title bar text; empty for a window without a title bar
    int width, height;         // client area, 1/1440 inch
    std::optional<Rgb> back;   // none: the system's face colour
    bool bold;                 // every control's text is bold
    // Labels wrap at word boundaries from their top edge; otherwise each is one line, centred
    // in its height.
    bool wrapLabels;
    // Containers before what they hold; later controls lie over earlier ones.
    std::vector<ControlDesign> controls;
};

// The design of the control `name` in `window`, or nullptr.
const ControlDesign* FindControl(const FormDesign& window, QStringView name);

}  // namespace borewise
