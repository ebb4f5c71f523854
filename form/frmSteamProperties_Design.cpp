/*
 * Describes the window's controls as one table, built at the first call and shared by later ones.
 * The names of the fields, options, figures and command buttons are those the frmSteamProperties
 * constructor gives to Own or to its handlers, so a name changed here must change there too. A
 * control with a parent is placed relative to that frame, the others relative to the window. Both
 * text fields take their length limit from PropertyFieldLength, which also cuts the pressure text
 * brought over from the calculator.
 */
#include "form/frmSteamProperties.h"

namespace borewise {

using namespace Qt::StringLiterals;

// The pressure and the temperature or phase at the top, the figures under them in two columns
// (caption, figure), the message in the figures' place while there are none, and the buttons.
// clang-format off
const FormDesign& frmSteamPropertiesDesign()
{
    // Geometry is left, top, width, height. The default caption ends at 120 + 2220 = 2340, 60
    // short of the figures' column at 2400. Rows are 330 apart and labels 285 high, which leaves
    // 45 between them.
    const auto caption = [](const char* name, int top, const QString& text, int left = 120, int width = 2220) {
        return ControlDesign{.id = ControlId::None, .name = name, .kind = Kind::Label, .parent = "",
                             .geometry = {left, top, width, 285}, .caption = text};
    };
    // Takes the width before the left edge, the reverse of `caption`, so the two calls cannot be
    // written alike. The default figure ends at 2400 + 4080 = 6480, in line with the frames' right
    // edge. Narrower ones make room on their row: the density ends at 3960, before its unit list
    // at 4020, and κ at 3600, before the cp/cv caption at 3720.
    const auto figure = [](const char* name, int top, int width = 4080, int left = 2400) {
        return ControlDesign{.id = ControlId::None, .name = name, .kind = Kind::Label, .parent = "",
                             .geometry = {left, top, width, 285}, .caption = QString(), .bold = true};
    };
    // Tab indexes run from 0 to 11 in the order the controls are listed, so a control put in
    // between means renumbering those after it. The message spans 2040 to 2640, over the figures
    // of the first two rows; ShowFigures therefore hides it and ClearFigures empties the figures
    // before showing it. Moving those rows means moving the message as well.
    static const FormDesign design{
        "frmSteamProperties", frmSteamProperties::Caption, 6600, 5010, std::nullopt, false, false,
        {
            {.id = ControlId::None, .name = "fraPressure", .kind = Kind::Frame, .parent = "",
             .geometry = {120, 60, 6360, 735}, .caption = u"Pressure"_s},
            {.id = ControlId::None, .name = "txtPressure", .kind = Kind::TextField, .parent = "fraPressure",
             .geometry = {240, 300, 1095, 315}, .tabIndex = 0, .maxLength = PropertyFieldLength, .numeric = true,
             .back = Colour::Window, .accessibleName = u"Pressure"_s},
            {.id = ControlId::None, .name = "cboPressureUnit", .kind = Kind::Combo, .parent = "fraPressure",
             .geometry = {1440, 300, 1815, 315}, .tabIndex = 1, .accessibleName = u"Pressure unit"_s},
            {.id = ControlId::None, .name = "optGauge", .kind = Kind::Option, .parent = "fraPressure",
             .geometry = {3480, 300, 1215, 255}, .tabIndex = 2, .caption = u"&Gauge"_s},
            {.id = ControlId::None, .name = "optAbsolute", .kind = Kind::Option, .parent = "fraPressure",
             .geometry = {4800, 300, 1455, 255}, .tabIndex = 3, .caption = u"&Absolute"_s},
            {.id = ControlId::None, .name = "fraTemperature", .kind = Kind::Frame, .parent = "",
             .geometry = {120, 855, 6360, 1035}, .caption = u"Temperature"_s},
            {.id = ControlId::None, .name = "txtTemperature", .kind = Kind::TextField, .parent = "fraTemperature",
             .geometry = {240, 300, 1095, 315}, .tabIndex = 4, .maxLength = PropertyFieldLength, .numeric = true,
             .back = Colour::Window, .accessibleName = u"Temperature"_s},
            {.id = ControlId::None, .name = "optDegF", .kind = Kind::Option, .parent = "fraTemperature",
             .geometry = {1440, 300, 615, 255}, .tabIndex = 5, .caption = u"°&F"_s},
            {.id = ControlId::None, .name = "optDegC", .kind = Kind::Option, .parent = "fraTemperature",
             .geometry = {2160, 300, 615, 255}, .tabIndex = 6, .caption = u"°&C"_s},
            {.id = ControlId::None, .name = "optSatVapour", .kind = Kind::Option, .parent = "fraTemperature",
             .geometry = {2880, 300, 1935, 255}, .tabIndex = 7, .caption = u"Saturated &vapour"_s},
            {.id = ControlId::None, .name = "optSatLiquid", .kind = Kind::Option, .parent = "fraTemperature",
             .geometry = {2880, 630, 1935, 255}, .tabIndex = 8, .caption = u"Saturated &liquid"_s},
            caption("lblPhaseCaption", 2040, u"Region or phase"_s),
            figure("lblPhase", 2040),
            caption("lblSatTempCaption", 2370, u"Saturation temperature"_s),
            figure("lblSatTemp", 2370),
            caption("lblDensityCaption", 2700, u"Density"_s),
            figure("lblDensity", 2700, 1560),
            {.id = ControlId::None, .name = "cboDensityUnit", .kind = Kind::Combo, .parent = "",
             .geometry = {4020, 2685, 2460, 315}, .tabIndex = 9, .accessibleName = u"Density unit"_s},
            caption("lblVolumeCaption", 3030, u"Specific volume"_s),
            figure("lblVolume", 3030),
            caption("lblViscosityCaption", 3360, u"Viscosity"_s),
            figure("lblViscosity", 3360),
            caption("lblKappaCaption", 3690, u"Isentropic exponent κ"_s),
            figure("lblKappa", 3690, 1200),
            caption("lblCpCvCaption", 3690, u"cp/cv"_s, 3720, 780),
            figure("lblCpCv", 3690, 1980, 4500),
            caption("lblEnthalpyCaption", 4020, u"Specific enthalpy"_s),
            figure("lblEnthalpy", 4020),
            // Why there are no figures, in their place.
            {.id = ControlId::None, .name = "lblMessage", .kind = Kind::Label, .parent = "",
             .geometry = {120, 2040, 6360, 600}, .caption = QString(), .bold = true, .multiLine = true,
             .announce = true},
            {.id = ControlId::None, .name = "cmdUseInCalculator", .kind = Kind::Button, .parent = "",
             .geometry = {2640, 4470, 2100, 420}, .tabIndex = 10, .caption = u"&Use in Calculator"_s},
            {.id = ControlId::None, .name = "cmdClose", .kind = Kind::Button, .parent = "",
             .geometry = {4860, 4470, 1620, 420}, .tabIndex = 11, .caption = u"Close"_s},
        }};
    // The table is static, so the reference stays valid after the call.
    return design;
}
// clang-format on

}  // namespace borewise
