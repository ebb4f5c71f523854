/*
 * Holds the main window's controls as one table and finds a row by control id. The raw rows pass
 * through WithFaceDetails once, on the first call of DesignTable, so Design and other callers see
 * the completed table. Each row names its container and is placed relative to it, so moving a
 * frame moves what it holds. Some frames share the same place on the tab: the table describes
 * alternatives rather than one picture, and its rows do not say which of them shows.
 */
#include "form/Layout.h"

namespace borewise {

using namespace Qt::StringLiterals;

// Adds the borders, alignments and decoration marks (form/Layout_Window.cpp).
std::vector<ControlDesign> WithFaceDetails(std::vector<ControlDesign> table);

// Two strips of the tab are laid out twice. At top 360, fraSG spans the same width as fraTemp and
// fraCompCorrection side by side; at top 1320, fraDensity spans the same as fraPress and fraGasSG.
// The right edges agree: 120 + 9015, 3480 + 5655 and 6720 + 2415 are all 9135, so a change to one
// frame's width has to be matched in its strip. Offsets add up through the containers: txtFlow
// lies at 120 + 1560 + 120 = 1800 from the left of tabOrifice and 2250 + 840 + 300 = 3390 from its
// top.
const std::vector<ControlDesign>& DesignTable()
{
    // Row order is also stacking order, later rows on top. fraZfCompWarning follows txtZf,
    // lblCompCorr and cboZfDensityUnit and spans 1200 to 5535, so while shown it covers those
    // three but leaves the options, which end at 1095, within reach. txtMaskNomSize must follow
    // cboNomSize to lie over its left part, 900 to 1545 of 840 to 1815, whereas txtOptionsFrame
    // and txtFlowTypeFrame must precede the options they back. fraPlateThicknessWarning covers no
    // other control: it starts at 3450, to the right of cboDeltaPunit, which ends at 3375.
    static const std::vector<ControlDesign> table = WithFaceDetails({
        {ControlId::fraSG, "fraSG", Kind::Frame, ControlId::tabOrifice, {120, 360, 9015, 975}, -1, u"Specific Gravity"_s, 0, false, false, Colour::Face, u""_s},
        {ControlId::txtSGf, "txtSGf", Kind::TextField, ControlId::fraSG, {360, 360, 975, 315}, 0, u""_s, 9, false, false, Colour::Window, u""_s},
        {ControlId::lblSGf1, "lblSGf1", Kind::Label, ControlId::fraSG, {1440, 320, 855, 255}, -1, u"Flowing"_s, 0, false, true, Colour::Face, u""_s},
        {ControlId::lblSGf2, "lblSGf2", Kind::Label, ControlId::fraSG, {1440, 520, 1455, 255}, -1, u"Specific Gravity"_s, 0, false, true, Colour::Face, u""_s},
        {ControlId::optSgUser, "optSgUser", Kind::Option, ControlId::fraSG, {3240, 240, 2055, 255}, 1, u"User Entered"_s, 0, false, false, Colour::Face, u""_s},
        {ControlId::optSgCalc, "optSgCalc", Kind::Option, ControlId::fraSG, {3240, 540, 2535, 255}, 2, u"Calculated (from density)"_s, 0, false, false, Colour::Face, u""_s},
        {ControlId::txtSGb, "txtSGb", Kind::TextField, ControlId::fraSG, {6120, 360, 975, 315}, 3, u""_s, 9, false, false, Colour::Window, u""_s},
        {ControlId::lblSGb1, "lblSGb1", Kind::Label, ControlId::fraSG, {7200, 320, 735, 255}, -1, u"Base "_s, 0, false, true, Colour::Face, u""_s},
        {ControlId::lblSGb2, "lblSGb2", Kind::Label, ControlId::fraSG, {7200, 520, 1455, 255}, -1, u"Specific Gravity"_s, 0, false, true, Colour::Face, u""_s},
        {ControlId::fraTemp, "fraTemp", Kind::Frame, ControlId::tabOrifice, {120, 360, 3255, 975}, -1, u"Temperature"_s, 0, false, false, Colour::Face, u""_s},
        {ControlId::txtTf, "txtTf", Kind::TextField, ControlId::fraTemp, {360, 360, 975, 315}, 4, u""_s, 9, false, false, Colour::Window, u""_s},
        {ControlId::lblTf, "lblTf", Kind::Label, ControlId::fraTemp, {1440, 315, 1095, 495}, -1, u"Operating Temperature"_s, 0, false, true, Colour::Face, u""_s},
        {ControlId::optDegF, "optDegF", Kind::Option, ControlId::fraTemp, {2640, 270, 495, 255}, 5, u"°F"_s, 0, false, false, Colour::Face, u""_s},
        {ControlId::optDegC, "optDegC", Kind::Option, ControlId::fraTemp, {2640, 570, 495, 255}, 6, u"°C"_s, 0, false, false, Colour::Face, u""_s},
        {ControlId::fraCompCorrection, "fraCompCorrection", Kind::Frame, ControlId::tabOrifice, {3480, 360, 5655, 975}, -1, u"Compressibility Correction"_s, 0, false, false, Colour::Face, u""_s},
        {ControlId::optCompCorrNone, "optCompCorrNone", Kind::Option, ControlId::fraCompCorrection, {240, 210, 855, 255}, 7, u"None"_s, 0, false, false, Colour::Face, u""_s},
        {ControlId::optCompDensity, "optCompDensity", Kind::Option, ControlId::fraCompCorrection, {240, 450, 855, 255}, 8, u"Density"_s, 0, false, false, Colour::Face, u""_s},
        {ControlId::optCompZf, "optCompZf", Kind::Option, ControlId::fraCompCorrection, {240, 690, 855, 255}, 9, u"Zf"_s, 0, false, false, Colour::Face, u""_s},
        {ControlId::txtZf, "txtZf", Kind::TextField, ControlId::fraCompCorrection, {1320, 360, 975, 315}, 10, u""_s, 9, false, false, Colour::Window, u""_s},
        {ControlId::lblCompCorr, "lblCompCorr", Kind::Label, ControlId::fraCompCorrection, {2400, 315, 735, 450}, -1, u"Operating Density"_s, 0, false, true, Colour::Face, u""_s},
        {ControlId::cboZfDensityUnit, "cboZfDensityUnit", Kind::EditableCombo, ControlId::fraCompCorrection, {3360, 360, 2175, 315}, 11, u""_s, 0, false, false, Colour::Face, u""_s},
        {ControlId::fraZfCompWarning, "fraZfCompWarning", Kind::Frame, ControlId::fraCompCorrection, {1200, 270, 4335, 615}, -1, u""_s, 0, false, false, Colour::Yellow, u""_s},
        {ControlId::lbl1ZfCompWarning, "lbl1ZfCompWarning", Kind::Label, ControlId::fraZfCompWarning, {120, 60, 4095, 255}, -1, u"At this pressure, no compressibility correction"_s, 0, true, true, Colour::Face, u""_s},
        {ControlId::lbl2ZfCompWarning, "lbl2ZfCompWarning", Kind::Label, ControlId::fraZfCompWarning, {120, 300, 4095, 255}, -1, u"may result in erroneous computations."_s, 0, true, true, Colour::Face, u""_s},
        {ControlId::fraDensity, "fraDensity", Kind::Frame, ControlId::tabOrifice, {120, 1320, 9015, 975}, -1, u"Density"_s, 0, false, false, Colour::Face, u""_s},
        {ControlId::txtDensity, "txtDensity", Kind::TextField, ControlId::fraDensity, {360, 360, 975, 315}, 12, u""_s, 9, false, false, Colour::Window, u""_s},
        {ControlId::lblDensity, "lblDensity", Kind::Label, ControlId::fraDensity, {1440, 315, 735, 450}, -1, u"Operating Density"_s, 0, false, true, Colour::Face, u""_s},
        {ControlId::fraSteam1, "fraSteam1", Kind::Frame, ControlId::fraDensity, {2640, 120, 1575, 675}, -1, u""_s, 0, false, false, Colour::Face, u""_s},
        {ControlId::optSaturated, "optSaturated", Kind::Option, ControlId::fraSteam1, {0, 150, 1215, 195}, 13, u"Saturated"_s, 0, false, false, Colour::Face, u""_s},
        {ControlId::optSuperheated, "optSuperheated", Kind::Option, ControlId::fraSteam1, {0, 400, 1455, 195}, 14, u"Superheated"_s, 0, false, false, Colour::Face, u""_s},
        {ControlId::fraSteam2, "fraSteam2", Kind::Frame, ControlId::fraDensity, {4080, 120, 2055, 800}, -1, u""_s, 0, false, false, Colour::Face, u""_s},
        {ControlId::optSteamUser, "optSteamUser", Kind::Option, ControlId::fraSteam2, {120, 120, 1455, 255}, 15, u"User Entered"_s, 0, false, false, Colour::Face, u""_s},
        {ControlId::optSteamTbl, "optSteamTbl", Kind::Option, ControlId::fraSteam2, {120, 400, 1935, 195}, 16, u"From ASME Table"_s, 0, false, false, Colour::Face, u""_s},
        {ControlId::lblSteamTbl, "lblSteamTbl", Kind::Label, ControlId::fraSteam2, {360, 600, 1575, 255}, -1, u"(Op.Press. based)"_s, 0, false, true, Colour::Face, u""_s},
        {ControlId::cboDensityUnit, "cboDensityUnit", Kind::EditableCombo, ControlId::fraDensity, {6120, 360, 2535, 315}, 17, u""_s, 0, false, false, Colour::Face, u""_s},
        {ControlId::fraPress, "fraPress", Kind::Frame, ControlId::tabOrifice, {120, 1320, 6555, 975}, -1, u"Pressure"_s, 0, false, false, Colour::Face, u""_s},
        {ControlId::txtPf, "txtPf", Kind::TextField, ControlId::fraPress, {360, 420, 975, 315}, 18, u""_s, 9, false, false, Colour::Window, u""_s},
        {ControlId::lblPf, "lblPf", Kind::Label, ControlId::fraPress, {1440, 375, 1095, 375}, -1, u"Operating Pressure"_s, 0, false, true, Colour::Face, u""_s},
        {ControlId::optPgauge, "optPgauge", Kind::Option, ControlId::fraPress, {2640, 300, 855, 195}, 19, u"Gauge"_s, 0, false, false, Colour::Face, u""_s},
        {ControlId::optPabsolute, "optPabsolute", Kind::Option, ControlId::fraPress, {2640, 600, 1095, 195}, 20, u"Absolute"_s, 0, false, false, Colour::Face, u""_s},
        {ControlId::cboPressUnit, "cboPressUnit", Kind::EditableCombo, ControlId::fraPress, {3960, 420, 2415, 315}, 21, u""_s, 0, false, false, Colour::Face, u""_s},
        {ControlId::fraGasSG, "fraGasSG", Kind::Frame, ControlId::tabOrifice, {6720, 1320, 2415, 975}, -1, u"Specific Gravity"_s, 0, false, false, Colour::Face, u""_s},
        {ControlId::txtGasSGb, "txtGasSGb", Kind::TextField, ControlId::fraGasSG, {360, 420, 975, 315}, 22, u""_s, 9, false, false, Colour::Window, u""_s},
        {ControlId::Label1, "Label1", Kind::Label, ControlId::fraGasSG, {1440, 315, 615, 255}, -1, u"Base "_s, 0, false, true, Colour::Face, u""_s},
        {ControlId::Label3, "Label3", Kind::Label, ControlId::fraGasSG, {1440, 495, 735, 480}, -1, u"Specific Gravity"_s, 0, false, true, Colour::Face, u""_s},
        {ControlId::fraOrifice, "fraOrifice", Kind::Frame, ControlId::tabOrifice, {120, 2250, 9015, 3680}, -1, u""_s, 0, false, false, Colour::Face, u""_s},
        {ControlId::fraPipe, "fraPipe", Kind::Frame, ControlId::fraOrifice, {0, 120, 7455, 735}, -1, u"Pipe"_s, 0, false, false, Colour::Face, u""_s},
        {ControlId::Label5, "Label5", Kind::Label, ControlId::fraPipe, {0, 240, 735, 375}, -1, u"   Nominal Size"_s, 0, false, true, Colour::Face, u""_s},
        {ControlId::cboNomSize, "cboNomSize", Kind::Combo, ControlId::fraPipe, {840, 300, 975, 315}, 23, u""_s, 0, false, false, Colour::Face, u""_s},
        {ControlId::txtMaskNomSize, "txtMaskNomSize", Kind::TextField, ControlId::fraPipe, {900, 360, 645, 225}, -1, u""_s, 0, false, false, Colour::Window, u""_s},
        {ControlId::cboPipeIDUnit, "cboPipeIDUnit", Kind::Combo, ControlId::fraPipe, {1920, 300, 1215, 315}, 24, u""_s, 0, false, false, Colour::Face, u""_s},
        {ControlId::Label6, "Label6", Kind::Label, ControlId::fraPipe, {3060, 240, 495, 375}, -1, u"    Pipe ID"_s, 0, false, true, Colour::Face, u""_s},
        {ControlId::cboPipeID, "cboPipeID", Kind::Combo, ControlId::fraPipe, {3660, 300, 3675, 315}, 25, u""_s, 0, false, false, Colour::Face, u""_s},
        {ControlId::fraCalcOptions, "fraCalcOptions", Kind::Frame, ControlId::fraOrifice, {0, 840, 1520, 2415}, -1, u"Options"_s, 0, false, false, Colour::Face, u""_s},
        {ControlId::txtOptionsFrame, "txtOptionsFrame", Kind::TextField, ControlId::fraCalcOptions, {60, 240, 1400, 2055}, -1, u""_s, 0, false, false, Colour::Silver, u""_s},
        {ControlId::optCalcFR, "optCalcFR", Kind::Option, ControlId::fraCalcOptions, {100, 300, 1335, 375}, 26, u"Calculate  Flow Rate"_s, 0, false, false, Colour::Silver, u""_s},
        {ControlId::optCalcDP, "optCalcDP", Kind::Option, ControlId::fraCalcOptions, {100, 1020, 1335, 615}, 27, u"Calculate Differential Pressure"_s, 0, false, false, Colour::Silver, u""_s},
        {ControlId::optCalcBeta, "optCalcBeta", Kind::Option, ControlId::fraCalcOptions, {100, 1870, 1335, 375}, 28, u"Calculate  Beta Ratio"_s, 0, false, false, Colour::Silver, u""_s},
        {ControlId::fraFlowrate, "fraFlowrate", Kind::Frame, ControlId::fraOrifice, {1560, 840, 5895, 735}, -1, u"Flow Rate"_s, 0, false, false, Colour::Face, u""_s},
        {ControlId::txtFlow, "txtFlow", Kind::TextField, ControlId::fraFlowrate, {120, 300, 1100, 315}, 29, u""_s, 11, false, false, Colour::Window, u""_s},
        {ControlId::cboFlowUnit, "cboFlowUnit", Kind::Combo, ControlId::fraFlowrate, {1440, 300, 2415, 315}, 30, u""_s, 0, false, false, Colour::Face, u""_s},
        {ControlId::Label2, "Label2", Kind::Label, ControlId::fraFlowrate, {3960, 360, 375, 180}, -1, u"Per"_s, 0, false, false, Colour::Face, u""_s},
        {ControlId::cboTimeUnit, "cboTimeUnit", Kind::Combo, ControlId::fraFlowrate, {4320, 300, 1455, 315}, 31, u""_s, 0, false, false, Colour::Face, u""_s},
        {ControlId::fraDeltaP, "fraDeltaP", Kind::Frame, ControlId::fraOrifice, {1560, 1680, 5895, 735}, -1, u"Differential Pressure"_s, 0, false, false, Colour::Face, u""_s},
        {ControlId::txtDeltaP, "txtDeltaP", Kind::TextField, ControlId::fraDeltaP, {120, 300, 1095, 315}, 32, u""_s, 9, false, false, Colour::Window, u""_s},
        {ControlId::cboDeltaPunit, "cboDeltaPunit", Kind::Combo, ControlId::fraDeltaP, {1440, 300, 1935, 315}, 33, u""_s, 0, false, false, Colour::Face, u""_s},
        {ControlId::fraPlateThicknessWarning, "fraPlateThicknessWarning", Kind::Frame, ControlId::fraDeltaP, {3450, 150, 2355, 525}, -1, u""_s, 0, false, false, Colour::Yellow, u""_s},
        {ControlId::lbl1PlateThicknessWarning, "lbl1PlateThicknessWarning", Kind::Label, ControlId::fraPlateThicknessWarning, {120, 60, 2175, 255}, -1, u"Orifice plate deflection"_s, 0, true, true, Colour::Face, u""_s},
        {ControlId::lbl2PlateThicknessWarning, "lbl2PlateThicknessWarning", Kind::Label, ControlId::fraPlateThicknessWarning, {120, 270, 1695, 255}, -1, u"should be checked."_s, 0, true, true, Colour::Face, u""_s},
        {ControlId::fraBeta, "fraBeta", Kind::Frame, ControlId::fraOrifice, {1560, 2520, 1455, 735}, -1, u"Beta Ratio"_s, 0, false, false, Colour::Face, u""_s},
        {ControlId::txtBeta, "txtBeta", Kind::TextField, ControlId::fraBeta, {120, 300, 1095, 315}, 34, u""_s, 9, false, false, Colour::Window, u"Beta = (Orifice Diameter) / (Pipe Diamter)"_s},
        {ControlId::fraOriBoreDiameter, "fraOriBoreDiameter", Kind::Frame, ControlId::fraOrifice, {3000, 2520, 4455, 735}, -1, u"Orifice Bore Diameter"_s, 0, false, false, Colour::Face, u""_s},
        {ControlId::txtOriBoreDia, "txtOriBoreDia", Kind::TextField, ControlId::fraOriBoreDiameter, {600, 300, 1095, 315}, 35, u""_s, 9, false, false, Colour::Window, u""_s},
        {ControlId::cboOriBoreUnit, "cboOriBoreUnit", Kind::Combo, ControlId::fraOriBoreDiameter, {2040, 300, 2295, 315}, 36, u""_s, 0, false, false, Colour::Face, u""_s},
        {ControlId::fraFlowType, "fraFlowType", Kind::Frame, ControlId::fraOrifice, {7680, 120, 1335, 2415}, -1, u"Flow Type"_s, 0, false, false, Colour::Face, u""_s},
        {ControlId::txtFlowTypeFrame, "txtFlowTypeFrame", Kind::TextField, ControlId::fraFlowType, {60, 240, 1215, 2055}, -1, u""_s, 0, false, false, Colour::Silver, u""_s},
        {ControlId::optLiquid, "optLiquid", Kind::Option, ControlId::fraFlowType, {100, 360, 1150, 495}, 37, u"Liquid"_s, 0, false, false, Colour::Silver, u""_s},
        {ControlId::optSteam, "optSteam", Kind::Option, ControlId::fraFlowType, {100, 1020, 1150, 495}, 38, u"Steam"_s, 0, false, false, Colour::Silver, u""_s},
        {ControlId::optGas, "optGas", Kind::Option, ControlId::fraFlowType, {100, 1680, 1150, 495}, 39, u"Air - Gas"_s, 0, false, false, Colour::Silver, u""_s},
        {ControlId::cmdPrint, "cmdPrint", Kind::Button, ControlId::fraOrifice, {7680, 2610, 1335, 480}, 40, u"Print"_s, 0, false, false, Colour::Face, u""_s},
        {ControlId::cmdExit, "cmdExit", Kind::Button, ControlId::fraOrifice, {7680, 3210, 1335, 450}, 41, u"Exit"_s, 0, false, false, Colour::Face, u""_s},
        {ControlId::lblMsg, "lblMsg", Kind::Label, ControlId::fraOrifice, {0, 3330, 7455, 315}, -1, u""_s, 0, true, false, Colour::LightGrey, u""_s},
    });
    // Callers share this one table, which lives until the program ends, so a pointer to a row
    // stays valid. The rows above also follow the tab order: the indices run from 0 to 41 without
    // gap or repeat, crossing from frame to frame, so a control inserted in the middle shifts the
    // later numbers. Frames, labels and the three text fields that back or cover other controls
    // have -1. ZfCompWarningCheck rewrites lbl2ZfCompWarning but not lbl1ZfCompWarning, so the two
    // captions must go on reading as one sentence.
    return table;
}

// Returns a pointer into the shared table, not a copy, and the row is const: a caller that wants a
// variation has to copy it first. An id without a row gives null. Among the rows above, tabOrifice
// is such an id, as it appears there only as a container; code that climbs from a control to its
// containers must therefore be ready for null at the top.
const ControlDesign* Design(ControlId id)
{
    // The first call also builds the table. Every call then searches from the start, so an id near
    // the end, such as lblMsg, costs almost a full pass; code that needs many rows does better to
    // walk DesignTable once.
    for (const ControlDesign& d : DesignTable()) {
        // Each id has one row above, so the first match is the only one. Were an id entered twice,
        // the later row would be out of reach here, yet still present for code that walks the
        // table.
        if (d.id == id)
            return &d;
    }
    // ControlId::None ends here as well: the start-up window and the About box give it to their
    // controls, but no row above carries it. Those controls are told apart by name, which is what
    // FindControl searches for.
    return nullptr;
}

}  // namespace borewise
