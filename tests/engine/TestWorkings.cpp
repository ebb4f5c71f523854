// The workings a calculation records as it runs: they hold the very figures behind the result
// shown, the iteration's course, and nothing from an earlier recalculation.

#include "calc/Calculations.h"
#include "tests/engine/EngineTest.h"

#include <QTest>

#include <cmath>

using namespace borewise;
using namespace borewise::test;
using namespace Qt::StringLiterals;

namespace {

// Runs whole calculations on a scripted engine state and checks the figures they leave in
// state.workings. A Case is built from a flow type and a string of settings, DoOrificeCalculations
// works on its state and platform, and the test then reads the workings. Many expected figures are
// worked out again here in double and narrowed once with Sng, so that they match the recorded
// single-precision values. The constants below are the fluid part of the settings; a test adds the
// mode and the known quantities.
const QString Water = u"txtSGf=0.9; txtSGb=0.8; "_s;
const QString Steam100 = u"txtPf=100; txtDensity=0.25704; "_s;
const QString Air100 = u"txtTf=60; txtPf=100; txtGasSGb=1; "_s;

// The text the result field shows for the recorded result.
QString ShownFor(const Workings& w)
{
    // The result is recorded in the calculation's own units, so a flow or pressure drop is divided
    // by the factor recorded beside it to get back to the selected unit. With Qf = 60/1440, a
    // recorded 10 is shown as 240. Beta has no unit and is rounded to five decimals.
    switch (w.solved) {
    case Solved::Flow: return FmtNumberFine(Sng(double(w.result) / w.Qf));
    case Solved::DeltaP: return FmtNumberFine(Sng(double(w.result) / w.DPf));
    case Solved::Beta: return FormatFixed(RoundBeta(w.result), 5);
    }
    return {};
}

}  // namespace

class TestWorkings : public QObject {
    Q_OBJECT

private slots:
    void recordedAsTheCalculationRan_data();
    void recordedAsTheCalculationRan();
    void fluidState();
    void clearedByTheNextRecalculation();
};

void TestWorkings::recordedAsTheCalculationRan_data()
{
    QTest::addColumn<QString>("flowType");
    QTest::addColumn<QString>("settings");
    QTest::addColumn<bool>("hasResult");
    QTest::addColumn<float>("start");
    QTest::addColumn<bool>("iterated");
    QTest::addColumn<bool>("bracketed");
    // The typed parameters turn a literal such as 0 into the float the "start" column needs; Qt
    // Test rejects a streamed value whose type differs from its column's.
    const auto row = [](const char* name, const char* type, const QString& settings, bool result, float start,
                        bool iterated, bool bracketed) {
        QTest::newRow(name) << QString::fromLatin1(type) << settings << result << start << iterated << bracketed;
    };
    row("liquid flow", "L", Water + u"optCalcFR; txtDeltaP=100; txtBeta=0.5"_s, true, 0, false, false);
    row("liquid dp", "L", Water + u"optCalcDP; txtFlow=100; txtBeta=0.5"_s, true, 0, false, false);
    row("liquid beta", "L", Water + u"optCalcBeta; txtFlow=100; txtDeltaP=100"_s, true, 0, false, false);
    row("steam flow", "S", Steam100 + u"optCalcFR; txtDeltaP=100; txtBeta=0.5"_s, true, 0, false, false);
    // Steam and gas iterate when the drop or beta is unknown, because the expansion factor Y
    // depends on both. The first guess is 50 for a drop and 0.5 for beta. Steam flow has both
    // given, so its row expects no iteration.
    row("steam dp", "S", Steam100 + u"optCalcDP; txtFlow=1000; txtBeta=0.5"_s, true, 50, true, false);
    row("steam beta", "S", Steam100 + u"optCalcBeta; txtFlow=1000; txtDeltaP=100"_s, true, 0.5f, true, false);
    row("gas dp", "G", Air100 + u"optCalcDP; txtFlow=570361; txtBeta=0.5"_s, true, 50, true, false);
    row("gas beta 0.88, found by the search", "G", Air100 + u"optCalcBeta; txtFlow=2691310; txtDeltaP=100"_s, true,
        0.5f, true, true);
    // The iteration runs but finds no answer: the run, its start and its iterations must be
    // recorded all the same.
    row("steam dp, flow too high", "S", Steam100 + u"optCalcDP; txtFlow=5000; txtBeta=0.5"_s, false, 50, true, false);
}

void TestWorkings::recordedAsTheCalculationRan()
{
    QFETCH(QString, flowType);
    QFETCH(QString, settings);
    QFETCH(bool, hasResult);
    QFETCH(float, start);
    QFETCH(bool, iterated);
    QFETCH(bool, bracketed);
    Case c(flowType, settings);
    DoOrificeCalculations(c.state, c.platform);
    const Workings& w = c.state.workings;
    QVERIFY(w.ran);
    QCOMPARE(w.fluid, *c.state.FlowType);
    QCOMPARE(w.hasResult, hasResult);
    QVERIFY(Same(w.start, start));
    QCOMPARE(w.iterations > 0, iterated);
    QCOMPARE(w.bracketed, bracketed);
    QVERIFY(Same(w.D, 2.067f));
    // The failing row ends here, since the checks below compare figures that belong to a result.
    if (!hasResult)
        return;
    QCOMPARE(ModeResultField(c.state)->text, ShownFor(w));
    if (w.solved == Solved::Beta)
        QVERIFY(Same(w.beta, w.result));
    // The flow coefficient belongs to the beta of the result.
    QVERIFY(Same(w.K, Sng(0.6f / std::sqrt(1.0 - std::pow(double(w.beta), 4)))));
    if (w.fluid == Fluid::Liquid) {
        QVERIFY(Same(w.Y, 1.0f));
    } else {
        // When the drop is the unknown, the one that belongs to the final Y is the result itself,
        // not the h input.
        const float h = w.solved == Solved::DeltaP ? w.result : w.h;
        const double r = Sng(double(h) / (27.707 * w.P));
        // For beta 0.5, h = 100 and P = 114.7, r is about 0.03147 and Y is 1 - 0.431875 * 0.03147
        // / 1.3, about 0.9895.
        QVERIFY(Same(w.Y, Sng(1.0 - (0.41 + 0.35 * std::pow(double(w.beta), 4)) * r / 1.3)));
    }
}

// The fluid's figures: densities of a liquid from its gravities, the steam density and the
// absolute pressure, the gas temperatures in °R, Z and the densities it implies.
void TestWorkings::fluidState()
{
    Case liquid(u"L"_s, Water + u"optCalcFR; txtDeltaP=100; txtBeta=0.5"_s);
    DoOrificeCalculations(liquid.state, liquid.platform);
    QVERIFY(Same(liquid.state.workings.density, Sng(double(0.9f) * double(62.366f))));
    QVERIFY(Same(liquid.state.workings.baseDensity, Sng(double(0.8f) * double(62.366f))));
    QCOMPARE(liquid.state.workings.flowConstant, 5.66646);

    Case steam(u"S"_s, Steam100 + u"optCalcFR; txtDeltaP=100; txtBeta=0.5; cboTimeUnit=2"_s);
    DoOrificeCalculations(steam.state, steam.platform);
    QVERIFY(Same(steam.state.workings.P, 114.7f));
    QVERIFY(Same(steam.state.workings.density, 0.25704f));
    QVERIFY(Same(steam.state.workings.timeFactor, 1440.0f));
    // A flow per day becomes a flow per hour: 60 / 1440, about 0.0417.
    QVERIFY(Same(steam.state.workings.Qf, Sng(1.0 / 1440.0 * 60.0)));

    Case gas(u"G"_s, u"optCalcFR; txtDeltaP=100; txtBeta=0.5; txtTf=40; txtPf=50; txtGasSGb=0.6; optCompZf; txtZf=0.9"_s);
    DoOrificeCalculations(gas.state, gas.platform);
    const Workings& w = gas.state.workings;
    QVERIFY(Same(w.TfR, Sng(40.0 + 459.67)));
    QVERIFY(Same(w.TbR, Sng(60.0 + 459.67)));
    QVERIFY(Same(w.Pb, 14.7f));
    QVERIFY(Same(w.Z, 0.9f));
    QCOMPARE(w.flowConstant, 218.468);
    // The pressure is absolute, 50 + 14.7 = 64.7, and Z = 0.9 divides the flowing density only;
    // the base density below has no Z in it.
    QVERIFY(Same(w.density, Sng(double(64.7f) * 2.698825 * double(0.6f) / (double(w.TfR) * double(0.9f)))));
    QVERIFY(Same(w.baseDensity, Sng(double(14.7f) * 2.698825 * double(0.6f) / double(w.TbR))));
}

// A check that fails leaves no workings of the case before it.
void TestWorkings::clearedByTheNextRecalculation()
{
    Case c(u"S"_s, Steam100 + u"optCalcDP; txtFlow=1000; txtBeta=0.5"_s);
    DoOrificeCalculations(c.state, c.platform);
    QVERIFY(c.state.workings.hasResult);
    // The first run left a full set of workings; a beta that is no number now stops the second one
    // at its checks.
    SetText(c.state, c.state.txtBeta, u"x"_s);
    DoOrificeCalculations(c.state, c.platform);
    QVERIFY(!c.state.workings.ran);
    QVERIFY(!c.state.workings.hasResult);
    QCOMPARE(c.state.workings.iterations, 0);
}

QTEST_GUILESS_MAIN(TestWorkings)
#include "TestWorkings.moc"
