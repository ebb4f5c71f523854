#pragma once
// The calculated flowing specific gravity of a liquid and the gas compressibility warning.

#include "core/CalculatorState.h"

namespace borewise {

// Writes into txtSGf the specific gravity of the density in txtDensity (unit cboDensityUnit)
// against water at 62.366 lb/ft³, with 4 decimals; leaves txtSGf empty when the density is
// missing, not numeric or not greater than 0.
void CalcSGf(CalculatorState& state);

// With no compressibility correction, shows fraZfCompWarning when the gauge pressure in txtPf
// is above 200 psig (yellow, "may ...") or above 400 psig (red, "will ..."); hides it otherwise.
void ZfCompWarningCheck(CalculatorState& state);

}  // namespace borewise
