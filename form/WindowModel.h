#pragma once
// What every window's model gives the one binder (ui/Bind.h), without widgets: its design, the
// state of its controls by name, and its handlers by name. The binder builds nothing itself: it
// sends what the user does to a control to the entry point of the control's kind below, and
// after each action writes the state of every named control back into its widget by kind.
//
// The entry points have the shared rules of a text field as defaults (TypeInto, EditWhole), so
// that a window's model names only what differs; a click, a double click or the focus coming
// into a control runs the row of the handler table with the control's name and that event.

#include "core/CalculatorState.h"
#include "form/Design.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>
#include <string_view>
#include <vector>

namespace borewise {

// A read-only pane of several lines (a multiLine text field): what it shows, line by line.
struct TextPane : Control {
    using Control::Control;
    QStringList lines;
};

// What the user did to a control that a handler answers.
enum class Event : std::uint8_t {
    Click,     // a button or menu item; an option or a drop-down row chosen (the default Select)
    DblClick,  // a row of a list
    GotFocus,  // the focus came into the control
    Change,    // the text of a field changed by typing or an edit (the default Type and UserEdit)
};

// One row of a handler table: the control's name (its design row's), the event, the handler.
struct Handler {
    const char* control;
    Event event;
    std::function<void()> run;
};
using HandlerTable = std::vector<Handler>;

// Runs the handler of `control` for `event`; false when the table has none.
bool RunHandler(const HandlerTable& table, std::string_view control, Event event);

// The key filter of a text field: the key to insert, or KeyDropped (core/Numbers.h) to drop it.
using KeyFilter = std::function<int(const TextField&, int key)>;
// Writes a field's new text (a model runs the field's change handler here).
using TextWriter = std::function<void(TextField&, const QString&)>;

// The shared typing rule: each key of `keys` passes `filter` and the field's typing limit and
// replaces the selection (Backspace "\b" and Delete U+007F remove it, or the character beside
// the caret; Delete passes no filter); `write` then sets the text. A writer that changed the
// text (a handler rewrote it) leaves the caret at the end of the new text. Nothing while locked.
void TypeInto(TextField& field, QStringView keys, const KeyFilter& filter, const TextWriter& write);
// The shared rule for an edit of a field as a whole (paste, drop, cut, undo): cut at the typing
// limit, the caret at `caret` (clamped; -1: the end), then written; a writer that changed the
// text leaves the caret at its end. Nothing while locked.
void EditWhole(TextField& field, const QString& text, int caret, const TextWriter& write);
// The caret or selection the user left, clamped to the text.
void SetFieldSelection(TextField& field, int selStart, int selLength);
// Selects the whole text of a field (what a field does when the focus comes in).
void SelectAll(TextField& field);
// The shared rule of a drop-down: `row` selected (-1 or out of range: none), the typed text of
// an editable one dropped; true when the row changed and its handler is to run.
bool SelectRow(ComboBox& combo, int row);

// The design-time state of one control: place and size, caption, typing limit, colours, as its
// design row lays them out.
void ApplyDesign(Control& c, const ControlDesign& d);

class WindowModel {
public:
    virtual ~WindowModel() = default;

    // The window as designed: the binder finds each row's widget and state by the row's name.
    virtual const FormDesign& Form() const = 0;
    // The state of the control `name`, of the type its design row's kind keeps (TextField,
    // TextPane for a multiLine field, Label, Frame, OptionButton, ComboBox, Button); nullptr for
    // a control the model keeps none of, which stays as built. The default reads the names the
    // model gave with Own().
    virtual Control* Find(std::string_view name);
    // Clicks, double clicks and focus by control name.
    virtual const HandlerTable& Handlers() = 0;

    // --- what the user does, by the control's kind. The defaults keep the state by the shared
    // rules and run the control's handler: Change after a field's text changed, Click after an
    // option or a drop-down row was chosen.
    // Keys typed into a numeric field, with its caret as the user left it (SetSelection first):
    // TypeInto with the calculator's key filter (NumericKeyFilter).
    virtual void Type(TextField& field, QStringView keys);
    // An edit of a field as a whole; `caret` where the user left it: EditWhole.
    virtual void UserEdit(TextField& field, const QString& text, int caret);
    virtual void SetSelection(TextField& field, int selStart, int selLength);
    // A row chosen (-1 or out of range: none); the handler runs when the row changed.
    virtual void Select(ComboBox& combo, int row);
    // Typing into the text part of an editable drop-down.
    virtual void EditComboText(ComboBox& combo, const QString& text);
    // The option chosen: the others of its container are cleared; the handler runs when it was
    // not chosen before.
    virtual void Select(OptionButton& option);
    // The focus came into the control `name`: runs its GotFocus handler; without one, a numeric
    // field (ControlDesign::numeric) selects its whole text, as the calculator's do.
    virtual void SetFocus(std::string_view name);

    // Whether the model keeps which control has the keyboard focus (Focus(): "" for none) and
    // the window follows it; otherwise the window keeps it and tells SetFocus of each move.
    virtual bool KeepsFocus() const { return false; }
    virtual std::string_view Focus() const { return {}; }
    // The window's title when the model sets it; empty: the design's.
    virtual QString Caption() const { return {}; }

    // Puts a text on the clipboard; the binder sets it (none: nothing is copied).
    std::function<void(const QString&)> copyToClipboard;

protected:
    // Names the model's controls for the default Find, in its constructor before
    // StartFromDesign: Own({{"txtP", &txtP}, {"cmdGo", &cmdGo}}).
    void Own(std::initializer_list<std::pair<const char*, Control*>> controls);
    void Own(const char* name, Control& control);
    // Every control the model names starts as its design row lays it out (ApplyDesign); for the
    // model's constructor.
    void StartFromDesign();
    // The design row of a control the model names, or nullptr.
    const ControlDesign* RowOf(const Control& c);
    // Writes a field's text by the shared rules and runs its Change handler when it changed.
    void WriteText(TextField& field, const QString& text);

private:
    std::vector<std::pair<const char*, Control*>> owned_;
};

}  // namespace borewise
