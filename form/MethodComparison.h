#pragma once
// The main window's case as the standard computes it (standard/Orifice.h): the figures the
// calculator's own calculation used, taken from its recorded workings (core/Workings.h) and
// converted to SI, solved for the same unknown, and both results in the window's own unit.
// Nothing in the window's state is changed. Shared by the method sheet and borewise-batch.

#include "core/CalculatorState.h"
#include "standard/Orifice.h"

#include <optional>

namespace borewise {

// Conversions of the window's units to SI.
constexpr double MetresPerInch = 0.0254;
constexpr double PascalsPerInchWater = 248.84;  // 1 inch of water at 60 °F
constexpr double PascalsPerPsi = 6894.757;
constexpr double KgM3PerLbFt3 = 16.018463;

// Dynamic viscosity by flow type when none is given, mPa·s: liquid 1.0, steam 0.015, gas 0.011.
double DefaultViscosity(Fluid fluid);
// The isentropic exponent when none is given: the one the calculator's expansion factor assumes.
constexpr double DefaultKappa = 1.3;

// Inputs the window does not have; none for the default.
struct ComparisonOptions {
    std::optional<double> viscosity;  // mPa·s
    std::optional<double> kappa;
};

struct Comparison {
    bool available = false;  // the window shows a result; all below only then
    standard::Unknown unknown = standard::Unknown::MassFlow;
    standard::Case input;        // the window's figures in SI; the unknown's is 0
    standard::Solution solution;
    double viscosity = 0;        // mPa·s, as used
    bool defaultViscosity = true;
    double kappa = DefaultKappa;
    bool defaultKappa = true;
    // Internal flow units (gallons per minute, pounds or standard cubic feet per hour) per kg/s.
    double flowPerKgS = 0;
    double calculatedResult = 0;       // the window's result in its own unit, as calculated (before display)
    double isoResult = 0;        // the standard's result in the same unit, when it has one
    double differencePct = 0;    // (calculated − standard) ÷ standard × 100, when it has one
};

// Compares the window's last result with the standard's for the same case.
Comparison CompareWithStandard(const CalculatorState& state, const ComparisonOptions& options);

}  // namespace borewise
