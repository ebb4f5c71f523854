#include "calc/Calculations.h"

#include "core/Messages.h"
#include "core/Numbers.h"
#include "fluids/DataChecks.h"

#include <cmath>

namespace borewise {

namespace {

// Discharge coefficient and its square, used as single-precision values.
constexpr float Cd = 0.6f;
constexpr float CdSquared = 0.36f;
// Largest and smallest flow rate shown, largest differential pressure shown (inches of water),
// largest beta accepted as a result.
constexpr float FlowMax = 999999999.0f;
constexpr float FlowMin = 0.00001f;
constexpr float DeltaPMax = 1000000.0f;
constexpr float BetaMax = 0.95f;
constexpr float BetaRangeLow = 0.15f;
constexpr float BetaRangeHigh = 0.67f;

// US gallons per minute, pounds per hour and standard cubic feet per hour, for diameters in
// inches and differential pressure in inches of water.
constexpr double LiquidConstant = 5.66646;
constexpr double MassConstant = 358.927;
constexpr double VolumeConstant = 218.468;
// Inches of water per psi, for the pressure ratio of the expansion factor.
constexpr double InchesWaterPerPsi = 27.707;
constexpr double IsentropicExponent = 1.3;
constexpr double ExpansionA = 0.41;
constexpr double ExpansionB = 0.35;
constexpr double RankineOffset = 459.67;
// lb/ft³ per (psia ÷ °R) of air.
constexpr double GasDensityConstant = 2.698825;
// Density of air at 14.696 psia and 519.67 °R, lb/ft³: a mass flow in pounds per hour divided
// by it is the same flow in standard cubic feet of air per hour.
constexpr double AirBaseDensity = 39.6619322 / 519.67;

constexpr int IterationLimit = 100;
constexpr float DeltaPStart = 50.0f;
constexpr float BetaStart = 0.5f;

const QString BetaTooHigh =
    QStringLiteral("Flow rate is out of range (beta > 0.95).") + QStringLiteral(" Flow rate too high for pipe size.");
const QString BetaTooLow = QStringLiteral("Flow rate is out of range (beta <= 0.0).");
const QString FlowOutOfRange = QStringLiteral("Calculated flow rate is out of range.");
const QString DeltaPOutOfRange = QStringLiteral("Calculated differential pressure is out of range.");
const QString PastTopOfFlowCurve = QStringLiteral("Differential pressure is too high for the operating pressure.");

// The flow of a compressible fluid goes with Y × √ΔP, which rises with ΔP only up to an
// expansion factor Y of 2/3 and falls beyond it: there a larger differential pressure would
// give a smaller flow, and further on a negative downstream pressure. No flow rate or beta is
// given for an expansion factor below it; the differential pressure search stops at the same
// point.
constexpr double ExpansionAtTop = 2.0 / 3.0;

enum class Mode { Flow, DeltaP, Beta, None };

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

struct Inputs {
    float Qf = 0;    // internal flow units per displayed flow unit
    float DPf = 0;   // inches of water per displayed unit
    float D = 0;     // pipe inside diameter, inches
    float Q = 0;     // flow rate, internal unit
    float h = 0;     // differential pressure, inches of water
    float beta = 0;
    std::optional<FlowUnitKind> kind;
};

float FieldValue(const TextField& field, float factor)
{
    float value;
    return ReadSingle(field.text, value) ? Sng(double(value) * factor) : 0.0f;
}

// Steam and gas work per hour, the liquid per minute.
Inputs ReadInputs(const CalculatorState& state, bool perHour)
{
    Inputs in;
    const double flowFactor = ToSingle(ListText(state.FlowUnitList, state.cboFlowUnit));
    const double timeFactor = ToSingle(ListText(state.TimeUnitList, state.cboTimeUnit));
    in.Qf = perHour ? Sng(flowFactor / timeFactor * 60.0) : Sng(flowFactor / timeFactor);
    in.DPf = ToSingle(ListText(state.DeltaPUnitList, state.cboDeltaPunit));
    in.D = ToSingle(ListText(state.PipeIDList, state.cboPipeID));
    in.kind = SelectedFlowUnitKind(state);
    in.Q = FieldValue(state.txtFlow, in.Qf);
    in.h = FieldValue(state.txtDeltaP, in.DPf);
    in.beta = FieldValue(state.txtBeta, 1.0f);
    return in;
}

double Pow4(double b) { return b * b * b * b; }

// Discharge term 0.6 ÷ √(1 − β⁴).
float DischargeTerm(float beta) { return Sng(double(Cd) / std::sqrt(1.0 - Pow4(beta))); }

// Expansion factor for a differential pressure x (inches of water), beta b and absolute
// pressure p (psi).
float Expansion(float x, float b, float p)
{
    const float r = Sng(double(x) / (InchesWaterPerPsi * double(p)));
    return Sng(1.0 - (ExpansionA + ExpansionB * Pow4(b)) * double(r) / IsentropicExponent);
}

void ClearField(CalculatorState& state, TextField& field) { SetText(state, field, QString()); }

// Writes a result and enables printing, unless the field's own handler refused the value.
void ShowResult(CalculatorState& state, TextField& field, const QString& text)
{
    SetText(state, field, text);
    if (field.text == text)
        SetPrintEnabled(state, true);
}

void ShowFlow(CalculatorState& state, float q, const Inputs& in)
{
    if (q <= FlowMax && q >= FlowMin)
        ShowResult(state, state.txtFlow, FmtNumberFine(Sng(double(q) / in.Qf)));
    else
        ShowMessage(state, FlowOutOfRange, Colour::Red);
}

void ShowDeltaP(CalculatorState& state, float h, const Inputs& in)
{
    ShowResult(state, state.txtDeltaP, FmtNumberFine(Sng(double(h) / in.DPf)));
}

// Rounds to 5 decimals, limits to (0, 0.95] and shows the beta; `unresolved` stands for a value
// that is not a number at all.
void PostProcessBeta(CalculatorState& state, float beta, const QString& unresolved)
{
    if (std::isnan(beta)) {
        ShowMessage(state, unresolved, Colour::Red);
        return;
    }
    const float rounded = RoundBeta(beta);
    if (rounded > BetaMax)
        ShowMessage(state, BetaTooHigh, Colour::Red);
    else if (rounded <= 0)
        ShowMessage(state, BetaTooLow, Colour::Red);
    else
        ShowResult(state, state.txtBeta, FormatFixed(rounded, 5));
}

[[noreturn]] void NoMode(CalculatorState& state, Platform& platform)
{
    state.Msg = QStringLiteral("No variable to calculate has been selected.");
    FatalError(state, platform);
}

// --- the diameter-matching iteration

// Exclusive bounds of the convergence band of the quotient q = required diameter ÷ D.
struct Band {
    double lower, upper;
};
constexpr Band SteamDeltaPBand{0.9999999, 1.0000001};
constexpr Band SteamBetaBand{0.999999, 1.000001};
constexpr Band GasBand{double(0.999999f), double(1.000001f)};

enum class IterationEnd { Converged, NegativeSquare, BetaAboveOne, BetaBelowZero, Unresolved };

// An evaluation gives the quotient q at u, or false when the squared diameter is negative
// (the flow cannot pass) or the expansion factor is zero.
template <class Quotient>
IterationEnd Iterate(float start, bool betaLimits, Band band, Quotient quotient, float& u)
{
    u = start;
    for (int n = 1; n <= IterationLimit; ++n) {
        double q;
        if (!quotient(u, q))
            return IterationEnd::NegativeSquare;
        if (q > band.lower && q < band.upper)
            return IterationEnd::Converged;
        u = Sng(double(u) * q);
        if (betaLimits) {
            if (u >= 1.0f)
                return IterationEnd::BetaAboveOne;
            if (u <= 0.0f)
                return IterationEnd::BetaBelowZero;
        }
    }
    return IterationEnd::Unresolved;
}

// The fixed-point iteration diverges for large beta and large pressure ratios although a
// solution exists. q falls as u rises over (0, upper], so the solution, when there is one, is
// found by bisection with the same quotient and band; a negative squared diameter counts as a
// quotient below the band.
template <class Quotient>
bool Bisect(float upper, Band band, Quotient quotient, float& u)
{
    enum { Below, Inside, Above, Invalid };
    const auto classify = [&](float x) {
        double q;
        if (!quotient(x, q))
            return Below;
        if (std::isnan(q))
            return Invalid;
        if (q >= band.upper)
            return Above;
        return q <= band.lower ? Below : Inside;
    };
    if (!(upper > 0.0f) || !std::isfinite(upper))
        return false;
    int c = classify(upper);
    if (c == Inside) {
        u = upper;
        return true;
    }
    if (c != Below)
        return false;
    float lo = 0.0f, hi = upper;
    for (int i = 0; i < 400; ++i) {
        const float mid = Sng((double(lo) + double(hi)) / 2.0);
        if (mid <= lo || mid >= hi)
            return false;
        c = classify(mid);
        if (c == Inside) {
            u = mid;
            return true;
        }
        if (c == Above)
            lo = mid;
        else if (c == Below)
            hi = mid;
        else
            return false;
    }
    return false;
}

// Runs the iteration and, when it ends without a value in its band, the bisection.
template <class Quotient>
IterationEnd Solve(float start, bool betaMode, float upper, Band band, Quotient quotient, float& u)
{
    const IterationEnd end = Iterate(start, betaMode, band, quotient, u);
    if (end == IterationEnd::Converged)
        return end;
    float found;
    if (Bisect(upper, band, quotient, found)) {
        u = found;
        return IterationEnd::Converged;
    }
    return end;
}

// The differential pressure at which Y × √g is largest: beyond it the flow falls again.
float DeltaPUpper(float pressure, float beta)
{
    return Sng(InchesWaterPerPsi * double(pressure) * IsentropicExponent / (3.0 * (ExpansionA + ExpansionB * Pow4(beta))));
}

struct IterationTexts {
    QString negativeSquare;
    Colour negativeColour;
    QString unresolved;
};

// Reports how a differential pressure search ended, or shows the result.
void FinishDeltaP(CalculatorState& state, IterationEnd end, float g, const Inputs& in, const IterationTexts& texts)
{
    switch (end) {
    case IterationEnd::Converged:
        ShowDeltaP(state, g, in);
        break;
    case IterationEnd::NegativeSquare:
        ShowMessage(state, texts.negativeSquare, texts.negativeColour);
        break;
    default:
        ShowMessage(state, texts.unresolved, Colour::Red);
        break;
    }
}

// Reports how a beta search at the differential pressure h and absolute pressure p ended, or
// shows the beta found.
void FinishBeta(CalculatorState& state, IterationEnd end, float g, float h, float p, const IterationTexts& texts)
{
    switch (end) {
    case IterationEnd::Converged:
        if (Expansion(h, g, p) < ExpansionAtTop)
            ShowMessage(state, PastTopOfFlowCurve, Colour::Red);
        else
            PostProcessBeta(state, g, texts.unresolved);
        break;
    case IterationEnd::NegativeSquare:
        ShowMessage(state, texts.negativeSquare, texts.negativeColour);
        break;
    case IterationEnd::BetaAboveOne:
        ShowMessage(state, BetaTooHigh, Colour::Red);
        break;
    case IterationEnd::BetaBelowZero:
        ShowMessage(state, BetaTooLow, Colour::Red);
        break;
    case IterationEnd::Unresolved:
        ShowMessage(state, texts.unresolved, Colour::Red);
        break;
    }
}

const IterationTexts SteamDeltaPTexts{
    QStringLiteral("Unable to calculate differential pressure for conditions (Flow rate too high)."), Colour::Red,
    QStringLiteral("Unable to resolve Differential Pressure for conditions.")};
const IterationTexts SteamBetaTexts{QStringLiteral("Unable to calculate beta for conditions (Flow rate too high)."),
                                    Colour::Red, QStringLiteral("Unable to resolve Beta Ratio for conditions.")};
const IterationTexts GasDeltaPTexts{
    QStringLiteral("Unable to calculate differential pressure for conditions (Flow rate too high)."), Colour::Yellow,
    QStringLiteral("Unable to resolve differential pressure for conditions.")};
const IterationTexts GasBetaTexts{QStringLiteral("Unable to calculate beta for conditions (Flow rate too high)."),
                                  Colour::Red, QStringLiteral("Unable to resolve beta for conditions.")};

float AbsolutePressure(const CalculatorState& state)
{
    return state.optPgauge.value ? Sng(double(state.Pf) + double(state.Patm)) : state.Pf;
}

TextField& ResultFieldOf(CalculatorState& state, Mode mode)
{
    return mode == Mode::Flow ? state.txtFlow : mode == Mode::DeltaP ? state.txtDeltaP : state.txtBeta;
}

// Clears the result field of the mode and applies the zero guard: true when the values the
// mode needs are all non-zero.
bool BeginResult(CalculatorState& state, Mode mode, const Inputs& in)
{
    ClearField(state, ResultFieldOf(state, mode));
    double product = 0;
    switch (mode) {
    case Mode::Flow: product = double(in.beta) * in.D * in.h; break;
    case Mode::DeltaP: product = double(in.beta) * in.Q * in.D; break;
    case Mode::Beta: product = double(in.D) * in.Q * in.h; break;
    case Mode::None: break;
    }
    return product != 0.0;
}


// --- gas

// The state of the gas the equations need, in internal units.
struct GasState {
    bool mass = false;  // a mass unit of flow, else a standard volume
    float p = 0;        // absolute operating pressure, psi
    float tfR = 0;      // operating temperature, °R
    double baseRatio = 0;  // base temperature (°R) ÷ base pressure (psia)
    float sg = 0;       // base specific gravity, air = 1
    float rho = 0;      // operating density, lb/ft³ (mass units)
    float z = 1;        // compressibility factor (volumetric units)
    bool usesTemperature = true;

    // The term under the square root of the volumetric equation at a differential pressure x.
    double VolumeTerm(float x) const { return double(x) * p / (double(tfR) * sg * z); }
    // The same for either kind of unit: x × ρ for a mass unit.
    double RootTerm(float x) const { return mass ? double(x) * rho : VolumeTerm(x); }
};

// An unknown unit kind ends the program.
GasState GasStateOf(CalculatorState& state, Platform& platform, const Inputs& in)
{
    GasState gas;
    gas.p = AbsolutePressure(state);
    gas.tfR = Sng(double(state.Tf) + RankineOffset);
    const float tbR = Sng(double(state.Tb) + RankineOffset);
    gas.baseRatio = double(tbR) / double(state.Patm);
    gas.sg = state.SGb;
    gas.mass = in.kind == FlowUnitKind::Mass;
    if (gas.mass) {
        if (state.optCompDensity.value) {
            gas.rho = state.Density;
        } else {
            gas.z = state.optCompZf.value ? state.Zf : 1.0f;
            gas.rho = Sng(double(gas.p) * GasDensityConstant * gas.sg / (double(gas.tfR) * gas.z));
        }
    } else if (in.kind == FlowUnitKind::Volume) {
        if (state.optCompDensity.value)
            gas.z = Sng(double(gas.p) * GasDensityConstant * gas.sg / (double(gas.tfR) * state.Density));
        else
            gas.z = state.optCompZf.value ? state.Zf : 1.0f;
    } else {
        state.Msg = QStringLiteral("Mass or Volumetric flow type not specified.");
        FatalError(state, platform);
    }
    gas.usesTemperature = !(gas.mass && state.optCompDensity.value);
    return gas;
}

// True, with the message shown, when the typed operating temperature is at or below absolute
// zero. The typed value is compared in its own scale: -273.15 °C converted to °F in single
// precision lies just above -459.67 °F.
bool GasAtAbsoluteZero(CalculatorState& state, const GasState& gas)
{
    if (!gas.usesTemperature)
        return false;
    const bool celsius = state.optDegC.value;
    const float typed = ToSingle(state.txtTf.text);
    if (typed > (celsius ? -273.15f : -459.67f) && gas.tfR > 0.0f)
        return false;
    ShowMessage(state,
                QStringLiteral("Op. Temperature must be above absolute zero (")
                    + (celsius ? Localized(QStringLiteral("-273.15 °C")) : Localized(QStringLiteral("-459.67 °F")))
                    + QStringLiteral(")."),
                Colour::Yellow);
    return true;
}

void GasFlowRate(CalculatorState& state, const Inputs& in, const GasState& gas)
{
    const float y = Expansion(in.h, in.beta, gas.p);
    if (y < ExpansionAtTop) {
        ShowMessage(state, PastTopOfFlowCurve, Colour::Red);
        return;
    }
    const double k = DischargeTerm(in.beta);
    const double b = in.beta, d = in.D;
    float q;
    if (gas.mass) {
        const float w = Sng(k * MassConstant * y * b * b * d * d * std::sqrt(double(in.h) * gas.rho));
        q = Sng(double(w) / AirBaseDensity);
    } else {
        q = Sng(k * VolumeConstant * y * b * b * d * d * gas.baseRatio * std::sqrt(gas.VolumeTerm(in.h)));
    }
    ShowFlow(state, q, in);
}

// The quotient of the gas iterations from the squared diameter s: t = √s and q = t ÷ D in
// single precision; false when s is negative.
bool GasQuotient(float s, float d, double& q)
{
    if (s < 0.0f)
        return false;
    const float t = Sng(std::sqrt(double(s)));
    q = Sng(double(t) / d);
    return true;
}

void GasDeltaP(CalculatorState& state, const Inputs& in, const GasState& gas)
{
    const double k = DischargeTerm(in.beta);
    const double b = in.beta;
    float a;
    if (gas.mass) {
        const float w = Sng(AirBaseDensity * in.Q);
        a = Sng(double(w) / (k * MassConstant * b * b));
    } else {
        a = Sng(double(in.Q) / (k * VolumeConstant * b * b * gas.baseRatio));
    }
    const auto quotient = [&](float g, double& q) {
        const float y = Expansion(g, in.beta, gas.p);
        return y != 0.0f && GasQuotient(Sng(double(a) / (double(y) * std::sqrt(gas.RootTerm(g)))), in.D, q);
    };
    float g;
    const IterationEnd end = Solve(DeltaPStart, false, DeltaPUpper(gas.p, in.beta), GasBand, quotient, g);
    FinishDeltaP(state, end, g, in, GasDeltaPTexts);
}

void GasBeta(CalculatorState& state, const Inputs& in, const GasState& gas)
{
    float a;
    if (gas.mass) {
        const float w = Sng(AirBaseDensity * in.Q);
        a = Sng(double(w) / (std::sqrt(double(in.h) * gas.rho) * MassConstant));
    } else {
        a = Sng(double(in.Q) / (gas.baseRatio * VolumeConstant * std::sqrt(gas.VolumeTerm(in.h))));
    }
    const auto quotient = [&](float g, double& q) {
        const double k = DischargeTerm(g);
        const float y = Expansion(in.h, g, gas.p);
        return y != 0.0f && GasQuotient(Sng(double(a) / (double(y) * k * double(g) * double(g))), in.D, q);
    };
    float g;
    const IterationEnd end = Solve(BetaStart, true, BetaMax, GasBand, quotient, g);
    FinishBeta(state, end, g, in.h, gas.p, GasBetaTexts);
}

}  // namespace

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
    SetPrintEnabled(state, false);
    Check fluid = Check::Invalid;
    void (*calculate)(CalculatorState&, Platform&) = nullptr;
    switch (KnownFlowType(state, platform)) {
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
    if (fluid == Check::Valid && OrificeDataCheck(state) == Check::Valid) {
        calculate(state, platform);
        StandardBetaRangeCheck(state);
        return;
    }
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
    if (beta < BetaRangeLow || beta > BetaRangeHigh)
        ShowMessage(state,
                    QStringLiteral("Warning: Beta value exceeds standard range") + QStringLiteral(" (0.15 to 0.67)."),
                    Colour::Yellow);
}

void OrificeCalcLiquid(CalculatorState& state, Platform& platform)
{
    Inputs in = ReadInputs(state, false);
    if (in.kind == FlowUnitKind::Mass)
        state.SGb = 1.0f;
    state.Msg.clear();
    const double sgf = state.SGf, sgb = state.SGb;

    const Mode mode = SelectedMode(state);
    if (mode == Mode::None)
        NoMode(state, platform);
    if (!BeginResult(state, mode, in))
        return;

    const double b = in.beta, d = in.D;
    switch (mode) {
    case Mode::Flow: {
        const double k = DischargeTerm(in.beta);
        const float q = Sng(k * LiquidConstant * b * b * d * d * std::sqrt(double(in.h) * sgf) / sgb);
        ShowFlow(state, q, in);
        break;
    }
    case Mode::DeltaP: {
        const double k = DischargeTerm(in.beta);
        const double root = (sgb * in.Q) / (k * LiquidConstant * b * b * d * d);
        const float h = Sng(root * root / sgf);
        if (h <= DeltaPMax)
            ShowDeltaP(state, h, in);
        else
            ShowMessage(state, DeltaPOutOfRange, Colour::Red);
        break;
    }
    case Mode::Beta: {
        // X = 0.6 β² ÷ √(1 − β⁴), solved for β in closed form.
        const float x = Sng((sgb * in.Q) / (d * LiquidConstant * d * std::sqrt(double(in.h) * sgf)));
        const float x2 = Sng(double(x) * x);
        // An overflowing X stands for a flow far too high for the pipe: beta tends to 1.
        const double ratio = std::isinf(x2) ? 1.0 : double(x2) / (double(x2) + double(CdSquared));
        PostProcessBeta(state, Sng(std::pow(ratio, 0.25)), SteamBetaTexts.unresolved);
        break;
    }
    case Mode::None:
        break;
    }
}

void OrificeCalcSteam(CalculatorState& state, Platform& platform)
{
    const Inputs in = ReadInputs(state, true);
    const float p = AbsolutePressure(state);
    const double rho = state.Density;

    const Mode mode = SelectedMode(state);
    if (mode == Mode::None)
        NoMode(state, platform);
    if (!BeginResult(state, mode, in))
        return;

    const double b = in.beta, d = in.D;
    switch (mode) {
    case Mode::Flow: {
        const float y = Expansion(in.h, in.beta, p);
        if (y < ExpansionAtTop) {
            ShowMessage(state, PastTopOfFlowCurve, Colour::Red);
            break;
        }
        const double k = DischargeTerm(in.beta);
        const float w = Sng(k * MassConstant * y * b * b * d * d * std::sqrt(double(in.h) * rho));
        ShowFlow(state, w, in);
        break;
    }
    case Mode::DeltaP: {
        const double k = DischargeTerm(in.beta);
        const float a = Sng(double(in.Q) / (k * MassConstant * b * b * std::sqrt(rho)));
        const auto quotient = [&](float g, double& q) {
            const float y = Expansion(g, in.beta, p);
            if (y == 0.0f)
                return false;
            const float s = Sng(double(a) / (double(y) * std::sqrt(double(g))));
            if (s < 0.0f)
                return false;
            q = std::sqrt(double(s)) / d;
            return true;
        };
        float g;
        const IterationEnd end = Solve(DeltaPStart, false, DeltaPUpper(p, in.beta), SteamDeltaPBand, quotient, g);
        FinishDeltaP(state, end, g, in, SteamDeltaPTexts);
        break;
    }
    case Mode::Beta: {
        const float a = Sng(double(in.Q) / (std::sqrt(double(in.h) * rho) * MassConstant));
        const auto quotient = [&](float g, double& q) {
            const double k = DischargeTerm(g);
            const float y = Expansion(in.h, g, p);
            if (y == 0.0f)
                return false;
            const float s = Sng(double(a) / (double(y) * k * double(g) * double(g)));
            if (s < 0.0f)
                return false;
            q = std::sqrt(double(s)) / d;
            return true;
        };
        float g;
        const IterationEnd end = Solve(BetaStart, true, BetaMax, SteamBetaBand, quotient, g);
        FinishBeta(state, end, g, in.h, p, SteamBetaTexts);
        break;
    }
    case Mode::None:
        break;
    }
}

void OrificeCalcGas(CalculatorState& state, Platform& platform)
{
    const Inputs in = ReadInputs(state, true);
    const GasState gas = GasStateOf(state, platform, in);

    const Mode mode = SelectedMode(state);
    if (mode == Mode::None)
        NoMode(state, platform);
    if (!BeginResult(state, mode, in) || GasAtAbsoluteZero(state, gas))
        return;
    switch (mode) {
    case Mode::Flow: GasFlowRate(state, in, gas); break;
    case Mode::DeltaP: GasDeltaP(state, in, gas); break;
    case Mode::Beta: GasBeta(state, in, gas); break;
    case Mode::None: break;
    }
}

}  // namespace borewise
