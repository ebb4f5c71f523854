// One keystroke in the window model, from the typed character to the result written: the key
// filter, the field's _Change, the recalculation and the result field's own _Change. The window
// is started with Form_Load and Form_Activate, given valid data for its flow type and mode, and
// the focus put at the end of an input field; each iteration then types one character, a digit
// and a backspace in turn, so that every keystroke recalculates on valid data. Target: median
// below 20 µs for every flow type and mode. TypedCharacterWithSheet adds the method sheet's
// model following each keystroke (frmMethodSheet::Refresh), as it does while its window is open.
//
//   build/bench/borewise_cascade_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include "bench/BenchCases.h"
#include "core/Numbers.h"
#include "form/frmBorewise.h"
#include "form/frmMethodSheet.h"
#include "tests/support/FakePlatform.h"

#include <QLocale>

#include <benchmark/benchmark.h>

#include <string>

namespace {

using borewise::Colour;
using borewise::ControlId;
using borewise::Fluid;
using borewise::frmBorewise;
using borewise::Localized;
using borewise::TextField;
using borewise::bench::Mode;

// Inputs of each flow type at beta 0.5 and 100 inches of water on the start-up 2-inch pipe, in
// the flow type's start-up units; the flow rates are close to what flow-rate mode gives, so that
// the other modes find a beta near 0.5 and a differential pressure near 100.
struct Case {
    const char* flow;  // gal/min, lb/h, standard ft³/day
};
// In the order of Fluid.
const Case Cases[] = {{"37.5"}, {"1190.5"}, {"570000.5"}};

// Enters the case as a user would, with the focus on no field, and returns the field the
// benchmark types in: the flow rate, or the differential pressure when the flow rate is the
// result.
TextField& EnterCase(frmBorewise& form, Fluid type, Mode mode)
{
    const auto write = [&](TextField& field, const char* english) {
        form.SetText(field, Localized(QString::fromLatin1(english)));
    };
    form.SetFocus(ControlId::None);
    form.Select(type == Fluid::Liquid ? form.optLiquid : type == Fluid::Steam ? form.optSteam : form.optGas);
    form.Select(mode == Mode::FlowRate ? form.optCalcFR : mode == Mode::DeltaP ? form.optCalcDP : form.optCalcBeta);
    switch (type) {
    case Fluid::Liquid:
        write(form.txtSGf, "0.998");
        write(form.txtSGb, "1");
        break;
    case Fluid::Steam:
        write(form.txtPf, "100");
        write(form.txtDensity, "0.25704");
        break;
    case Fluid::Gas:
        write(form.txtTf, "60");
        write(form.txtPf, "100");
        write(form.txtGasSGb, "1");
        break;
    }
    if (mode != Mode::FlowRate)
        write(form.txtFlow, Cases[std::size_t(type)].flow);
    if (mode != Mode::DeltaP)
        write(form.txtDeltaP, "100.5");
    if (mode != Mode::Beta)
        write(form.txtBeta, "0.5");
    return mode == Mode::FlowRate ? form.txtDeltaP : form.txtFlow;
}

void TypedCharacter(benchmark::State& bench, Fluid type, Mode mode, const QLocale& locale, bool withSheet)
{
    QLocale::setDefault(locale);
    borewise::test::FakePlatform platform;
    frmBorewise form(platform);
    form.Form_Load();
    form.Form_Activate();
    TextField& typed = EnterCase(form, type, mode);
    TextField& result = mode == Mode::FlowRate ? form.txtFlow : mode == Mode::DeltaP ? form.txtDeltaP : form.txtBeta;

    // The caret at the end of the field's text, as after a click behind it.
    form.SetFocus(typed.id);
    typed.selStart = int(typed.text.size());
    typed.selLength = 0;

    // Both keystrokes must leave a result written, or the benchmark measures an early exit.
    const QString before = typed.text;
    const int recalculations = form.recalculations;
    for (const char16_t key : {u'1', u'\b'}) {
        form.Type(QStringView(&key, 1));
        if (result.text.isEmpty() || form.lblMsg.back != Colour::LightGrey || !platform.boxes.isEmpty()) {
            bench.SkipWithError(("no result: " + form.lblMsg.caption.toStdString()).c_str());
            return;
        }
    }
    if (typed.text != before || form.recalculations != recalculations + 2) {
        bench.SkipWithError("the keystrokes did not each recalculate once");
        return;
    }
    bench.SetLabel(result.text.toStdString());

    borewise::frmMethodSheet sheet(form);
    if (withSheet && !sheet.message.isEmpty()) {
        bench.SkipWithError("the sheet has no result");
        return;
    }
    static constexpr char16_t Keys[] = {u'1', u'\b'};
    std::size_t n = 0;
    for (auto _ : bench) {
        form.Type(QStringView(&Keys[n++ & 1], 1));
        if (withSheet)
            sheet.Refresh();
        benchmark::DoNotOptimize(result.text.constData());
    }
}

void BM_TypedCharacter(benchmark::State& bench, Fluid type, Mode mode, const QLocale& locale)
{
    TypedCharacter(bench, type, mode, locale, false);
}

void BM_TypedCharacterWithSheet(benchmark::State& bench, Fluid type, Mode mode, const QLocale& locale)
{
    TypedCharacter(bench, type, mode, locale, true);
}

}  // namespace

int main(int argc, char** argv)
{
    borewise::bench::RegisterEveryCase("TypedCharacter", BM_TypedCharacter);
    borewise::bench::RegisterEveryCase("TypedCharacterWithSheet", BM_TypedCharacterWithSheet);
    return borewise::bench::RunBenchmarks(argc, argv);
}
