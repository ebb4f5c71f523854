#pragma once
// The basic equations of IAPWS-IF97 (IAPWS R7-97(2012)) for regions 1, 2 and 3, the
// saturation line (region 4) and the B23 line between regions 2 and 3, each evaluated as
// the release writes it. SI units outside: p in Pa, T in K, ρ in kg/m³, energies in J/kg.
// Nothing here checks a range or picks a region; properties/IF97.h does.
//
// Arithmetic is double throughout: the release's check values have nine digits, and the
// density solves of region 3 need the whole double to stop on a density interval of 1e-14.

namespace borewise::properties::if97 {

constexpr double R = 461.526;                      // specific gas constant, J/(kg K)
constexpr double CriticalTemperature = 647.096;    // K
constexpr double CriticalPressure = 22.064e6;      // Pa
constexpr double CriticalDensity = 322.0;          // kg/m³
constexpr double Temperature13 = 623.15;           // K: regions 1 and 3 meet, the B23 line starts
constexpr double MinTemperature = 273.15;          // K
constexpr double MaxTemperature = 1073.15;         // K (region 5 above is not covered)
constexpr double MaxPressure = 100e6;              // Pa
constexpr double MinSaturationPressure = 611.213;  // Pa, the saturation pressure at 273.15 K

// The properties one basic equation gives at one state.
struct Point {
    double pressure = 0;        // Pa
    double temperature = 0;     // K
    double density = 0;         // kg/m³
    double enthalpy = 0;        // J/kg
    double internalEnergy = 0;  // J/kg
    double entropy = 0;         // J/(kg K)
    double cp = 0;              // J/(kg K)
    double cv = 0;              // J/(kg K)
    double speedOfSound = 0;    // m/s
};

// Region 1 (compressed liquid) and region 2 (vapour) at (p, T).
Point Region1(double p, double T);
Point Region2(double p, double T);
// Region 3 at (ρ, T): the equation is explicit in density.
Point Region3(double rho, double T);

// The density alone, for the solves: regions 1 and 2 at (p, T).
double Region1Density(double p, double T);
double Region2Density(double p, double T);
// Region 2's specific volume (m³/kg) and its slope along the isobar (m³/(kg K)).
struct VolumeSlope {
    double v, dvdT;
};
VolumeSlope Region2VolumeSlope(double p, double T);
// Region 3's pressure (Pa) with its slope along the isotherm (Pa per kg/m³) and along the
// isochore (Pa/K).
struct PressureSlopes {
    double p, dpdrho, dpdT;
};
PressureSlopes Region3PressureSlopes(double rho, double T);

// The saturation line: ps(T) in Pa for 273.15–647.096 K, Ts(p) in K for 611.213 Pa–22.064 MPa.
double SaturationPressure(double T);
double SaturationTemperature(double p);

// The B23 line: p(T) in Pa for 623.15–863.15 K, T(p) in K for 16.5292–100 MPa.
double B23Pressure(double T);
double B23Temperature(double p);

}  // namespace borewise::properties::if97
