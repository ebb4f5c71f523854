#pragma once
// How the last calculation came to its result, recorded by the calculation as it ran (calc/),
// so that a sheet of its workings shows the very figures behind the result: nothing in it is
// worked out again afterwards. The recalculation clears it first; a check that fails leaves it
// cleared. Plain figures in the calculation's own units and precision (core/CalculatorState.h).

#include <cstdint>
#include <optional>

namespace borewise {

enum class Fluid : std::uint8_t;
enum class FlowUnitKind : std::uint8_t;

// The quantity a calculation works out.
enum class Solved : std::uint8_t { Flow, DeltaP, Beta };

struct Workings {
    bool ran = false;       // a calculation read its inputs and passed its zero guard
    bool hasResult = false; // and showed a result
    Fluid fluid{};
    Solved solved = Solved::Flow;
    std::optional<FlowUnitKind> kind;  // of the selected flow unit

    // unit factors applied
    float flowFactor = 0;  // base flow units per displayed flow unit
    float timeFactor = 0;  // minutes per displayed time unit
    float Qf = 0;          // internal flow per displayed flow (× 60 for steam and gas)
    float DPf = 0;         // inches of water per displayed differential pressure unit

    // the inputs in internal units, and the bore they give
    float D = 0;     // pipe inside diameter, inches
    float beta = 0;  // the input beta, or the result in beta mode (before rounding)
    float Q = 0;     // flow rate, internal unit (the result in flow mode)
    float h = 0;     // differential pressure, inches of water (the result in differential pressure mode)

    // the equation
    float K = 0;                // flow coefficient 0.6 ÷ √(1 − β⁴) at the beta of the result
    double flowConstant = 0;    // 5.66646, 358.927 or 218.468
    float Y = 1;                // expansion factor at the result (1 for a liquid)
    float P = 0;                // absolute operating pressure, psi (steam, gas)
    float SGf = 0, SGb = 0;     // specific gravities (liquid: flowing and base; gas: SGb the base)
    float density = 0;          // operating density, lb/ft³: used, or implied by SGf or by Z
    float baseDensity = 0;      // density of a base volume, lb/ft³ (liquid and gas volume units)
    float Z = 1;                // compressibility factor (gas, volumetric units)
    float TfR = 0, TbR = 0;     // operating and base temperatures, °R (gas)
    float Pb = 0;               // base pressure, psia (gas)

    // the iteration (steam and gas, differential pressure and beta modes)
    float start = 0;       // the iteration's start value; 0 for a closed form
    int iterations = 0;    // fixed-point steps taken
    bool bracketed = false;  // the fixed-point steps did not settle and the bracketing search found the value

    float result = 0;  // the result in internal units as the calculation had it (flow, inches of water or beta)
};

}  // namespace borewise
