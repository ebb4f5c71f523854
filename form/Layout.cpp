/*
 * Builds the design rows of every control on the tab page as plain data; no widget is created
 * here. Four functions append to one vector in turn, and PageControls hands the result to
 * frmBorewiseDesign, which puts it after the window's own controls. Rows refer to each other by
 * name: parent repeats the text that CONTROL wrote into another row's name, and the lookup in
 * form/Layout_Window.cpp turns it into an id. Positions count from the top left corner of the
 * parent, so moving a frame moves what it holds. Tab indexes run from 0 to 41 without a gap across
 * the four functions.
 */
#include "form/Layout.h"

namespace borewise {

using namespace Qt::StringLiterals;

// The tab page's design rows, in design order: containers before what they hold, later controls
// over earlier ones. Each row writes only what differs from ControlDesign's defaults (no focus,
// no caption, the face colour, a standard border, left aligned).

// A row's control id and name, written once.
#define CONTROL(c) .id = ControlId::c, .name = #c

namespace {

// clang-format off
// The fluid panel's upper half, as the flow type shows them: the liquid's specific gravities,
// the temperature and the gas's compressibility correction with its yellow warning (a
// borderless frame) in front of it.
void FluidRows(std::vector<ControlDesign>& rows)
{
    // fraSG lies on the same ground as fraTemp and fraCompCorrection: it spans x 120 to 9135, and
    // the other two fill 120 to 3375 and 3480 to 9135. They are alternatives, so a change of width
    // should keep both sets ending at 9135. fraZfCompWarning covers x 1200 to 5535, which hides
    // txtZf, lblCompCorr and cboZfDensityUnit (right edge 3360 + 2175 = 5535) but leaves the three
    // options, 240 to 1095, uncovered. It lies in front of those fields only while its row comes
    // after theirs. Tab indexes 0 to 11 belong to this function.
    rows.insert(rows.end(), {
        {CONTROL(fraSG), .kind = Kind::Frame, .parent = "tabOrifice", .geometry = {120, 360, 9015, 975},
         .caption = u"Specific Gravity"_s},
        {CONTROL(txtSGf), .kind = Kind::TextField, .parent = "fraSG", .geometry = {360, 360, 975, 315},
         .tabIndex = 0, .maxLength = 9, .numeric = true, .back = Colour::Window},
        {CONTROL(lblSGf1), .kind = Kind::Label, .parent = "fraSG", .geometry = {1440, 320, 855, 255},
         .caption = u"Flowing"_s, .transparent = true},
        {CONTROL(lblSGf2), .kind = Kind::Label, .parent = "fraSG", .geometry = {1440, 520, 1455, 255},
         .caption = u"Specific Gravity"_s, .transparent = true},
        {CONTROL(optSgUser), .kind = Kind::Option, .parent = "fraSG", .geometry = {3240, 240, 2055, 255},
         .tabIndex = 1, .caption = u"User Entered"_s},
        {CONTROL(optSgCalc), .kind = Kind::Option, .parent = "fraSG", .geometry = {3240, 540, 2535, 255},
         .tabIndex = 2, .caption = u"Calculated (from density)"_s},
        {CONTROL(txtSGb), .kind = Kind::TextField, .parent = "fraSG", .geometry = {6120, 360, 975, 315},
         .tabIndex = 3, .maxLength = 9, .numeric = true, .back = Colour::Window},
        {CONTROL(lblSGb1), .kind = Kind::Label, .parent = "fraSG", .geometry = {7200, 320, 735, 255},
         .caption = u"Base "_s, .transparent = true},
        {CONTROL(lblSGb2), .kind = Kind::Label, .parent = "fraSG", .geometry = {7200, 520, 1455, 255},
         .caption = u"Specific Gravity"_s, .transparent = true},
        {CONTROL(fraTemp), .kind = Kind::Frame, .parent = "tabOrifice", .geometry = {120, 360, 3255, 975},
         .caption = u"Temperature"_s},
        {CONTROL(txtTf), .kind = Kind::TextField, .parent = "fraTemp", .geometry = {360, 360, 975, 315},
         .tabIndex = 4, .maxLength = 9, .numeric = true, .back = Colour::Window},
        {CONTROL(lblTf), .kind = Kind::Label, .parent = "fraTemp", .geometry = {1440, 315, 1095, 495},
         .caption = u"Operating Temperature"_s, .transparent = true},
        {CONTROL(optDegF), .kind = Kind::Option, .parent = "fraTemp", .geometry = {2640, 270, 495, 255},
         .tabIndex = 5, .caption = u"°F"_s},
        {CONTROL(optDegC), .kind = Kind::Option, .parent = "fraTemp", .geometry = {2640, 570, 495, 255},
         .tabIndex = 6, .caption = u"°C"_s},
        {CONTROL(fraCompCorrection), .kind = Kind::Frame, .parent = "tabOrifice", .geometry = {3480, 360, 5655, 975},
         .caption = u"Compressibility Correction"_s},
        {CONTROL(optCompCorrNone), .kind = Kind::Option, .parent = "fraCompCorrection",
         .geometry = {240, 210, 855, 255}, .tabIndex = 7, .caption = u"None"_s},
        {CONTROL(optCompDensity), .kind = Kind::Option, .parent = "fraCompCorrection", .geometry = {240, 450, 855, 255},
         .tabIndex = 8, .caption = u"Density"_s},
        {CONTROL(optCompZf), .kind = Kind::Option, .parent = "fraCompCorrection", .geometry = {240, 690, 855, 255},
         .tabIndex = 9, .caption = u"Zf"_s},
        {CONTROL(txtZf), .kind = Kind::TextField, .parent = "fraCompCorrection", .geometry = {1320, 360, 975, 315},
         .tabIndex = 10, .maxLength = 9, .numeric = true, .back = Colour::Window},
        {CONTROL(lblCompCorr), .kind = Kind::Label, .parent = "fraCompCorrection", .geometry = {2400, 315, 735, 450},
         .caption = u"Operating Density"_s, .transparent = true},
        {CONTROL(cboZfDensityUnit), .kind = Kind::EditableCombo, .parent = "fraCompCorrection",
         .geometry = {3360, 360, 2175, 315}, .tabIndex = 11},
        {CONTROL(fraZfCompWarning), .kind = Kind::Frame, .parent = "fraCompCorrection",
         .geometry = {1200, 270, 4335, 615}, .back = Colour::Yellow, .border = Border::None},
        {CONTROL(lbl1ZfCompWarning), .kind = Kind::Label, .parent = "fraZfCompWarning",
         .geometry = {120, 60, 4095, 255},
         .caption = u"At this pressure, no compressibility correction"_s, .bold = true, .transparent = true},
        {CONTROL(lbl2ZfCompWarning), .kind = Kind::Label, .parent = "fraZfCompWarning",
         .geometry = {120, 300, 4095, 255},
         .caption = u"may result in erroneous computations."_s, .bold = true, .transparent = true},
    });
}

// The fluid panel's lower half: the density with the two steam option groups (borderless
// frames), the pressure and the gas's base specific gravity.
void DensityRows(std::vector<ControlDesign>& rows)
{
    // fraDensity takes the same place as fraPress and fraGasSG together: x 120 to 9135 against 120
    // to 6675 and 6720 to 9135, all at y 1320 and 975 high, so these too are alternatives. Inside
    // fraDensity the steam frames overlap: fraSteam1 ends at 2640 + 1575 = 4215 and fraSteam2
    // starts at 4080. With no borders this hardly shows, as the widest option of fraSteam1 ends at
    // 2640 + 1455 = 4095. Each frame holds one pair of options, so an option moved to the other
    // frame would join the other choice. Tab indexes here are 12 to 22.
    rows.insert(rows.end(), {
        {CONTROL(fraDensity), .kind = Kind::Frame, .parent = "tabOrifice", .geometry = {120, 1320, 9015, 975},
         .caption = u"Density"_s},
        {CONTROL(txtDensity), .kind = Kind::TextField, .parent = "fraDensity", .geometry = {360, 360, 975, 315},
         .tabIndex = 12, .maxLength = 9, .numeric = true, .back = Colour::Window},
        {CONTROL(lblDensity), .kind = Kind::Label, .parent = "fraDensity", .geometry = {1440, 315, 735, 450},
         .caption = u"Operating Density"_s, .transparent = true},
        {CONTROL(fraSteam1), .kind = Kind::Frame, .parent = "fraDensity", .geometry = {2640, 120, 1575, 675},
         .border = Border::None},
        {CONTROL(optSaturated), .kind = Kind::Option, .parent = "fraSteam1", .geometry = {0, 150, 1215, 195},
         .tabIndex = 13, .caption = u"Saturated"_s},
        {CONTROL(optSuperheated), .kind = Kind::Option, .parent = "fraSteam1", .geometry = {0, 400, 1455, 195},
         .tabIndex = 14, .caption = u"Superheated"_s},
        {CONTROL(fraSteam2), .kind = Kind::Frame, .parent = "fraDensity", .geometry = {4080, 120, 2055, 800},
         .border = Border::None},
        {CONTROL(optSteamUser), .kind = Kind::Option, .parent = "fraSteam2", .geometry = {120, 120, 1455, 255},
         .tabIndex = 15, .caption = u"User Entered"_s},
        {CONTROL(optSteamTbl), .kind = Kind::Option, .parent = "fraSteam2", .geometry = {120, 400, 1935, 195},
         .tabIndex = 16, .caption = u"From ASME Table"_s},
        {CONTROL(lblSteamTbl), .kind = Kind::Label, .parent = "fraSteam2", .geometry = {360, 600, 1575, 255},
         .caption = u"(Op.Press. based)"_s, .transparent = true},
        {CONTROL(cboDensityUnit), .kind = Kind::EditableCombo, .parent = "fraDensity",
         .geometry = {6120, 360, 2535, 315}, .tabIndex = 17},
        {CONTROL(fraPress), .kind = Kind::Frame, .parent = "tabOrifice", .geometry = {120, 1320, 6555, 975},
         .caption = u"Pressure"_s},
        {CONTROL(txtPf), .kind = Kind::TextField, .parent = "fraPress", .geometry = {360, 420, 975, 315},
         .tabIndex = 18, .maxLength = 9, .numeric = true, .back = Colour::Window},
        {CONTROL(lblPf), .kind = Kind::Label, .parent = "fraPress", .geometry = {1440, 375, 1095, 375},
         .caption = u"Operating Pressure"_s, .transparent = true},
        {CONTROL(optPgauge), .kind = Kind::Option, .parent = "fraPress", .geometry = {2640, 300, 855, 195},
         .tabIndex = 19, .caption = u"Gauge"_s},
        {CONTROL(optPabsolute), .kind = Kind::Option, .parent = "fraPress", .geometry = {2640, 600, 1095, 195},
         .tabIndex = 20, .caption = u"Absolute"_s},
        {CONTROL(cboPressUnit), .kind = Kind::EditableCombo, .parent = "fraPress", .geometry = {3960, 420, 2415, 315},
         .tabIndex = 21},
        {CONTROL(fraGasSG), .kind = Kind::Frame, .parent = "tabOrifice", .geometry = {6720, 1320, 2415, 975},
         .caption = u"Specific Gravity"_s},
        {CONTROL(txtGasSGb), .kind = Kind::TextField, .parent = "fraGasSG", .geometry = {360, 420, 975, 315},
         .tabIndex = 22, .maxLength = 9, .numeric = true, .back = Colour::Window},
        {CONTROL(Label1), .kind = Kind::Label, .parent = "fraGasSG", .geometry = {1440, 315, 615, 255},
         .caption = u"Base "_s, .transparent = true},
        {CONTROL(Label3), .kind = Kind::Label, .parent = "fraGasSG", .geometry = {1440, 495, 735, 480},
         .caption = u"Specific Gravity"_s, .transparent = true},
    });
}

// The orifice panel (a borderless frame) with the pipe, the calculation options on their silver
// panel and the flow rate. The blank cover over the nominal size text is a borderless decoration,
// so that it looks like the empty text part of the drop-down beneath.
void PipeRows(std::vector<ControlDesign>& rows)
{
    // txtMaskNomSize starts 60 inside cboNomSize and ends at 900 + 645 = 1545, so the last 270 of
    // the drop-down, up to 1815, stays uncovered for its arrow. Its row has to follow the
    // drop-down's to lie in front. txtOptionsFrame is the opposite case: it comes before the three
    // options, which are its siblings in fraCalcOptions and not its children, so that they lie in
    // front of it. They repeat its silver as their own background, or their rectangles would stand
    // out. txtFlow takes 11 characters where the other numeric fields take 9. Tab indexes here are
    // 23 to 31.
    rows.insert(rows.end(), {
        {CONTROL(fraOrifice), .kind = Kind::Frame, .parent = "tabOrifice", .geometry = {120, 2250, 9015, 3680},
         .border = Border::None},
        {CONTROL(fraPipe), .kind = Kind::Frame, .parent = "fraOrifice", .geometry = {0, 120, 7455, 735},
         .caption = u"Pipe"_s},
        {CONTROL(Label5), .kind = Kind::Label, .parent = "fraPipe", .geometry = {0, 240, 735, 375},
         .caption = u"   Nominal Size"_s, .transparent = true, .align = Align::Right},
        {CONTROL(cboNomSize), .kind = Kind::Combo, .parent = "fraPipe", .geometry = {840, 300, 975, 315},
         .tabIndex = 23},
        {CONTROL(txtMaskNomSize), .kind = Kind::TextField, .parent = "fraPipe", .geometry = {900, 360, 645, 225},
         .back = Colour::Window, .border = Border::None, .decoration = true},
        {CONTROL(cboPipeIDUnit), .kind = Kind::Combo, .parent = "fraPipe", .geometry = {1920, 300, 1215, 315},
         .tabIndex = 24},
        {CONTROL(Label6), .kind = Kind::Label, .parent = "fraPipe", .geometry = {3060, 240, 495, 375},
         .caption = u"    Pipe ID"_s, .transparent = true, .align = Align::Right},
        {CONTROL(cboPipeID), .kind = Kind::Combo, .parent = "fraPipe", .geometry = {3660, 300, 3675, 315},
         .tabIndex = 25},
        {CONTROL(fraCalcOptions), .kind = Kind::Frame, .parent = "fraOrifice", .geometry = {0, 840, 1520, 2415},
         .caption = u"Options"_s},
        {CONTROL(txtOptionsFrame), .kind = Kind::TextField, .parent = "fraCalcOptions",
         .geometry = {60, 240, 1400, 2055}, .back = Colour::Silver, .decoration = true},
        {CONTROL(optCalcFR), .kind = Kind::Option, .parent = "fraCalcOptions", .geometry = {100, 300, 1335, 375},
         .tabIndex = 26, .caption = u"Calculate  Flow Rate"_s, .back = Colour::Silver},
        {CONTROL(optCalcDP), .kind = Kind::Option, .parent = "fraCalcOptions", .geometry = {100, 1020, 1335, 615},
         .tabIndex = 27, .caption = u"Calculate Differential Pressure"_s, .back = Colour::Silver},
        {CONTROL(optCalcBeta), .kind = Kind::Option, .parent = "fraCalcOptions", .geometry = {100, 1870, 1335, 375},
         .tabIndex = 28, .caption = u"Calculate  Beta Ratio"_s, .back = Colour::Silver},
        {CONTROL(fraFlowrate), .kind = Kind::Frame, .parent = "fraOrifice", .geometry = {1560, 840, 5895, 735},
         .caption = u"Flow Rate"_s},
        {CONTROL(txtFlow), .kind = Kind::TextField, .parent = "fraFlowrate", .geometry = {120, 300, 1100, 315},
         .tabIndex = 29, .maxLength = 11, .numeric = true, .back = Colour::Window},
        {CONTROL(cboFlowUnit), .kind = Kind::Combo, .parent = "fraFlowrate", .geometry = {1440, 300, 2415, 315},
         .tabIndex = 30},
        {CONTROL(Label2), .kind = Kind::Label, .parent = "fraFlowrate", .geometry = {3960, 360, 375, 180},
         .caption = u"Per"_s},
        {CONTROL(cboTimeUnit), .kind = Kind::Combo, .parent = "fraFlowrate", .geometry = {4320, 300, 1455, 315},
         .tabIndex = 31},
    });
}

// The rest of the orifice panel: the differential pressure with the plate warning (a borderless
// yellow frame), the beta ratio, the bore, the flow types on their silver panel, the buttons and
// the message line, which screen readers announce.
void ResultRows(std::vector<ControlDesign>& rows)
{
    // The outer rows here have fraOrifice, added by PipeRows, as their parent and continue its
    // columns. fraDeltaP and fraOriBoreDiameter end at 7455 like fraPipe, and fraFlowType and the
    // two buttons fill 7680 to 9015, the frame's right edge. Unlike the yellow frame in FluidRows,
    // fraPlateThicknessWarning hides no entry: it starts at 3450, and cboDeltaPunit ends at 1440 +
    // 1935 = 3375. Little height is left at the bottom: lblMsg ends at 3645 and cmdExit at 3660 of
    // the frame's 3680, so a taller control there needs a taller fraOrifice. Tab indexes here are
    // 32 to 41.
    rows.insert(rows.end(), {
        {CONTROL(fraDeltaP), .kind = Kind::Frame, .parent = "fraOrifice", .geometry = {1560, 1680, 5895, 735},
         .caption = u"Differential Pressure"_s},
        {CONTROL(txtDeltaP), .kind = Kind::TextField, .parent = "fraDeltaP", .geometry = {120, 300, 1095, 315},
         .tabIndex = 32, .maxLength = 9, .numeric = true, .back = Colour::Window},
        {CONTROL(cboDeltaPunit), .kind = Kind::Combo, .parent = "fraDeltaP", .geometry = {1440, 300, 1935, 315},
         .tabIndex = 33},
        {CONTROL(fraPlateThicknessWarning), .kind = Kind::Frame, .parent = "fraDeltaP",
         .geometry = {3450, 150, 2355, 525}, .back = Colour::Yellow, .border = Border::None},
        {CONTROL(lbl1PlateThicknessWarning), .kind = Kind::Label, .parent = "fraPlateThicknessWarning",
         .geometry = {120, 60, 2175, 255}, .caption = u"Orifice plate deflection"_s, .bold = true, .transparent = true},
        {CONTROL(lbl2PlateThicknessWarning), .kind = Kind::Label, .parent = "fraPlateThicknessWarning",
         .geometry = {120, 270, 1695, 255}, .caption = u"should be checked."_s, .bold = true, .transparent = true},
        {CONTROL(fraBeta), .kind = Kind::Frame, .parent = "fraOrifice", .geometry = {1560, 2520, 1455, 735},
         .caption = u"Beta Ratio"_s},
        {CONTROL(txtBeta), .kind = Kind::TextField, .parent = "fraBeta", .geometry = {120, 300, 1095, 315},
         .tabIndex = 34, .maxLength = 9, .numeric = true, .back = Colour::Window,
         .toolTip = u"Beta = (Orifice Diameter) / (Pipe Diamter)"_s},
        {CONTROL(fraOriBoreDiameter), .kind = Kind::Frame, .parent = "fraOrifice", .geometry = {3000, 2520, 4455, 735},
         .caption = u"Orifice Bore Diameter"_s},
        {CONTROL(txtOriBoreDia), .kind = Kind::TextField, .parent = "fraOriBoreDiameter",
         .geometry = {600, 300, 1095, 315}, .tabIndex = 35, .maxLength = 9, .numeric = true, .back = Colour::Window},
        {CONTROL(cboOriBoreUnit), .kind = Kind::Combo, .parent = "fraOriBoreDiameter",
         .geometry = {2040, 300, 2295, 315}, .tabIndex = 36},
        {CONTROL(fraFlowType), .kind = Kind::Frame, .parent = "fraOrifice", .geometry = {7680, 120, 1335, 2415},
         .caption = u"Flow Type"_s},
        {CONTROL(txtFlowTypeFrame), .kind = Kind::TextField, .parent = "fraFlowType", .geometry = {60, 240, 1215, 2055},
         .back = Colour::Silver, .decoration = true},
        {CONTROL(optLiquid), .kind = Kind::Option, .parent = "fraFlowType", .geometry = {100, 360, 1150, 495},
         .tabIndex = 37, .caption = u"Liquid"_s, .back = Colour::Silver},
        {CONTROL(optSteam), .kind = Kind::Option, .parent = "fraFlowType", .geometry = {100, 1020, 1150, 495},
         .tabIndex = 38, .caption = u"Steam"_s, .back = Colour::Silver},
        {CONTROL(optGas), .kind = Kind::Option, .parent = "fraFlowType", .geometry = {100, 1680, 1150, 495},
         .tabIndex = 39, .caption = u"Air - Gas"_s, .back = Colour::Silver},
        {CONTROL(cmdPrint), .kind = Kind::Button, .parent = "fraOrifice", .geometry = {7680, 2610, 1335, 480},
         .tabIndex = 40, .caption = u"Print"_s},
        {CONTROL(cmdExit), .kind = Kind::Button, .parent = "fraOrifice", .geometry = {7680, 3210, 1335, 450},
         .tabIndex = 41, .caption = u"Exit"_s},
        {CONTROL(lblMsg), .kind = Kind::Label, .parent = "fraOrifice", .geometry = {0, 3330, 7455, 315},
         .bold = true, .back = Colour::LightGrey, .announce = true},
    });
}

// clang-format on

}  // namespace

#undef CONTROL

// Returns a new vector on each call, so the caller owns the rows and may change them, as
// frmBorewiseDesign does when the accessible names are written in. form/Layout.h does not declare
// this function; form/Layout_Window.cpp declares it by hand, so a new name or parameter has to be
// repeated there or the program no longer links. The order of the rows is part of the result,
// because DesignTable passes it on as it stands and it decides which of two overlapping controls
// lies in front.
std::vector<ControlDesign> PageControls()
{
    // One vector serves all four calls: each function inserts at the end and leaves the earlier
    // rows as they are, so the order of the calls becomes the order of the rows.
    std::vector<ControlDesign> rows;
    // The braces make a list of function pointers, which compiles only while all four functions
    // have the same signature. PipeRows has to come before ResultRows because it holds the row of
    // fraOrifice, the parent of fraDeltaP, fraBeta, lblMsg and others, and a container precedes
    // its contents. A further function belongs in this list after the one that adds its container.
    // Its controls that take the focus need tab indexes that fit the running count, for example 42
    // to follow cmdExit's 41; an index in the middle means renumbering the later ones.
    for (auto add : {FluidRows, DensityRows, PipeRows, ResultRows})
        add(rows);
    return rows;
}

}  // namespace borewise
