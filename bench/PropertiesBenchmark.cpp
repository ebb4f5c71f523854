// Water and steam properties: the density from (p, T) in each region, the temperature of steam
// from (p, ρ), and the whole state the property window shows. Targets: density ≤ 0.5 µs in
// regions 1 and 2, ≤ 5 µs in region 3; temperature from (p, ρ) ≤ 5 µs.

#include "properties/IF97.h"

#include <benchmark/benchmark.h>

using namespace borewise::properties;

namespace {

// Pressure is in pascals, temperature in kelvins; both come from the captures below.
void BM_Density(benchmark::State& state, double p, double T)
{
    for (auto _ : state) {
        Value v = Density(p, T);
        benchmark::DoNotOptimize(v);
    }
}

void BM_SteamTemperature(benchmark::State& state, double p, double T)
{
    // Worked out once, outside the timed loop, so that only the inverse is measured, on a density
    // that belongs to p and T.
    const double rho = Density(p, T).value;
    for (auto _ : state) {
        Value v = SteamTemperature(p, rho);
        benchmark::DoNotOptimize(v);
    }
}

void BM_State(benchmark::State& state, double p, double T)
{
    for (auto _ : state) {
        State s = AtPressureTemperature(p, T);
        benchmark::DoNotOptimize(s);
    }
}

// Pressure alone fixes a saturated state, so no temperature is passed.
void BM_SaturatedVapour(benchmark::State& state, double p)
{
    for (auto _ : state) {
        State s = SaturatedVapour(p);
        benchmark::DoNotOptimize(s);
    }
}

}  // namespace

BENCHMARK_CAPTURE(BM_Density, region1_liquid_3MPa_300K, 3e6, 300.0);
BENCHMARK_CAPTURE(BM_Density, region2_steam_2MPa_250C, 2e6, 523.15);
BENCHMARK_CAPTURE(BM_Density, region3_supercritical_25MPa_650K, 25e6, 650.0);
// At 20 MPa water boils near 639 K, so 630 K here is liquid and 640 K in the next case is vapour.
BENCHMARK_CAPTURE(BM_Density, region3_liquid_20MPa_630K, 20e6, 630.0);
BENCHMARK_CAPTURE(BM_Density, region3_vapour_20MPa_640K, 20e6, 640.0);
// Just above the critical point, 22.064 MPa and 647.096 K, where density changes steeply with p
// and T.
BENCHMARK_CAPTURE(BM_Density, region3_near_critical_22_1MPa_647_2K, 22.1e6, 647.2);
BENCHMARK_CAPTURE(BM_SteamTemperature, region2_2MPa_250C, 2e6, 523.15);
BENCHMARK_CAPTURE(BM_SteamTemperature, region2_10MPa_500C, 10e6, 773.15);
BENCHMARK_CAPTURE(BM_SteamTemperature, region3_25MPa_680K, 25e6, 680.0);
BENCHMARK_CAPTURE(BM_SteamTemperature, region3_vapour_20MPa_640K, 20e6, 640.0);
BENCHMARK_CAPTURE(BM_State, region2_2MPa_250C, 2e6, 523.15);
BENCHMARK_CAPTURE(BM_SaturatedVapour, region2_2MPa, 2e6);
// Above about 16.5 MPa saturation passes 623.15 K, which puts the saturated vapour in region 3.
BENCHMARK_CAPTURE(BM_SaturatedVapour, region3_20MPa, 20e6);

void BM_SteamAtPressureDensity(benchmark::State& state, double p, double rho)
{
    for (auto _ : state) {
        State s = SteamAtPressureDensity(p, rho);
        benchmark::DoNotOptimize(s);
    }
}
// 150 psig as absolute pressure: 150 × 6894.757293 + 101325 = 1135538.594 Pa.
BENCHMARK_CAPTURE(BM_SaturatedVapour, region2_150psig, 1135538.59398);
// Saturated vapour at 2 MPa has about 10 kg/m³, so 4.5 is well superheated.
BENCHMARK_CAPTURE(BM_SteamAtPressureDensity, region2_20bar_4_5kg, 2e6, 4.5);

BENCHMARK_MAIN();
