#include "form/frmFlowTable.h"

namespace borewise {

using namespace Qt::StringLiterals;

// The full scale and the step above a pane wide enough for the table's 71 fixed-pitch
// characters and high enough for its rows at 10 % (at 5 % it scrolls); the note below it.
const FormDesign& frmFlowTableDesign()
{
    // clang-format off
    static const FormDesign design{
        "frmFlowTable", frmFlowTable::Caption, 7740, 5610, std::nullopt, false, false,
        {
            {.id = ControlId::None, .name = "lblFullScale", .kind = Kind::Label, .parent = "",
             .geometry = {120, 150, 1380, 315},
             .caption = u"&Full-scale Δp"_s, .buddy = "txtFullScale"},
            {.id = ControlId::None, .name = "txtFullScale", .kind = Kind::TextField, .parent = "",
             .geometry = {1500, 150, 1095, 315},
             .tabIndex = 0, .maxLength = FullScaleFieldLength, .numeric = true, .back = Colour::Window,
             .accessibleName = u"Full-scale differential pressure"_s},
            {.id = ControlId::None, .name = "lblFullScaleUnit", .kind = Kind::Label, .parent = "",
             .geometry = {2655, 150, 2100, 315},
             .caption = QString()},
            {.id = ControlId::None, .name = "lblStep", .kind = Kind::Label, .parent = "",
             .geometry = {4980, 150, 600, 315},
             .caption = u"S&tep"_s, .buddy = "cboStep"},
            {.id = ControlId::None, .name = "cboStep", .kind = Kind::Combo, .parent = "",
             .geometry = {5580, 150, 1035, 315},
             .tabIndex = 1, .back = Colour::Window, .accessibleName = u"Step, % of full-scale Δp"_s},
            {.id = ControlId::None, .name = "txtTable", .kind = Kind::TextField, .parent = "",
             .geometry = {120, 600, 7500, 3570},
             .tabIndex = 2, .back = Colour::Window, .fontSize = 8.0f, .fontFamily = "Courier New", .multiLine = true,
             .accessibleName = u"Flow table"_s},
            {.id = ControlId::None, .name = "lblNote", .kind = Kind::Label, .parent = "",
             .geometry = {120, 4260, 7500, 690},
             .caption = QString(), .multiLine = true, .accessibleName = u"Note"_s},
            // Why there is no table, in its place.
            {.id = ControlId::None, .name = "lblTableMsg", .kind = Kind::Label, .parent = "",
             .geometry = {120, 600, 7500, 630},
             .caption = QString(), .bold = true, .multiLine = true, .accessibleName = u"Message"_s},
            {.id = ControlId::None, .name = "cmdCopy", .kind = Kind::Button, .parent = "",
             .geometry = {2820, 5070, 1455, 420},
             .tabIndex = 3, .caption = u"&Copy"_s},
            {.id = ControlId::None, .name = "cmdPrint", .kind = Kind::Button, .parent = "",
             .geometry = {4380, 5070, 1455, 420},
             .tabIndex = 4, .caption = u"&Print"_s},
            {.id = ControlId::None, .name = "cmdSavePdf", .kind = Kind::Button, .parent = "",
             .geometry = {5940, 5070, 1680, 420},
             .tabIndex = 5, .caption = u"&Save as PDF..."_s},
        }};
    // clang-format on
    return design;
}

}  // namespace borewise
