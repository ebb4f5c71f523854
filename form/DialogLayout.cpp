#include "form/DialogLayout.h"

#include "form/AboutBox.h"
#include "core/Version.h"

namespace borewise {

using namespace Qt::StringLiterals;

namespace {

constexpr FontDesign WindowFont{nullptr, 0, false, false};
constexpr FontDesign DialogFont{"MS Sans Serif", 8.25f, false, false};

}  // namespace

const DialogDesign& SplashDesign()
{
    static const DialogDesign design{
        "frmSplash", QString(), 7905, 3765, {255, 255, 255}, DialogFont,
        {
            {"imgTarvellLogo", Kind::Image, "", {240, 1100, 2775, 1095}, TarvellLogoFile, WindowFont, false},
            {"imgOmbrixLogo", Kind::Image, "", {5160, 440, 2055, 1575}, OmbrixLogoFile, WindowFont, false},
            {"Label1", Kind::Label, "", {1560, 2400, 5175, 495}, u"Borewise"_s,
             {"Microsoft Sans Serif", 21.75f, true, false}, true},
            {"Label2", Kind::Label, "", {6240, 3360, 1455, 255}, QStringLiteral("Version: " BOREWISE_VERSION_SHORT),
             {"MS Sans Serif", 9.75f, true, true}, true},
        }};
    return design;
}

const DialogDesign& AboutBoxDesign()
{
    static const DialogDesign design = [] {
        DialogDesign d{"AboutBox", u"About Tarvell Borewise"_s, 8430, 6120, {128, 128, 128},
                       {"MS Sans Serif", 8.25f, true, false}, {}};
        d.controls = {
            {"Frame2", Kind::Frame, "", {120, 120, 8175, 495}, QString(), WindowFont, false},
            {"Label17", Kind::Label, "Frame2", {360, 180, 5055, 255}, QStringLiteral("Tarvell Borewise        Version " BOREWISE_VERSION_SHORT),
             {nullptr, 9.75f, true, false}, false},
            {"Frame1", Kind::Frame, "", {120, 600, 8175, 4935}, QString(), WindowFont, false},
        };
        // The text lines; loading the box sets their captions.
        for (const AboutLine& line : AboutLines())
            d.controls.push_back({line.label, Kind::Label, "Frame1", {360, line.top, 7695, 255}, QString(),
                                  WindowFont, false});
        d.controls.push_back({"cmdExit", Kind::Button, "", {6360, 5640, 1935, 375}, u"OK"_s, WindowFont, false});
        return d;
    }();
    return design;
}

const DialogControlDesign* FindControl(const DialogDesign& dialog, QStringView name)
{
    for (const DialogControlDesign& c : dialog.controls) {
        if (name == QLatin1StringView(c.name))
            return &c;
    }
    return nullptr;
}

}  // namespace borewise
