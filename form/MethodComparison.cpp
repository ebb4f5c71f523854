#include "form/MethodComparison.h"

#include "core/Numbers.h"
#include "form/SteamStatesFast.h"
#include "properties/IF97.h"

#include <algorithm>

namespace borewise {

namespace {

using standard::Dimension;
using standard::ExactFactor;

standard::Unknown UnknownOf(Solved solved)
{
    switch (solved) {
    case Solved::Flow: return standard::Unknown::MassFlow;
    case Solved::DeltaP: return standard::Unknown::DeltaP;
    case Solved::Beta: return standard::Unknown::Bore;
    }
    return standard::Unknown::MassFlow;
}

// A field's figure, when it reads as a finite number.
std::optional<double> FieldValue(const TextField& field)
{
    double value;
    if (ReadDouble(field.text, value) && std::isfinite(value))
        return value;
    return std::nullopt;
}

// kg/s per unit of the window's flow: a mass unit by its mass, a volume by the density of a
// base volume; 0 where a unit is not known.
double KgSPerFlowUnit(const CalculatorState& state, const Workings& w)
{
    const std::optional<double> seconds = ExactFactor(Dimension::Time, state.cboTimeUnit.TextView());
    if (!seconds || !w.kind)
        return 0;
    const QStringView unit = state.cboFlowUnit.TextView();
    if (*w.kind == FlowUnitKind::Mass)
        return ExactFactor(Dimension::Mass, unit).value_or(0) / *seconds;
    return ExactFactor(Dimension::Volume, unit).value_or(0) * double(w.baseDensity) * KgM3PerLbFt3 / *seconds;
}

// The pipe's inside diameter at 20 °C, m: a user-entered metric figure as typed, else the
// inches of the schedule or of the entry.
double Pipe20(const CalculatorState& state, const Workings& w)
{
    QString figure;
    int decimals = 0;
    if (HoldsUserEnteredMark(state.cboPipeID.TextView()) && PipeFigureInUnit(state, figure, decimals)
        && decimals == 2) {
        double value;
        const std::optional<double> unit = ExactFactor(Dimension::Length,
                                                       ListText(state.PipeIDUnitList, state.cboPipeIDUnit, 1));
        if (unit && ReadDouble(figure, value) && value > 0)
            return value * *unit;
    }
    double inches;
    if (ReadDouble(ListText(state.PipeIDList, state.cboPipeID), inches) && inches > 0)
        return inches * MetresPerInch;
    return double(w.D) * MetresPerInch;
}

// The bore as typed, at 20 °C, m (flow and Δp modes): the bore field in its unit, unless the
// beta ratio was typed (its field then holds other than the 5 decimals derived from a bore),
// whose bore is β × D.
double Bore20(const CalculatorState& state, const Workings& w, double pipe20)
{
    const QStringView beta = QStringView(state.txtBeta.text).trimmed();
    const qsizetype point = std::max(beta.lastIndexOf(u'.'), beta.lastIndexOf(u','));
    const bool derived = point >= 0 && beta.size() - point - 1 == 5;
    const std::optional<double> bore = FieldValue(state.txtOriBoreDia);
    const std::optional<double> unit = ExactFactor(Dimension::Length,
                                                   ListText(state.BoreUnitList, state.cboOriBoreUnit, 1));
    if (derived && bore && unit && *bore > 0)
        return *bore * *unit;
    const std::optional<double> typed = FieldValue(state.txtBeta);
    return (typed && *typed > 0 ? *typed : double(w.beta)) * pipe20;
}

// The window's Δp in Pa: typed (flow and beta modes) or the calculator's result.
double DeltaPa(const CalculatorState& state, const Workings& w, double paPerUnit)
{
    if (w.solved == Solved::DeltaP)
        return CalculatedResult(w) * paPerUnit;
    const std::optional<double> typed = FieldValue(state.txtDeltaP);
    return typed ? *typed * paPerUnit : double(w.h) * PascalsPerInchWater;
}

// The calculator's flow in kg/s: typed (Δp and beta modes) or its result.
double CalculatorFlow(const CalculatorState& state, const Workings& w, double kgSPerUnit)
{
    if (w.solved == Solved::Flow)
        return CalculatedResult(w) * kgSPerUnit;
    const std::optional<double> typed = FieldValue(state.txtFlow);
    return typed ? *typed * kgSPerUnit : 0.0;
}

// The upstream pressure, Pa absolute, as typed: a gauge figure over a standard atmosphere.
double UpstreamPressure(const CalculatorState& state, const Workings& w)
{
    const std::optional<double> typed = FieldValue(state.txtPf);
    const std::optional<double> unit = ExactFactor(Dimension::Pressure, state.cboPressUnit.TextView());
    if (!typed || !unit)
        return double(w.P) * PascalsPerPsi;
    return *typed * *unit + (state.optPgauge.value ? standard::exact::StandardAtmosphere : 0.0);
}

// The operating density, kg/m³: steam's as typed, else the one the calculator worked out.
double Density(const CalculatorState& state, const Workings& w)
{
    if (w.fluid == Fluid::Steam && state.optSteamUser.value) {
        const std::optional<double> typed = FieldValue(state.txtDensity);
        const std::optional<double> unit = ExactFactor(Dimension::Density, state.cboDensityUnit.TextView());
        if (typed && unit && *typed > 0)
            return *typed * *unit;
    }
    return double(w.density) * KgM3PerLbFt3;
}

}  // namespace

const char* FigureSourceWord(FigureSource source)
{
    switch (source) {
    case FigureSource::Typed: return "typed";
    case FigureSource::IAPWS: return "IAPWS";
    case FigureSource::Default: return "default";
    }
    return "";
}

namespace {

// Steam's state at p1 (Pa absolute) and ρ1 (kg/m³), as the comparison has them.
SteamState SteamStateAt(const CalculatorState& state, double p1, double rho1)
{
    SteamState steam;
    steam.saturated = state.optSaturated.value;
    steam.pressure = p1;
    const IF97States& if97 = IF97StatesAt(steam.saturated, p1, rho1);
    const properties::State& vapour = if97.vapour;
    if (vapour.ok()) {
        steam.saturatedDensity = vapour.density;
        // The table is itself saturated vapour: held against IF97 by its tolerance, where a
        // typed density above IF97's is wet steam or no steam.
        if (state.optSteamTbl.value && !state.optSteamUser.value) {
            steam.tableDeviationPct = (rho1 - vapour.density) / vapour.density * 100.0;
            steam.tableOff = std::fabs(*steam.tableDeviationPct) > TableTolerancePct;
        } else {
            steam.aboveSaturated = rho1 > vapour.density;
        }
    }
    const properties::State& s = if97.steam;
    if (!s.ok()) {
        steam.reason = QString::fromUtf8(properties::FailureText(s.failure));
        return steam;
    }
    steam.known = true;
    steam.temperature = s.temperature - standard::exact::ZeroCelsius;
    steam.viscosity = s.viscosity * 1e3;
    steam.kappa = s.IsentropicExponent();
    return steam;
}

bool IsSteamResult(const Workings& w) { return w.ran && w.hasResult && w.fluid == Fluid::Steam; }

}  // namespace

std::optional<SteamState> SteamStateOf(const CalculatorState& state)
{
    const Workings& w = state.workings;
    if (!IsSteamResult(w))
        return std::nullopt;
    return SteamStateAt(state, UpstreamPressure(state, w), Density(state, w));
}

double DefaultViscosity(Fluid fluid)
{
    switch (fluid) {
    case Fluid::Liquid: return 1.0;
    case Fluid::Steam: return 0.015;
    case Fluid::Gas: return 0.011;
    }
    return 1.0;
}

namespace {

// MetalTemperature with steam's state as the comparison has it (none for other fluids).
std::optional<double> MetalTemperatureWith(const CalculatorState& state, const ComparisonOptions& options,
                                           const std::optional<SteamState>& steam)
{
    if (options.metalTemperature)
        return options.metalTemperature;
    if (state.workings.fluid == Fluid::Gas) {
        if (const std::optional<double> tf = FieldValue(state.txtTf))
            return state.optDegC.value ? *tf : standard::CelsiusOfFahrenheit(*tf);
    }
    if (steam && steam->known)
        return steam->temperature;
    return std::nullopt;
}

}  // namespace

std::optional<double> MetalTemperature(const CalculatorState& state, const ComparisonOptions& options)
{
    return MetalTemperatureWith(state, options, SteamStateOf(state));
}

// The window's result in its own unit.
double CalculatedResult(const Workings& w)
{
    switch (w.solved) {
    case Solved::Flow: return double(w.result) / w.Qf;
    case Solved::DeltaP: return double(w.result) / w.DPf;
    case Solved::Beta: return w.result;
    }
    return 0;
}

Comparison CompareWithStandard(const CalculatorState& state, const ComparisonOptions& options)
{
    using standard::Material;
    Comparison c;
    const Workings& w = state.workings;
    if (!w.ran || !w.hasResult)
        return c;
    c.available = true;
    c.unknown = UnknownOf(w.solved);
    // Steam's viscosity and κ left blank come from its IF97 state, when it has one.
    const bool compressible = w.fluid != Fluid::Liquid;
    const double p1 = compressible ? UpstreamPressure(state, w) : 0.0;
    const double rho1 = Density(state, w);
    if (IsSteamResult(w))
        c.steam = SteamStateAt(state, p1, rho1);
    const bool iapws = c.steam && c.steam->known;
    const auto source = [iapws](const std::optional<double>& typed) {
        return typed ? FigureSource::Typed : iapws ? FigureSource::IAPWS : FigureSource::Default;
    };
    c.viscositySource = source(options.viscosity);
    c.kappaSource = source(options.kappa);
    c.defaultViscosity = c.viscositySource == FigureSource::Default;
    c.viscosity = options.viscosity.value_or(iapws ? c.steam->viscosity : DefaultViscosity(w.fluid));
    c.defaultKappa = c.kappaSource == FigureSource::Default;
    c.kappa = options.kappa.value_or(iapws ? c.steam->kappa : DefaultKappa);
    c.kgSPerFlowUnit = KgSPerFlowUnit(state, w);
    c.paPerDeltaPUnit =
        ExactFactor(Dimension::Pressure, state.cboDeltaPunit.TextView()).value_or(double(w.DPf) * PascalsPerInchWater);

    // The metals at their temperature; a material without a temperature: no correction.
    const bool metals = options.plateMaterial != Material::None || options.pipeMaterial != Material::None;
    c.metalTemperature = metals ? MetalTemperatureWith(state, options, c.steam) : std::nullopt;
    c.temperatureMissing = metals && !c.metalTemperature;
    const double t = c.metalTemperature.value_or(standard::ReferenceCelsius);
    const auto plate = [&](double d20) { return standard::AtTemperature(d20, options.plateMaterial, t); };

    c.pipe20 = Pipe20(state, w);
    c.bore20 = w.solved == Solved::Beta ? 0.0 : Bore20(state, w, c.pipe20);
    c.calculatorFlow = CalculatorFlow(state, w, c.kgSPerFlowUnit);
    const double deltaP = DeltaPa(state, w, c.paPerDeltaPUnit);

    standard::Case& k = c.input;
    k.compressible = compressible;
    k.pipe = standard::AtTemperature(c.pipe20, options.pipeMaterial, t);
    k.bore = plate(c.bore20);
    k.deltaP = w.solved == Solved::DeltaP ? 0.0 : deltaP;
    k.p1 = p1;
    k.density = rho1;
    k.viscosity = c.viscosity * 1e-3;
    k.kappa = c.kappa;
    k.massFlow = w.solved == Solved::Flow ? 0.0 : c.calculatorFlow;

    c.solution = standard::Solve(k, c.unknown);
    c.calculatedResult = CalculatedResult(w);
    const standard::Solution& s = c.solution;
    if (s.solved()) {
        switch (w.solved) {
        case Solved::Flow: c.isoResult = c.kgSPerFlowUnit > 0 ? s.figures.massFlow / c.kgSPerFlowUnit : 0.0; break;
        case Solved::DeltaP: c.isoResult = s.figures.deltaP / c.paPerDeltaPUnit; break;
        case Solved::Beta:
            c.bore20 = s.figures.bore / plate(1.0);
            c.isoResult = c.bore20 / c.pipe20;
            break;
        }
        c.differencePct = (c.calculatedResult - c.isoResult) / c.isoResult * 100.0;
        c.pressureLoss = standard::PressureLoss(s.beta, s.c, s.figures.deltaP);
        c.pressureLossInUnit = c.pressureLoss / c.paPerDeltaPUnit;
    }

    // The standard's flow through the calculator's bore and Δp: in flow mode the solution; in
    // Δp mode through the Δp the calculator found, in beta mode through the bore it found.
    if (w.solved == Solved::Flow) {
        c.flowSolution = s;
    } else {
        standard::Case f = k;
        f.massFlow = 0;
        f.deltaP = deltaP;
        if (w.solved == Solved::Beta)
            f.bore = plate(double(w.result) * c.pipe20);
        c.flowSolution = standard::Solve(f, standard::Unknown::MassFlow);
    }
    if (c.flowSolution.solved() && c.calculatorFlow > 0) {
        c.isoFlow = c.flowSolution.figures.massFlow;
        c.flowDifferencePct = (c.calculatorFlow - c.isoFlow) / c.isoFlow * 100.0;
        c.flowUncertaintyPct = standard::FlowUncertainty(c.flowSolution, options.uncertainties);
    }
    return c;
}

}  // namespace borewise
