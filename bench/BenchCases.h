#pragma once
// What the recalculation and keystroke benchmarks share: the three calculation modes, the
// registration of one benchmark per flow type, mode and locale, and the main function.

#include "core/CalculatorState.h"

#include <QLocale>

#include <benchmark/benchmark.h>

#include <string>

namespace borewise::bench {

enum class Mode { FlowRate, DeltaP, Beta };

inline const char* ModeName(Mode mode)
{
    return mode == Mode::FlowRate ? "FlowRate" : mode == Mode::DeltaP ? "DeltaP" : "Beta";
}

inline const char* FluidName(Fluid fluid)
{
    return fluid == Fluid::Liquid ? "Liquid" : fluid == Fluid::Steam ? "Steam" : "Gas";
}

// Registers `prefix/<flow type>/<mode>/<locale>` ("Recalc/Gas/Beta/de_DE") for every flow type
// and mode, in a point and a comma locale; each runs `run(state, fluid, mode, locale)`.
template <typename Run>
void RegisterEveryCase(const char* prefix, Run run)
{
    static const QLocale enUS{QLocale::English, QLocale::UnitedStates};
    static const QLocale deDE{QLocale::German, QLocale::Germany};
    for (const QLocale* locale : {&enUS, &deDE}) {
        for (Fluid fluid : {Fluid::Liquid, Fluid::Steam, Fluid::Gas}) {
            for (Mode mode : {Mode::FlowRate, Mode::DeltaP, Mode::Beta}) {
                const std::string name = std::string(prefix) + "/" + FluidName(fluid) + "/" + ModeName(mode) + "/"
                                         + locale->name().toStdString();
                benchmark::RegisterBenchmark(name.c_str(), run, fluid, mode, *locale);
            }
        }
    }
}

// Runs the registered benchmarks with the command line's options; 1 for an unknown option.
inline int RunBenchmarks(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace borewise::bench
