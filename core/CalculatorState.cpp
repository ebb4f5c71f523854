/*
 * Does the shared work on the calculator's state: writing texts and messages, looking up the
 * selected units and pipe figures, and bringing a used state back to a prepared one. Lookups go
 * through ListText, which pairs a drop-down's selected index with the list behind it, so both must
 * keep the same order. SetText hands control to the state's change handler before it returns,
 * while a data check leaves its text in Msg for FinishCheck. A restore runs from RestoreFrom over
 * tables of member pointers to the Restore overload of each type; Controls walks the control
 * tables too.
 */
#include "core/CalculatorState.h"

namespace borewise {

Rgb ToRgb(Colour colour)
{
    switch (colour) {
    case Colour::Window: return {255, 255, 255};
    case Colour::Face: return {239, 239, 239};
    case Colour::LightGrey: return {224, 224, 224};
    case Colour::Yellow: return {255, 255, 0};
    case Colour::Red: return {255, 0, 0};
    case Colour::Green: return {0, 255, 0};
    case Colour::Silver: return {192, 192, 192};
    }
    // Reached only by a value that is none of the enumerators; the switch has no default.
    return {0, 0, 0};
}

void SetText(CalculatorState& state, TextField& field, const QString& text)
{
    // An unchanged text runs no handler, so handlers that write each other's fields come to rest
    // once the texts agree.
    if (field.text == text)
        return;
    // Stored before the call, because the handler reads the new text from the field.
    field.text = text;
    state.TextChanged(field);
}

void ShowMessage(CalculatorState& state, const QString& msg, Colour back)
{
    state.Msg = msg;
    state.lblMsg.caption = msg;
    state.lblMsg.back = back;
}

// Judges by Msg alone, so a check has to clear Msg before it starts; a text left from an earlier
// check would make this one Invalid.
Check FinishCheck(CalculatorState& state)
{
    state.lblMsg.caption = state.Msg;
    state.lblMsg.back = state.Msg.isEmpty() ? Colour::LightGrey : Colour::Yellow;
    return state.Msg.isEmpty() ? Check::Valid : Check::Invalid;
}

void SetPrintEnabled(CalculatorState& state, bool enabled)
{
    state.cmdPrint.enabled = enabled;
    state.mnuPrint.enabled = enabled;
    state.mnuSavePdf.enabled = enabled;
}

TextField* ModeResultField(CalculatorState& state)
{
    if (state.optCalcFR.value)
        return &state.txtFlow;
    if (state.optCalcDP.value)
        return &state.txtDeltaP;
    if (state.optCalcBeta.value)
        return &state.txtBeta;
    return nullptr;
}

namespace {
// Has to outlive every call, since ListText returns a reference to it.
const QString NoListText;  // ListText's "" where there is no entry or element
}  // namespace

const QString& ListText(const UnitList& list, const ComboBox& combo, int element)
{
    // An index of -1 means no row is selected; the upper bound covers a list shorter than the
    // drop-down's rows.
    if (combo.index < 0 || combo.index >= list.size())
        return NoListText;
    const UnitEntry& entry = list.at(combo.index);
    // Both branches are lasting strings, so the result refers to one of them. A temporary in
    // either branch would leave the caller with a dangling reference. Asking for element 1 of a
    // one-element entry gives "".
    return element < entry.size() ? entry.at(element) : NoListText;
}

bool HoldsUserEnteredMark(QStringView row)
{
    const QStringView mark = UserEnteredMark;
    // The bound keeps sliced() within the row: the mark has 14 characters, so a row of 13 never
    // enters the loop and a row of 14 is tried only at 0.
    for (qsizetype at = 0; at + mark.size() <= row.size(); ++at)
        if (row[at] == mark.front() && row.sliced(at, mark.size()) == mark)
            return true;
    return false;
}

QString KindLetter(FlowUnitKind kind) { return kind == FlowUnitKind::Mass ? QStringLiteral("M") : QStringLiteral("V"); }

std::optional<FlowUnitKind> SelectedFlowUnitKind(const CalculatorState& state)
{
    // Without a selected row this is "", which equals neither letter, so the result is empty.
    const QString& letter = ListText(state.FlowUnitList, state.cboFlowUnit, 1);
    for (FlowUnitKind kind : {FlowUnitKind::Volume, FlowUnitKind::Mass}) {
        if (letter == KindLetter(kind))
            return kind;
    }
    return std::nullopt;
}

// The names are compared exactly, case included: "inches" gives Unknown.
PipeUnit PipeUnitNamed(QStringView name)
{
    if (name == u"Inches")
        return PipeUnit::Inches;
    if (name == u"Millimeters")
        return PipeUnit::Millimeters;
    if (name == u"Centimeters")
        return PipeUnit::Centimeters;
    return PipeUnit::Unknown;
}

QString MetricUnitText(PipeUnit unit)
{
    switch (unit) {
    case PipeUnit::Millimeters: return QStringLiteral(" mm");
    case PipeUnit::Centimeters: return QStringLiteral(" cm");
    case PipeUnit::Inches:
    case PipeUnit::Unknown: break;
    }
    return QString();
}

bool PipeFigureInUnit(const CalculatorState& state, QString& figure, int& decimals)
{
    const PipeUnit unit = PipeUnitNamed(ListText(state.PipeIDUnitList, state.cboPipeIDUnit, 1));
    // Cleared first so that no figure of an earlier call survives a false return; decimals keeps
    // its old value in that case.
    figure.clear();
    if (unit == PipeUnit::Unknown)
        return false;
    if (unit == PipeUnit::Inches) {
        decimals = 3;
        figure = ListText(state.PipeIDList, state.cboPipeID);
        return true;
    }
    decimals = 2;
    const QString row = state.cboPipeID.Text();
    // The unit is metric here, so the search text is not empty. For a row such as "2.067 (52.50
    // mm)" open is 6 and close is 12, and mid(7, 5) gives "52.50", without the blank that belongs
    // to " mm".
    const qsizetype close = row.indexOf(MetricUnitText(unit), 0, Qt::CaseInsensitive);
    const qsizetype open = row.indexOf(u'(');
    if (close >= 0 && open >= 0 && open < close)
        figure = row.mid(open + 1, close - open - 1);
    // True says only that the unit is known; the figure may still be empty.
    return true;
}

namespace {

// A text or list is copied back only when it no longer holds the characters it holds in the
// prepared state; anything else is plainly assigned.
template <typename T>
void Restore(T& to, const T& from)
{
    to = from;
}

void Restore(QString& to, const QString& from)
{
    // Strings share their characters after a copy, and a write to one of them moves it to
    // characters of its own. The same data therefore means an unchanged text; an equal text
    // written anew is merely copied again.
    if (to.data_ptr() != from.data_ptr())
        to = from;
}

template <typename T>
void Restore(QList<T>& to, const QList<T>& from)
{
    // One test covers the entries too, since changing an entry through the list first detaches the
    // list itself.
    if (!to.isSharedWith(from))
        to = from;
}

// Has its own name because Restore(to, from) inside the overload for a derived control would call
// that overload again without end. The id is left out: both sides are the same member and carry
// the same id.
void RestoreControl(Control& to, const Control& from)
{
    Restore(to.visible, from.visible);
    Restore(to.enabled, from.enabled);
    Restore(to.geometry, from.geometry);
}

// Writes the members directly and not through SetText, so no change handler runs during a restore.
void Restore(TextField& to, const TextField& from)
{
    RestoreControl(to, from);
    Restore(to.text, from.text);
    Restore(to.locked, from.locked);
    Restore(to.tabStop, from.tabStop);
    Restore(to.back, from.back);
    Restore(to.maxLength, from.maxLength);
    Restore(to.selStart, from.selStart);
    Restore(to.selLength, from.selLength);
}

void Restore(Label& to, const Label& from)
{
    RestoreControl(to, from);
    Restore(to.caption, from.caption);
    Restore(to.back, from.back);
    Restore(to.transparent, from.transparent);
}

void Restore(Frame& to, const Frame& from)
{
    RestoreControl(to, from);
    Restore(to.caption, from.caption);
    Restore(to.back, from.back);
}

void Restore(OptionButton& to, const OptionButton& from)
{
    RestoreControl(to, from);
    Restore(to.caption, from.caption);
    Restore(to.value, from.value);
    Restore(to.back, from.back);
}

void Restore(ComboBox& to, const ComboBox& from)
{
    RestoreControl(to, from);
    Restore(to.rows, from.rows);
    Restore(to.index, from.index);
    Restore(to.editable, from.editable);
    // A copied null string stays null, which ShownText needs to show the selected row again.
    Restore(to.editText, from.editText);
}

void Restore(Button& to, const Button& from)
{
    RestoreControl(to, from);
    Restore(to.caption, from.caption);
}

// A member added to a control or to the state must be restored above or in RestoreFrom too;
// these sizes are a reminder.
static_assert(sizeof(Control) == 20 && sizeof(TextField) == 64 && sizeof(Label) == 56 && sizeof(Frame) == 56
                  && sizeof(OptionButton) == 56 && sizeof(ComboBox) == 80 && sizeof(Button) == 48,
              "a control has a new member: restore it in CalculatorState::RestoreFrom");

// Picks the Restore overload by member type. A new overload must stand above this template;
// declared below, it would not be found and the plain assignment would be used silently.
template <typename T, std::size_t N>
void RestoreAll(CalculatorState& to, const CalculatorState& from, T CalculatorState::* const (&members)[N])
{
    for (T CalculatorState::* const member : members)
        Restore(to.*member, from.*member);
}

using S = CalculatorState;
// A control missing from its table is neither restored nor returned by Controls.
constexpr TextField S::* TextFields[] = {&S::txtSGf, &S::txtSGb, &S::txtTf, &S::txtZf, &S::txtDensity, &S::txtPf,
                                         &S::txtGasSGb, &S::txtMaskNomSize, &S::txtOptionsFrame, &S::txtFlow,
                                         &S::txtDeltaP, &S::txtBeta, &S::txtOriBoreDia, &S::txtFlowTypeFrame};
constexpr ComboBox S::* ComboBoxes[] = {&S::cboZfDensityUnit, &S::cboDensityUnit, &S::cboPressUnit,
                                        &S::cboNomSize, &S::cboPipeIDUnit, &S::cboPipeID, &S::cboFlowUnit,
                                        &S::cboTimeUnit, &S::cboDeltaPunit, &S::cboOriBoreUnit};
constexpr OptionButton S::* Options[] = {
    &S::optSgUser,      &S::optSgCalc,      &S::optDegF,        &S::optDegC,         &S::optCompCorrNone,
    &S::optCompDensity, &S::optCompZf,      &S::optSaturated,   &S::optSuperheated,  &S::optSteamUser,
    &S::optSteamTbl,    &S::optPgauge,      &S::optPabsolute,   &S::optCalcFR,       &S::optCalcDP,
    &S::optCalcBeta,    &S::optLiquid,      &S::optSteam,       &S::optGas};
constexpr Frame S::* Frames[] = {&S::fraSG,         &S::fraTemp,     &S::fraCompCorrection,
                                 &S::fraZfCompWarning, &S::fraDensity, &S::fraSteam1,
                                 &S::fraSteam2,     &S::fraPress,    &S::fraGasSG,
                                 &S::fraOrifice,    &S::fraPipe,     &S::fraCalcOptions,
                                 &S::fraFlowrate,   &S::fraDeltaP,   &S::fraPlateThicknessWarning,
                                 &S::fraBeta,       &S::fraOriBoreDiameter, &S::fraFlowType};
constexpr Label S::* Labels[] = {&S::lblSGf1,   &S::lblSGf2,          &S::lblSGb1,
                                 &S::lblSGb2,   &S::lblTf,            &S::lblCompCorr,
                                 &S::lbl1ZfCompWarning, &S::lbl2ZfCompWarning, &S::lblDensity,
                                 &S::lblSteamTbl, &S::lblPf,          &S::Label1,
                                 &S::Label3,    &S::Label5,           &S::Label6,
                                 &S::Label2,    &S::lbl1PlateThicknessWarning, &S::lbl2PlateThicknessWarning,
                                 &S::lblMsg};
constexpr Button S::*Buttons[] = {&S::cmdPrint,           &S::cmdExit,       &S::mnuFile,        &S::mnuOpenCase,
                                  &S::mnuSaveCase,        &S::mnuSaveCaseAs, &S::mnuRecentCases, &S::mnuPrint,
                                  &S::mnuSavePdf,         &S::mnuExit,       &S::mnuTools,       &S::mnuMethodSheet,
                                  &S::mnuSteamProperties, &S::mnuFlowTable,  &S::mnuHelp,        &S::mnuUserGuide,
                                  &S::mnuAbout};
constexpr UnitList S::* Lists[] = {&S::FlowUnitList,    &S::TimeUnitList,    &S::DeltaPUnitList, &S::PressUnitList,
                                   &S::DensityUnitList, &S::ZfDensityUnitList, &S::PipeIDUnitList,
                                   &S::BoreUnitList,    &S::NomSizeList,     &S::PipeIDList};
constexpr float S::* Floats[] = {&S::SGf, &S::SGb, &S::Tf, &S::Tb, &S::Pf, &S::Patm, &S::Density, &S::Zf};
constexpr QString S::* Texts[] = {&S::AppPath, &S::Msg, &S::MsgTitle, &S::Cust1, &S::Cust2, &S::CustTag};

}  // namespace

// The pointers lead into this object and are valid only as long as it lives. They come grouped by
// kind, in table order: 14 text fields, 10 drop-downs, 19 options, 18 frames, 19 labels and 17
// buttons, 97 in all.
std::vector<Control*> CalculatorState::Controls()
{
    std::vector<Control*> all;
    const auto add = [&all, this](auto const& members) {
        for (auto member : members)
            all.push_back(&(this->*member));
    };
    add(TextFields);
    add(ComboBoxes);
    add(Options);
    add(Frames);
    add(Labels);
    add(Buttons);
    return all;
}

void CalculatorState::RestoreFrom(const CalculatorState& prepared)
{
    // The number depends on the platform's type sizes; update it only after the new member has
    // been added to a table or to the assignments below.
    static_assert(sizeof(CalculatorState) == 6216,
                  "CalculatorState has a new member: restore it in CalculatorState::RestoreFrom");
    RestoreAll(*this, prepared, TextFields);
    RestoreAll(*this, prepared, ComboBoxes);
    RestoreAll(*this, prepared, Options);
    RestoreAll(*this, prepared, Frames);
    RestoreAll(*this, prepared, Labels);
    RestoreAll(*this, prepared, Buttons);
    RestoreAll(*this, prepared, Lists);
    RestoreAll(*this, prepared, Floats);
    RestoreAll(*this, prepared, Texts);
    // Members without a table are assigned one by one. Their order is free, as no handler runs
    // meanwhile.
    focus = prepared.focus;
    FlowType = prepared.FlowType;
    MsgStyle = prepared.MsgStyle;
    MsgResponse = prepared.MsgResponse;
    SuppressCalc = prepared.SuppressCalc;
    workings = prepared.workings;
}

}  // namespace borewise
