#pragma once
// The exact SI value of every unit the calculator's lists offer, by the unit's text in its
// list: what the standard's side of the method sheet converts typed figures with, and what it
// converts its results back with. The calculator's own lists carry rounded factors (psi
// 6.894757 kPa, 14.7 psia for the atmosphere); these are the defined ones. The inch of water
// is taken at 60 °F, the calculator's own convention.

#include <QString>

#include <optional>
#include <span>

namespace borewise::standard {

// The definitions the table is built from.
namespace exact {
constexpr double Inch = 0.0254;                                  // m
constexpr double Foot = 12 * Inch;                               // m
constexpr double CubicFoot = Foot * Foot * Foot;                 // 0.028316846592 m³
constexpr double UsGallon = 231 * Inch * Inch * Inch;            // 3.785411784 L
constexpr double ImperialGallon = 0.00454609;                    // m³
constexpr double Pound = 0.45359237;                             // kg
constexpr double StandardGravity = 9.80665;                      // m/s²
constexpr double Psi = Pound * StandardGravity / (Inch * Inch);  // 6894.757293168 Pa
constexpr double InchWater60F = 248.84;                          // Pa
constexpr double MillimetreMercury = 133.322387415;              // Pa
constexpr double InchMercury = 3386.389;                         // Pa, at 0 °C as conventionally given
constexpr double MillimetreWater = StandardGravity;              // Pa, 1 mm of water at 1000 kg/m³
constexpr double KgfPerCm2 = StandardGravity * 1e4;              // 98066.5 Pa
constexpr double StandardAtmosphere = 101325;                    // Pa, gauge pressures are taken over it
constexpr double PoundPerCubicFoot = Pound / CubicFoot;          // 16.018463373960 kg/m³
constexpr double ShortTon = 2000 * Pound;                        // kg
constexpr double LongTon = 2240 * Pound;                         // kg
constexpr double ZeroCelsius = 273.15;                           // K
constexpr double ZeroFahrenheitRankine = 459.67;                 // °R
}  // namespace exact

// What a unit measures, in the SI unit its factor gives.
enum class Dimension {
    Length,    // m
    Volume,    // m³ (standard volumes of gas: m³ at the calculator's base conditions)
    Mass,      // kg
    Time,      // s
    Pressure,  // Pa (differential pressures and operating pressures alike)
    Density,   // kg/m³
};

struct ExactUnit {
    Dimension dimension;
    QLatin1StringView text;  // the unit as its list shows it
    double factor;           // SI units per unit
};

// Every unit of the calculator's lists, each once per dimension.
std::span<const ExactUnit> ExactUnits();

// The SI factor of the unit `text` (compared without surrounding spaces), none for a unit the
// table does not hold.
std::optional<double> ExactFactor(Dimension dimension, QStringView text);

// Temperatures: °F and °C to °C.
constexpr double CelsiusOfFahrenheit(double f) { return (f - 32.0) / 1.8; }
// Absolute zero in °C or in °F: the lowest metal temperature the sheet and the batch tool take.
constexpr double AbsoluteZero(bool celsius) { return celsius ? -exact::ZeroCelsius : -exact::ZeroFahrenheitRankine; }

}  // namespace borewise::standard
