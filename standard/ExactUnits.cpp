#include "standard/ExactUnits.h"

#include <array>

namespace borewise::standard {

namespace {

using namespace exact;
using namespace Qt::StringLiterals;
using D = Dimension;

constexpr std::array Units{
    // pipe and bore
    ExactUnit{D::Length, "Inches"_L1, Inch},
    ExactUnit{D::Length, "Millimeters"_L1, 0.001},
    ExactUnit{D::Length, "Centimeters"_L1, 0.01},
    // volumes of the flow lists
    ExactUnit{D::Volume, "Gallons"_L1, UsGallon},
    ExactUnit{D::Volume, "Imperial Gallons"_L1, ImperialGallon},
    ExactUnit{D::Volume, "Barrels"_L1, 42 * UsGallon},
    ExactUnit{D::Volume, "Dekaliters"_L1, 0.01},
    ExactUnit{D::Volume, "Liters"_L1, 0.001},
    ExactUnit{D::Volume, "Cubic Meters"_L1, 1.0},
    ExactUnit{D::Volume, "Cubic Centimeters"_L1, 1e-6},
    ExactUnit{D::Volume, "Standard Cubic Feet"_L1, CubicFoot},
    ExactUnit{D::Volume, "Standard Cubic Meters"_L1, 1.0},
    // masses of the flow lists
    ExactUnit{D::Mass, "Grams"_L1, 0.001},
    ExactUnit{D::Mass, "Kilograms"_L1, 1.0},
    ExactUnit{D::Mass, "Tons"_L1, ShortTon},
    ExactUnit{D::Mass, "Pounds"_L1, Pound},
    ExactUnit{D::Mass, "Metric Tons"_L1, 1000.0},
    ExactUnit{D::Mass, "Long Tons"_L1, LongTon},
    // time
    ExactUnit{D::Time, "Second"_L1, 1.0},
    ExactUnit{D::Time, "Minute"_L1, 60.0},
    ExactUnit{D::Time, "Hour"_L1, 3600.0},
    ExactUnit{D::Time, "Day"_L1, 86400.0},
    // differential and operating pressures
    ExactUnit{D::Pressure, "Inches Water"_L1, InchWater60F},
    ExactUnit{D::Pressure, "inches of W.C"_L1, InchWater60F},
    ExactUnit{D::Pressure, "Inches of Mercury"_L1, InchMercury},
    ExactUnit{D::Pressure, "PSI"_L1, Psi},
    ExactUnit{D::Pressure, "mm of Water"_L1, MillimetreWater},
    ExactUnit{D::Pressure, "mm of Mercury"_L1, MillimetreMercury},
    ExactUnit{D::Pressure, "kg/cm2"_L1, KgfPerCm2},
    ExactUnit{D::Pressure, "bar"_L1, 1e5},
    ExactUnit{D::Pressure, "mbar"_L1, 100.0},
    ExactUnit{D::Pressure, "kPa"_L1, 1000.0},
    ExactUnit{D::Pressure, "Pa"_L1, 1.0},
    // densities
    ExactUnit{D::Density, "lb/cubic foot"_L1, PoundPerCubicFoot},
    ExactUnit{D::Density, "kg/cubic meter"_L1, 1.0},
};

constexpr std::size_t DimensionCount = std::size_t(D::Density) + 1;

// Where each dimension's units begin in the table and where they end, the table listing each
// dimension's units together: a look-up reads the few of its dimension (at most 11), not all 35.
struct Ranges {
    std::array<std::size_t, DimensionCount> begin{}, end{};
};
constexpr Ranges RangesOf(const decltype(Units)& units)
{
    Ranges r;
    for (std::size_t i = units.size(); i-- > 0;)
        r.begin[std::size_t(units[i].dimension)] = i;
    for (std::size_t i = 0; i < units.size(); ++i)
        r.end[std::size_t(units[i].dimension)] = i + 1;
    return r;
}
constexpr Ranges UnitRanges = RangesOf(Units);

constexpr bool Grouped()
{
    for (std::size_t d = 0; d < DimensionCount; ++d)
        for (std::size_t i = UnitRanges.begin[d]; i < UnitRanges.end[d]; ++i)
            if (std::size_t(Units[i].dimension) != d)
                return false;
    return true;
}
static_assert(Grouped(), "the units of each dimension are listed together");

}  // namespace

std::span<const ExactUnit> ExactUnits() { return Units; }

std::optional<double> ExactFactor(Dimension dimension, QStringView text)
{
    // The lists' texts have no spaces around them: only another text is trimmed (a call).
    const bool spaced = !text.isEmpty() && (text.front().isSpace() || text.back().isSpace());
    const QStringView unit = spaced ? text.trimmed() : text;
    const std::size_t d = std::size_t(dimension);
    for (std::size_t i = UnitRanges.begin[d]; i < UnitRanges.end[d]; ++i)
        if (unit == Units[i].text)  // the sizes first, then the characters
            return Units[i].factor;
    return std::nullopt;
}

}  // namespace borewise::standard
