#include "standard/ExactUnits.h"

#include <array>

namespace borewise::standard {

namespace {

using namespace exact;
using D = Dimension;

constexpr std::array Units{
    // pipe and bore
    ExactUnit{D::Length, "Inches", Inch},
    ExactUnit{D::Length, "Millimeters", 0.001},
    ExactUnit{D::Length, "Centimeters", 0.01},
    // volumes of the flow lists
    ExactUnit{D::Volume, "Gallons", UsGallon},
    ExactUnit{D::Volume, "Imperial Gallons", ImperialGallon},
    ExactUnit{D::Volume, "Barrels", 42 * UsGallon},
    ExactUnit{D::Volume, "Dekaliters", 0.01},
    ExactUnit{D::Volume, "Liters", 0.001},
    ExactUnit{D::Volume, "Cubic Meters", 1.0},
    ExactUnit{D::Volume, "Cubic Centimeters", 1e-6},
    ExactUnit{D::Volume, "Standard Cubic Feet", CubicFoot},
    ExactUnit{D::Volume, "Standard Cubic Meters", 1.0},
    // masses of the flow lists
    ExactUnit{D::Mass, "Grams", 0.001},
    ExactUnit{D::Mass, "Kilograms", 1.0},
    ExactUnit{D::Mass, "Tons", ShortTon},
    ExactUnit{D::Mass, "Pounds", Pound},
    ExactUnit{D::Mass, "Metric Tons", 1000.0},
    ExactUnit{D::Mass, "Long Tons", LongTon},
    // time
    ExactUnit{D::Time, "Second", 1.0},
    ExactUnit{D::Time, "Minute", 60.0},
    ExactUnit{D::Time, "Hour", 3600.0},
    ExactUnit{D::Time, "Day", 86400.0},
    // differential and operating pressures
    ExactUnit{D::Pressure, "Inches Water", InchWater60F},
    ExactUnit{D::Pressure, "inches of W.C", InchWater60F},
    ExactUnit{D::Pressure, "Inches of Mercury", InchMercury},
    ExactUnit{D::Pressure, "PSI", Psi},
    ExactUnit{D::Pressure, "mm of Water", MillimetreWater},
    ExactUnit{D::Pressure, "mm of Mercury", MillimetreMercury},
    ExactUnit{D::Pressure, "kg/cm2", KgfPerCm2},
    ExactUnit{D::Pressure, "bar", 1e5},
    ExactUnit{D::Pressure, "mbar", 100.0},
    ExactUnit{D::Pressure, "kPa", 1000.0},
    ExactUnit{D::Pressure, "Pa", 1.0},
    // densities
    ExactUnit{D::Density, "lb/cubic foot", PoundPerCubicFoot},
    ExactUnit{D::Density, "kg/cubic meter", 1.0},
};

}  // namespace

std::span<const ExactUnit> ExactUnits() { return Units; }

std::optional<double> ExactFactor(Dimension dimension, QStringView text)
{
    const QStringView unit = text.trimmed();
    for (const ExactUnit& u : Units)
        if (u.dimension == dimension && unit == QLatin1StringView(u.text))
            return u.factor;
    return std::nullopt;
}

}  // namespace borewise::standard
