// One solve of the standard's orifice equation per unknown and fluid: the mass flow from Δp and
// d, Δp from the mass flow and d, d from the mass flow and Δp.

#include "standard/Orifice.h"

#include <benchmark/benchmark.h>

using namespace borewise::standard;

namespace {

// D 154 mm, β 0.4, Δp 20 kPa, p1 1.1 MPa: steam at 5.64 kg/m³; a liquid at 999 kg/m³.
const Case Steam{true, 0.15405, 0.06162, 20000, 1100000, 5.64, 0.000015, 1.3, 0.85};
const Case Liquid{false, 0.15405, 0.06162, 20000, 0, 999, 0.001, 1.3, 11.5};
// A viscous liquid at Re_D 2,000: below Re_D 10⁴ the bore is searched from the smallest beta up.
const Case Viscous{false, 0.1, 0.05, 20000, 0, 900, 0.1, 1.3, 15.7};

void BM_Solve(benchmark::State& state, const Case& input, Unknown unknown)
{
    for (auto _ : state) {
        Solution s = Solve(input, unknown);
        benchmark::DoNotOptimize(s);
    }
    state.counters["evaluations"] = Solve(input, unknown).evaluations;
}

}  // namespace

BENCHMARK_CAPTURE(BM_Solve, steam_flow, Steam, Unknown::MassFlow);
BENCHMARK_CAPTURE(BM_Solve, steam_dp, Steam, Unknown::DeltaP);
BENCHMARK_CAPTURE(BM_Solve, steam_bore, Steam, Unknown::Bore);
BENCHMARK_CAPTURE(BM_Solve, liquid_flow, Liquid, Unknown::MassFlow);
BENCHMARK_CAPTURE(BM_Solve, liquid_dp, Liquid, Unknown::DeltaP);
BENCHMARK_CAPTURE(BM_Solve, liquid_bore, Liquid, Unknown::Bore);
BENCHMARK_CAPTURE(BM_Solve, viscous_bore, Viscous, Unknown::Bore);

BENCHMARK_MAIN();
