// What the Qt window needs of the model beyond the handlers: look-ups for every kind of
// control, the edits a widget makes as a whole, and the entry points of About, the close box
// and the logo picture.

#include "form/frmBorewise.h"

#include "form/Layout.h"

#include <algorithm>

namespace borewise {

namespace {

template <typename T>
T* FindKind(frmBorewise& form, ControlId id, std::initializer_list<Kind> kinds)
{
    Control* c = form.Find(id);
    const ControlDesign* d = AnyDesign(id);
    if (!c || !d)
        return nullptr;
    for (Kind k : kinds) {
        if (d->kind == k)
            return static_cast<T*>(c);
    }
    return nullptr;
}

}  // namespace

Label* frmBorewise::FindLabel(ControlId id) { return FindKind<Label>(*this, id, {Kind::Label}); }
Frame* frmBorewise::FindFrame(ControlId id) { return FindKind<Frame>(*this, id, {Kind::Frame}); }
Button* frmBorewise::FindButton(ControlId id) { return FindKind<Button>(*this, id, {Kind::Button, Kind::Menu}); }

void frmBorewise::UserEdit(TextField& field, const QString& text, int caret)
{
    if (field.locked)
        return;
    // The typing limit holds for a pasted or dropped text as for typed keys; what lies beyond
    // it is left out, and the data checks judge the rest.
    const QString kept = field.maxLength > 0 ? text.left(field.maxLength) : text;
    field.selStart = caret < 0 ? int(kept.size()) : std::min(caret, int(kept.size()));
    field.selLength = 0;
    SetText(field, kept);
    if (field.text != kept) {
        field.selStart = int(field.text.size());
        field.selLength = 0;
    }
}

void frmBorewise::SetSelection(TextField& field, int selStart, int selLength)
{
    const int size = int(field.text.size());
    field.selStart = std::clamp(selStart, 0, size);
    field.selLength = std::clamp(selLength, 0, size - field.selStart);
}

void frmBorewise::EditComboText(ComboBox& combo, const QString& text)
{
    if (!combo.editable)
        return;
    combo.editText = text == combo.Text() ? QString() : text;
}

void frmBorewise::LogoNotLoaded()
{
    pictureNotices.Tell(platform_, {logoPath});
}

void frmBorewise::cmdPrint_Click()
{
    if (cmdPrint.enabled)
        PrintReport();
}

void frmBorewise::mnuPrint_Click()
{
    if (mnuPrint.enabled)
        PrintReport();
}

void frmBorewise::mnuAbout_Click() { platform_.ShowAbout(); }

void frmBorewise::Form_Unload() { platform_.ExitProgram(0); }

}  // namespace borewise
