// The steam and gas calculations: the expansion factor and the diameter-matching iteration
// they share, then steam and gas each.

#include "calc/CalcParts.h"

#include <cmath>

namespace borewise {

using namespace calcparts;

namespace {

// Expansion factor for a differential pressure x (inches of water), beta b and absolute
// pressure p (psi).
float Expansion(float x, float b, float p)
{
    const float r = Sng(double(x) / (InchesWaterPerPsi * double(p)));
    return Sng(1.0 - (ExpansionA + ExpansionB * Pow4(b)) * double(r) / IsentropicExponent);
}

// --- the diameter-matching iteration

// Exclusive bounds of the convergence band of the quotient q = required diameter ÷ D.
//
// The two fluids test their quotient in different precisions, and the results depend on it, so
// the two quotients must not be made alike:
//  - Steam keeps q in double and tests it against double bounds. Its differential pressure
//    band, 0.9999999 to 1.0000001, is narrower than the spacing of single values just above 1
//    (about 1.19e-7): a single q could pass it only as exactly 1 or as 0.99999994. With a single
//    q both steam searches take other steps (FT-201, beta: 9 become 10; FT-202, differential
//    pressure: 45 become 47, in examples/plates.csv), and a result may move with them.
//  - Gas rounds √s and q to single and tests them against single bounds. In double the
//    iteration stops at another step and the last digit of some results moves (a gas
//    differential pressure of 322,943 Pa becomes 322,942).
struct Band {
    double lower, upper;
};
constexpr Band SteamDeltaPBand{0.9999999, 1.0000001};
constexpr Band SteamBetaBand{0.999999, 1.000001};
constexpr Band GasBand{double(0.999999f), double(1.000001f)};

enum class IterationEnd { Converged, NegativeSquare, BetaAboveOne, BetaBelowZero, Unresolved };

// An evaluation gives the quotient q at u, or false when the squared diameter is negative
// (the flow cannot pass) or the expansion factor is zero. `steps` counts the evaluations.
template <class Quotient>
IterationEnd Iterate(float start, bool betaLimits, Band band, Quotient quotient, float& u, int& steps)
{
    u = start;
    for (int n = 1; n <= IterationLimit; ++n) {
        steps = n;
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

// Runs the iteration and, when it ends without a value in its band, the bisection; records
// the start value, the steps and whether the bisection found the value.
template <class Quotient>
IterationEnd Solve(float start, bool betaMode, float upper, Band band, Quotient quotient, float& u, Workings& w)
{
    w.start = start;
    const IterationEnd end = Iterate(start, betaMode, band, quotient, u, w.iterations);
    if (end == IterationEnd::Converged)
        return end;
    float found;
    if (Bisect(upper, band, quotient, found)) {
        u = found;
        w.bracketed = true;
        return IterationEnd::Converged;
    }
    return end;
}

// The differential pressure at which Y × √g is largest: beyond it the flow falls again.
float DeltaPUpper(float pressure, float beta)
{
    return Sng(InchesWaterPerPsi * double(pressure) * IsentropicExponent / (3.0 * (ExpansionA + ExpansionB * Pow4(beta))));
}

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

// The beta an iteration ended on, with the flow coefficient and expansion factor there.
void RecordBeta(Workings& w, float g, float h, float p)
{
    w.beta = g;
    w.K = DischargeTerm(g);
    w.Y = Expansion(h, g, p);
}

float AbsolutePressure(const CalculatorState& state)
{
    return state.optPgauge.value ? Sng(double(state.Pf) + double(state.Patm)) : state.Pf;
}

// --- gas

// The state of the gas the equations need, in internal units.
struct GasState {
    bool mass = false;  // a mass unit of flow, else a standard volume
    float p = 0;        // absolute operating pressure, psi
    float tfR = 0;      // operating temperature, °R
    float tbR = 0;      // base temperature, °R
    float pb = 0;       // base pressure, psia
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
    gas.tbR = Sng(double(state.Tb) + RankineOffset);
    gas.pb = state.Patm;
    gas.baseRatio = double(gas.tbR) / double(gas.pb);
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

// The gas state in the workings; the density of a volumetric unit is the one its Z implies,
// and the density of a base volume that of the gas at base conditions.
void RecordGas(Workings& w, const GasState& gas)
{
    w.flowConstant = gas.mass ? MassConstant : VolumeConstant;
    w.P = gas.p;
    w.SGb = gas.sg;
    w.TfR = gas.tfR;
    w.TbR = gas.tbR;
    w.Pb = gas.pb;
    w.Z = gas.z;
    w.density = gas.mass ? gas.rho : Sng(double(gas.p) * GasDensityConstant * gas.sg / (double(gas.tfR) * gas.z));
    w.baseDensity = gas.mass ? 0.0f : Sng(double(w.Pb) * GasDensityConstant * gas.sg / double(gas.tbR));
}

void GasFlowRate(CalculatorState& state, const Inputs& in, const GasState& gas)
{
    const float y = state.workings.Y = Expansion(in.h, in.beta, gas.p);
    if (y < ExpansionAtTop) {
        ShowMessage(state, PastTopOfFlowCurve, Colour::Red);
        return;
    }
    const double k = state.workings.K = DischargeTerm(in.beta);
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
// single precision (unlike steam's, see Band); false when s is negative.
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
    const double k = state.workings.K = DischargeTerm(in.beta);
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
    const IterationEnd end =
        Solve(DeltaPStart, false, DeltaPUpper(gas.p, in.beta), GasBand, quotient, g, state.workings);
    state.workings.Y = Expansion(g, in.beta, gas.p);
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
    const IterationEnd end = Solve(BetaStart, true, BetaLimit, GasBand, quotient, g, state.workings);
    RecordBeta(state.workings, g, in.h, gas.p);
    FinishBeta(state, end, g, in.h, gas.p, GasBetaTexts);
}

}  // namespace

void OrificeCalcSteam(CalculatorState& state, Platform& platform)
{
    const Inputs in = ReadInputs(state, true);
    const float p = AbsolutePressure(state);
    const double rho = state.Density;

    const Mode mode = SelectedMode(state);
    if (!BeginResult(state, platform, mode, in))
        return;

    Workings& w = state.workings;
    w.flowConstant = MassConstant;
    w.P = p;
    w.density = state.Density;

    const double b = in.beta, d = in.D;
    switch (mode) {
    case Mode::Flow: {
        const float y = w.Y = Expansion(in.h, in.beta, p);
        if (y < ExpansionAtTop) {
            ShowMessage(state, PastTopOfFlowCurve, Colour::Red);
            break;
        }
        const double k = w.K = DischargeTerm(in.beta);
        const float w = Sng(k * MassConstant * y * b * b * d * d * std::sqrt(double(in.h) * rho));
        ShowFlow(state, w, in);
        break;
    }
    case Mode::DeltaP: {
        const double k = w.K = DischargeTerm(in.beta);
        const float a = Sng(double(in.Q) / (k * MassConstant * b * b * std::sqrt(rho)));
        const auto quotient = [&](float g, double& q) {
            const float y = Expansion(g, in.beta, p);
            if (y == 0.0f)
                return false;
            const float s = Sng(double(a) / (double(y) * std::sqrt(double(g))));
            if (s < 0.0f)
                return false;
            q = std::sqrt(double(s)) / d;  // double, unlike the gas quotient (see Band)
            return true;
        };
        float g;
        const IterationEnd end = Solve(DeltaPStart, false, DeltaPUpper(p, in.beta), SteamDeltaPBand, quotient, g, w);
        w.Y = Expansion(g, in.beta, p);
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
            q = std::sqrt(double(s)) / d;  // double, unlike the gas quotient (see Band)
            return true;
        };
        float g;
        const IterationEnd end = Solve(BetaStart, true, BetaLimit, SteamBetaBand, quotient, g, w);
        RecordBeta(w, g, in.h, p);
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
    if (!BeginResult(state, platform, mode, in) || GasAtAbsoluteZero(state, gas))
        return;
    RecordGas(state.workings, gas);
    switch (mode) {
    case Mode::Flow: GasFlowRate(state, in, gas); break;
    case Mode::DeltaP: GasDeltaP(state, in, gas); break;
    case Mode::Beta: GasBeta(state, in, gas); break;
    case Mode::None: break;
    }
}

}  // namespace borewise
