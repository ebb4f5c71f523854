/*
 * Runs one recalculation of the form: a fluid check and then an orifice data check gate the
 * calculation chosen by flow type, and a beta range check follows it. The helpers in calcparts
 * form the path of a calculation, from ReadInputs through BeginResult to one of the Show functions
 * or PostProcessBeta. All of them share CalculatorState, whose workings keep the converted inputs
 * and the unrounded result beside the text on the form. BeginResult must return true before a
 * calculation goes on, since it clears the old answer and records the inputs.
 */
#include "calc/Calculations.h"

#include "calc/CalcParts.h"
#include "fluids/DataChecks.h"

#include <cmath>

namespace borewise {

namespace calcparts {

namespace {

// Text that ReadSingle refuses becomes 0, which BeginResult later takes as a missing input. The
// product is formed in double and rounded to single once.
float FieldValue(const TextField& field, float factor)
{
    float value;
    return ReadSingle(field.text, value) ? Sng(double(value) * factor) : 0.0f;
}

// Mode::None would fall through to txtBeta, so BeginResult rules it out before calling this.
TextField& ResultFieldOf(CalculatorState& state, Mode mode)
{
    return mode == Mode::Flow ? state.txtFlow : mode == Mode::DeltaP ? state.txtDeltaP : state.txtBeta;
}

[[noreturn]] void NoMode(CalculatorState& state, Platform& platform)
{
    state.Msg = QStringLiteral("No variable to calculate has been selected.");
    FatalError(state, platform);
}

}  // namespace

// The options are tried in order, so flow rate wins if more than one is set.
Mode SelectedMode(const CalculatorState& state)
{
    if (state.optCalcFR.value)
        return Mode::Flow;
    if (state.optCalcDP.value)
        return Mode::DeltaP;
    if (state.optCalcBeta.value)
        return Mode::Beta;
    return Mode::None;
}

Inputs ReadInputs(const CalculatorState& state, bool perHour)
{
    Inputs in;
    const double flowFactor = ToSingle(ListText(state.FlowUnitList, state.cboFlowUnit));
    const double timeFactor = ToSingle(ListText(state.TimeUnitList, state.cboTimeUnit));
    in.flowFactor = float(flowFactor);
    in.timeFactor = float(timeFactor);
    // Qf turns a flow in the chosen units into the one the formulas use. A flow factor of 2 and a
    // time factor of 60 give 2 / 60 = 0.0333, or 2 with perHour.
    in.Qf = perHour ? Sng(flowFactor / timeFactor * 60.0) : Sng(flowFactor / timeFactor);
    in.DPf = ToSingle(ListText(state.DeltaPUnitList, state.cboDeltaPunit));
    in.D = ToSingle(ListText(state.PipeIDList, state.cboPipeID));
    in.kind = SelectedFlowUnitKind(state);
    in.Q = FieldValue(state.txtFlow, in.Qf);
    in.h = FieldValue(state.txtDeltaP, in.DPf);
    in.beta = FieldValue(state.txtBeta, 1.0f);
    return in;
}

// Needs beta below 1 for a finite result. At beta 0.5 the root is √(1 − 0.0625) = 0.9682, so the
// term is Cd × 1.0328.
float DischargeTerm(float beta) { return Sng(double(Cd) / std::sqrt(1.0 - Pow4(beta))); }

void ClearField(CalculatorState& state, TextField& field) { SetText(state, field, QString()); }

void ShowResult(CalculatorState& state, TextField& field, const QString& text)
{
    SetText(state, field, text);
    // The result counts, and printing is enabled, only if the field really holds the text after
    // SetText.
    if (field.text == text) {
        SetPrintEnabled(state, true);
        state.workings.hasResult = true;
    }
}

void ShowFlow(CalculatorState& state, float q, const Inputs& in)
{
    state.workings.result = q;
    // A NaN fails both comparisons and so ends in the out-of-range message. The flow is divided by
    // Qf to return it to the chosen units.
    if (q <= FlowMax && q >= FlowMin)
        ShowResult(state, state.txtFlow, FmtNumberFine(Sng(double(q) / in.Qf)));
    else
        ShowMessage(state, FlowOutOfRange, Colour::Red);
}

void ShowDeltaP(CalculatorState& state, float h, const Inputs& in)
{
    state.workings.result = h;
    // A steam or gas search can end near the largest single-precision number, beyond which the
    // value in a small unit (Pa, mm of water) is no number at all.
    const float shown = Sng(double(h) / in.DPf);
    // Tests the converted value, not h: 1e38 with a DPf of 0.001 would be 1e41, beyond the 3.4e38
    // a single can hold.
    if (std::isfinite(shown))
        ShowResult(state, state.txtDeltaP, FmtNumberFine(shown));
    else
        ShowMessage(state, DeltaPOutOfRange, Colour::Red);
}

void PostProcessBeta(CalculatorState& state, float beta, const QString& unresolved)
{
    if (std::isnan(beta)) {
        ShowMessage(state, unresolved, Colour::Red);
        return;
    }
    state.workings.result = beta;
    // The limits apply to the value as displayed, so a beta of 0.000004 rounds to 0 and is
    // reported as too low, while the workings keep it unrounded.
    const float rounded = RoundBeta(beta);
    if (rounded > BetaLimit)
        ShowMessage(state, BetaTooHigh, Colour::Red);
    else if (rounded <= 0)
        ShowMessage(state, BetaTooLow, Colour::Red);
    else
        ShowResult(state, state.txtBeta, FormatFixed(rounded, 5));
}

namespace {

void RecordInputs(Workings& w, Mode mode, const Inputs& in)
{
    w.ran = true;
    w.solved = mode == Mode::Flow ? Solved::Flow : mode == Mode::DeltaP ? Solved::DeltaP : Solved::Beta;
    w.kind = in.kind;
    w.flowFactor = in.flowFactor;
    w.timeFactor = in.timeFactor;
    w.Qf = in.Qf;
    w.DPf = in.DPf;
    w.D = in.D;
    w.beta = in.beta;
    w.Q = in.Q;
    w.h = in.h;
}

}  // namespace

// Returns false, with the result field already cleared, when an input the mode needs is zero.
bool BeginResult(CalculatorState& state, Platform& platform, Mode mode, const Inputs& in)
{
    if (mode == Mode::None)
        NoMode(state, platform);
    ClearField(state, ResultFieldOf(state, mode));
    // One zero input makes the product zero. In double, three tiny singles cannot underflow to a
    // false zero: 1e-20 cubed is 1e-60, which a single would lose.
    double product = 0;
    switch (mode) {
    case Mode::Flow: product = double(in.beta) * in.D * in.h; break;
    case Mode::DeltaP: product = double(in.beta) * in.Q * in.D; break;
    case Mode::Beta: product = double(in.D) * in.Q * in.h; break;
    case Mode::None: break;
    }
    if (product == 0.0)
        return false;
    RecordInputs(state.workings, mode, in);
    return true;
}

}  // namespace calcparts

using namespace calcparts;

// Rounds to five decimals with ties going to the even digit: 0.203125 scales to 20312.5 and gives
// 0.20312, while 0.234375 scales to 23437.5 and gives 0.23438.
float RoundBeta(float beta)
{
    if (!std::isfinite(beta))
        return beta;
    const double scaled = double(beta) * 100000.0;  // exact: 24 + 17 bits
    double whole = std::floor(scaled);
    const double rest = scaled - whole;
    if (rest > 0.5 || (rest == 0.5 && std::fmod(whole, 2.0) != 0.0))
        whole += 1.0;
    return Sng(whole / 100000.0);
}

void DoOrificeCalculations(CalculatorState& state, Platform& platform)
{
    // A recalculation makes two dozen conversions; the locale is read once for all of them.
    const LocaleReadOnce locale;
    // Printing and the workings are reset before any check, so a path that stops early leaves no
    // earlier result behind.
    SetPrintEnabled(state, false);
    state.workings = Workings{};
    Check fluid = Check::Invalid;
    void (*calculate)(CalculatorState&, Platform&) = nullptr;
    const Fluid flowType = KnownFlowType(state, platform);
    state.workings.fluid = flowType;
    switch (flowType) {
    case Fluid::Liquid:
        fluid = DataChkLiquid(state);
        calculate = OrificeCalcLiquid;
        break;
    case Fluid::Steam:
        fluid = DataChkSteam(state);
        calculate = OrificeCalcSteam;
        break;
    case Fluid::Gas:
        fluid = DataChkGas(state, platform);
        calculate = OrificeCalcGas;
        break;
    }
    // OrificeDataCheck clears Msg, so it runs only once the fluid check has passed. The beta range
    // check comes last because in beta mode txtBeta is filled by the calculation.
    if (fluid == Check::Valid && OrificeDataCheck(state) == Check::Valid) {
        calculate(state, platform);
        StandardBetaRangeCheck(state);
        return;
    }
    // Without a result field for the mode, all three fields are cleared.
    if (TextField* result = ModeResultField(state)) {
        ClearField(state, *result);
    } else {
        ClearField(state, state.txtFlow);
        ClearField(state, state.txtDeltaP);
        ClearField(state, state.txtBeta);
    }
}

Check OrificeDataCheck(CalculatorState& state)
{
    struct Quantity {
        const TextField& field;
        // False for the quantity being solved, whose field is then not checked.
        bool input;
        const char* name;
        const char* notPositive;
        const char* nonNumeric;
    };
    const Quantity quantities[] = {
        {state.txtFlow, !state.optCalcFR.value, "Flow Rate", "The Flow Rate must be greater than 0.",
         "Non-Numeric Flow Rate data."},
        {state.txtDeltaP, !state.optCalcDP.value, "Differential Pressure",
         "The Differential Pressure must be greater than 0.", "Non-Numeric Differential Pressure data."},
        {state.txtBeta, !state.optCalcBeta.value, "Beta Ratio", "The Beta Ratio must be greater than 0.",
         "Non-Numeric Beta Ratio data."},
    };

    state.Msg.clear();
    // The field with the focus gets a message of its own first. If it is blank, it is left to the
    // full pass below.
    for (const Quantity& q : quantities) {
        if (q.field.id != state.focus)
            continue;
        if (q.input && !q.field.text.isEmpty()) {
            float value;
            if (!ReadSingle(q.field.text, value))
                state.Msg = QString::fromLatin1(q.nonNumeric);
            else if (value <= 0)
                state.Msg = QString::fromLatin1(q.notPositive);
        }
        break;
    }

    if (state.Msg.isEmpty()) {
        QStringList nonNumeric, notPositive;
        for (const Quantity& q : quantities) {
            if (!q.input)
                continue;
            float value;
            if (!ReadSingle(q.field.text, value))
                nonNumeric << QString::fromLatin1(q.name);
            else if (value <= 0)
                notPositive << QString::fromLatin1(q.name);
        }
        // Unreadable inputs take precedence: with a blank flow rate and a beta of 0, only Flow
        // Rate is named.
        if (!nonNumeric.isEmpty())
            state.Msg = QStringLiteral("Incomplete or Non-Numeric fluid data (") + nonNumeric.join(QStringLiteral(", "))
                        + QStringLiteral(").");
        else if (!notPositive.isEmpty())
            state.Msg = QStringLiteral("Fluid data (") + notPositive.join(QStringLiteral(", "))
                        + QStringLiteral(") must be greater than 0.");
    }

    return FinishCheck(state);
}

void StandardBetaRangeCheck(CalculatorState& state)
{
    float beta;
    if (!ReadSingle(state.txtBeta.text, beta))
        return;
    // Both bounds are themselves within the range. The warning leaves the result in place.
    if (beta < BetaRangeLow || beta > BetaRangeHigh)
        ShowMessage(state,
                    QStringLiteral("Warning: Beta value exceeds standard range") + QStringLiteral(" (0.15 to 0.67)."),
                    Colour::Yellow);
}

}  // namespace borewise
