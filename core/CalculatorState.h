#pragma once
// The calculator's state: every control of the main window as plain data, the lists behind
// the drop-downs and the shared calculator variables. Numbers live as text in the fields and
// the lists and are converted again on every use (core/Numbers.h). The checks and calculations
// read and write this state; the window model (form/frmBorewise.h) adds the event handlers,
// and the Qt window only shows it.
//
// Internal units: flow in US gallons per minute (liquid), pounds per hour (steam), standard
// cubic feet per hour at 60 °F and 14.7 psia (gas); differential pressure in inches of water;
// diameters in inches; pressure in psi; density in lb/ft³; temperature in °F.

#include "core/Check.h"
#include "core/Workings.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

namespace borewise {

// Background colours used at run time. Window is the system colour of editable fields,
// Face the default colour of frames and buttons.
enum class Colour : std::uint8_t { Window, Face, LightGrey, Yellow, Red, Green, Silver };

struct Rgb {
    int r, g, b;
};
// Red, green and blue components; Window is white and Face the default window grey.
Rgb ToRgb(Colour colour);

// Every control of the main window, so that the focus and handler dispatch can name them.
enum class ControlId : std::uint8_t {
    None,
    // numeric entry fields
    txtFlow,
    txtDeltaP,
    txtBeta,
    txtOriBoreDia,
    txtSGf,
    txtSGb,
    txtDensity,
    txtZf,
    txtTf,
    txtPf,
    txtGasSGb,
    // other text fields
    txtMaskNomSize,
    txtOptionsFrame,
    txtFlowTypeFrame,
    // drop-downs
    cboFlowUnit,
    cboTimeUnit,
    cboDeltaPunit,
    cboPressUnit,
    cboDensityUnit,
    cboZfDensityUnit,
    cboPipeIDUnit,
    cboOriBoreUnit,
    cboNomSize,
    cboPipeID,
    // option buttons
    optLiquid,
    optSteam,
    optGas,
    optCalcFR,
    optCalcDP,
    optCalcBeta,
    optSgUser,
    optSgCalc,
    optDegF,
    optDegC,
    optCompCorrNone,
    optCompDensity,
    optCompZf,
    optSaturated,
    optSuperheated,
    optSteamUser,
    optSteamTbl,
    optPgauge,
    optPabsolute,
    // buttons and menu items
    cmdPrint,
    cmdExit,
    mnuFile,
    mnuOpenCase,
    mnuSaveCase,
    mnuSaveCaseAs,
    mnuRecentCases,
    mnuPrint,
    mnuSavePdf,
    mnuExit,
    mnuTools,
    mnuMethodSheet,
    mnuSteamProperties,
    mnuFlowTable,
    mnuHelp,
    mnuUserGuide,
    mnuAbout,
    // frames
    fraSG,
    fraTemp,
    fraCompCorrection,
    fraZfCompWarning,
    fraDensity,
    fraSteam1,
    fraSteam2,
    fraPress,
    fraGasSG,
    fraOrifice,
    fraPipe,
    fraCalcOptions,
    fraFlowrate,
    fraDeltaP,
    fraPlateThicknessWarning,
    fraBeta,
    fraOriBoreDiameter,
    fraFlowType,
    // labels
    lblSGf1,
    lblSGf2,
    lblSGb1,
    lblSGb2,
    lblTf,
    lblCompCorr,
    lbl1ZfCompWarning,
    lbl2ZfCompWarning,
    lblDensity,
    lblSteamTbl,
    lblPf,
    Label1,
    Label3,
    Label5,
    Label6,
    Label2,
    lbl1PlateThicknessWarning,
    lbl2PlateThicknessWarning,
    lblMsg,
    // the rest
    tabOrifice,
    imgTarvellLogo,
    // not a control: one past the last id
    End,
};

// The flow type the window calculates for: its Liquid, Steam and Gas options.
enum class Fluid : std::uint8_t { Liquid, Steam, Gas };

// What a control is: the window builds a widget of this kind for it, and the window model
// keeps each control under its kind. An editable drop-down is kept as a Combo.
enum class Kind : std::uint8_t { Frame, TextField, Label, Option, Combo, EditableCombo, Button, Tab, Image, Menu };

// Layout units (1/1440 inch) to a logical pixel: the window's conversion, and the screen size
// in layout units for centring it.
constexpr int TwipsPerPixel = 15;

// Position and size in layout units of 1/1440 inch, relative to the container.
struct Rect {
    int left = 0, top = 0, width = 0, height = 0;
};

struct Control {
    explicit Control(ControlId id_) : id(id_) {}
    ControlId id;
    bool visible = true;
    bool enabled = true;
    Rect geometry;
};

struct TextField : Control {
    using Control::Control;
    QString text;
    bool locked = false;
    bool tabStop = true;
    Colour back = Colour::Window;
    int maxLength = 0;  // typing limit; 0 = none. Code writes are never cut.
    int selStart = 0;
    int selLength = 0;
};

struct Label : Control {
    using Control::Control;
    QString caption;
    Colour back = Colour::Face;
    bool transparent = true;
};

struct Frame : Control {
    using Control::Control;
    QString caption;
    Colour back = Colour::Face;
};

struct OptionButton : Control {
    using Control::Control;
    QString caption;
    bool value = false;
    Colour back = Colour::Face;
};

struct ComboBox : Control {
    using Control::Control;
    QStringList rows;
    int index = -1;
    bool editable = false;
    // Editable drop-downs: the text the user typed into the text part since the last
    // selection; null while the text part shows the selected row.
    QString editText;
    // The text of the selected row, or "" when no row is selected.
    QString Text() const { return index >= 0 && index < rows.size() ? rows.at(index) : QString(); }
    // The same text read in place, for a look at it that keeps no copy.
    QStringView TextView() const
    {
        return index >= 0 && index < rows.size() ? QStringView(rows.at(index)) : QStringView();
    }
    // What the text part of an editable drop-down shows.
    QString ShownText() const { return editText.isNull() ? Text() : editText; }
};

struct Button : Control {
    using Control::Control;
    QString caption;
};

// The units of the pipe ID and bore lists, as element 1 of their entries names them.
enum class PipeUnit : std::uint8_t { Unknown, Inches, Millimeters, Centimeters };
PipeUnit PipeUnitNamed(QStringView name);
// The unit text after a metric figure in a pipe row (" mm", " cm"); "" for the others.
QString MetricUnitText(PipeUnit unit);

// The kind of a flow unit, as element 1 of its FlowUnitList entry holds it ("V" or "M").
enum class FlowUnitKind : std::uint8_t { Volume, Mass };
QString KindLetter(FlowUnitKind kind);

// One entry of a unit list: element 0 the factor or value as text in the user's number format,
// element 1 (where present) the kind letter (KindLetter) or the unit name.
using UnitEntry = QStringList;
using UnitList = QList<UnitEntry>;

class CalculatorState {
public:
    CalculatorState() = default;
    CalculatorState(const CalculatorState&) = delete;
    virtual ~CalculatorState() = default;

    // Called after a write from code changed a field's text; the window model runs the
    // field's change handler here, nested inside the writer.
    virtual void TextChanged(TextField&) {}

    // --- fluid panel
    Frame fraSG{ControlId::fraSG};
    TextField txtSGf{ControlId::txtSGf};
    Label lblSGf1{ControlId::lblSGf1}, lblSGf2{ControlId::lblSGf2};
    OptionButton optSgUser{ControlId::optSgUser}, optSgCalc{ControlId::optSgCalc};
    TextField txtSGb{ControlId::txtSGb};
    Label lblSGb1{ControlId::lblSGb1}, lblSGb2{ControlId::lblSGb2};

    Frame fraTemp{ControlId::fraTemp};
    TextField txtTf{ControlId::txtTf};
    Label lblTf{ControlId::lblTf};
    OptionButton optDegF{ControlId::optDegF}, optDegC{ControlId::optDegC};

    Frame fraCompCorrection{ControlId::fraCompCorrection};
    OptionButton optCompCorrNone{ControlId::optCompCorrNone}, optCompDensity{ControlId::optCompDensity},
        optCompZf{ControlId::optCompZf};
    TextField txtZf{ControlId::txtZf};
    Label lblCompCorr{ControlId::lblCompCorr};
    ComboBox cboZfDensityUnit{ControlId::cboZfDensityUnit};
    Frame fraZfCompWarning{ControlId::fraZfCompWarning};
    Label lbl1ZfCompWarning{ControlId::lbl1ZfCompWarning}, lbl2ZfCompWarning{ControlId::lbl2ZfCompWarning};

    Frame fraDensity{ControlId::fraDensity};
    TextField txtDensity{ControlId::txtDensity};
    Label lblDensity{ControlId::lblDensity};
    Frame fraSteam1{ControlId::fraSteam1}, fraSteam2{ControlId::fraSteam2};
    OptionButton optSaturated{ControlId::optSaturated}, optSuperheated{ControlId::optSuperheated};
    OptionButton optSteamUser{ControlId::optSteamUser}, optSteamTbl{ControlId::optSteamTbl};
    Label lblSteamTbl{ControlId::lblSteamTbl};
    ComboBox cboDensityUnit{ControlId::cboDensityUnit};

    Frame fraPress{ControlId::fraPress};
    TextField txtPf{ControlId::txtPf};
    Label lblPf{ControlId::lblPf};
    OptionButton optPgauge{ControlId::optPgauge}, optPabsolute{ControlId::optPabsolute};
    ComboBox cboPressUnit{ControlId::cboPressUnit};

    Frame fraGasSG{ControlId::fraGasSG};
    TextField txtGasSGb{ControlId::txtGasSGb};
    Label Label1{ControlId::Label1}, Label3{ControlId::Label3};

    // --- orifice panel
    Frame fraOrifice{ControlId::fraOrifice};
    Frame fraPipe{ControlId::fraPipe};
    Label Label5{ControlId::Label5}, Label6{ControlId::Label6};
    ComboBox cboNomSize{ControlId::cboNomSize};
    TextField txtMaskNomSize{ControlId::txtMaskNomSize};
    ComboBox cboPipeIDUnit{ControlId::cboPipeIDUnit};
    ComboBox cboPipeID{ControlId::cboPipeID};

    Frame fraCalcOptions{ControlId::fraCalcOptions};
    TextField txtOptionsFrame{ControlId::txtOptionsFrame};
    OptionButton optCalcFR{ControlId::optCalcFR}, optCalcDP{ControlId::optCalcDP}, optCalcBeta{ControlId::optCalcBeta};

    Frame fraFlowrate{ControlId::fraFlowrate};
    TextField txtFlow{ControlId::txtFlow};
    ComboBox cboFlowUnit{ControlId::cboFlowUnit};
    Label Label2{ControlId::Label2};
    ComboBox cboTimeUnit{ControlId::cboTimeUnit};

    Frame fraDeltaP{ControlId::fraDeltaP};
    TextField txtDeltaP{ControlId::txtDeltaP};
    ComboBox cboDeltaPunit{ControlId::cboDeltaPunit};
    Frame fraPlateThicknessWarning{ControlId::fraPlateThicknessWarning};
    Label lbl1PlateThicknessWarning{ControlId::lbl1PlateThicknessWarning},
        lbl2PlateThicknessWarning{ControlId::lbl2PlateThicknessWarning};

    Frame fraBeta{ControlId::fraBeta};
    TextField txtBeta{ControlId::txtBeta};
    Frame fraOriBoreDiameter{ControlId::fraOriBoreDiameter};
    TextField txtOriBoreDia{ControlId::txtOriBoreDia};
    ComboBox cboOriBoreUnit{ControlId::cboOriBoreUnit};

    Frame fraFlowType{ControlId::fraFlowType};
    TextField txtFlowTypeFrame{ControlId::txtFlowTypeFrame};
    OptionButton optLiquid{ControlId::optLiquid}, optSteam{ControlId::optSteam}, optGas{ControlId::optGas};

    Button cmdPrint{ControlId::cmdPrint}, cmdExit{ControlId::cmdExit};
    Label lblMsg{ControlId::lblMsg};

    Button mnuOpenCase{ControlId::mnuOpenCase}, mnuSaveCase{ControlId::mnuSaveCase},
        mnuSaveCaseAs{ControlId::mnuSaveCaseAs}, mnuRecentCases{ControlId::mnuRecentCases};
    Button mnuFile{ControlId::mnuFile}, mnuPrint{ControlId::mnuPrint}, mnuSavePdf{ControlId::mnuSavePdf},
        mnuExit{ControlId::mnuExit}, mnuTools{ControlId::mnuTools}, mnuMethodSheet{ControlId::mnuMethodSheet},
        mnuSteamProperties{ControlId::mnuSteamProperties}, mnuFlowTable{ControlId::mnuFlowTable},
        mnuHelp{ControlId::mnuHelp}, mnuUserGuide{ControlId::mnuUserGuide}, mnuAbout{ControlId::mnuAbout};

    // The control that has the keyboard focus in the window.
    ControlId focus = ControlId::None;

    // --- lists behind the drop-downs, in the drop-downs' order
    UnitList FlowUnitList, TimeUnitList, DeltaPUnitList, PressUnitList, DensityUnitList, ZfDensityUnitList,
        PipeIDUnitList, BoreUnitList, NomSizeList, PipeIDList;

    // --- shared calculator variables (single precision, internal units)
    std::optional<Fluid> FlowType;  // none until the window has loaded
    float SGf = 0, SGb = 0, Tf = 0, Tb = 0, Pf = 0, Patm = 0, Density = 0, Zf = 0;
    QString AppPath;
    QString Msg, MsgTitle;
    std::int16_t MsgStyle = 0, MsgResponse = 0;
    // Customer and tag lines of the report heading, kept from one print to the next while the
    // program runs (the customer dialog fills them).
    QString Cust1, Cust2, CustTag;

    // While true, change and click handlers do not recalculate.
    bool SuppressCalc = false;

    // How the last recalculation came to its result (core/Workings.h).
    Workings workings;

protected:
    // Takes over every control, list and variable of another state (a window starting afresh).
    CalculatorState& operator=(const CalculatorState&) = default;
    // The same, for a state that took over `prepared` before and changed since: a text or list
    // that still holds the prepared one's characters is left alone, so that only what changed
    // is copied back (and no text is copied at all when nothing changed).
    void RestoreFrom(const CalculatorState& prepared);
    // Every control of the window, each once (the lists RestoreFrom copies by).
    std::vector<Control*> Controls();
};

// Writes a field's text from code. When the text changes, the field's change handler runs
// before this returns (CalculatorState::TextChanged).
void SetText(CalculatorState& state, TextField& field, const QString& text);

// Shows a message in lblMsg on the given background and keeps it in Msg.
void ShowMessage(CalculatorState& state, const QString& msg, Colour back);

// Ends a data check: shows Msg in lblMsg, on light grey when it is empty (Valid) and on yellow
// otherwise (Invalid).
Check FinishCheck(CalculatorState& state);

// Enables or disables cmdPrint, mnuPrint and mnuSavePdf together.
void SetPrintEnabled(CalculatorState& state, bool enabled);

// The result field of the selected calculation mode, or nullptr when no mode is selected.
TextField* ModeResultField(CalculatorState& state);

// Element `element` of the entry of `list` at `combo`'s selected index, or "" when there is none:
// the entry's own string (valid while the list is unchanged), so that reading it, the most
// frequent use, takes no copy; a copy of each took and gave back its reference (an atomic
// operation both), which cost borewise-batch 2 % of a row.
const QString& ListText(const UnitList& list, const ComboBox& combo, int element = 0);

// The kind of the selected flow unit; none without a selected row or with another letter.
std::optional<FlowUnitKind> SelectedFlowUnitKind(const CalculatorState& state);

// The pipe inside diameter in the pipe ID unit, as the selected rows hold it: for "Inches" element
// 0 of the selected PipeIDList entry (3 decimals), for "Millimeters" and "Centimeters" the figure
// between the first "(" and the first " mm" or " cm" of cboPipeID's text (2 decimals; "" when the
// text has none). Returns false for any other unit name.
bool PipeFigureInUnit(const CalculatorState& state, QString& figure, int& decimals);
// The mark of the pipe row whose inside diameter the user types: in the row as loaded, in the
// row text once a diameter is entered, and beside the report's pipe diameter.
inline const QString UserEnteredMark = QStringLiteral("(User Entered)");
// Whether a pipe row holds UserEnteredMark: row.contains(UserEnteredMark), the mark compared only
// where the row holds its first character, "(" (a general search costs 430 instructions a row).
bool HoldsUserEnteredMark(QStringView row);

// A beta ratio of this or more is refused, typed, derived from a bore or computed: compared in
// single precision, so a typed 0.95 is itself refused, while a computed beta is shown up to it.
constexpr float BetaLimit = 0.95f;
// The limit as the messages write it, "0.95": the shortest text, the same in every locale.
inline QString BetaLimitNumberText() { return QString::number(double(BetaLimit), 'g', 6); }

// The fatal error of a pipe ID unit PipeFigureInUnit and PipeUnitNamed do not know.
inline const QString UnknownPipeUnitText = QStringLiteral("Unrecognized pipe ID unit for 'User Entered' pipe ID");

}  // namespace borewise
