/*
 * Keeps the state of a row chooser apart from its widgets: a fixed design table, and handlers that
 * only set fields. Form_Load comes first, because it clears the outcome of an earlier use. Clicks
 * then move `selected`, and closing puts either that row or -1 into `chosen`, which counts once
 * `unloaded` is true.
 */
#include "form/frmCaseRows.h"

namespace borewise {

using namespace Qt::StringLiterals;

const FormDesign& frmCaseRowsDesign()
{
    // `enter`: the button Enter presses.
    const auto control = [](const char* name, Kind kind, Rect geometry, int tabIndex, const QString& caption,
                            Border border = Border::None, bool enter = false) {
        // With no id to go by, the constructor refers to controls by name, so a renamed control
        // must be renamed there too.
        return ControlDesign{.id = ControlId::None, .name = name, .kind = kind, .parent = "", .geometry = geometry,
                             .tabIndex = tabIndex, .caption = caption, .transparent = true, .border = border,
                             .defaultButton = enter};
    };
    static const FormDesign design{
        "frmCaseRows", u"Open Case"_s, 10800, 5700, std::nullopt, false, false,
        {
            control("lblPrompt", Kind::Label, {240, 180, 10320, 285}, -1, u""_s),
            // The list of rows fills this frame (the Qt dialog places it there).
            control("fraRows", Kind::Frame, {240, 585, 10320, 4260}, 0, u""_s, Border::Sunken),
            control("cmdOpen", Kind::Button, {7080, 5040, 1695, 375}, 1, u"Open"_s, Border::None, true),
            control("cmdCancel", Kind::Button, {8865, 5040, 1695, 375}, 2, u"Cancel"_s),
        }};
    return design;
}

void frmCaseRows::Form_Load(std::size_t count, const QString& fileName)
{
    caption = u"Open Case - "_s + fileName;
    prompt = u"%1 holds %2 cases. Choose the one to open:"_s.arg(fileName).arg(count);
    rows = count;
    // With no rows `selected` is -1, so Open then gives the same result as Cancel.
    selected = count > 0 ? 0 : -1;
    chosen = -1;
    unloaded = false;
}

frmCaseRows::frmCaseRows()
    : handlers_{
        {"cmdOpen", Event::Click, [this] { cmdOpen_Click(); }},
        {"cmdCancel", Event::Click, [this] { cmdCancel_Click(); }},
    }
{
    Own("lblPrompt", lblPrompt);
    StartFromDesign();
}

void frmCaseRows::grdRows_Click(int row)
{
    // With 3 rows, 0 to 2 are accepted; another index leaves the selection as it was.
    if (row >= 0 && std::size_t(row) < rows)
        selected = row;
}

void frmCaseRows::grdRows_DblClick(int row)
{
    grdRows_Click(row);
    cmdOpen_Click();
}

void frmCaseRows::cmdOpen_Click()
{
    chosen = selected;
    unloaded = true;
}

void frmCaseRows::cmdCancel_Click()
{
    chosen = -1;
    unloaded = true;
}

void frmCaseRows::Form_Unload() { cmdCancel_Click(); }

}  // namespace borewise
