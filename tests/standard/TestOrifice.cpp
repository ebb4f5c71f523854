// The standard's orifice: each solve against figures worked with mpmath at 50 digits from the
// same equations (tests/standard/reference.py), the cases without a solution, the limits of
// use and the uncertainties.

#include "standard/ExactUnits.h"
#include "standard/Orifice.h"

#include <QRandomGenerator>
#include <QTest>

#include <bit>
#include <cmath>
#include <cstdint>

using namespace borewise::standard;

// QTest carries column values from a _data function to its test through QVariant, so types used in
// addColumn and QFETCH are declared to Qt's meta-type system here. The macro specialises a global
// Qt template and has to stand outside any namespace, with the type's name fully qualified.
Q_DECLARE_METATYPE(borewise::standard::Case)
Q_DECLARE_METATYPE(borewise::standard::Unknown)
Q_DECLARE_METATYPE(borewise::standard::Failure)
Q_DECLARE_METATYPE(borewise::standard::Dimension)

namespace {

// Rows fill this by position, so the order of the fields is part of every table row below. It
// holds the known figures as well as the solved one, which lets one test body check all three
// modes without asking which figure was the unknown.
struct Expected {
    double massFlow, deltaP, bore, c, epsilon, reynolds;
};

// Relative to b, so the reference figure goes second and must not be zero. A NaN on either side
// gives NaN, which is not less than any tolerance, so the checks written as "< limit" fail on it
// rather than pass.
double RelativeDifference(double a, double b) { return std::fabs(a / b - 1.0); }

}  // namespace
// Has to follow the definition of Expected and sit outside the unnamed namespace, whose members
// are still visible here without a qualifier.
Q_DECLARE_METATYPE(Expected)

class TestOrifice : public QObject {
    Q_OBJECT

    double worstResidual_ = 0;

private slots:
    // Qt Test runs private slots in order of declaration. A slot whose name ends in _data is not a
    // test of its own: it runs first and fills the table, then the slot with the same stem runs
    // once for each row.
    void solves_data();
    void solves();
    void caseWithoutSolution_data();
    void caseWithoutSolution();
    void dischargeUncertainty_data();
    void dischargeUncertainty();
    void expansibilityUncertainty();
    void solutionsAgreeAcrossModes();
    void falseRootsFail_data();
    void falseRootsFail();
    void randomCasesSolveTrueOrFail();
    void massFlowSolverIsSolve();
    void pressureLoss();
    void thermalExpansion();
    void flowUncertainty();
    void exactFactors_data();
    void exactFactors();
    // Qt Test calls this by name after the last test. The figure printed comes from solves()
    // alone; the random cases keep and print their own worst residual.
    void cleanupTestCase() { qInfo("worst relative residual of the equation: %.3g", worstResidual_); }
};

void TestOrifice::solves_data()
{
    // Names and types here must match the QFETCH lines in solves(), and the order must match the
    // << chain in Row, since values are assigned to columns by position.
    QTest::addColumn<Unknown>("unknown");
    QTest::addColumn<Case>("input");
    QTest::addColumn<Expected>("expected");
    QTest::addColumn<QString>("unmetLimits");
    // An empty unmet text states that the case lies within all limits. Otherwise it is the exact
    // text UnmetLimits() must return, including the "; " between two limits.
    const auto Row = [](const char* name, Unknown unknown, Case input, Expected expected, const char* unmet = "") {
        QTest::newRow(name) << unknown << input << expected << QString::fromLatin1(unmet);
    };
    // Case: compressible, D, d, Δp, p1, ρ1, μ, κ, q_m; the unknown's input figure is ignored.
    Row("liquid flow", Unknown::MassFlow, {false, 0.10226, 0.05113, 25000, 0, 999, 0.001, 1.3, 0},
        {9.0813070206898735, 25000.0, 0.05113, 0.60593324861315403, 1.0, 113071.37900081568});
    // The 30000 in the input is the ignored figure of the unknown; the answer is 7850.3 Pa, so a
    // solver that merely handed back its input would fail here.
    Row("liquid dp", Unknown::DeltaP, {false, 0.20272, 0.121632, 30000, 0, 999, 0.001, 1.3, 30},
        {30.0, 7850.3125989442278, 0.121632, 0.60821048316242591, 1.0, 188423.37382623757});
    Row("liquid bore", Unknown::Bore, {false, 0.10226, 0, 50000, 0, 999, 0.001, 1.3, 10},
        {10.0, 50000.0, 0.045488842158224576, 0.60345388818595542, 1.0, 124510.02784423652});
    Row("steam flow", Unknown::MassFlow, {true, 0.15405, 0.06162, 20000, 1100000, 5.64, 0.000015, 1.3, 0},
        {0.85778411854576018, 20000.0, 0.06162, 0.60079928972170125, 0.9949801379275937, 472645.0981621796});
    Row("steam dp", Unknown::DeltaP, {true, 0.15405, 0.06162, 20000, 1100000, 5.64, 0.000015, 1.3, 1.2},
        {1.2, 39557.373603362696, 0.06162, 0.60060778279364187, 0.99005058433960788, 661208.46205006826});
    Row("steam bore", Unknown::Bore, {true, 0.15405, 0, 30000, 1100000, 5.64, 0.000015, 1.3, 2},
        {2.0, 30000.0, 0.083548040165287031, 0.60421428136096083, 0.99200029957847624, 1102014.1034167804});
    Row("gas flow small pipe", Unknown::MassFlow, {true, 0.0525, 0.0315, 10000, 500000, 5.8, 0.000011, 1.3, 0},
        {0.17220770774517121, 10000.0, 0.0315, 0.60905677477487181, 0.99383494930278679, 379673.87603350259});
    // The ratio is fine at 0.0105 / 0.0525 = 0.2, but the bore is 10.5 mm and so falls under the
    // 12.5 mm limit. The case still has to solve: an unmet limit is reported beside the figures
    // and is no failure.
    Row("gas dp beta 0.2", Unknown::DeltaP, {true, 0.0525, 0.0105, 10000, 500000, 5.8, 0.000011, 1.3, 0.01},
        {0.01, 3163.0788228820535, 0.0105, 0.60345328779162413, 0.99828868112386816, 22047.438004072081},
        "d >= 12.5 mm");
    // The limit is judged on the solved bore, not on the input: 0.227849 / 0.3 = 0.7595, just past
    // 0.75.
    Row("gas bore beta near 0.75", Unknown::Bore, {true, 0.3, 0, 40000, 800000, 9.3, 0.000011, 1.4, 25},
        {25.0, 40000.0, 0.22784933936259474, 0.59213627620540005, 0.98060414412123352, 9645754.1267815355},
        "beta <= 0.75");
    // Close to two limits yet inside both: β is 0.0202 / 0.2 = 0.101 and Re_D is 6181 against
    // 5000, so the unmet text stays empty.
    Row("liquid beta 0.1", Unknown::MassFlow, {false, 0.2, 0.0202, 60000, 0, 850, 0.002, 1.3, 0},
        {1.9419181486798849, 60000.0, 0.0202, 0.59995077243032733, 1.0, 6181.3174488453164});
    // Breaks two limits at once and so fixes their order and separator. With D in millimetres the
    // second is 170 × 0.25 × 50 = 2125, and Re_D is 1612, below both 2125 and 5000.
    Row("liquid low Re", Unknown::MassFlow, {false, 0.05, 0.025, 2000, 0, 900, 0.01, 1.3, 0},
        {0.63302795864805324, 2000.0, 0.025, 0.65809316593249454, 1.0, 1611.9924597473534},
        "Re_D >= 5000; Re_D >= 170 beta^2 D");
    // p2/p1 is (200000 - 70000) / 200000 = 0.65, below the limit of 0.75.
    Row("gas p2/p1 0.65", Unknown::MassFlow, {true, 0.1, 0.06, 70000, 200000, 2.3, 0.000011, 1.3, 0},
        {0.92448210964672909, 70000.0, 0.06, 0.60589905028286983, 0.88723233795515141, 1070079.2549112764},
        "p2/p1 >= 0.75");
    // Here the ratio follows from the solved Δp: (200000 - 121016.8) / 200000 = 0.395. The root
    // lies far into the range where ε falls noticeably, at 0.796.
    Row("gas dp p2/p1 0.4", Unknown::DeltaP, {true, 0.1, 0.06, 100000, 200000, 2.3, 0.000011, 1.3, 1.09},
        {1.09, 121016.80130478922, 0.06, 0.60570962184552013, 0.79584287735381889, 1261664.6397830248},
        "p2/p1 >= 0.75");
    Row("steam beta 0.6", Unknown::DeltaP, {true, 0.1, 0.06, 50000, 400000, 2.2, 0.000015, 1.3, 0.5},
        {0.5, 17232.608265085368, 0.06, 0.60723560073687322, 0.98668378707533649, 424413.18157838756});
}

void TestOrifice::solves()
{
    QFETCH(Unknown, unknown);
    QFETCH(Case, input);
    QFETCH(Expected, expected);
    QFETCH(QString, unmetLimits);

    const Solution s = Solve(input, unknown);
    // A failing QVERIFY2 returns from the function, so the figures below are compared only for a
    // solved case, and the log shows the solver's own reason.
    QVERIFY2(s.solved(), qPrintable(FailureText(s.failure)));
    constexpr double Digits = 1e-10;
    QVERIFY(RelativeDifference(s.figures.massFlow, expected.massFlow) < Digits);
    QVERIFY(RelativeDifference(s.figures.deltaP, expected.deltaP) < Digits);
    QVERIFY(RelativeDifference(s.figures.bore, expected.bore) < Digits);
    QVERIFY(RelativeDifference(s.c, expected.c) < Digits);
    QVERIFY(RelativeDifference(s.epsilon, expected.epsilon) < Digits);
    QVERIFY(RelativeDifference(s.reynolds, expected.reynolds) < Digits);
    // QCOMPARE on doubles is a fuzzy comparison, not one of bits; β must belong to the solved
    // bore, not to the bore passed in.
    QCOMPARE(s.beta, s.figures.bore / s.figures.pipe);
    // The solution satisfies the equation on its own figures.
    const double residual = RelativeDifference(MassFlowOf(s.figures, s.c, s.epsilon), s.figures.massFlow);
    // Recorded before the check, so a row that fails the next line still shows in the figure
    // printed at the end.
    worstResidual_ = std::max(worstResidual_, residual);
    QVERIFY2(residual < 1e-11, qPrintable(QString::number(residual)));
    QCOMPARE(s.UnmetLimits(), unmetLimits);
    QCOMPARE(s.AllLimitsMet(), unmetLimits.isEmpty());
}

void TestOrifice::caseWithoutSolution_data()
{
    QTest::addColumn<Unknown>("unknown");
    QTest::addColumn<Case>("input");
    QTest::addColumn<Failure>("failure");
    // The base case is an ordinary gas plate with β 0.6. Each variant below changes one field, so
    // the failure reported can be put down to that field.
    const Case gas{true, 0.1, 0.06, 50000, 200000, 2.3, 0.000011, 1.3, 0.5};
    Case flowTooHigh = gas;
    // Even with ε = 1 and Δp = p1 = 200000 Pa, C near 0.606 gives this plate about 1.76 kg/s. ε is
    // below 1 for a gas, so no Δp can reach 5 kg/s.
    flowTooHigh.massFlow = 5.0;
    Case atP1 = gas;
    atP1.deltaP = 200000;
    Case boreOutsidePipe = gas;
    // β becomes exactly 1, where 1 - β⁴ is zero and the flow equation would divide by zero.
    boreOutsidePipe.bore = 0.1;
    Case noViscosity = gas;
    noViscosity.viscosity = 0;
    Case noP1 = gas;
    // Ordered comparisons with NaN are false, so a check of the form p1 <= 0 would let it pass;
    // this row requires that the input is still refused.
    noP1.p1 = std::nan("");
    QTest::newRow("dp mode: more flow than the largest ε√Δp carries")
        << Unknown::DeltaP << flowTooHigh << Failure::FlowTooHigh;
    QTest::newRow("flow mode: Δp equal to p1") << Unknown::MassFlow << atP1 << Failure::DeltaPAtP1;
    QTest::newRow("bore mode: Δp equal to p1") << Unknown::Bore << atP1 << Failure::DeltaPAtP1;
    QTest::newRow("bore as wide as the pipe") << Unknown::MassFlow << boreOutsidePipe << Failure::BadInput;
    QTest::newRow("no viscosity") << Unknown::DeltaP << noViscosity << Failure::BadInput;
    QTest::newRow("p1 not a number") << Unknown::Bore << noP1 << Failure::BadInput;
}

void TestOrifice::caseWithoutSolution()
{
    QFETCH(Unknown, unknown);
    QFETCH(Case, input);
    QFETCH(Failure, failure);
    const Solution s = Solve(input, unknown);
    QVERIFY(!s.solved());
    QCOMPARE(s.failure, failure);
    QVERIFY(!FailureText(s.failure).isEmpty());
    // The unknown keeps the input's figure: no value is made up for it.
    QCOMPARE(s.figures.massFlow, input.massFlow);
    QCOMPARE(s.figures.deltaP, input.deltaP);
    QCOMPARE(s.figures.bore, input.bore);
}

void TestOrifice::dischargeUncertainty_data()
{
    QTest::addColumn<double>("beta");
    QTest::addColumn<double>("pipe");
    QTest::addColumn<double>("reynolds");
    QTest::addColumn<double>("expected");  // %, or -1 for none
    // Below β 0.2 the uncertainty is 0.7 - β, here 0.7 - 0.15 = 0.55.
    QTest::newRow("beta 0.15") << 0.15 << 0.1 << 1e6 << 0.55;
    QTest::newRow("beta 0.2") << 0.2 << 0.1 << 1e6 << 0.5;
    QTest::newRow("beta 0.6") << 0.6 << 0.1 << 1e6 << 0.5;
    // Above β 0.6 it is 1.667β - 0.5, here 0.6669.
    QTest::newRow("beta 0.7") << 0.7 << 0.1 << 1e6 << 1.667 * 0.7 - 0.5;
    // Re_D under 10000 adds 0.5 when β is above 0.5, which cancels the - 0.5 and leaves 1.1669.
    // The next row sits at β 0.5 exactly and must not get the addition.
    QTest::newRow("beta 0.7, Re below 10000") << 0.7 << 0.1 << 9999.0 << 1.667 * 0.7;
    QTest::newRow("beta 0.5, Re below 10000") << 0.5 << 0.1 << 9999.0 << 0.5;
    // Pipes under 71.12 mm add 0.9 (0.75 - β)(2.8 - D/25.4) with D in millimetres: 0.9 × 0.15 ×
    // 0.7331 = 0.0990, so 0.5990 in all.
    QTest::newRow("small pipe") << 0.6 << 0.0525 << 1e6 << 0.5 + 0.9 * 0.15 * (2.8 - 52.5 / 25.4);
    // 71.12 / 25.4 = 2.8, so the small pipe term is zero at its own boundary and the result does
    // not jump there.
    QTest::newRow("pipe of 71.12 mm") << 0.6 << 0.07112 << 1e6 << 0.5;
    QTest::newRow("beta below 0.1") << 0.099 << 0.1 << 1e6 << -1.0;
    QTest::newRow("beta above 0.75") << 0.751 << 0.1 << 1e6 << -1.0;
}

void TestOrifice::dischargeUncertainty()
{
    QFETCH(double, beta);
    QFETCH(double, pipe);
    QFETCH(double, reynolds);
    QFETCH(double, expected);
    const std::optional<double> u = DischargeUncertainty(beta, pipe, reynolds);
    // A negative expectation stands for "no value", so this line checks presence and the next one
    // checks the figure only when there is one.
    QCOMPARE(u.has_value(), expected >= 0);
    if (u)
        QVERIFY(std::fabs(*u - expected) < 1e-12);
}

void TestOrifice::expansibilityUncertainty()
{
    const Solution gas = Solve({true, 0.1, 0.06, 70000, 200000, 2.3, 0.000011, 1.3, 0}, Unknown::MassFlow);
    // In percent: 3.5 × 70000 / (1.3 × 200000) = 0.942.
    QVERIFY(std::fabs(gas.epsilonUncertainty - 3.5 * 70000 / (1.3 * 200000)) < 1e-12);
    const Solution liquid = Solve({false, 0.1, 0.06, 70000, 0, 999, 0.001, 1.3, 0}, Unknown::MassFlow);
    QCOMPARE(liquid.epsilon, 1.0);
    QCOMPARE(liquid.epsilonUncertainty, 0.0);
    // A liquid case carries p1 = 0, so p2/p1 has no meaning; the limit must be marked as not
    // applying rather than as met or unmet.
    QVERIFY(!liquid.limits[std::size_t(LimitId::PressureRatio)].applies);
}

// A flow solved from Δp and d gives back that Δp and that d in the other two modes.
void TestOrifice::solutionsAgreeAcrossModes()
{
    // A gas at β 0.7 with p2/p1 of 0.7, and a viscous liquid at β 0.25.
    for (const Case& input : {Case{true, 0.3, 0.21, 90000, 300000, 3.1, 0.000011, 1.4, 0},
                              Case{false, 0.06, 0.015, 100000, 0, 1100, 0.03, 1.3, 0}}) {
        const Solution flow = Solve(input, Unknown::MassFlow);
        QVERIFY(flow.solved());
        Case dpCase = flow.figures;
        // flow.figures still holds the Δp of the input. It is overwritten so that the solver
        // cannot find the answer in the field of the unknown; the bore is cleared below for the
        // same reason.
        dpCase.deltaP = 1;
        const Solution dp = Solve(dpCase, Unknown::DeltaP);
        QVERIFY(dp.solved());
        QVERIFY(RelativeDifference(dp.figures.deltaP, input.deltaP) < 1e-11);
        Case boreCase = flow.figures;
        boreCase.bore = 0;
        const Solution bore = Solve(boreCase, Unknown::Bore);
        QVERIFY(bore.solved());
        QVERIFY(RelativeDifference(bore.figures.bore, input.bore) < 1e-11);
    }
}

// Roots where C has left any physical value behind are failures with their reason, never
// figures: the bore at Re_D 50, where the equation crosses again near β = 1 (a solve taking
// the last crossing returned β = 0.999999999461, C = 287.2), and viscosities that carry Re_D
// past any double or C far above 1.
void TestOrifice::falseRootsFail_data()
{
    QTest::addColumn<Unknown>("unknown");
    QTest::addColumn<Case>("input");
    QTest::addColumn<Failure>("failure");
    // Case: compressible, D, d, Δp, p1, ρ1, μ, κ, q_m
    QTest::newRow("bore at Re 50, dp 0.8573 Pa: first root has C 6.46")
        << Unknown::Bore << Case{false, 0.1, 0, 0.8573, 0, 1260, 0.5, 1.3, 1.963495} << Failure::CoefficientRange;
    // Re_D = 4 q_m / (π μ D) = 4 × 1.963495 / (π × 0.5 × 0.1) = 50. It does not depend on the
    // bore, so it stays at 50 throughout the search.
    QTest::newRow("bore at Re 50, dp 0.3554 Pa: first root has C 7.99")
        << Unknown::Bore << Case{false, 0.1, 0, 0.3554, 0, 1260, 0.5, 1.3, 1.963495} << Failure::CoefficientRange;
    QTest::newRow("flow, viscosity 1e-311 Pa s: Re_D beyond a double")
        << Unknown::MassFlow << Case{false, 0.1, 0.05, 25000, 0, 999, 1e-311, 1.3, 0} << Failure::ReynoldsRange;
    // With 1 kg/s, Re_D would be 4 / (π × 1e-311 × 0.1), about 1.3e312, while a double ends near
    // 1.8e308. The viscosity itself is a positive subnormal number, so a check for zero does not
    // catch it.
    QTest::newRow("dp, viscosity 1e-311 Pa s")
        << Unknown::DeltaP << Case{true, 0.1, 0.05, 0, 1e6, 5, 1e-311, 1.3, 1} << Failure::ReynoldsRange;
    QTest::newRow("bore, viscosity 1e-311 Pa s")
        << Unknown::Bore << Case{false, 0.1, 0, 25000, 0, 999, 1e-311, 1.3, 10} << Failure::ReynoldsRange;
    QTest::newRow("flow, viscosity 1e27 Pa s: C far above 1")
        << Unknown::MassFlow << Case{false, 0.1, 0.05, 25000, 0, 999, 1e27, 1.3, 0} << Failure::CoefficientRange;
    // Re_D is about 1.3e-26 here. C contains terms that grow as Re_D falls, so it leaves the
    // physical range although every input is finite and positive.
    QTest::newRow("dp, viscosity 1e27 Pa s")
        << Unknown::DeltaP << Case{false, 0.1, 0.05, 0, 0, 999, 1e27, 1.3, 1} << Failure::CoefficientRange;
}

void TestOrifice::falseRootsFail()
{
    QFETCH(Unknown, unknown);
    QFETCH(Case, input);
    QFETCH(Failure, failure);
    const Solution s = Solve(input, unknown);
    QCOMPARE(s.failure, failure);
    QVERIFY(!FailureText(s.failure).isEmpty());
    // These hold the solver to giving back the input's figures: a trial value left over from the
    // search in the unknown's field would show up here.
    QCOMPARE(s.figures.bore, input.bore);
    QCOMPARE(s.figures.deltaP, input.deltaP);
    QCOMPARE(s.figures.massFlow, input.massFlow);
}

// 1,000 random cases per unknown, Re_D from 30 to 10⁹: a solved case has 0 < C < 1 and satisfies
// the mass flow equation to 1e-9; a solved bore is the first crossing from the smallest β up
// (the equation's left side lies below the right one all the way below it).
void TestOrifice::randomCasesSolveTrueOrFail()
{
    // A fixed seed makes the sequence the same in every run. Adding, removing or reordering a draw
    // shifts all cases after it, and with them the counts checked at the end.
    QRandomGenerator random(24);
    const auto uniform = [&](double lo, double hi) { return lo + (hi - lo) * random.generateDouble(); };
    // Spreads draws evenly over the decades rather than over the values: for 1e-5 to 1, half of
    // them fall below about 0.0032. lo must be above zero.
    const auto logUniform = [&](double lo, double hi) { return lo * std::pow(hi / lo, random.generateDouble()); };
    int solved[3] = {0, 0, 0};
    double worst = 0;
    for (int i = 0; i < 1000; ++i) {
        Case k;
        k.compressible = random.bounded(2) == 1;
        k.pipe = uniform(0.03, 1.2);
        k.density = k.compressible ? uniform(0.5, 60) : uniform(500, 1500);
        k.viscosity = logUniform(1e-5, 1.0);
        k.p1 = k.compressible ? uniform(1e5, 1e7) : 0;
        k.kappa = uniform(1.1, 1.67);
        const double re = logUniform(30, 1e9);
        // The definition of Re_D turned round, so that the drawn Reynolds number is the one this
        // flow has in this pipe.
        k.massFlow = re * 3.14159265358979 * k.viscosity * k.pipe / 4;
        k.bore = uniform(0.05, 0.9) * k.pipe;
        // A Δp that the plate would roughly show with C = 0.6, scattered by a factor of 3.
        const double b = k.bore / k.pipe;
        const double area = 3.14159265358979 / 4 * k.bore * k.bore;
        // Dividing the flow by C / √(1 - β⁴) times the bore's area leaves √(2 ρ Δp), so q² / (2ρ)
        // on the next line is the Δp.
        const double q = k.massFlow / (0.6 / std::sqrt(1 - b * b * b * b) * area);
        // For a gas Δp is held to 0.3 p1, which keeps p2/p1 at 0.7 or more; for a liquid 1e300
        // amounts to no cap.
        k.deltaP = std::min(q * q / (2 * k.density) * logUniform(1.0 / 3, 3.0), k.compressible ? 0.3 * k.p1 : 1e300);
        for (const Unknown unknown : {Unknown::MassFlow, Unknown::DeltaP, Unknown::Bore}) {
            Case input = k;
            if (unknown == Unknown::Bore)
                input.bore = 0;
            const Solution s = Solve(input, unknown);
            // A failure is an accepted outcome as long as it has a text. The counts at the end
            // keep the test from passing on failures alone.
            if (!s.solved()) {
                QVERIFY(!FailureText(s.failure).isEmpty());
                continue;
            }
            ++solved[int(unknown)];
            QVERIFY2(s.c > 0 && s.c < 1, qPrintable(QString::number(s.c)));
            const double residual = RelativeDifference(MassFlowOf(s.figures, s.c, s.epsilon), s.figures.massFlow);
            worst = std::max(worst, residual);
            QVERIFY2(residual < 1e-9, qPrintable(QString::number(residual)));
            if (unknown == Unknown::Bore) {
                // Walks β up from 0.005 in steps of 0.005 and stops a hair short of the solution,
                // where both sides are equal and rounding could decide the comparison.
                for (double below = 0.005; below < s.beta * (1 - 1e-9); below += 0.005) {
                    Case probe = input;
                    probe.bore = below * input.pipe;
                    // The solved Reynolds number is right for every probe, as it depends on the
                    // flow and the pipe, which are known in this mode, and not on the bore. C and
                    // ε do depend on β and are worked out afresh.
                    const double c = DischargeCoefficient(below, s.reynolds, input.pipe);
                    const double e = input.compressible ? Expansibility(below, input.deltaP, input.p1, input.kappa)
                                                        : 1.0;
                    QVERIFY2(MassFlowOf(probe, c, e) < input.massFlow,
                             qPrintable(QStringLiteral("a crossing below β %1 at %2").arg(s.beta).arg(below)));
                }
            }
        }
    }
    qInfo("solved %d flows, %d dps, %d bores of 1000 each; worst residual %.3g", solved[0], solved[1], solved[2],
          worst);
    QVERIFY(solved[0] > 900 && solved[2] > 700);
}

// The flow table's solver gives Solve's figures to the last bit at every Δp of a plate, failures
// included (Δp at or above p1, a plate inside no pipe).
void TestOrifice::massFlowSolverIsSolve()
{
    QRandomGenerator random(25);
    const auto uniform = [&](double lo, double hi) { return lo + (hi - lo) * random.generateDouble(); };
    int solved = 0, failed = 0;
    for (int i = 0; i < 300; ++i) {
        Case plate;
        plate.compressible = random.bounded(2) == 1;
        plate.pipe = uniform(0.03, 1.2);
        // Six of the 300 plates (i = 0, 50, ... 250) may draw a β up to 1.1 and so a bore wider
        // than the pipe, to compare the two solvers on refused plates.
        plate.bore = uniform(0.05, i % 50 == 0 ? 1.1 : 0.9) * plate.pipe;
        plate.density = plate.compressible ? uniform(0.5, 60) : uniform(500, 1500);
        plate.viscosity = std::pow(10.0, uniform(-5, 0));
        plate.p1 = plate.compressible ? uniform(1e5, 1e7) : 0;
        plate.kappa = uniform(1.1, 1.67);
        // Built once per plate and then asked for 21 values of Δp, so anything it keeps from one
        // call to the next must not alter a later result.
        const MassFlowSolver solver(plate);
        // For a gas the range can run to 1.2 p1: with that draw, step 17 is at 1.02 p1 and past
        // the point where a solution exists. Step 0 is Δp = 0 for every plate.
        const double full = plate.compressible ? uniform(0.01, 1.2) * plate.p1 : uniform(10, 1e6);
        for (int step = 0; step <= 20; ++step) {
            Case k = plate;
            k.deltaP = full * step / 20;
            const Solution plain = Solve(k, Unknown::MassFlow), table = solver.At(k.deltaP);
            QCOMPARE(table.failure, plain.failure);
            // Compared as bit patterns because QCOMPARE on doubles allows a small difference. This
            // also tells 0 from -0 and lets identical NaNs count as equal.
            QCOMPARE(std::bit_cast<std::uint64_t>(table.figures.massFlow),
                     std::bit_cast<std::uint64_t>(plain.figures.massFlow));
            QCOMPARE(std::bit_cast<std::uint64_t>(table.c), std::bit_cast<std::uint64_t>(plain.c));
            QCOMPARE(std::bit_cast<std::uint64_t>(table.epsilon), std::bit_cast<std::uint64_t>(plain.epsilon));
            QCOMPARE(std::bit_cast<std::uint64_t>(table.reynolds), std::bit_cast<std::uint64_t>(plain.reynolds));
            // Equal counts of evaluations show that both take the same number of steps, not just
            // that they end on the same figure.
            QCOMPARE(table.evaluations, plain.evaluations);
            QCOMPARE(table.UnmetLimits(), plain.UnmetLimits());
            ++(plain.solved() ? solved : failed);
        }
    }
    qInfo("%d solved, %d without a solution", solved, failed);
    // 300 plates at 21 steps make 6300 solves. The two bounds make sure that both outcomes were
    // really compared.
    QVERIFY(solved > 4000 && failed > 300);
}

// The permanent pressure loss against mpmath at 40 digits (β 0.5, C 0.605933…, Δp 25 kPa).
void TestOrifice::pressureLoss()
{
    // With r = √(1 - β⁴(1 - C²)) = 0.98002 and Cβ² = 0.15148, the loss is (r - Cβ²) / (r + Cβ²) =
    // 0.73225 of Δp.
    QVERIFY(RelativeDifference(PressureLoss(0.5, 0.60593324861315403, 25000), 18306.128026907330) < 1e-13);
    // No plate at all (β → 1, C = 1) loses nothing; a closed one (β → 0) all of Δp.
    QVERIFY(std::fabs(PressureLoss(0.999999, 1.0, 1000)) < 1e-2);
    // At this β the loss falls short of Δp by about 2Cβ² = 1.2e-8 of it, hence a tolerance of 1e-7
    // and not the tighter one above.
    QVERIFY(RelativeDifference(PressureLoss(1e-4, 0.6, 1000), 1000) < 1e-7);
}

void TestOrifice::thermalExpansion()
{
    // 304 stainless at 250 °C: a 50 mm bore is 50.191475 mm.
    QVERIFY(RelativeDifference(AtTemperature(0.05, Material::Stainless304, 250), 0.050191475) < 1e-14);
    QCOMPARE(AtTemperature(0.05, Material::None, 250), 0.05);
    // 20 °C is the reference temperature at which bores are stated, so nothing changes there. The
    // 304 figure above is 0.05 × (1 + 1.665e-5 × 230).
    QCOMPARE(AtTemperature(0.05, Material::CarbonSteel, 20), 0.05);
    // The coefficients per °F the materials are also known by.
    QVERIFY(RelativeDifference(ExpansionCoefficient(Material::CarbonSteel) / 1.8, 0.0000062) < 1e-12);
    QVERIFY(RelativeDifference(ExpansionCoefficient(Material::Stainless316) / 1.8, 0.00000925) < 1e-12);
    QVERIFY(RelativeDifference(ExpansionCoefficient(Material::Monel400) / 1.8, 0.00000795) < 1e-12);
    // Relies on the materials being numbered from 0 without gaps. The upper-cased name must lead
    // back to the same material, so the lookup ignores case and no two names may collide.
    for (int i = 0; i < MaterialCount; ++i)
        QCOMPARE(MaterialNamed(QString::fromLatin1(MaterialName(Material(i))).toUpper()), Material(i));
    QCOMPARE(MaterialNamed(u" Carbon Steel "), Material::CarbonSteel);
    QVERIFY(!MaterialNamed(u"brass"));
}

// The combined uncertainty of the flow at 95 % against mpmath: β 0.5, δC/C 0.5 %, δD/D 0.1 %,
// δd/d 0.05 %, δΔp/Δp 0.3 %, δρ/ρ 0.2 %.
void TestOrifice::flowUncertainty()
{
    const Solution liquid = Solve({false, 0.10226, 0.05113, 25000, 0, 999, 0.001, 1.3, 0}, Unknown::MassFlow);
    QCOMPARE(liquid.cUncertainty.value_or(-1), 0.5);
    // The braces are in the order Δp, ρ, D, d. Squares are summed: 0.5² for C, (0.3 / 2)², (0.2 /
    // 2)², (0.1333 × 0.1)² for D and (2.1333 × 0.05)² for d, 0.29406 in all, whose root is
    // 0.54227. The factors of D and d are 2β⁴ / (1 - β⁴) and 2 / (1 - β⁴).
    const std::optional<double> u = FlowUncertainty(liquid, {0.3, 0.2, 0.1, 0.05});
    QVERIFY(u && RelativeDifference(*u, 0.54226889598754929) < 1e-14);
    // Instruments left at 0: the standard's own uncertainty of C.
    QCOMPARE(FlowUncertainty(liquid, {}).value_or(-1), 0.5);
    // β above 0.75: the standard gives no uncertainty of C, so none of the flow.
    const Solution wide = Solve({false, 0.1, 0.08, 25000, 0, 999, 0.001, 1.3, 0}, Unknown::MassFlow);
    // β is 0.8 here. The flow itself is still solved; only its uncertainty is withheld.
    QVERIFY(wide.solved());
    QVERIFY(!FlowUncertainty(wide, {}));
}

// Each exact factor recomputed from its definition; every unit of the calculator's lists is
// in the table.
void TestOrifice::exactFactors_data()
{
    QTest::addColumn<Dimension>("dimension");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<double>("definition");
    const double inch = 0.0254, pound = 0.45359237, g = 9.80665;
    // The unit's text is both the row's name and the key looked up, so its spelling and spaces
    // must be kept as they are.
    const auto row = [](Dimension d, const char* unit, double definition) {
        QTest::newRow(unit) << d << QString::fromLatin1(unit) << definition;
    };
    using D = Dimension;
    row(D::Length, "Inches", inch);
    row(D::Length, "Millimeters", 1e-3);
    row(D::Length, "Centimeters", 1e-2);
    row(D::Volume, "Gallons", 3.785411784e-3);
    row(D::Volume, "Imperial Gallons", 4.54609e-3);
    row(D::Volume, "Barrels", 42 * 3.785411784e-3);
    row(D::Volume, "Dekaliters", 10e-3);
    row(D::Volume, "Liters", 1e-3);
    // The trailing space belongs to the key and is passed to the lookup with it.
    row(D::Volume, "Cubic Meters ", 1);
    row(D::Volume, "Cubic Centimeters", 1e-6);
    row(D::Volume, "Standard Cubic Feet", 0.028316846592);
    row(D::Volume, "Standard Cubic Meters", 1);
    row(D::Mass, "Grams", 1e-3);
    row(D::Mass, "Kilograms", 1);
    // The short ton, 907.18474 kg, in contrast to the long ton of 2240 pounds below.
    row(D::Mass, "Tons", 2000 * pound);
    row(D::Mass, "Pounds", pound);
    row(D::Mass, "Metric Tons", 1000);
    row(D::Mass, "Long Tons", 1016.0469088);
    row(D::Time, "Second", 1);
    row(D::Time, "Minute", 60);
    row(D::Time, "Hour", 3600);
    row(D::Time, "Day", 86400);
    // 248.84 / 25.4 is 9.797 Pa per millimetre, not the 9.80665 of "mm of Water" below, so neither
    // water unit can be derived from the other.
    row(D::Pressure, "Inches Water", 248.84);
    row(D::Pressure, "inches of W.C", 248.84);
    row(D::Pressure, "Inches of Mercury", 3386.389);
    row(D::Pressure, "PSI", pound * g / (inch * inch));  // 6894.757293168 Pa
    row(D::Pressure, "mm of Water", 1000 * g * 1e-3);
    row(D::Pressure, "mm of Mercury", 133.322387415);
    row(D::Pressure, "kg/cm2", g / 1e-4);
    row(D::Pressure, "bar", 1e5);
    row(D::Pressure, "mbar", 1e2);
    row(D::Pressure, "kPa", 1e3);
    row(D::Pressure, "Pa", 1);
    row(D::Density, "lb/cubic foot", pound / 0.028316846592);  // 16.01846337396 kg/m³
    row(D::Density, "kg/cubic meter", 1);
}

void TestOrifice::exactFactors()
{
    QFETCH(Dimension, dimension);
    QFETCH(QString, unit);
    QFETCH(double, definition);
    const std::optional<double> factor = ExactFactor(dimension, unit);
    QVERIFY(factor);
    // Just above 1, neighbouring doubles are 2.2e-16 apart, so 4e-16 lets the quotient be one step
    // off but not two. Seventeen digits in the message identify the double exactly.
    QVERIFY2(RelativeDifference(*factor, definition) < 4e-16, qPrintable(QString::number(*factor, 'g', 17)));
    QVERIFY(std::fabs(exact::Psi - 6894.757293168) < 1e-6);
    QVERIFY(std::fabs(exact::StandardAtmosphere - 14.69594877551 * exact::Psi) < 1e-6);
}

// Runs on a QCoreApplication, so no display is needed. The .moc file is included below because a
// class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestOrifice)
#include "TestOrifice.moc"
