// The liquid, steam and gas calculations in all three modes, run as a recalculation does.
//
// The expected texts were worked out apart from this code, by evaluating the orifice equations
// step by step in single precision (every stored value rounded to the nearest single) and
// formatting the result with the program's decimal bands; for the iterative modes the value
// is the one inside the convergence band. Round trips between the modes check the same
// equations against each other.

#include "calc/Calculations.h"
#include "fluids/DataChecks.h"
#include "tests/engine/EngineTest.h"

#include <QTest>

using namespace borewise;
using namespace borewise::test;
using namespace Qt::StringLiterals;

namespace {

const QString Warning = u"Warning: Beta value exceeds standard range (0.15 to 0.67)."_s;
const QString BetaTooHigh = u"Flow rate is out of range (beta > 0.95). Flow rate too high for pipe size."_s;
const QString BetaTooLow = u"Flow rate is out of range (beta <= 0.0)."_s;
const QString DeltaPTooHigh = u"Unable to calculate differential pressure for conditions (Flow rate too high)."_s;
const QString BetaNoPassage = u"Unable to calculate beta for conditions (Flow rate too high)."_s;
const QString SteamDeltaPUnresolved = u"Unable to resolve Differential Pressure for conditions."_s;
const QString SteamBetaUnresolved = u"Unable to resolve Beta Ratio for conditions."_s;
const QString GasDeltaPUnresolved = u"Unable to resolve differential pressure for conditions."_s;
const QString GasBetaUnresolved = u"Unable to resolve beta for conditions."_s;
const QString PastTheTop = u"Differential pressure is too high for the operating pressure."_s;
const QString FlowOutOfRange = u"Calculated flow rate is out of range."_s;
const QString DeltaPOutOfRange = u"Calculated differential pressure is out of range."_s;
const QString None;

// Fluid data each table row starts from: 2-inch schedule 40 pipe (2.067 inches) and the flow
// type's start-up units (gallons per minute, pounds per hour, standard cubic feet per day,
// inches of water, psi gauge).
const QString Water = u"txtSGf=1; txtSGb=1; "_s;
const QString Steam100 = u"txtPf=100; txtDensity=0.25704; "_s;  // saturated at 100 psig
const QString Air100 = u"txtTf=60; txtPf=100; txtGasSGb=1; "_s;

struct Row {
    const char* name;
    const char* flowType;
    QString settings;
    const char* result;  // English form; "" for an empty result field
    const QString& message;
    Colour back;
};

void AddRows(std::initializer_list<Row> rows)
{
    for (const Row& r : rows)
        LocaleRows(r.name, QString::fromLatin1(r.flowType), r.settings, QString::fromLatin1(r.result), r.message,
                   r.back);
}

void Columns()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("flowType");
    QTest::addColumn<QString>("settings");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("message");
    QTest::addColumn<Colour>("back");
}

}  // namespace

class TestCalculations : public QObject {
    Q_OBJECT

private slots:
    void liquid_data();
    void liquid() { Recalculate(); }
    void steam_data();
    void steam() { Recalculate(); }
    void gas_data();
    void gas() { Recalculate(); }
    void iterationsResolvedByTheSearch_data();
    void iterationsResolvedByTheSearch() { Recalculate(); }
    void pastTheTopOfTheFlowCurve_data();
    void pastTheTopOfTheFlowCurve() { Recalculate(); }
    void resultOutOfRange_data();
    void resultOutOfRange() { Recalculate(); }
    void gasBelowAbsoluteZero_data();
    void gasBelowAbsoluteZero() { Recalculate(); }
    void roundTrips_data();
    void roundTrips();
    void betaRounding_data();
    void betaRounding();
    void liquidMassUnitUsesBaseGravityOne();
    void expansionFactorOfExactlyZero_data();
    void expansionFactorOfExactlyZero();
    void unknownUnitKindIsFatal();

private:
    void Recalculate();
};

// Runs one recalculation of the row's case and compares what the window would show.
void TestCalculations::Recalculate()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, flowType);
    QFETCH(QString, settings);
    QFETCH(QString, result);
    QFETCH(QString, message);
    QFETCH(Colour, back);
    ScopedLocale guard(locale);
    Case c(flowType, settings);
    DoOrificeCalculations(c.state, c.platform);
    const TextField* field = ModeResultField(c.state);
    QCOMPARE(field->text, Loc(result));
    QCOMPARE(c.state.lblMsg.caption, message);
    QCOMPARE(c.state.lblMsg.back, back);
    QCOMPARE(c.state.cmdPrint.enabled, !result.isEmpty());
    QCOMPARE(c.state.mnuPrint.enabled, !result.isEmpty());
    QVERIFY(c.platform.boxes.isEmpty());
}

void TestCalculations::liquid_data()
{
    Columns();
    AddRows({
        {"flow rate", "L", Water + u"optCalcFR; txtDeltaP=100; txtBeta=0.5"_s, "37.51", None, Colour::LightGrey},
        {"flow rate per day", "L", Water + u"optCalcFR; txtDeltaP=100; txtBeta=0.5; cboTimeUnit=2"_s, "54,008", None,
         Colour::LightGrey},
        {"beta", "L", Water + u"optCalcBeta; txtFlow=54008; txtDeltaP=100; cboTimeUnit=2"_s, "0.50000", None,
         Colour::LightGrey},
        {"differential pressure", "L", Water + u"optCalcDP; txtFlow=54008; txtBeta=0.5; cboTimeUnit=2"_s, "100.00",
         None, Colour::LightGrey},
        {"barrels per hour, psi, 4-inch pipe, gravities apart", "L",
         u"optCalcFR; txtDeltaP=2; cboDeltaPunit=2; txtBeta=0.6; cboFlowUnit=2; cboTimeUnit=1; txtSGf=0.8; "
         u"txtSGb=1.02; pipe=4/0"_s,
         "198.3", None, Colour::LightGrey},
        {"mass unit: base gravity 1 whatever is typed", "L",
         u"optCalcFR; txtDeltaP=100; txtBeta=0.5; cboFlowUnit=7; txtSGf=0.9; txtSGb=2"_s, "134.4", None,
         Colour::LightGrey},
        {"pipe shown in millimeters, its diameter still in inches", "L",
         Water + u"pipeUnit=1; pipe=2/0; optCalcFR; txtDeltaP=100; txtBeta=0.5"_s, "37.51", None, Colour::LightGrey},
        {"user-entered pipe diameter", "L", Water + u"optCalcFR; txtDeltaP=100; txtBeta=0.5; userD=3.5"_s, "107.5",
         None, Colour::LightGrey},
        {"7 gallons per minute", "L", Water + u"optCalcDP; txtFlow=7; txtBeta=0.5"_s, "3.483", None,
         Colour::LightGrey},
        {"the same as 10 barrels per hour", "L",
         Water + u"optCalcDP; txtFlow=10; txtBeta=0.5; cboFlowUnit=2; cboTimeUnit=1"_s, "3.483", None,
         Colour::LightGrey},
        {"401.75 inches of water", "L", Water + u"optCalcFR; txtDeltaP=401.75; txtBeta=0.5"_s, "75.18", None,
         Colour::LightGrey},
        {"the same as 1 bar", "L", Water + u"optCalcFR; txtDeltaP=1; cboDeltaPunit=5; txtBeta=0.5"_s, "75.18", None,
         Colour::LightGrey},
        {"beta above 0.95", "L", Water + u"optCalcBeta; txtFlow=400; txtDeltaP=100"_s, "", BetaTooHigh, Colour::Red},
        {"beta rounds to 0", "L", Water + u"optCalcBeta; txtFlow=1e-12; txtDeltaP=100"_s, "", BetaTooLow,
         Colour::Red},
        {"small beta shown, with the range warning", "L", Water + u"optCalcBeta; txtFlow=0.0000001; txtDeltaP=100"_s,
         "0.00003", Warning, Colour::Yellow},
        // The flow of beta 0.95 gives back exactly 0.95, which is accepted and then warned about.
        {"flow rate at beta 0.95", "L", Water + u"optCalcFR; txtDeltaP=100; txtBeta=0.95; cboTimeUnit=2"_s,
         "438,318", Warning, Colour::Yellow},
        {"beta of exactly 0.95", "L", Water + u"optCalcBeta; txtFlow=438318; txtDeltaP=100; cboTimeUnit=2"_s,
         "0.95000", Warning, Colour::Yellow},
    });
}

void TestCalculations::steam_data()
{
    Columns();
    AddRows({
        {"flow rate", "S", Steam100 + u"optCalcFR; txtDeltaP=100; txtBeta=0.5"_s, "1,192", None, Colour::LightGrey},
        {"absolute pressure as entered", "S",
         u"optCalcFR; txtDeltaP=100; txtBeta=0.5; txtPf=114.7; optPabsolute; txtDensity=0.25704"_s, "1,192", None,
         Colour::LightGrey},
        {"density from the table", "S",
         u"optCalcFR; txtDeltaP=100; txtBeta=0.5; txtPf=100; optSteamTbl; CalcSteamDensity"_s, "1,192", None,
         Colour::LightGrey},
        {"flow rate per day", "S", Steam100 + u"optCalcFR; txtDeltaP=100; txtBeta=0.5; cboTimeUnit=2"_s, "28,605",
         None, Colour::LightGrey},
        {"beta", "S", Steam100 + u"optCalcBeta; txtFlow=28605; txtDeltaP=100; cboTimeUnit=2"_s, "0.50000", None,
         Colour::LightGrey},
        {"differential pressure", "S", Steam100 + u"optCalcDP; txtFlow=28605; txtBeta=0.5; cboTimeUnit=2"_s, "100.0",
         None, Colour::LightGrey},
        {"kilograms, kPa, bar, kg/cubic meter, 3-inch pipe", "S",
         u"optCalcFR; txtDeltaP=25; cboDeltaPunit=7; txtBeta=0.45; txtPf=7; cboPressUnit=3; txtDensity=4.11738; "
         u"cboDensityUnit=1; cboFlowUnit=1; pipe=3/0"_s,
         "956.2", None, Colour::LightGrey},
        // Pa shows the differential pressure to seven digits, where the convergence band shows.
        {"differential pressure in Pa to the last digit", "S",
         u"optCalcDP; txtFlow=298962; txtBeta=0.6; txtPf=1000; txtDensity=2.2801; pipe=8/0; cboDeltaPunit=8"_s,
         "361,193", None, Colour::LightGrey},
        {"differential pressure, flow too high", "S", Steam100 + u"optCalcDP; txtFlow=5000; txtBeta=0.5"_s, "",
         DeltaPTooHigh, Colour::Red},
        {"differential pressure unresolved", "S",
         u"optCalcDP; txtFlow=948; txtBeta=0.5; txtPf=5; optPabsolute; txtDensity=0.25704"_s, "",
         SteamDeltaPUnresolved, Colour::Red},
        {"beta, flow cannot pass", "S",
         u"optCalcBeta; txtFlow=37; txtDeltaP=800; txtPf=0.5; optPabsolute; txtDensity=0.01"_s, "", BetaNoPassage,
         Colour::Red},
        {"beta iterate reaches 1", "S", Steam100 + u"optCalcBeta; txtFlow=1000000; txtDeltaP=100"_s, "", BetaTooHigh,
         Colour::Red},
        {"beta unresolved", "S",
         u"optCalcBeta; txtFlow=3206; txtDeltaP=200; txtPf=5; optPabsolute; txtDensity=0.25704"_s, "",
         SteamBetaUnresolved, Colour::Red},
        {"beta rounds to 0", "S", Steam100 + u"optCalcBeta; txtFlow=1e-9; txtDeltaP=100"_s, "", BetaTooLow,
         Colour::Red},
    });
}

void TestCalculations::gas_data()
{
    Columns();
    AddRows({
        {"flow rate", "G", Air100 + u"optCalcFR; txtDeltaP=100; txtBeta=0.5"_s, "570,361", None, Colour::LightGrey},
        {"differential pressure", "G", Air100 + u"optCalcDP; txtFlow=570361; txtBeta=0.5"_s, "100.00", None,
         Colour::LightGrey},
        {"beta", "G", Air100 + u"optCalcBeta; txtFlow=570361; txtDeltaP=100"_s, "0.50000", None, Colour::LightGrey},
        {"Zf", "G", Air100 + u"optCalcFR; txtDeltaP=100; txtBeta=0.5; optCompZf; txtZf=0.9"_s, "601,214", None,
         Colour::LightGrey},
        {"density of the ideal gas gives the same as no correction", "G",
         Air100 + u"optCalcFR; txtDeltaP=100; txtBeta=0.5; optCompDensity; txtZf=0.59567654"_s, "570,361", None,
         Colour::LightGrey},
        {"32 °F", "G", u"optCalcFR; txtDeltaP=100; txtBeta=0.5; txtTf=32; txtPf=100; txtGasSGb=0.6"_s, "757,010",
         None, Colour::LightGrey},
        {"the same as 0 °C", "G",
         u"optCalcFR; txtDeltaP=100; txtBeta=0.5; txtTf=0; optDegC; txtPf=100; txtGasSGb=0.6"_s, "757,010", None,
         Colour::LightGrey},
        {"pounds per hour", "G", Air100 + u"optCalcFR; txtDeltaP=100; txtBeta=0.5; cboFlowUnit=1; cboTimeUnit=1"_s,
         "1,814", None, Colour::LightGrey},
        {"kilograms per hour from a density", "G",
         Air100 + u"optCalcFR; txtDeltaP=100; txtBeta=0.5; cboFlowUnit=2; cboTimeUnit=1; optCompDensity; txtZf=8; "
                  u"cboZfDensityUnit=1"_s,
         "753.7", None, Colour::LightGrey},
        {"the same whatever the gravity and temperature", "G",
         u"optCalcFR; txtDeltaP=100; txtBeta=0.5; txtTf=-100; txtPf=100; txtGasSGb=0.5; cboFlowUnit=2; "
         u"cboTimeUnit=1; optCompDensity; txtZf=8; cboZfDensityUnit=1"_s,
         "753.7", None, Colour::LightGrey},
        {"standard cubic meters, kPa absolute, 6-inch pipe", "G",
         u"optCalcFR; txtDeltaP=20; cboDeltaPunit=7; txtBeta=0.4; txtTf=40; txtPf=800; cboPressUnit=2; "
         u"optPabsolute; txtGasSGb=0.65; cboFlowUnit=3; cboTimeUnit=1; pipe=6/0"_s,
         "4,158", None, Colour::LightGrey},
        // In Pa the single-precision quotient of the gas iteration shows in the last digit.
        {"differential pressure in Pa to the last digit", "G",
         u"optCalcDP; txtFlow=48734721; txtBeta=0.5; txtTf=60; txtPf=300; txtGasSGb=1; pipe=8/0; cboDeltaPunit=8"_s,
         "322,943", None, Colour::LightGrey},
        {"differential pressure, flow too high, on yellow", "G", Air100 + u"optCalcDP; txtFlow=10000000; txtBeta=0.5"_s,
         "", DeltaPTooHigh, Colour::Yellow},
        {"differential pressure unresolved", "G",
         u"optCalcDP; txtFlow=278229; txtBeta=0.5; txtTf=60; txtPf=0; txtGasSGb=1"_s, "", GasDeltaPUnresolved,
         Colour::Red},
        {"beta, flow cannot pass", "G",
         u"optCalcBeta; txtFlow=37; txtDeltaP=800; txtTf=60; txtPf=0.5; optPabsolute; txtGasSGb=1"_s, "",
         BetaNoPassage, Colour::Red},
        {"beta unresolved", "G",
         u"optCalcBeta; txtFlow=31628; txtDeltaP=20; txtTf=60; txtPf=0.5; optPabsolute; txtGasSGb=1"_s, "",
         GasBetaUnresolved, Colour::Red},
        {"beta iterate reaches 1", "G", Air100 + u"optCalcBeta; txtFlow=100000000; txtDeltaP=100"_s, "", BetaTooHigh,
         Colour::Red},
        {"beta rounds to 0", "G", Air100 + u"optCalcBeta; txtFlow=1e-7; txtDeltaP=100"_s, "", BetaTooLow,
         Colour::Red},
    });
}

// Flows the pipe carries although the plain fixed-point iteration ends without a value: in
// beta mode above beta 0.83 it overshoots to 1, at low absolute pressure its first step finds
// a negative expansion factor, and near the largest flow the pipe can take it has not settled
// after 100 steps. The search over the physical range finds the value. The flow-rate rows
// give each flow back from the value found.
void TestCalculations::iterationsResolvedByTheSearch_data()
{
    Columns();
    AddRows({
        {"steam: flow rate at beta 0.88", "S", Steam100 + u"optCalcFR; txtDeltaP=100; txtBeta=0.88; cboTimeUnit=2"_s,
         "134,975", Warning, Colour::Yellow},
        {"steam: beta 0.88 back from it", "S",
         Steam100 + u"optCalcBeta; txtFlow=134975; txtDeltaP=100; cboTimeUnit=2"_s, "0.88000", Warning,
         Colour::Yellow},
        {"steam: differential pressure at beta 0.88", "S",
         Steam100 + u"optCalcDP; txtFlow=134975; txtBeta=0.88; cboTimeUnit=2"_s, "100.00", Warning, Colour::Yellow},
        {"steam: low absolute pressure", "S",
         u"optCalcDP; txtFlow=222; txtBeta=0.5; txtPf=0.5; optPabsolute; txtDensity=0.25704"_s, "4.201", None,
         Colour::LightGrey},
        {"steam: the flow of 4.201 inches at 0.5 psia", "S",
         u"optCalcFR; txtDeltaP=4.201; txtBeta=0.5; txtPf=0.5; optPabsolute; txtDensity=0.25704"_s, "222.0", None,
         Colour::LightGrey},
        {"steam: large differential pressure", "S",
         u"optCalcDP; txtFlow=199; txtBeta=0.3; txtPf=2; optPabsolute; txtDensity=0.25704"_s, "34.74", None,
         Colour::LightGrey},
        {"steam: the flow of 34.74 inches at 2 psia", "S",
         u"optCalcFR; txtDeltaP=34.74; txtBeta=0.3; txtPf=2; optPabsolute; txtDensity=0.25704"_s, "199.0", None,
         Colour::LightGrey},
        {"gas: flow rate at beta 0.88", "G", Air100 + u"optCalcFR; txtDeltaP=100; txtBeta=0.88"_s, "2,691,310", Warning,
         Colour::Yellow},
        {"gas: beta 0.88 back from it", "G", Air100 + u"optCalcBeta; txtFlow=2691310; txtDeltaP=100"_s, "0.88000",
         Warning, Colour::Yellow},
        {"gas: differential pressure at beta 0.88", "G", Air100 + u"optCalcDP; txtFlow=2691310; txtBeta=0.88"_s,
         "100.00", Warning, Colour::Yellow},
        {"gas: low absolute pressure", "G",
         u"optCalcDP; txtFlow=2000; txtBeta=0.5; txtTf=60; txtPf=0.5; optPabsolute; txtGasSGb=1"_s, "0.2799", None,
         Colour::LightGrey},
        {"gas: large differential pressure", "G",
         u"optCalcDP; txtFlow=94089; txtBeta=0.5; txtTf=60; txtPf=5; optPabsolute; txtGasSGb=1"_s, "122.8", None,
         Colour::LightGrey},
        {"gas: the flow of 122.8 inches at 5 psia", "G",
         u"optCalcFR; txtDeltaP=122.8; txtBeta=0.5; txtTf=60; txtPf=5; optPabsolute; txtGasSGb=1"_s, "94,086", None,
         Colour::LightGrey},
    });
}

// Y × √ΔP, and with it the flow of steam or gas, is largest at an expansion factor of 2/3: at
// 14.7 psia and beta 0.5 at 408.67 inches of water. Beyond it the flow-rate and beta modes
// give no result, as the differential pressure mode finds none there.
void TestCalculations::pastTheTopOfTheFlowCurve_data()
{
    const QString gas0 = u"txtTf=60; txtPf=0; txtGasSGb=0.6; "_s;  // 14.7 psia
    Columns();
    AddRows({
        {"gas: 400 inches, below the top", "G", gas0 + u"optCalcFR; txtDeltaP=400; txtBeta=0.5"_s, "358,951", None,
         Colour::LightGrey},
        {"gas: 408 inches, just below the top", "G", gas0 + u"optCalcFR; txtDeltaP=408; txtBeta=0.5"_s, "359,012", None,
         Colour::LightGrey},
        {"gas: 409 inches, just past the top", "G", gas0 + u"optCalcFR; txtDeltaP=409; txtBeta=0.5"_s, "", PastTheTop,
         Colour::Red},
        {"gas: 1000 inches", "G", gas0 + u"optCalcFR; txtDeltaP=1000; txtBeta=0.5"_s, "", PastTheTop, Colour::Red},
        {"gas: 1200 inches", "G", gas0 + u"optCalcFR; txtDeltaP=1200; txtBeta=0.5"_s, "", PastTheTop, Colour::Red},
        {"gas: the differential pressure of the flow 1000 inches gave", "G",
         gas0 + u"optCalcDP; txtFlow=155289; txtBeta=0.5"_s, "36.07", None, Colour::LightGrey},
        {"gas: beta at 1000 inches", "G", gas0 + u"optCalcBeta; txtFlow=155289; txtDeltaP=1000"_s, "", PastTheTop,
         Colour::Red},
        // The differential pressure found is the one below the top, and its beta is the 0.5 given.
        {"gas: beta at 36.07 inches", "G", gas0 + u"optCalcBeta; txtFlow=155289; txtDeltaP=36.07"_s, "0.50001", None,
         Colour::LightGrey},
        {"gas: pounds per hour past the top", "G",
         gas0 + u"optCalcFR; txtDeltaP=1000; txtBeta=0.5; cboFlowUnit=1; cboTimeUnit=1"_s, "", PastTheTop,
         Colour::Red},
        {"steam: negative expansion factor", "S",
         u"optCalcFR; txtDeltaP=2000; txtBeta=0.5; txtPf=0; txtDensity=0.03738"_s, "", PastTheTop, Colour::Red},
        {"steam: flow rate just below the top", "S",
         u"optCalcFR; txtDeltaP=408; txtBeta=0.5; txtPf=0; txtDensity=0.03738"_s, "619.0", None, Colour::LightGrey},
        {"steam: flow rate just past the top", "S",
         u"optCalcFR; txtDeltaP=409; txtBeta=0.5; txtPf=0; txtDensity=0.03738"_s, "", PastTheTop, Colour::Red},
        {"steam: beta where a larger iterate stops the flow", "S",
         u"optCalcBeta; txtFlow=99; txtDeltaP=400; txtPf=5; optPabsolute; txtDensity=0.25704"_s, "", PastTheTop,
         Colour::Red},
    });
}

// A result outside the range shown leaves the field empty with a message on red; only a value
// the mode needs being 0 (data not complete yet) stays silent.
void TestCalculations::resultOutOfRange_data()
{
    Columns();
    AddRows({
        {"liquid: flow rate at 1e30 inches", "L", Water + u"optCalcFR; txtDeltaP=1e30; txtBeta=0.5"_s, "",
         FlowOutOfRange, Colour::Red},
        {"liquid: flow below the smallest shown", "L", Water + u"optCalcFR; txtDeltaP=1e-14; txtBeta=0.5"_s, "",
         FlowOutOfRange, Colour::Red},
        {"liquid: differential pressure of 1e12 gallons per minute", "L",
         Water + u"optCalcDP; txtFlow=1e12; txtBeta=0.5"_s, "", DeltaPOutOfRange, Colour::Red},
        {"liquid: differential pressure above the largest shown", "L",
         Water + u"optCalcDP; txtFlow=1000000; txtBeta=0.5"_s, "", DeltaPOutOfRange, Colour::Red},
        {"steam: flow rate above the largest shown", "S",
         u"optCalcFR; txtDeltaP=100; txtBeta=0.6; txtPf=100; txtDensity=1e14; pipe=42/0"_s, "", FlowOutOfRange,
         Colour::Red},
        {"steam: differential pressure beyond a number in pascals", "S",
         u"optCalcDP; txtFlow=1e24; txtBeta=0.5; txtPf=1e38; txtDensity=3e6; cboDeltaPunit=8"_s, "",
         DeltaPOutOfRange, Colour::Red},
        {"gas: flow below the smallest shown", "G", Air100 + u"optCalcFR; txtDeltaP=1e-30; txtBeta=0.2"_s, "",
         FlowOutOfRange, Colour::Red},
        {"pipe diameter not entered yet: silent", "L", Water + u"optCalcFR; txtDeltaP=100; txtBeta=0.5; userD=0"_s,
         "", None, Colour::LightGrey},
        {"gas pipe diameter not entered yet: silent", "G", Air100 + u"optCalcDP; txtFlow=100; txtBeta=0.5; userD=0"_s,
         "", None, Colour::LightGrey},
    });
}

// A temperature at or below absolute zero has no gas density: the calculation says so and
// leaves the result empty. With a mass unit and a typed density the temperature is not used.
void TestCalculations::gasBelowAbsoluteZero_data()
{
    Columns();
    for (const auto& [locale, tag] : {std::pair{enUS, "en"}, std::pair{deDE, "de"}}) {
        ScopedLocale guard(locale);  // the messages are built in the row's locale
        const auto row = [&](const char* name, const char* settings, const char* result, const QString& message,
                             Colour back) {
            QTest::addRow("%s [%s]", name, tag) << locale << u"G"_s << QString::fromUtf8(settings)
                                                << QString::fromLatin1(result) << message << back;
        };
        const QString f = Expand(u"Op. Temperature must be above absolute zero ({-459.67} °F)."_s);
        const QString c = Expand(u"Op. Temperature must be above absolute zero ({-273.15} °C)."_s);
        row("flow rate at -459.67 °F", "optCalcFR; txtDeltaP=100; txtBeta=0.5; txtTf=-459.67; txtPf=100; txtGasSGb=1",
            "", f, Colour::Yellow);
        row("beta at -500 °F", "optCalcBeta; txtFlow=570361; txtDeltaP=100; txtTf=-500; txtPf=100; txtGasSGb=1", "",
            f, Colour::Yellow);
        row("differential pressure at -273.16 °C",
            "optCalcDP; txtFlow=570361; txtBeta=0.5; txtTf=-273.16; optDegC; txtPf=100; txtGasSGb=1", "", c,
            Colour::Yellow);
        // -273.15 °C is -459.66998 °F in single precision, just above -459.67 °F: the typed
        // value is held against the limit of its own scale.
        row("flow rate at -273.15 °C", "optCalcFR; txtDeltaP=100; txtBeta=0.5; txtTf=-273.15; optDegC; txtPf=100; "
            "txtGasSGb=1", "", c, Colour::Yellow);
        row("beta at -273.15 °C",
            "optCalcBeta; txtFlow=570361; txtDeltaP=100; txtTf=-273.15; optDegC; txtPf=100; txtGasSGb=1", "", c,
            Colour::Yellow);
        row("flow rate just above absolute zero in °C", "optCalcFR; txtDeltaP=100; txtBeta=0.5; txtTf=-273.14; "
            "optDegC; txtPf=100; txtGasSGb=1", "97,016,016", None, Colour::LightGrey);
        row("flow rate just above absolute zero in °F", "optCalcFR; txtDeltaP=100; txtBeta=0.5; txtTf=-459.66; "
            "txtPf=100; txtGasSGb=1", "130,044,912", None, Colour::LightGrey);
        row("mass unit with a typed density", "optCalcFR; txtDeltaP=100; txtBeta=0.5; txtTf=-500; txtPf=100; "
            "txtGasSGb=1; cboFlowUnit=2; cboTimeUnit=1; optCompDensity; txtZf=8; cboZfDensityUnit=1",
            "753.7", None, Colour::LightGrey);
    }
}

void TestCalculations::roundTrips_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("flowType");
    QTest::addColumn<QString>("beta");
    const char* const betas[] = {"0.2", "0.3", "0.5", "0.7", "0.83", "0.88", "0.92", "0.94"};
    for (const char* type : {"L", "S", "G"}) {
        for (const char* beta : betas) {
            const QByteArray name = QByteArray(type) + ", beta " + beta;
            LocaleRows(name.constData(), QString::fromLatin1(type), QString::fromLatin1(beta));
        }
    }
}

// On a 12-inch pipe at 100 inches of water: the flow that flow-rate mode shows at a beta gives
// that beta back to five decimals in beta mode, and the 100 inches back in differential
// pressure mode.
void TestCalculations::roundTrips()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, flowType);
    QFETCH(QString, beta);
    ScopedLocale guard(locale);
    const QString fluid = flowType == u"L"   ? Water + u"cboTimeUnit=2; "_s
                          : flowType == u"S" ? Steam100 + u"cboTimeUnit=2; "_s
                                             : Air100;
    Case c(flowType, fluid + u"pipe=12/0; optCalcFR; txtDeltaP=100; txtBeta="_s + beta);
    CalculatorState& s = c.state;
    DoOrificeCalculations(s, c.platform);
    const QString flow = s.txtFlow.text;
    QVERIFY(!flow.isEmpty());

    Apply(s, u"optCalcBeta"_s);
    DoOrificeCalculations(s, c.platform);
    QCOMPARE(s.txtBeta.text, FormatFixed(ToSingle(Loc(beta)), 5));
    QVERIFY(s.cmdPrint.enabled);

    Apply(s, u"optCalcDP; txtBeta="_s + beta);
    DoOrificeCalculations(s, c.platform);
    QVERIFY2(std::fabs(ToSingle(s.txtDeltaP.text) - 100.0f) <= 0.01f, qPrintable(s.txtDeltaP.text));
    QVERIFY(s.cmdPrint.enabled);
    QCOMPARE(s.txtFlow.text, flow);
}

void TestCalculations::betaRounding_data()
{
    QTest::addColumn<float>("beta");
    QTest::addColumn<QString>("rounded");
    // 9/64, 7/64 and 1/64 are singles exactly half way between two five-decimal values.
    QTest::newRow("half, even digit below") << 0.140625f << u"0.14062"_s;
    QTest::newRow("half, odd digit below") << 0.109375f << u"0.10938"_s;
    QTest::newRow("half, small") << 0.015625f << u"0.01562"_s;
    QTest::newRow("just above half") << std::nextafter(0.140625f, 1.0f) << u"0.14063"_s;
    QTest::newRow("just below 0.95 rounds to it") << 0.950004f << u"0.95000"_s;
    QTest::newRow("just above rounds above 0.95") << 0.950006f << u"0.95001"_s;
}

// Beta is rounded to five decimals, a half to the even digit, before its limits are applied.
void TestCalculations::betaRounding()
{
    QFETCH(float, beta);
    QFETCH(QString, rounded);
    ScopedLocale guard(enUS);
    QCOMPARE(FormatFixed(RoundBeta(beta), 5), rounded);
}

void TestCalculations::liquidMassUnitUsesBaseGravityOne()
{
    Case c(u"L"_s, u"optCalcFR; txtDeltaP=100; txtBeta=0.5; cboFlowUnit=7; txtSGf=0.9; txtSGb=2"_s);
    DoOrificeCalculations(c.state, c.platform);
    QCOMPARE(c.state.txtFlow.text, Loc(u"134.4"_s));
    QCOMPARE(c.state.SGb, 1.0f);
    // It stays 1 until a data check reads a base gravity again.
    Apply(c.state, u"cboFlowUnit=0; hide=txtSGb"_s);
    DoOrificeCalculations(c.state, c.platform);
    QCOMPARE(c.state.SGb, 1.0f);
    QCOMPARE(c.state.txtFlow.text, Loc(u"35.58"_s));
}

// With beta 0.0196218714 at 20 psia the second differential pressure iterate, 1757.029 inches
// of water, makes the expansion factor exactly 0. It is taken like a negative one: the flow
// cannot pass, and as no differential pressure in the physical range carries it either, the
// message says so, on red for steam. The beta is below the standard range, so a full
// recalculation then shows the range warning instead; the field stays empty either way.
void TestCalculations::expansionFactorOfExactlyZero_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("en") << enUS;
    QTest::newRow("de") << deDE;
}

void TestCalculations::expansionFactorOfExactlyZero()
{
    QFETCH(QLocale, locale);
    ScopedLocale guard(locale);
    Case c(u"S"_s, u"optCalcDP; txtFlow=1523.6471; txtBeta=0.0196218714; txtPf=20; optPabsolute; txtDensity=0.25704"_s);
    CalculatorState& s = c.state;
    QCOMPARE(DataChkSteam(s), Check::Valid);
    QCOMPARE(OrificeDataCheck(s), Check::Valid);
    OrificeCalcSteam(s, c.platform);
    QCOMPARE(s.txtDeltaP.text, QString());
    QCOMPARE(s.lblMsg.caption, DeltaPTooHigh);
    QCOMPARE(s.lblMsg.back, Colour::Red);

    DoOrificeCalculations(s, c.platform);
    QCOMPARE(s.txtDeltaP.text, QString());
    QCOMPARE(s.lblMsg.caption, Warning);
    QVERIFY(!s.cmdPrint.enabled);
}

void TestCalculations::unknownUnitKindIsFatal()
{
    Case c(u"G"_s, Air100 + u"optCalcFR; txtDeltaP=100; txtBeta=0.5"_s);
    c.state.FlowUnitList[0][1] = u"X"_s;
    QVERIFY_THROWS_EXCEPTION(ProgramEnded, DoOrificeCalculations(c.state, c.platform));
    QCOMPARE(c.platform.boxes.size(), 1);
    QCOMPARE(c.platform.boxes[0].text, u"Fatal Error Encountered: \n\r\n\rMass or Volumetric flow type not "
                                       u"specified.\n\r\n\rThis Program will now terminate."_s);
}

QTEST_GUILESS_MAIN(TestCalculations)
#include "TestCalculations.moc"
