#include "form/frmMethodSheet.h"

namespace borewise {

using namespace Qt::StringLiterals;

// A window as high as the calculator, with the two panes side by side: the calculator's steps
// in about 48 characters, the standard's figures and limits in about 64; longer lines wrap.
const FormDesign& frmMethodSheetDesign()
{
    // clang-format off
    static const FormDesign design{
        "frmMethodSheet", frmMethodSheet::Caption, 11400, 6165, std::nullopt, false, false,
        {
            {.id = ControlId::None, .name = "lblViscosity", .kind = Kind::Label, .parent = "",
             .geometry = {120, 150, 900, 315},
             .caption = u"&Viscosity"_s, .buddy = "txtViscosity"},
            {.id = ControlId::None, .name = "txtViscosity", .kind = Kind::TextField, .parent = "",
             .geometry = {1020, 150, 1095, 315},
             .tabIndex = 0, .maxLength = SheetFieldLength, .numeric = true, .back = Colour::Window,
             .accessibleName = u"Viscosity, mPa·s"_s},
            {.id = ControlId::None, .name = "lblViscosityUnit", .kind = Kind::Label, .parent = "",
             .geometry = {2175, 150, 900, 315},
             .caption = u"mPa·s"_s},
            {.id = ControlId::None, .name = "lblKappa", .kind = Kind::Label, .parent = "",
             .geometry = {3360, 150, 1860, 315},
             .caption = u"Isentropic &exponent"_s, .buddy = "txtKappa"},
            {.id = ControlId::None, .name = "txtKappa", .kind = Kind::TextField, .parent = "",
             .geometry = {5220, 150, 1095, 315},
             .tabIndex = 1, .maxLength = SheetFieldLength, .numeric = true, .back = Colour::Window,
             .accessibleName = u"Isentropic exponent"_s},
            {.id = ControlId::None, .name = "lblMethod", .kind = Kind::Label, .parent = "",
             .geometry = {120, 600, 4620, 255},
             .caption = frmMethodSheet::MethodHeading, .bold = true},
            {.id = ControlId::None, .name = "lblStandard", .kind = Kind::Label, .parent = "",
             .geometry = {4860, 600, 6420, 255},
             .caption = frmMethodSheet::StandardHeading, .bold = true},
            {.id = ControlId::None, .name = "txtMethod", .kind = Kind::TextField, .parent = "",
             .geometry = {120, 870, 4620, 4590},
             .tabIndex = 2, .back = Colour::Window, .fontSize = 8.0f, .fontFamily = "Courier New", .multiLine = true,
             .accessibleName = frmMethodSheet::MethodHeading},
            {.id = ControlId::None, .name = "txtStandard", .kind = Kind::TextField, .parent = "",
             .geometry = {4860, 870, 6420, 4590},
             .tabIndex = 3, .back = Colour::Window, .fontSize = 8.0f, .fontFamily = "Courier New", .multiLine = true,
             .accessibleName = frmMethodSheet::StandardHeading},
            // The main window's message, in the panes' place while it has no result.
            {.id = ControlId::None, .name = "lblSheetMsg", .kind = Kind::Label, .parent = "",
             .geometry = {120, 600, 11160, 630},
             .caption = QString(), .bold = true, .multiLine = true, .accessibleName = u"Message"_s},
            {.id = ControlId::None, .name = "cmdCopy", .kind = Kind::Button, .parent = "",
             .geometry = {6420, 5610, 1455, 420},
             .tabIndex = 4, .caption = u"&Copy"_s},
            {.id = ControlId::None, .name = "cmdPrint", .kind = Kind::Button, .parent = "",
             .geometry = {7980, 5610, 1455, 420},
             .tabIndex = 5, .caption = u"&Print"_s},
            {.id = ControlId::None, .name = "cmdSavePdf", .kind = Kind::Button, .parent = "",
             .geometry = {9540, 5610, 1740, 420},
             .tabIndex = 6, .caption = u"&Save as PDF..."_s},
        }};
    // clang-format on
    return design;
}

}  // namespace borewise
