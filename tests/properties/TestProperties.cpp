// Water and steam properties: the verification tables of IAPWS R7-97(2012) and R12-08 to every
// printed digit, the temperature from (p, ρ) as the inverse of the density from (p, T), the
// region boundaries approached from both sides, and the states that get a reason, no figures.

#include "properties/IF97.h"
#include "properties/IF97_Equations.h"
#include "properties/Viscosity.h"

#include <QTest>

#include <cmath>
#include <limits>
#include <random>

using namespace borewise::properties;

Q_DECLARE_METATYPE(borewise::properties::Failure)
Q_DECLARE_METATYPE(borewise::properties::Region)

namespace {

// The figure as the releases print it: nine significant digits.
QString Nine(double value) { return QString::number(value, 'e', 8); }

constexpr double MPa = 1e6;

}  // namespace

class TestProperties : public QObject {
    Q_OBJECT

private slots:
    void basicEquations_data();
    void basicEquations();
    void saturationLine();
    void b23Line();
    void viscosity_data();
    void viscosity();
    void isentropicExponent();
    void temperatureRoundTrip_data();
    void temperatureRoundTrip();
    void boundariesFromBothSides_data();
    void boundariesFromBothSides();
    void saturatedStates();
    void criticalPoint();
    void everyStateInRange();
    void noFigures_data();
    void noFigures();
};

// The release's Tables 5, 15 and 33 (v or p, h, u, s, cp, w), and the same states through the
// public entry point, which must pick the region itself.
void TestProperties::basicEquations_data()
{
    QTest::addColumn<int>("region");
    QTest::addColumn<double>("x");  // p in MPa (regions 1, 2) or ρ in kg/m³ (region 3)
    QTest::addColumn<double>("T");
    QTest::addColumn<QList<double>>("expected");  // v (m³/kg) or p (MPa), h, u, s, cp, w
    const auto Row = [](const char* name, int region, double x, double T, QList<double> expected) {
        QTest::newRow(name) << region << x << T << expected;
    };
    Row("1: 300 K, 3 MPa", 1, 3, 300,
        {0.100215168e-2, 0.115331273e3, 0.112324818e3, 0.392294792, 0.417301218e1, 0.150773921e4});
    Row("1: 300 K, 80 MPa", 1, 80, 300,
        {0.971180894e-3, 0.184142828e3, 0.106448356e3, 0.368563852, 0.401008987e1, 0.163469054e4});
    Row("1: 500 K, 3 MPa", 1, 3, 500,
        {0.120241800e-2, 0.975542239e3, 0.971934985e3, 0.258041912e1, 0.465580682e1, 0.124071337e4});
    Row("2: 300 K, 0.0035 MPa", 2, 0.0035, 300,
        {0.394913866e2, 0.254991145e4, 0.241169160e4, 0.852238967e1, 0.191300162e1, 0.427920172e3});
    Row("2: 700 K, 0.0035 MPa", 2, 0.0035, 700,
        {0.923015898e2, 0.333568375e4, 0.301262819e4, 0.101749996e2, 0.208141274e1, 0.644289068e3});
    Row("2: 700 K, 30 MPa", 2, 30, 700,
        {0.542946619e-2, 0.263149474e4, 0.246861076e4, 0.517540298e1, 0.103505092e2, 0.480386523e3});
    Row("3: 650 K, 500 kg/m3", 3, 500, 650,
        {0.255837018e2, 0.186343019e4, 0.181226279e4, 0.405427273e1, 0.138935717e2, 0.502005554e3});
    Row("3: 650 K, 200 kg/m3", 3, 200, 650,
        {0.222930643e2, 0.237512401e4, 0.226365868e4, 0.485438792e1, 0.446579342e2, 0.383444594e3});
    Row("3: 750 K, 500 kg/m3", 3, 500, 750,
        {0.783095639e2, 0.225868845e4, 0.210206932e4, 0.446971906e1, 0.634165359e1, 0.760696041e3});
}

void TestProperties::basicEquations()
{
    QFETCH(int, region);
    QFETCH(double, x);
    QFETCH(double, T);
    QFETCH(QList<double>, expected);
    const if97::Point point = region == 1   ? if97::Region1(x * MPa, T)
                              : region == 2 ? if97::Region2(x * MPa, T)
                                            : if97::Region3(x, T);
    const double first = region == 3 ? point.pressure / MPa : 1.0 / point.density;
    const QList<double> got = {first,          point.enthalpy / 1e3, point.internalEnergy / 1e3, point.entropy / 1e3,
                               point.cp / 1e3, point.speedOfSound};
    for (int i = 0; i < got.size(); ++i)
        QCOMPARE(Nine(got[i]), Nine(expected[i]));

    // The same state by (p, T) finds the same region and the same figures.
    const double p = region == 3 ? point.pressure : x * MPa;
    const State state = AtPressureTemperature(p, T);
    QVERIFY(state.ok());
    QCOMPARE(int(state.region), region);
    QCOMPARE(Nine(state.enthalpy / 1e3), Nine(expected[1]));
    QCOMPARE(Nine(state.speedOfSound), Nine(expected[5]));
    const Value density = Density(p, T);
    QVERIFY(density.ok());
    QVERIFY(std::fabs(density.value / state.density - 1) < 1e-13);
    if (region == 3)
        QVERIFY(std::fabs(state.density / x - 1) < 1e-12);
}

// Tables 35 and 36.
void TestProperties::saturationLine()
{
    const struct {
        double T, ps;
    } pressures[] = {{300, 0.353658941e-2}, {500, 0.263889776e1}, {600, 0.123443146e2}};
    for (const auto& row : pressures) {
        const Value ps = SaturationPressure(row.T);
        QVERIFY(ps.ok());
        QCOMPARE(Nine(ps.value / MPa), Nine(row.ps));
    }
    const struct {
        double p, Ts;
    } temperatures[] = {{0.1, 0.372755919e3}, {1, 0.453035632e3}, {10, 0.584149488e3}};
    for (const auto& row : temperatures) {
        const Value Ts = SaturationTemperature(row.p * MPa);
        QVERIFY(Ts.ok());
        QCOMPARE(Nine(Ts.value), Nine(row.Ts));
    }
}

// The release's check pair of the B23 line, both ways.
void TestProperties::b23Line()
{
    QCOMPARE(Nine(if97::B23Pressure(623.15) / MPa), Nine(0.165291643e2));
    QCOMPARE(Nine(if97::B23Temperature(0.165291643e2 * MPa)), Nine(0.623150000e3));
}

// R12-08's check points for industrial use (μ₂ = 1), in µPa·s to six decimals.
void TestProperties::viscosity_data()
{
    QTest::addColumn<double>("T");
    QTest::addColumn<double>("rho");
    QTest::addColumn<QString>("expected");
    const struct {
        double T, rho;
        const char* mu;
    } rows[] = {
        {298.15, 998, "889.735100"}, {298.15, 1200, "1437.649467"}, {373.15, 1000, "307.883622"},
        {433.15, 1, "14.538324"},    {433.15, 1000, "217.685358"},  {873.15, 1, "32.619287"},
        {873.15, 100, "35.802262"},  {873.15, 600, "77.430195"},    {1173.15, 1, "44.217245"},
        {1173.15, 100, "47.640433"}, {1173.15, 400, "64.154608"},
    };
    for (const auto& row : rows)
        QTest::addRow("%g K, %g kg/m3", row.T, row.rho) << row.T << row.rho << QString::fromLatin1(row.mu);
}

void TestProperties::viscosity()
{
    QFETCH(double, T);
    QFETCH(double, rho);
    QFETCH(QString, expected);
    QCOMPARE(QString::number(Viscosity(rho, T) * 1e6, 'f', 6), expected);
}

// κ = ρ w²/p of steam, worked from the release's equations; cp/cv is a different figure.
void TestProperties::isentropicExponent()
{
    const State saturated = SaturatedVapour(2 * MPa);
    QVERIFY(saturated.ok());
    QCOMPARE(QString::number(saturated.IsentropicExponent(), 'f', 6), u"1.278784"_qs);
    QCOMPARE(QString::number(saturated.HeatCapacityRatio(), 'f', 6), u"1.477957"_qs);
    const State superheated = AtPressureTemperature(10 * MPa, 773.15);
    QVERIFY(superheated.ok());
    QCOMPARE(QString::number(superheated.IsentropicExponent(), 'f', 6), u"1.279241"_qs);
}

// T → ρ → T on a grid over regions 2 and 3, near the saturation line, the B23 line and the
// critical point included.
void TestProperties::temperatureRoundTrip_data()
{
    QTest::addColumn<double>("p");  // MPa
    QTest::addColumn<QList<double>>("temperatures");
    QList<double> wide;
    for (double T = 275; T <= 1073.15; T += 12.5)
        wide << T;
    wide << 1073.15;
    for (double p : {0.0005, 0.01, 0.1, 1.0, 2.0, 5.0, 10.0, 16.5, 17.0, 20.0, 21.5, 22.0, 22.064, 22.5, 25.0, 30.0,
                     50.0, 70.0, 100.0}) {
        QList<double> temperatures = wide;
        const Value Ts = SaturationTemperature(p * MPa);
        if (Ts.ok())
            temperatures << Ts.value + 1e-6 << Ts.value + 0.01 << Ts.value + 1;
        // Across the B23 line the two equations' densities differ by up to 2e-4: a density
        // within that seam belongs to both sides, 0.01 K apart, so the grid stays 0.1 K off it.
        if (p >= 16.5292)
            temperatures << if97::B23Temperature(p * MPa) - 0.1 << if97::B23Temperature(p * MPa) + 0.1;
        temperatures << 623.15 << 623.16 << 647.0 << 647.096 << 647.1 << 650;
        QTest::addRow("%g MPa", p) << p << temperatures;
    }
}

void TestProperties::temperatureRoundTrip()
{
    QFETCH(double, p);
    QFETCH(QList<double>, temperatures);
    int checked = 0;
    for (double T : temperatures) {
        const State state = AtPressureTemperature(p * MPa, T);
        QVERIFY(state.ok());
        if (state.region == Region::Liquid || state.phase == Phase::Liquid)
            continue;  // liquid is not steam
        const State steam = SteamAtPressureDensity(p * MPa, state.density);
        if (!steam.ok())
            QFAIL(qPrintable(u"%1 K: %2"_qs.arg(T).arg(QString::fromUtf8(FailureText(steam.failure)))));
        if (std::fabs(steam.temperature - T) > 1e-9)
            QFAIL(qPrintable(u"%1 K came back as %2 K"_qs.arg(T, 0, 'g', 17).arg(steam.temperature, 0, 'g', 17)));
        QCOMPARE(steam.region, state.region);
        ++checked;
    }
    QVERIFY(checked > 10);
}

// Each boundary crossed by a hair from both sides: the region on each side, an answer on each,
// and figures on the two sides that differ only by the formulation's consistency at the seam.
void TestProperties::boundariesFromBothSides_data()
{
    QTest::addColumn<double>("p");  // Pa
    QTest::addColumn<double>("T");  // K
    QTest::addColumn<double>("dp");
    QTest::addColumn<double>("dT");
    QTest::addColumn<Region>("below");  // the region at (p − dp, T − dT)
    QTest::addColumn<Region>("above");  // the region at (p + dp, T + dT)
    QTest::addColumn<double>("jump");   // the largest relative difference of ρ across
    const double ps500 = if97::SaturationPressure(500);
    const double ps640 = if97::SaturationPressure(640);
    const double b23 = if97::B23Pressure(700);
    QTest::newRow("saturation at 500 K") << ps500 << 500.0 << 1.0 << 0.0 << Region::Vapour << Region::Liquid << 1e3;
    QTest::newRow("saturation at 640 K, region 3")
        << ps640 << 640.0 << 1.0 << 0.0 << Region::NearCritical << Region::NearCritical << 1e3;
    QTest::newRow("B23 at 700 K") << b23 << 700.0 << 1.0 << 0.0 << Region::Vapour << Region::NearCritical << 5e-4;
    QTest::newRow("B23 at 700 K, by temperature")
        << b23 << 700.0 << 0.0 << 1e-7 << Region::NearCritical << Region::Vapour << 5e-4;
    QTest::newRow("623.15 K at 50 MPa") << 50 * MPa << 623.15 << 0.0 << 1e-7 << Region::Liquid << Region::NearCritical
                                        << 1e-4;
    QTest::newRow("623.15 K at 100 MPa") << 100 * MPa << 623.15 << 0.0 << 1e-7 << Region::Liquid << Region::NearCritical
                                         << 1e-4;
    QTest::newRow("623.15 K on the saturation line")
        << if97::SaturationPressure(623.15) << 623.15 << 1.0 << 0.0 << Region::Vapour << Region::Liquid << 1e3;
    QTest::newRow("863.15 K at 100 MPa") << 100 * MPa << 863.15 << 0.0 << 1e-7 << Region::NearCritical << Region::Vapour
                                         << 1e-4;
    QTest::newRow("critical point, by pressure")
        << 22.064 * MPa << 647.096 << 1.0 << 0.0 << Region::NearCritical << Region::NearCritical << 0.1;
    QTest::newRow("critical point, by temperature")
        << 22.064 * MPa << 647.096 << 0.0 << 1e-6 << Region::NearCritical << Region::NearCritical << 0.1;
}

void TestProperties::boundariesFromBothSides()
{
    QFETCH(double, p);
    QFETCH(double, T);
    QFETCH(double, dp);
    QFETCH(double, dT);
    QFETCH(Region, below);
    QFETCH(Region, above);
    QFETCH(double, jump);
    const State low = AtPressureTemperature(p - dp, T - dT);
    const State high = AtPressureTemperature(p + dp, T + dT);
    QVERIFY(low.ok());
    QVERIFY(high.ok());
    QCOMPARE(low.region, below);
    QCOMPARE(high.region, above);
    for (const State& state : {low, high}) {
        QVERIFY(std::isfinite(state.density) && state.density > 0);
        QVERIFY(std::isfinite(state.enthalpy) && std::isfinite(state.speedOfSound) && state.viscosity > 0);
        // Steam's temperature from its (p, ρ) lands on the state within the seam's 0.02 K.
        if (state.phase != Phase::Liquid && state.region != Region::Liquid) {
            const State steam = SteamAtPressureDensity(state.pressure, state.density);
            QVERIFY2(steam.ok(), FailureText(steam.failure));
            QVERIFY(std::fabs(steam.temperature - state.temperature) < 0.02);
        }
        // The density at (p, T) gives back the state's pressure.
        if (state.region == Region::NearCritical) {
            const double back = if97::Region3(state.density, state.temperature).pressure;
            QVERIFY2(std::fabs(back / state.pressure - 1) < 1e-9, qPrintable(QString::number(back, 'g', 17)));
        }
    }
    QVERIFY2(std::fabs(high.density / low.density - 1) < jump,
             qPrintable(u"%1 against %2"_qs.arg(low.density, 0, 'g', 10).arg(high.density, 0, 'g', 10)));
    // Across the saturation line the phases swap: liquid denser above, vapour below.
    if (jump > 1)
        QVERIFY(high.density > 2 * low.density);
}

// Saturated liquid and vapour from the triple point to the critical point, across 623.15 K
// where the region-3 solve on either branch takes over from regions 1 and 2.
void TestProperties::saturatedStates()
{
    double lastLiquid = 1e9, lastVapour = 0;
    for (double p : {611.213, 1e3, 1e5, 1e6, 1e7, 16.5e6, 16.529e6, 16.53e6, 17e6, 20e6, 21e6, 22e6, 22.06e6, 22.0639e6,
                     22.064e6}) {
        const State liquid = SaturatedLiquid(p), vapour = SaturatedVapour(p);
        QVERIFY(liquid.ok() && vapour.ok());
        QCOMPARE(liquid.temperature, vapour.temperature);
        QCOMPARE(liquid.phase, Phase::SaturatedLiquid);
        QCOMPARE(vapour.phase, Phase::SaturatedVapour);
        // (The liquid is densest at 4 °C, so its density falls with p only from 0.1 MPa.)
        QVERIFY2((p < 1e5 || liquid.density < lastLiquid) && vapour.density > lastVapour,
                 qPrintable(QString::number(p)));
        QVERIFY(liquid.density >= vapour.density);
        lastLiquid = liquid.density;
        lastVapour = vapour.density;
        if (p > 16.53e6) {
            QCOMPARE(liquid.region, Region::NearCritical);
            QCOMPARE(vapour.region, Region::NearCritical);
            const double ps = if97::SaturationPressure(liquid.temperature);
            QVERIFY(std::fabs(if97::Region3(liquid.density, liquid.temperature).pressure / ps - 1) < 1e-9);
            QVERIFY(std::fabs(if97::Region3(vapour.density, vapour.temperature).pressure / ps - 1) < 1e-9);
        }
    }
    // Saturated vapour at 2 MPa and at 3000 psig (in region 3), worked from the release's
    // equations.
    QCOMPARE(QString::number(SaturatedVapour(2 * MPa).density, 'f', 6), u"10.042122"_qs);
    QCOMPARE(QString::number(SaturatedVapour(3014.696 * 6894.757293168361).density, 'f', 5), u"192.82317"_qs);
    QCOMPARE(lastLiquid, 322.0);
    QCOMPARE(lastVapour, 322.0);
}

// The critical point itself: ρc, and no figure for cp, which diverges there.
void TestProperties::criticalPoint()
{
    const State state = AtPressureTemperature(22.064 * MPa, 647.096);
    QVERIFY(state.ok());
    QCOMPARE(state.density, 322.0);
    QVERIFY(std::isinf(state.cp));
    QVERIFY(std::isfinite(state.speedOfSound) && std::isfinite(state.IsentropicExponent()));
    const Value Ts = SaturationTemperature(22.064 * MPa);
    QVERIFY(Ts.ok());
    QCOMPARE(Ts.value, 647.096);
}

// States drawn over the whole range (log-spaced pressures, a fixed seed): every (p, T) has
// finite figures that give back its pressure; every (p, ρ) is either steam whose (p, T) gives back
// ρ, or has a reason. No NaN, no infinity, no answer from the wrong side of a boundary.
void TestProperties::everyStateInRange()
{
    std::mt19937_64 random(25);
    std::uniform_real_distribution<double> logP(std::log(1e3), std::log(100e6)), T(273.15, 1073.15), logRho(-2, 3);
    int steam = 0;
    for (int i = 0; i < 20000; ++i) {
        const double p = std::exp(logP(random)), t = T(random);
        const State s = AtPressureTemperature(p, t);
        QVERIFY(s.ok());
        for (double figure : {s.density, s.enthalpy, s.cp, s.cv, s.speedOfSound, s.viscosity, s.IsentropicExponent()})
            QVERIFY2(std::isfinite(figure) && figure > 0, qPrintable(u"%1 Pa, %2 K"_qs.arg(p).arg(t)));
        if (s.region == Region::NearCritical)
            QVERIFY(std::fabs(if97::Region3(s.density, t).pressure / p - 1) < 1e-9);

        const double rho = std::pow(10.0, logRho(random));
        const State v = SteamAtPressureDensity(p, rho);
        if (!v.ok())
            continue;
        ++steam;
        QVERIFY(v.temperature >= 273.15 && v.temperature <= 1073.15);
        const Value back = Density(p, v.temperature);
        QVERIFY(back.ok());
        // Within the B23 seam the other equation's density is 2e-4 off.
        QVERIFY2(std::fabs(back.value / rho - 1) < 3e-4, qPrintable(u"%1 Pa, %2 kg/m3"_qs.arg(p).arg(rho)));
    }
    QVERIFY(steam > 1000);
}

// States outside the range or that water cannot be in: a reason, and nothing else.
void TestProperties::noFigures_data()
{
    QTest::addColumn<int>("call");  // 0 (p, T), 1 saturated vapour, 2 steam (p, ρ), 3 Ts(p), 4 ps(T)
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<Failure>("failure");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const auto Row = [](const char* name, int call, double a, double b, Failure failure) {
        QTest::newRow(name) << call << a << b << failure;
    };
    Row("(p, T): zero pressure", 0, 0, 300, Failure::PressureOutOfRange);
    Row("(p, T): negative pressure", 0, -1, 300, Failure::PressureOutOfRange);
    Row("(p, T): above 100 MPa", 0, 100.001 * MPa, 300, Failure::PressureOutOfRange);
    Row("(p, T): pressure not a number", 0, nan, 300, Failure::PressureOutOfRange);
    Row("(p, T): below 0 C", 0, MPa, 273.14, Failure::TemperatureOutOfRange);
    Row("(p, T): above 800 C", 0, MPa, 1073.16, Failure::TemperatureOutOfRange);
    Row("(p, T): temperature not a number", 0, MPa, nan, Failure::TemperatureOutOfRange);
    Row("saturated: below 611.213 Pa", 1, 600, 0, Failure::BelowSaturationRange);
    Row("saturated: above pc", 1, 22.1 * MPa, 0, Failure::AboveCriticalPressure);
    Row("saturated: zero", 1, 0, 0, Failure::PressureOutOfRange);
    Row("steam: 4.5 lb/ft3 at 20 bar", 2, 2 * MPa, 4.5 * 16.018463, Failure::DenserThanSaturatedVapour);
    Row("steam: a hair above saturated vapour", 2, 2 * MPa, 10.0422, Failure::DenserThanSaturatedVapour);
    Row("steam: region 3 wet", 2, 20 * MPa, 200, Failure::DenserThanSaturatedVapour);
    Row("steam: supercritical liquid", 2, 30 * MPa, 700, Failure::DenserThanSteam);
    Row("steam: below 611 Pa, too dense", 2, 500, 1, Failure::DenserThanSteam);
    Row("steam: hotter than 800 C", 2, MPa, 1.5, Failure::LighterThanSteamAt800C);
    Row("steam: zero density", 2, MPa, 0, Failure::DensityNotPositive);
    Row("steam: density not a number", 2, MPa, nan, Failure::DensityNotPositive);
    Row("steam: infinite density", 2, MPa, std::numeric_limits<double>::infinity(), Failure::DensityNotPositive);
    Row("steam: above 100 MPa", 2, 101 * MPa, 500, Failure::PressureOutOfRange);
    Row("Ts: above pc", 3, 23 * MPa, 0, Failure::AboveCriticalPressure);
    Row("ps: above Tc", 4, 647.1, 0, Failure::TemperatureOutOfRange);
    Row("ps: below 0 C", 4, 273.1, 0, Failure::TemperatureOutOfRange);
}

void TestProperties::noFigures()
{
    QFETCH(int, call);
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(Failure, failure);
    Failure got = Failure::None;
    switch (call) {
    case 0: {
        const State state = AtPressureTemperature(a, b);
        QCOMPARE(state.density, 0.0);
        got = state.failure;
        QCOMPARE(Density(a, b).failure, got);
        break;
    }
    case 1:
        got = SaturatedVapour(a).failure;
        QCOMPARE(SaturatedLiquid(a).failure, got);
        break;
    case 2: {
        const State state = SteamAtPressureDensity(a, b);
        QCOMPARE(state.temperature, 0.0);
        got = state.failure;
        QCOMPARE(SteamTemperature(a, b).failure, got);
        break;
    }
    case 3: got = SaturationTemperature(a).failure; break;
    case 4: got = SaturationPressure(a).failure; break;
    }
    QCOMPARE(got, failure);
    QVERIFY(*FailureText(got) != '\0');
}

QTEST_APPLESS_MAIN(TestProperties)
#include "TestProperties.moc"
