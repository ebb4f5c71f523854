/*
 * Describes the start-up window and the About box as data: each function builds its table on the
 * first call and returns the same constant object from then on. The About box takes its text lines
 * from AboutLines, so their names and positions are not repeated here.
 */
#include "form/DialogLayout.h"

#include "core/Version.h"
#include "form/AboutBox.h"

namespace borewise {

using namespace Qt::StringLiterals;

// The window as a whole is not bold, so both labels ask for bold themselves. The logo file names
// are copied from global strings at the first call, which therefore belongs after the program's
// globals are set up.
const FormDesign& SplashDesign()
{
    static const FormDesign design{
        "frmSplash", QString(), 7905, 3765, Rgb{255, 255, 255}, false, false,
        {
            {.id = ControlId::None, .name = "imgTarvellLogo", .kind = Kind::Image, .parent = "",
             .geometry = {240, 1100, 2775, 1095}, .caption = TarvellLogoFile},
            {.id = ControlId::None, .name = "imgOmbrixLogo", .kind = Kind::Image, .parent = "",
             .geometry = {5160, 440, 2055, 1575}, .caption = OmbrixLogoFile},
            {.id = ControlId::None, .name = "Label1", .kind = Kind::Label, .parent = "",
             .geometry = {1560, 2400, 5175, 495}, .caption = u"Borewise"_s, .bold = true, .transparent = true,
             .fontSize = 21.75f, .fontFamily = "Microsoft Sans Serif"},
            {.id = ControlId::None, .name = "Label2", .kind = Kind::Label, .parent = "",
             .geometry = {6240, 3360, 1455, 255}, .caption = QStringLiteral("Version: " BOREWISE_VERSION_SHORT),
             .bold = true, .transparent = true,
             .fontSize = 9.75f, .italic = true},
        }};
    return design;
}

const FormDesign& AboutBoxDesign()
{
    // Built in a lambda because part of the control list comes from a loop; the result is still a
    // constant made once.
    static const FormDesign design = [] {
        FormDesign d{"AboutBox", u"About Tarvell Borewise"_s, 8430, 6120, Rgb{128, 128, 128}, true, false, {}};
        d.controls = {
            {.id = ControlId::None, .name = "Frame2", .kind = Kind::Frame, .parent = "",
             .geometry = {120, 120, 8175, 495}, .border = Border::Sunken},
            {.id = ControlId::None, .name = "Label17", .kind = Kind::Label, .parent = "Frame2",
             .geometry = {360, 180, 5055, 255}, .caption = QStringLiteral("Tarvell Borewise        Version " BOREWISE_VERSION_SHORT),
             .bold = true,
             .fontSize = 9.75f},
            {.id = ControlId::None, .name = "Frame1", .kind = Kind::Frame, .parent = "",
             .geometry = {120, 600, 8175, 4935}, .border = Border::Sunken},
        };
        // The text lines; loading the box sets their captions.
        for (const AboutLine& line : AboutLines())
            d.controls.push_back({.id = ControlId::None, .name = line.label, .kind = Kind::Label, .parent = "Frame1",
                                  .geometry = {360, line.top, 7695, 255}});
        // The only control here with a tab index, so the only one to take the focus. Its right
        // edge, 6360 + 1935 = 8295, lines up with that of the frames, 120 + 8175.
        d.controls.push_back({.id = ControlId::None, .name = "cmdExit", .kind = Kind::Button, .parent = "",
                              .geometry = {6360, 5640, 1935, 375}, .tabIndex = 0, .caption = u"OK"_s,
                              .defaultButton = true});
        return d;
    }();
    return design;
}

}  // namespace borewise
