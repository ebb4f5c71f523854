#pragma once
// The fast path of the method comparison's steam states, beside the rule it must equal: IF97's
// saturated vapour at p1 (properties::SaturatedVapour) and the steam's own state, the vapour
// again when saturated, else properties::SteamAtPressureDensity(p1, ρ1).
//
// The last few states asked for on a thread are kept: a key typed into the calculator's Δp or
// flow, and batch rows of the same plant conditions, ask for the same state again, which then
// costs a comparison instead of two IF97 solves. Needed by bench/batch_method_sheet.sh: on the
// steam rows of bench/batch_rows.py (three plant conditions over and over), borewise-batch
// --method-sheet at 1 thread writes 0.67 of the plain rate against 0.55 without it.
// TestFormMethodSheet::steamStatesFollowTheCase holds each state equal to the solves' for its
// own p1 and ρ1.

#include "properties/IF97.h"

namespace borewise {

struct IF97States {
    bool saturated = false;
    double p1 = 0, rho1 = 0;  // Pa absolute, kg/m³ (ρ1 unused when saturated)
    properties::State vapour, steam;
};

// The states for (saturated, p1, ρ1), kept on this thread until four other keys replaced them.
const IF97States& IF97StatesAt(bool saturated, double p1, double rho1);

}  // namespace borewise
