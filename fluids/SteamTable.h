#pragma once
// Density of saturated steam by gauge pressure, and its look-up into the density field.

#include "core/CalculatorState.h"

#include <array>
#include <cstdint>

namespace borewise {

struct SteamRow {
    std::int16_t psig;
    const char* density;  // lb/ft³, written with a point
};

// 230 rows in strictly increasing order of pressure, 0 to 3000 psig.
const std::array<SteamRow, 230>& SteamDensityTable();

// Looks up the density of saturated steam at the pressure in txtPf (unit cboPressUnit, gauge or
// absolute) and writes it into txtDensity in the unit of cboDensityUnit with 5 decimals. Returns
// true when it did, or when the pressure field holds no number (txtDensity is then left empty);
// false when the pressure lies outside the table: the message is then in lblMsg on yellow and
// the result field of the mode has been cleared.
bool CalcSteamDensity(CalculatorState& state);

}  // namespace borewise
