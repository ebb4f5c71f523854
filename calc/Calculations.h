#pragma once
// The recalculation: fluid data check, general check of the main quantities, the calculation
// of the flow type and the beta range warning. Every recalculation converts the field texts
// again; results are written into the result field of the selected mode, whose change handler
// runs nested (CalculatorState::TextChanged).

#include "core/CalculatorState.h"
#include "core/Check.h"
#include "core/Platform.h"

namespace borewise {

// Disables printing, checks and calculates for FlowType; a failed check clears the result
// field of the mode (all three when no mode is selected). An unknown flow type is fatal.
void DoOrificeCalculations(CalculatorState& state, Platform& platform);

// Checks the two of flow rate, differential pressure and beta ratio that are inputs: the
// focused field alone first, then all of them. Reports in lblMsg (grey or yellow).
Check OrificeDataCheck(CalculatorState& state);

// Warns in lblMsg (yellow) when txtBeta holds a beta outside 0.15 to 0.67.
void StandardBetaRangeCheck(CalculatorState& state);

// The calculations of the mode: flow rate, differential pressure or beta ratio from the other
// two, the pipe inside diameter and the fluid variables. They write the result field, lblMsg
// and the print state. No mode selected is fatal, and for gas an unknown unit kind.
void OrificeCalcLiquid(CalculatorState& state, Platform& platform);
void OrificeCalcSteam(CalculatorState& state, Platform& platform);
void OrificeCalcGas(CalculatorState& state, Platform& platform);

// Beta rounded to 5 decimals, an exact half to the even digit.
float RoundBeta(float beta);

}  // namespace borewise
