#pragma once
// The fluid data checks run before every calculation. Each validates the fluid fields of its
// flow type, reports the first problem in Msg and lblMsg (yellow) and returns Check::Invalid;
// or clears lblMsg (light grey), copies the fluid values into the calculator variables in
// internal units and returns Check::Valid. The field with the focus is checked first and alone,
// so that the message names the field being typed in.

#include "core/CalculatorState.h"
#include "core/Check.h"
#include "core/Platform.h"

namespace borewise {

// The atmosphere a gauge pressure is taken above, psi.
float Atmosphere();

// Writes SGf and, while txtSGb is shown, SGb.
Check DataChkLiquid(CalculatorState& state);
// Writes Density (lb/ft³), Pf (psi, gauge or absolute as entered) and Patm.
Check DataChkSteam(CalculatorState& state);
// Writes Tf (°F), Tb, SGb while txtGasSGb is shown in its frame, Pf, Patm, and Density or Zf
// for the selected correction.
Check DataChkGas(CalculatorState& state, Platform& platform);

}  // namespace borewise
