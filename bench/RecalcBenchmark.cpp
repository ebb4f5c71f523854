// One full recalculation (fluid check, general check, calculation, formatting of the result)
// for every flow type and calculation mode, on a 2-inch schedule pipe with inputs a user would
// type. The closed forms (all liquid modes, steam and gas flow rate) should stay below 2 µs,
// the iterative modes (steam and gas differential pressure and beta) below 10 µs.
//
//   build/bench/borewise_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include "bench/BenchCases.h"
#include "calc/Calculations.h"
#include "core/Numbers.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/FakePlatform.h"

#include <QLocale>

#include <benchmark/benchmark.h>

#include <string>

namespace {

using borewise::CalculatorState;
using borewise::Colour;
using borewise::Fluid;
using borewise::Localized;
using borewise::bench::Mode;

// The inputs of each flow type at beta 0.5 and 100 inches of water; the flow rates are close
// to what flow-rate mode gives for them, so that the other modes find a beta near 0.5 and a
// differential pressure near 100.
// In the order of Fluid.
struct Case {
    borewise::Fluid flowType;
    const char* flow;  // in the flow type's start-up unit: gal/min, lb/h, standard ft³/day
};
const Case Cases[] = {
    {borewise::Fluid::Liquid, "37.5"},
    {borewise::Fluid::Steam, "1190"},
    {borewise::Fluid::Gas, "570000"},
};

void SetUp(CalculatorState& s, const Case& c, Mode mode)
{
    borewise::test::SetUpFreshState(s, c.flowType);
    s.optCalcBeta.value = mode == Mode::Beta;
    s.optCalcFR.value = mode == Mode::FlowRate;
    s.optCalcDP.value = mode == Mode::DeltaP;
    if (mode != Mode::FlowRate)
        s.txtFlow.text = Localized(QString::fromLatin1(c.flow));
    if (mode != Mode::DeltaP)
        s.txtDeltaP.text = QStringLiteral("100");
    if (mode != Mode::Beta)
        s.txtBeta.text = Localized(QStringLiteral("0.5"));
    switch (c.flowType) {
    case borewise::Fluid::Liquid:
        s.txtSGf.text = Localized(QStringLiteral("0.998"));
        s.txtSGb.text = QStringLiteral("1");
        break;
    case borewise::Fluid::Steam:
        s.txtPf.text = QStringLiteral("100");
        s.txtDensity.text = Localized(QStringLiteral("0.25704"));
        break;
    case borewise::Fluid::Gas:
        s.txtTf.text = QStringLiteral("60");
        s.txtPf.text = QStringLiteral("100");
        s.txtGasSGb.text = QStringLiteral("1");
        break;
    }
}

void BM_Recalculation(benchmark::State& bench, Fluid fluid, Mode mode, const QLocale& locale)
{
    const Case& c = Cases[std::size_t(fluid)];
    QLocale::setDefault(locale);
    CalculatorState state;
    borewise::test::FakePlatform platform;
    SetUp(state, c, mode);
    borewise::TextField& result =
        mode == Mode::FlowRate ? state.txtFlow : mode == Mode::DeltaP ? state.txtDeltaP : state.txtBeta;

    borewise::DoOrificeCalculations(state, platform);
    if (result.text.isEmpty() || state.lblMsg.back != Colour::LightGrey || !state.cmdPrint.enabled) {
        bench.SkipWithError(("no result: " + state.lblMsg.caption.toStdString()).c_str());
        return;
    }
    bench.SetLabel(result.text.toStdString());

    for (auto _ : bench) {
        borewise::DoOrificeCalculations(state, platform);
        benchmark::DoNotOptimize(result.text.constData());
    }
}

}  // namespace

int main(int argc, char** argv)
{
    borewise::bench::RegisterEveryCase("Recalc", BM_Recalculation);
    return borewise::bench::RunBenchmarks(argc, argv);
}
