// Region selection, the region-3 density solve, the saturated states and the temperature of
// steam from its pressure and density.
//
// Region 3 is explicit in (ρ, T), so its density at (p, T) is a root of p₃(ρ, T) = p. Below the
// critical temperature the equation has a loop inside the saturation dome and an isotherm can
// cross p three times; the stable root is the first crossing met coming from the far end of
// the branch (800 kg/m³ for the liquid, 100 kg/m³ for the vapour; every region-3 state lies
// between 113.6 and 762.4 kg/m³). Newton's method from the far end approaches it from one side
// on the liquid branch's convex and the vapour branch's concave isotherm; should a step cross
// the root, the crossing is found again by 2 kg/m³ steps from the last point on the far side
// and narrowed inside that step, so a root inside the loop is never taken.

#include "properties/IF97.h"

#include "properties/IF97_Equations.h"
#include "properties/Viscosity.h"

#include <cmath>
#include <limits>

namespace borewise::properties {

using namespace if97;

namespace {

constexpr double Region3MinDensity = 100.0, Region3MaxDensity = 800.0;  // kg/m³
constexpr double WalkStep = 2.0;                                        // kg/m³
constexpr double DensityTolerance = 1e-14;                              // relative
constexpr double TemperatureTolerance = 1e-14;                          // relative
constexpr int MaxIterations = 200;
constexpr double NoFigure = std::numeric_limits<double>::quiet_NaN();
// The saturation pressure at 623.15 K, where regions 1, 2 and 3 and the B23 line meet.
const double Pressure13 = if97::SaturationPressure(Temperature13);

bool PressureInRange(double p) { return p > 0 && p <= MaxPressure; }
bool TemperatureInRange(double T) { return T >= MinTemperature && T <= MaxTemperature; }

// The root of an increasing f on [lo, hi] (f(lo) < 0 < f(hi)) from x: Newton's step where it
// stays inside the bracket, halving where it does not. `f` gives {value, slope}.
template <class F>
double SolveIncreasing(F f, double lo, double hi, double x, double tolerance)
{
    for (int i = 0; i < MaxIterations; ++i) {
        const auto [value, slope] = f(x);
        if (value == 0)
            return x;
        (value < 0 ? lo : hi) = x;
        double next = x - value / slope;
        if (!(slope > 0) || !(next > lo && next < hi))
            next = 0.5 * (lo + hi);
        if (std::fabs(next - x) <= tolerance * std::fabs(x) || hi - lo <= tolerance * std::fabs(x))
            return next;
        x = next;
    }
    return 0.5 * (lo + hi);
}

enum class Branch : std::uint8_t { Liquid, Vapour, Single };

// Region 3's density at (p, T) on the branch: Liquid and Single come from 800 kg/m³, Vapour
// from 100 kg/m³. Single is for T ≥ Tc, where the isotherm rises all the way.
double Region3Density(double p, double T, Branch branch)
{
    if (T == CriticalTemperature && p == CriticalPressure)
        return CriticalDensity;  // the equation's own root there is 322.09: the point is ρc
    const auto f = [p, T](double rho) {
        const PressureSlopes s = Region3PressureSlopes(rho, T);
        return std::pair{s.p - p, s.dpdrho};
    };
    const bool fromAbove = branch != Branch::Vapour;
    const double farEnd = fromAbove ? Region3MaxDensity : Region3MinDensity;
    const double nearEnd = fromAbove ? Region3MinDensity : Region3MaxDensity;
    // On the far side of the root f is positive coming from above, negative from below.
    const auto farSide = [fromAbove](double value) { return fromAbove ? value > 0 : value < 0; };

    double x = farEnd;
    auto [value, slope] = f(x);
    if (value == 0)
        return x;
    if (!farSide(value))
        return NoFigure;
    double crossed = nearEnd;  // a point past the root, once a step has found one
    for (int i = 0; i < MaxIterations; ++i) {
        if (!(slope > 0))
            break;  // inside the loop: find the crossing by steps
        double next = x - value / slope;
        if (!(next > Region3MinDensity && next < Region3MaxDensity)) {
            crossed = nearEnd;
            break;
        }
        const auto [nextValue, nextSlope] = f(next);
        if (nextValue == 0)
            return next;
        if (!farSide(nextValue)) {
            crossed = next;
            break;
        }
        if (std::fabs(next - x) <= DensityTolerance * next)
            return next;
        x = next;
        value = nextValue;
        slope = nextSlope;
    }
    // The root lies between x (far side) and crossed. With one root only in between, narrow it;
    // otherwise step from x toward crossed to the first sign change.
    double lo = std::fmin(x, crossed), hi = std::fmax(x, crossed);
    if (branch != Branch::Single && hi - lo > WalkStep) {
        const double step = fromAbove ? -WalkStep : WalkStep;
        double y = x;
        for (;;) {
            const double z = y + step;
            if (fromAbove ? z <= crossed : z >= crossed)
                break;
            if (!farSide(f(z).first)) {
                crossed = z;
                break;
            }
            y = z;
        }
        lo = std::fmin(y, crossed);
        hi = std::fmax(y, crossed);
    }
    if (farSide(f(crossed).first))
        return NoFigure;  // no sign change: not in region 3
    return SolveIncreasing(f, lo, hi, 0.5 * (lo + hi), DensityTolerance);
}

Branch Region3Branch(double p, double T)
{
    if (T >= CriticalTemperature)
        return Branch::Single;
    return p >= if97::SaturationPressure(T) ? Branch::Liquid : Branch::Vapour;
}

// The region of (p, T) in range.
Region RegionOf(double p, double T)
{
    if (T <= Temperature13)
        return p >= if97::SaturationPressure(T) ? Region::Liquid : Region::Vapour;
    if (T <= 863.15 && p > B23Pressure(T))
        return Region::NearCritical;
    return Region::Vapour;
}

Phase PhaseOf(double p, double T, Region region)
{
    if (T > CriticalTemperature && p > CriticalPressure)
        return Phase::Supercritical;
    if (region == Region::Liquid)
        return Phase::Liquid;
    if (region == Region::Vapour)
        return Phase::Vapour;
    return Region3Branch(p, T) == Branch::Vapour || T >= CriticalTemperature ? Phase::Vapour : Phase::Liquid;
}

State FromPoint(const Point& point, Region region, Phase phase)
{
    // At the critical point itself cp has no finite value (the equation's figure there is a
    // rounding remainder of 0/0); the state is otherwise regular.
    const bool critical = point.temperature == CriticalTemperature && point.density == CriticalDensity;
    State state;
    static_cast<Point&>(state) = point;
    state.region = region;
    state.phase = phase;
    if (critical)
        state.cp = std::numeric_limits<double>::infinity();
    state.viscosity = Viscosity(point.density, point.temperature);
    return state;
}

State Failed(Failure failure)
{
    State state;
    state.failure = failure;
    return state;
}

// Region 3 at (p, T) with the density solved, p kept as given.
Point Region3At(double p, double T, Branch branch)
{
    Point point = Region3(Region3Density(p, T, branch), T);
    point.pressure = p;
    return point;
}

Failure SaturationRangeFailure(double p)
{
    if (!(p >= MinSaturationPressure))
        return p > 0 ? Failure::BelowSaturationRange : Failure::PressureOutOfRange;
    if (!(p <= CriticalPressure))
        return Failure::AboveCriticalPressure;
    return Failure::None;
}

State Saturated(double p, bool liquid)
{
    if (const Failure failure = SaturationRangeFailure(p); failure != Failure::None)
        return Failed(failure);
    const Phase phase = liquid ? Phase::SaturatedLiquid : Phase::SaturatedVapour;
    if (p == CriticalPressure) {
        Point point = Region3(CriticalDensity, CriticalTemperature);
        point.pressure = p;
        return FromPoint(point, Region::NearCritical, phase);
    }
    const double T = if97::SaturationTemperature(p);
    if (T <= Temperature13)
        return FromPoint(liquid ? Region1(p, T) : Region2(p, T), liquid ? Region::Liquid : Region::Vapour, phase);
    return FromPoint(Region3At(p, T, liquid ? Branch::Liquid : Branch::Vapour), Region::NearCritical, phase);
}

// The temperature of steam at (p, ρ), or why there is none, and the region it lies in.
struct SteamSolve {
    Failure failure = Failure::None;
    Region region = Region::None;
    double temperature = 0;
};

// Region 2's temperature at (p, ρ) between lo and hi, where v(p, T) rises with T.
double Region2Temperature(double p, double rho, double lo, double hi)
{
    const double v = 1.0 / rho;
    const auto f = [p, v](double T) {
        const VolumeSlope s = Region2VolumeSlope(p, T);
        return std::pair{s.v - v, s.dvdT};
    };
    const double idealGas = p / (rho * R);
    return SolveIncreasing(f, lo, hi, std::fmin(std::fmax(idealGas, lo), hi), TemperatureTolerance);
}

// Region 3's temperature at (p, ρ) between lo and hi, where p₃(ρ, T) rises with T.
double Region3Temperature(double p, double rho, double lo, double hi)
{
    const auto f = [p, rho](double T) {
        const PressureSlopes s = Region3PressureSlopes(rho, T);
        return std::pair{s.p - p, s.dpdT};
    };
    if (f(hi).first <= 0)
        return hi;  // between the two equations' densities on the B23 line
    if (f(lo).first >= 0)
        return lo;
    return SolveIncreasing(f, lo, hi, 0.5 * (lo + hi), TemperatureTolerance);
}

SteamSolve SolveSteam(double p, double rho)
{
    if (!PressureInRange(p))
        return {Failure::PressureOutOfRange};
    if (!(rho > 0) || !std::isfinite(rho))
        return {Failure::DensityNotPositive};
    if (rho < Region2Density(p, MaxTemperature))
        return {Failure::LighterThanSteamAt800C};
    if (p <= Pressure13) {
        // Vapour below 16.53 MPa is all region 2, from the saturation temperature up.
        const double lo = p >= MinSaturationPressure ? if97::SaturationTemperature(p) : MinTemperature;
        if (rho > Region2Density(p, lo))
            return {p >= MinSaturationPressure ? Failure::DenserThanSaturatedVapour : Failure::DenserThanSteam};
        return {Failure::None, Region::Vapour, Region2Temperature(p, rho, lo, MaxTemperature)};
    }
    const double b23 = B23Temperature(p);
    if (rho <= Region2Density(p, b23))
        return {Failure::None, Region::Vapour, Region2Temperature(p, rho, b23, MaxTemperature)};
    double lo = Temperature13;
    if (p <= CriticalPressure) {
        lo = p == CriticalPressure ? CriticalTemperature : if97::SaturationTemperature(p);
        const double saturated = p == CriticalPressure ? CriticalDensity : Region3Density(p, lo, Branch::Vapour);
        if (rho > saturated)
            return {Failure::DenserThanSaturatedVapour};
    } else if (rho > Region3Density(p, lo, Branch::Liquid)) {
        return {Failure::DenserThanSteam};
    }
    return {Failure::None, Region::NearCritical, Region3Temperature(p, rho, lo, b23)};
}

}  // namespace

const char* FailureText(Failure failure)
{
    switch (failure) {
    case Failure::None: return "";
    case Failure::PressureOutOfRange: return "The pressure is outside 0 to 100 MPa (absolute).";
    case Failure::TemperatureOutOfRange: return "The temperature is outside 0 to 800 \u00B0C.";
    case Failure::DensityNotPositive: return "The density is not a positive number.";
    case Failure::BelowSaturationRange:
        return "Below 611.213 Pa (absolute) water does not boil above 0 \u00B0C: no saturation.";
    case Failure::AboveCriticalPressure: return "Above the critical pressure, 22.064 MPa, there is no saturation.";
    case Failure::DenserThanSaturatedVapour:
        return "The density is above that of saturated vapour at this pressure: wet steam or liquid, not steam.";
    case Failure::DenserThanSteam:
        return "The density is above that of any steam at this pressure: a liquid, not steam.";
    case Failure::LighterThanSteamAt800C: return "The density is below that of steam at 800 \u00B0C at this pressure.";
    }
    return "";
}

State AtPressureTemperature(double p, double T)
{
    if (!PressureInRange(p))
        return Failed(Failure::PressureOutOfRange);
    if (!TemperatureInRange(T))
        return Failed(Failure::TemperatureOutOfRange);
    const Region region = RegionOf(p, T);
    const Phase phase = PhaseOf(p, T, region);
    switch (region) {
    case Region::Liquid: return FromPoint(Region1(p, T), region, phase);
    case Region::Vapour: return FromPoint(Region2(p, T), region, phase);
    default: return FromPoint(Region3At(p, T, Region3Branch(p, T)), region, phase);
    }
}

Value Density(double p, double T)
{
    if (!PressureInRange(p))
        return {Failure::PressureOutOfRange};
    if (!TemperatureInRange(T))
        return {Failure::TemperatureOutOfRange};
    switch (RegionOf(p, T)) {
    case Region::Liquid: return {Failure::None, Region1Density(p, T)};
    case Region::Vapour: return {Failure::None, Region2Density(p, T)};
    default: return {Failure::None, Region3Density(p, T, Region3Branch(p, T))};
    }
}

State SaturatedLiquid(double p) { return Saturated(p, true); }
State SaturatedVapour(double p) { return Saturated(p, false); }

Value SaturationPressure(double T)
{
    if (!(T >= MinTemperature && T <= CriticalTemperature))
        return {Failure::TemperatureOutOfRange};
    return {Failure::None, if97::SaturationPressure(T)};
}

Value SaturationTemperature(double p)
{
    if (const Failure failure = SaturationRangeFailure(p); failure != Failure::None)
        return {failure};
    return {Failure::None, p == CriticalPressure ? CriticalTemperature : if97::SaturationTemperature(p)};
}

State SteamAtPressureDensity(double p, double rho)
{
    const SteamSolve solve = SolveSteam(p, rho);
    if (solve.failure != Failure::None)
        return Failed(solve.failure);
    const double T = solve.temperature;
    if (solve.region == Region::Vapour)
        return FromPoint(Region2(p, T), Region::Vapour, PhaseOf(p, T, Region::Vapour));
    Point point = Region3(rho, T);
    point.pressure = p;
    State state = FromPoint(point, Region::NearCritical, Phase::Vapour);
    state.phase = T > CriticalTemperature && p > CriticalPressure ? Phase::Supercritical : Phase::Vapour;
    return state;
}

Value SteamTemperature(double p, double rho)
{
    const SteamSolve solve = SolveSteam(p, rho);
    return {solve.failure, solve.temperature};
}

}  // namespace borewise::properties
