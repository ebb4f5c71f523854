#pragma once
// The main window's case as the standard computes it (standard/Orifice.h): the figures as the
// user typed them (or the calculator's unrounded result in the mode's field), converted to SI
// with exact factors (standard/ExactUnits.h), solved for the same unknown, and the result
// back in the window's own unit with the same factors. Beside it the flow difference: the
// standard's mass flow through the bore and Δp the calculator used or found, against the
// calculator's flow, and the combined uncertainty of the standard's flow. Nothing in the
// window's state is changed. Shared by the method sheet and borewise-batch.

#include "core/CalculatorState.h"
#include "standard/ExactUnits.h"
#include "standard/Orifice.h"

#include <QString>

#include <cmath>
#include <cstdint>
#include <optional>

namespace borewise {

// Conversions of the calculator's internal units to SI, exact (standard/ExactUnits.h).
constexpr double MetresPerInch = standard::exact::Inch;
constexpr double PascalsPerInchWater = standard::exact::InchWater60F;  // 1 inch of water at 60 °F
constexpr double PascalsPerPsi = standard::exact::Psi;
constexpr double KgM3PerLbFt3 = standard::exact::PoundPerCubicFoot;

// Dynamic viscosity by flow type when none is given, mPa·s: liquid 1.0, steam 0.015, gas 0.011.
double DefaultViscosity(Fluid fluid);
// The isentropic exponent when none is given: the one the calculator's expansion factor assumes.
constexpr double DefaultKappa = 1.3;

// Inputs the window does not have; none for the default.
struct ComparisonOptions {
    std::optional<double> viscosity;  // mPa·s
    std::optional<double> kappa;
    // The instruments' relative uncertainties, % at 95 % (0 where none is given).
    standard::InstrumentUncertainties uncertainties;
    // The metals of plate and pipe, and their temperature in °C (see MetalTemperature).
    standard::Material plateMaterial = standard::Material::None;
    standard::Material pipeMaterial = standard::Material::None;
    std::optional<double> metalTemperature;
};

// Where a figure the standard needs and the window does not have came from.
enum class FigureSource : std::uint8_t { Typed, IAPWS, Default };
// "typed", "IAPWS", "default".
const char* FigureSourceWord(FigureSource source);

// Steam at the case's upstream state by IAPWS-IF97 (properties/IF97.h) and R12-08: saturated
// steam at the saturation temperature of p1, superheated steam at the temperature IF97 gives
// for (p1, ρ1), ρ1 the density the calculator used.
struct SteamState {
    bool known = false;      // IF97 has the state: the figures below
    bool saturated = false;  // the calculator's "Saturated"
    double pressure = 0;     // p1, Pa absolute
    double temperature = 0;  // °C
    double viscosity = 0;    // mPa·s
    double kappa = 0;        // ρ w² / p
    QString reason;          // why IF97 has no state ("" when known)
    // The saturated vapour's density at p1, kg/m³ (none above the critical pressure).
    std::optional<double> saturatedDensity;
    // A typed ρ1 lies above it: wet steam or not steam, where the standard does not apply.
    bool aboveSaturated = false;
    // The calculator's steam table, where it gave ρ1: its deviation from IF97's saturated
    // vapour at p1, (table − IF97) ÷ IF97 × 100, and whether it is more than TableTolerancePct.
    std::optional<double> tableDeviationPct;
    bool tableOff = false;
};
constexpr double TableTolerancePct = 0.5;

// The steam state of the window's case; none for a liquid or a gas, or without a result.
std::optional<SteamState> SteamStateOf(const CalculatorState& state);

// The temperature of plate and pipe in °C the comparison takes their diameters at: the one
// given in the options, else for a gas the operating temperature typed in the main window, for
// steam the temperature of its IF97 state (SteamStateOf); none for liquids, or steam without a
// state, without one given (the diameters are then taken as measured). This is the one place
// the metal temperature is decided.
std::optional<double> MetalTemperature(const CalculatorState& state, const ComparisonOptions& options);

struct Comparison {
    bool available = false;  // the window shows a result; all below only then
    standard::Unknown unknown = standard::Unknown::MassFlow;
    standard::Case input;  // the window's figures in SI, d and D at the metal temperature; the unknown's is 0
    standard::Solution solution;
    // D and d as typed, at 20 °C (d in beta mode: the standard's bore taken back to 20 °C; 0
    // without a solution).
    double pipe20 = 0, bore20 = 0;
    // The metal temperature the diameters are taken at (°C); none: no correction. A material
    // is chosen but no temperature known (steam, liquid): temperatureMissing.
    std::optional<double> metalTemperature;
    bool temperatureMissing = false;
    // The flow difference: the standard's mass flow through the bore and Δp the calculator used
    // or found (flowSolution; the solution itself in flow mode) against the calculator's flow
    // (typed, or found in flow mode), kg/s; the difference (q_calculator − q_ISO) ÷ q_ISO × 100
    // and the standard flow's combined uncertainty at 95 %, in %, when it has them.
    standard::Solution flowSolution;
    double calculatorFlow = 0, isoFlow = 0;
    std::optional<double> flowDifferencePct;
    std::optional<double> flowUncertaintyPct;
    // The permanent pressure loss of the solution, Pa and in the window's Δp unit.
    double pressureLoss = 0, pressureLossInUnit = 0;
    // SI units per unit of the window's flow (kg/s per flow unit) and Δp (Pa per unit).
    double kgSPerFlowUnit = 0, paPerDeltaPUnit = 0;
    double viscosity = 0;        // mPa·s, as used
    bool defaultViscosity = true;
    double kappa = DefaultKappa;
    bool defaultKappa = true;
    // Typed, else for steam from its IF97 state (steam), else the default.
    FigureSource viscositySource = FigureSource::Default, kappaSource = FigureSource::Default;
    std::optional<SteamState> steam;
    double calculatedResult = 0;       // the window's result in its own unit, as calculated (before display)
    double isoResult = 0;        // the standard's result in the same unit, when it has one
    double differencePct = 0;    // (calculated − standard) ÷ standard × 100, when it has one

    // Whether the flow difference lies within the combined uncertainty.
    bool DifferenceWithinUncertainty() const
    {
        return flowDifferencePct && flowUncertaintyPct && std::fabs(*flowDifferencePct) <= *flowUncertaintyPct;
    }
};

// The window's result in its own unit, as calculated (before it was rounded for display).
double CalculatedResult(const Workings& w);

// Compares the window's last result with the standard's for the same case.
Comparison CompareWithStandard(const CalculatorState& state, const ComparisonOptions& options);

}  // namespace borewise
