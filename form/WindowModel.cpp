/*
 * Turns what the user does to a control into a change of the model's state and into runs of
 * handlers looked up by control name and event. The free functions hold the rules for fields and
 * drop-downs and report back through a writer or a bool; the WindowModel methods join them to the
 * design rows and the handler table. A model names its controls with Own first, because
 * StartFromDesign, RowOf and the default Find read that list. Typed or edited text ends in
 * WriteText, which stores it before the Change handler runs, so the handler already sees the new
 * text.
 */
#include "form/WindowModel.h"

#include "core/Numbers.h"

#include <algorithm>

namespace borewise {

// The first matching row wins, so a second row for the same control and event never runs. A
// handler must not add or remove rows of this table while it runs, because h refers into the
// vector.
bool RunHandler(const HandlerTable& table, std::string_view control, Event event)
{
    for (const Handler& h : table) {
        if (h.event == event && control == h.control) {
            h.run();
            return true;
        }
    }
    return false;
}

namespace {

// After a write: a handler that rewrote the field (the beta limit empties it) leaves the caret at
// the end of the new text, as a text field does after its text is set.
void CaretAfterWrite(TextField& field, const QString& written)
{
    if (field.text != written) {
        field.selStart = int(field.text.size());
        field.selLength = 0;
    }
}

}  // namespace

void TypeInto(TextField& field, QStringView keys, const KeyFilter& filter, const TextWriter& write)
{
    if (field.locked)
        return;
    for (QChar ch : keys) {
        // Each key is filtered against the text the key before it left, since write has already
        // run for that one.
        const int key = ch == QChar(KeyDelete) ? KeyDelete : filter(field, ch.unicode());
        if (key == KeyDropped)
            continue;
        QString text = field.text;
        int selStart = field.selStart, selLength = field.selLength;
        if (!ApplyTypedKey(key, text, selStart, selLength, field.maxLength))
            continue;
        // The caret is stored before the write, so a handler sees the new position and
        // CaretAfterWrite can still move it afterwards.
        field.selStart = selStart;
        field.selLength = selLength;
        write(field, text);
        CaretAfterWrite(field, text);
    }
}

void EditWhole(TextField& field, const QString& text, int caret, const TextWriter& write)
{
    if (field.locked)
        return;
    // The typing limit holds for a pasted or dropped text as for typed keys; what lies beyond
    // it is left out, and the data checks judge the rest.
    const QString kept = field.maxLength > 0 ? text.left(field.maxLength) : text;
    // With a limit of 5, "123456" is kept as "12345"; a caret of 6 then becomes 5, as does -1. A
    // limit of 0 or less cuts nothing.
    field.selStart = caret < 0 ? int(kept.size()) : std::min(caret, int(kept.size()));
    field.selLength = 0;
    write(field, kept);
    CaretAfterWrite(field, kept);
}

void SetFieldSelection(TextField& field, int selStart, int selLength)
{
    const int size = int(field.text.size());
    field.selStart = std::clamp(selStart, 0, size);
    // The start is clamped first because the room for the length depends on it: in a text of 5,
    // start 3 with length 10 selects 2 characters, and start 9 gives 5 and 0.
    field.selLength = std::clamp(selLength, 0, size - field.selStart);
}

void SelectAll(TextField& field)
{
    field.selStart = 0;
    field.selLength = int(field.text.size());
}

void ApplyDesign(Control& c, const ControlDesign& d)
{
    c.geometry = d.geometry;
    switch (d.kind) {
    case Kind::TextField: {
        // TextPane derives from Control and not from TextField, so the cast below would be invalid
        // for it; it takes only the geometry.
        if (d.multiLine)
            break;  // a TextPane
        auto& t = static_cast<TextField&>(c);
        t.maxLength = d.maxLength;
        t.back = d.back;
        t.tabStop = d.tabIndex >= 0;
        break;
    }
    case Kind::Option:
        static_cast<OptionButton&>(c).caption = d.caption;
        static_cast<OptionButton&>(c).back = d.back;
        break;
    case Kind::Frame:
        static_cast<Frame&>(c).caption = d.caption;
        static_cast<Frame&>(c).back = d.back;
        break;
    case Kind::Label:
        static_cast<Label&>(c).caption = d.caption;
        static_cast<Label&>(c).back = d.back;
        static_cast<Label&>(c).transparent = d.transparent;
        break;
    case Kind::Button:
    case Kind::Menu: static_cast<Button&>(c).caption = d.caption; break;
    case Kind::EditableCombo: static_cast<ComboBox&>(c).editable = true; break;
    case Kind::Combo:
    case Kind::Tab:
    case Kind::Image: break;
    }
}

Control* WindowModel::Find(std::string_view name)
{
    for (const auto& [n, c] : owned_) {
        if (name == n)
            return c;
    }
    return nullptr;
}

// Only pointers are kept: the names and the controls must live as long as the model, as string
// literals and its own members do.
void WindowModel::Own(std::initializer_list<std::pair<const char*, Control*>> controls)
{
    owned_.insert(owned_.end(), controls.begin(), controls.end());
}

void WindowModel::Own(const char* name, Control& control) { owned_.emplace_back(name, &control); }

void WindowModel::StartFromDesign()
{
    for (const ControlDesign& d : Form().controls) {
        if (Control* c = Find(d.name))
            ApplyDesign(*c, d);
    }
}

// --- the shared rules as every model's defaults

const ControlDesign* WindowModel::RowOf(const Control& c)
{
    for (const ControlDesign& d : Form().controls) {
        if (Find(d.name) == &c)
            return &d;
    }
    return nullptr;
}

void WindowModel::WriteText(TextField& field, const QString& text)
{
    if (field.text == text)
        return;
    field.text = text;
    if (const ControlDesign* d = RowOf(field))
        RunHandler(Handlers(), d->name, Event::Change);
}

void WindowModel::Type(TextField& field, QStringView keys)
{
    TypeInto(
        field, keys, [](const TextField& f, int key) { return NumericKeyFilter(key, f.text, f.selStart, f.selLength); },
        [this](TextField& f, const QString& text) { WriteText(f, text); });
}

void WindowModel::UserEdit(TextField& field, const QString& text, int caret)
{
    EditWhole(field, text, caret, [this](TextField& f, const QString& t) { WriteText(f, t); });
}

void WindowModel::SetSelection(TextField& field, int selStart, int selLength)
{
    SetFieldSelection(field, selStart, selLength);
}

bool SelectRow(ComboBox& combo, int row)
{
    // With 3 rows, row 3 becomes -1. Clearing a selection changes the index but returns false, so
    // no handler runs for it.
    if (row < 0 || row >= combo.rows.size())
        row = -1;
    combo.editText = QString();
    if (combo.index == row)
        return false;
    combo.index = row;
    return row >= 0;
}

void WindowModel::Select(ComboBox& combo, int row)
{
    if (!SelectRow(combo, row))
        return;
    if (const ControlDesign* d = RowOf(combo))
        RunHandler(Handlers(), d->name, Event::Click);
}

void WindowModel::EditComboText(ComboBox& combo, const QString& text)
{
    if (combo.editable)
        combo.editText = text == combo.Text() ? QString() : text;
}

void WindowModel::Select(OptionButton& option)
{
    if (option.value)
        return;
    const ControlDesign* mine = RowOf(option);
    for (const ControlDesign& d : Form().controls) {
        if (mine && d.kind == Kind::Option && std::string_view(d.parent) == mine->parent) {
            if (Control* other = Find(d.name))
                static_cast<OptionButton*>(other)->value = false;
        }
    }
    // The loop clears this option too, as its own row has the same parent, so the value is set
    // after it and before the handler reads it.
    option.value = true;
    if (mine)
        RunHandler(Handlers(), mine->name, Event::Click);
}

void WindowModel::SetFocus(std::string_view name)
{
    if (RunHandler(Handlers(), name, Event::GotFocus))
        return;
    for (const ControlDesign& d : Form().controls) {
        if (name == d.name && d.numeric) {
            if (Control* c = Find(name))
                SelectAll(*static_cast<TextField*>(c));
        }
    }
}

}  // namespace borewise
