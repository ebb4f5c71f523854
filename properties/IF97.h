#pragma once
// Water and steam by IAPWS-IF97 (regions 1 to 4) with the viscosity of IAPWS R12-08 for
// industrial use: the state at a pressure and temperature, on the saturation line, or of steam
// known by its pressure and density. SI units: p in Pa (absolute), T in K, ρ in kg/m³, energies
// in J/kg, μ in Pa·s.
//
// The range covered is 0 < p ≤ 100 MPa and 0 °C ≤ T ≤ 800 °C. Outside it, or for a state no
// water or steam can be in, a call gives a Failure and no figures.

#include "properties/IF97_Equations.h"

#include <cstdint>

namespace borewise::properties {

// Why a call has no figures.
enum class Failure : std::uint8_t {
    None,
    PressureOutOfRange,         // p not in (0, 100 MPa], or not a number
    TemperatureOutOfRange,      // T not in [0 °C, 800 °C], or not a number
    DensityNotPositive,         // ρ not a positive number
    BelowSaturationRange,       // p below 611.213 Pa: no liquid above 0 °C
    AboveCriticalPressure,      // p above 22.064 MPa: no saturation
    DenserThanSaturatedVapour,  // steam at p cannot be that dense: wet steam or liquid
    DenserThanSteam,            // above the critical pressure: liquid-like, colder than 350 °C
    LighterThanSteamAt800C,     // steam at p would be hotter than 800 °C
};

// A plain sentence for the failure, UTF-8 ("" for None).
const char* FailureText(Failure failure);

// The equation the figures come from.
enum class Region : std::uint8_t { None = 0, Liquid = 1, Vapour = 2, NearCritical = 3 };

enum class Phase : std::uint8_t {
    Liquid,           // below the critical temperature, above the saturation pressure
    Vapour,           // below the saturation pressure, or above Tc below pc
    Supercritical,    // above both the critical temperature and pressure
    SaturatedLiquid,  // on the saturation line
    SaturatedVapour,
};

// The figures of a state (pressure absolute, the basic equation's properties, SI units as
// if97::Point gives them) with where they come from and the viscosity.
struct State : if97::Point {
    Failure failure = Failure::None;
    Region region = Region::None;
    Phase phase = Phase::Liquid;
    double viscosity = 0;  // Pa·s

    bool ok() const { return failure == Failure::None; }
    // The isentropic exponent κ = ρ w² / p, as an orifice's expansibility needs it.
    double IsentropicExponent() const { return density * speedOfSound * speedOfSound / pressure; }
    // cp/cv, shown beside κ: for steam it is not κ (1.478 against 1.279 at 2 MPa saturated).
    double HeatCapacityRatio() const { return cp / cv; }
};

// One figure, or why there is none.
struct Value {
    Failure failure = Failure::None;
    double value = 0;
    bool ok() const { return failure == Failure::None; }
};

// The state at (p, T), in whichever region holds it. On the saturation line below 623.15 K
// (p equal to ps(T)) it is the liquid.
State AtPressureTemperature(double p, double T);
// The density alone at (p, T), for callers that need nothing else.
Value Density(double p, double T);

// The saturated liquid and vapour at p, 611.213 Pa ≤ p ≤ 22.064 MPa.
State SaturatedLiquid(double p);
State SaturatedVapour(double p);
// ps(T) in Pa for 273.15–647.096 K; Ts(p) in K for 611.213 Pa–22.064 MPa.
Value SaturationPressure(double T);
Value SaturationTemperature(double p);

// Steam (vapour or supercritical, regions 2 and 3) at a pressure and density: the temperature
// that gives ρ at p, with the state there. A density above the saturated vapour's at p, or
// above the fluid's at 350 °C above the critical pressure, is not steam and has no figures.
State SteamAtPressureDensity(double p, double rho);
Value SteamTemperature(double p, double rho);

}  // namespace borewise::properties
