#pragma once
// A concentric square-edged orifice plate with flange tappings as ISO 5167-1/-2:2003 computes
// it, in SI units throughout: the Reader-Harris/Gallagher discharge coefficient, the
// expansibility factor, the mass flow equation
//     q_m = C / √(1 − β⁴) · ε · π/4 · d² · √(2 Δp ρ1),
// solved for the mass flow, the differential pressure or the bore, the limits of use and the
// uncertainties the standard gives for C and ε.
//
// Every solve brackets its unknown, then narrows the bracket to 1e-12 of the value; a case
// without a solution says why (Failure) and carries no figure for the unknown. A root whose C
// is not between 0 and 1, or whose Re_D is not a finite number, is no solution: the equation
// has such roots where C leaves its range of validity far behind (the bore at a Reynolds
// number of a few hundred or less, a viscosity of 10^30), and none of them is a plate.

#include "standard/Materials.h"

#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

namespace borewise::standard {

// The figures of one case, SI units. Solve reads all but the unknown, and its Solution holds
// them again with the unknown filled in.
struct Case {
    bool compressible = false;  // steam or gas: ε from the pressure ratio; a liquid has ε = 1
    double pipe = 0;            // D, pipe inside diameter, m
    double bore = 0;            // d, orifice bore diameter, m
    double deltaP = 0;          // Δp, Pa
    double p1 = 0;              // upstream tap pressure, absolute, Pa (compressible only)
    double density = 0;         // ρ1, upstream density, kg/m³
    double viscosity = 0;       // μ, dynamic viscosity, Pa·s
    double kappa = 1.3;         // κ, isentropic exponent (compressible only)
    double massFlow = 0;        // q_m, kg/s
};

// The quantity a solve finds from the others.
enum class Unknown : std::uint8_t { MassFlow, DeltaP, Bore };

// Why a case has no solution.
enum class Failure : std::uint8_t {
    None,
    BadInput,          // a figure the solve needs is not a positive finite number, or d ≥ D
    DeltaPAtP1,        // Δp ≥ p1: no positive downstream pressure
    FlowTooHigh,       // no Δp below p1 carries the flow: ε√Δp has a largest value
    NoBracket,         // the equation changes sign nowhere in the range searched
    NotConverged,      // the bracket did not narrow to 1e-12 within the evaluation limit
    OutsideBracket,    // the root found lies outside the bracket it was searched in
    CoefficientRange,  // C at the root is not between 0 and 1
    ReynoldsRange,     // Re_D is not a finite number above 0 (a viscosity too small for one)
};

// A plain sentence for the failure ("" for None).
QString FailureText(Failure failure);

// The limits of use for flange tappings, in the order they are listed.
enum class LimitId : std::uint8_t {
    BoreMin,         // d ≥ 12.5 mm
    PipeMin,         // D ≥ 50 mm
    PipeMax,         // D ≤ 1000 mm
    BetaMin,         // β ≥ 0.1
    BetaMax,         // β ≤ 0.75
    ReynoldsMin,     // Re_D ≥ 5000
    ReynoldsBeta,    // Re_D ≥ 170 β² D, D in mm
    PressureRatio,   // p2/p1 ≥ 0.75 (compressible only)
};
constexpr int LimitCount = 8;

// The limit as a short ASCII statement ("d >= 12.5 mm", "Re_D >= 170 beta^2 D").
QString LimitText(LimitId id);

struct Limit {
    LimitId id{};
    bool applies = true;  // false for the pressure ratio of a liquid
    double value = 0;     // the case's figure: d and D in mm, β, Re_D, p2/p1
    double bound = 0;     // the figure it is held against, in the same unit
    bool met = true;      // true also where it does not apply
};

struct Solution {
    Failure failure = Failure::BadInput;
    Case figures;          // the inputs with the unknown's solved value
    double beta = 0;       // d ÷ D
    double c = 0;          // discharge coefficient
    double epsilon = 1;    // expansibility factor
    double reynolds = 0;   // Re_D = 4 q_m ÷ (π μ D)
    int evaluations = 0;   // equation evaluations the solve took
    // Relative uncertainties in %, as the standard gives them; C's is not defined outside
    // 0.1 ≤ β ≤ 0.75.
    std::optional<double> cUncertainty;
    double epsilonUncertainty = 0;
    std::array<Limit, LimitCount> limits{};

    bool solved() const { return failure == Failure::None; }
    bool AllLimitsMet() const;
    // The unmet limits' texts, joined with "; "; "" when every limit is met.
    QString UnmetLimits() const;
};

// C for flange tappings at β, Re_D and D (m).
double DischargeCoefficient(double beta, double reynolds, double pipe);
// ε for β, Δp, p1 (Pa, absolute) and κ; 1 − … as the standard writes it, whatever p2/p1.
double Expansibility(double beta, double deltaP, double p1, double kappa);
// q_m (kg/s) from the equation with the given C and ε.
double MassFlowOf(const Case& figures, double c, double epsilon);

// The relative uncertainty of C in % at β, D (m) and Re_D; none outside 0.1 ≤ β ≤ 0.75.
std::optional<double> DischargeUncertainty(double beta, double pipe, double reynolds);

// Solves the case for the unknown; the other figures are taken as they are.
Solution Solve(const Case& input, Unknown unknown);

// Solve(plate, Unknown::MassFlow) at one Δp after another, for a table of one plate's flows:
// the terms of C that depend on D and β alone are worked out once, not at every Δp. The
// figures are the same to the last bit (TestOrifice::massFlowSolverIsSolve).
class MassFlowSolver {
public:
    explicit MassFlowSolver(const Case& plate);
    ~MassFlowSolver();
    MassFlowSolver(const MassFlowSolver&) = delete;
    MassFlowSolver& operator=(const MassFlowSolver&) = delete;

    // Solve(plate with deltaP, Unknown::MassFlow).
    Solution At(double deltaP) const;

private:
    struct Terms;
    Case plate_;
    std::unique_ptr<const Terms> terms_;
};

// The permanent pressure loss Δϖ (Pa) across the plate at β, C and Δp (Pa):
//     Δϖ = (√(1 − β⁴(1 − C²)) − Cβ²) ÷ (√(1 − β⁴(1 − C²)) + Cβ²) · Δp
double PressureLoss(double beta, double c, double deltaP);

// The relative uncertainties of the instruments, in % at 95 %: Δp, ρ1, D and d.
struct InstrumentUncertainties {
    double deltaP = 0, density = 0, pipe = 0, bore = 0;
};
// The relative uncertainty of the mass flow of a solution in % at 95 %:
//   √((δC/C)² + (δε/ε)² + (2β⁴/(1−β⁴))²(δD/D)² + (2/(1−β⁴))²(δd/d)² + ¼(δΔp/Δp)² + ¼(δρ/ρ)²),
// none where the standard gives no uncertainty of C or the case has no solution.
std::optional<double> FlowUncertainty(const Solution& solution, const InstrumentUncertainties& instruments);

}  // namespace borewise::standard
