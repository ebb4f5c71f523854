// The recalculation driver: the order of the checks, what a failed check clears, the general
// check of flow rate, differential pressure and beta ratio, the beta range warning, and the
// states that end the program.

#include "calc/Calculations.h"
#include "tests/engine/EngineTest.h"

#include <QTest>

using namespace borewise;
using namespace borewise::test;
using namespace Qt::StringLiterals;

namespace {

// Compared as a whole string with both the message and the caption, so a change to the wording or
// the printed bounds fails the tests. The end state rows repeat the same text as a literal because
// their table holds plain C strings.
const QString Warning = u"Warning: Beta value exceeds standard range (0.15 to 0.67)."_s;

// Valid fluid data of each flow type.
QString ValidFluid(const QString& flowType)
{
    // Each returned string ends in a separator, so it can be joined to other settings without
    // losing a boundary.
    if (flowType == u"L")
        return u"txtSGf=1; txtSGb=1; "_s;
    if (flowType == u"S")
        return u"txtPf=100; txtDensity=0.25704; "_s;
    // Anything other than L or S falls through to the gas fields; the one caller passes only L, S
    // and G.
    return u"txtTf=60; txtPf=100; txtGasSGb=1; "_s;
}

// Builds the complete text expected in the fatal message box. The breaks are \n\r pairs, not the
// usual \r\n, and the comparison is exact, so their order matters.
QString FatalText(const QString& msg)
{
    return u"Fatal Error Encountered: \n\r\n\r"_s + msg + u"\n\r\n\rThis Program will now terminate."_s;
}

}  // namespace

// Qt Test pairs each slot with the _data slot of the same name and runs it once per row. The first
// two tests call a single check directly; the others run DoOrificeCalculations from start to
// finish.
class TestDriver : public QObject {
    Q_OBJECT

private slots:
    void generalCheck_data();
    void generalCheck();
    void betaRangeWarning_data();
    void betaRangeWarning();
    void endStates_data();
    void endStates();
    void failedCheckClearsEveryResultWithoutAMode();
    void fatalStates_data();
    void fatalStates();
};

// The selected mode decides which fields are inputs: with optCalcBeta a beta of "abc" passes,
// while noMode leaves all three to be checked. Missing or non-numeric fields are reported before
// values that are not positive, so a flow of 0 with a differential pressure of "x" names only the
// pressure. A focused input that holds a bad value gets a message of its own; a focused field that
// is empty, valid, the result or a fluid field leads to the combined list.
void TestDriver::generalCheck_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("settings");
    QTest::addColumn<QString>("message");

    const struct {
        const char* name;
        const char* settings;
        const char* message;
    } rows[] = {
        {"valid", "optCalcBeta; txtFlow=10; txtDeltaP=100", ""},
        {"grouped input", "optCalcBeta; txtFlow=1,234.5; txtDeltaP=100", ""},
        {"result field is never checked", "optCalcBeta; txtFlow=10; txtDeltaP=100; txtBeta=abc", ""},
        {"missing and letters, in order", "optCalcFR; txtBeta=abc",
         "Incomplete or Non-Numeric fluid data (Differential Pressure, Beta Ratio)."},
        {"non-numeric before not positive", "optCalcBeta; txtFlow=0; txtDeltaP=x",
         "Incomplete or Non-Numeric fluid data (Differential Pressure)."},
        {"infinity is not a number", "optCalcBeta; txtFlow=inf; txtDeltaP=100",
         "Incomplete or Non-Numeric fluid data (Flow Rate)."},
        {"zero and negative, in order", "optCalcDP; txtFlow=0; txtBeta=-0.5",
         "Fluid data (Flow Rate, Beta Ratio) must be greater than 0."},
        {"no mode: all three are inputs", "noMode",
         "Incomplete or Non-Numeric fluid data (Flow Rate, Differential Pressure, Beta Ratio)."},
        {"focus, sign typed first", "optCalcBeta; focus=txtFlow; txtFlow=-", "Non-Numeric Flow Rate data."},
        {"focus, zero flow", "optCalcBeta; focus=txtFlow; txtFlow=0", "The Flow Rate must be greater than 0."},
        {"focus, letters in the differential pressure", "optCalcFR; focus=txtDeltaP; txtDeltaP=1x; txtBeta=0.5",
         "Non-Numeric Differential Pressure data."},
        {"focus, negative differential pressure", "optCalcBeta; focus=txtDeltaP; txtDeltaP=-1",
         "The Differential Pressure must be greater than 0."},
        {"focus, zero beta", "optCalcDP; focus=txtBeta; txtBeta=0", "The Beta Ratio must be greater than 0."},
        {"focus, letters in the beta", "optCalcDP; focus=txtBeta; txtBeta=o.5", "Non-Numeric Beta Ratio data."},
        {"focus on the result field", "optCalcBeta; focus=txtBeta; txtBeta=abc; txtFlow=10",
         "Incomplete or Non-Numeric fluid data (Differential Pressure)."},
        {"focus on an empty input", "optCalcBeta; focus=txtFlow; txtDeltaP=100",
         "Incomplete or Non-Numeric fluid data (Flow Rate)."},
        {"focus on a valid input, the other one missing", "optCalcBeta; focus=txtFlow; txtFlow=10",
         "Incomplete or Non-Numeric fluid data (Differential Pressure)."},
        {"focus on a fluid field", "optCalcBeta; focus=txtPf; txtFlow=0; txtDeltaP=100",
         "Fluid data (Flow Rate) must be greater than 0."},
    };
    // An empty message marks a row whose data must pass the check.
    for (const auto& r : rows)
        LocaleRows(r.name, QString::fromLatin1(r.settings), QString::fromLatin1(r.message));
}

void TestDriver::generalCheck()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, settings);
    QFETCH(QString, message);
    ScopedLocale guard(locale);
    // The rows give no fluid data, and the valid ones still pass, so this check does not depend on
    // it.
    Case c(u"L"_s, settings);
    // The old caption makes the valid rows meaningful: they pass only if the check clears it, not
    // if it leaves the label alone.
    c.state.lblMsg.caption = u"stale"_s;
    QCOMPARE(OrificeDataCheck(c.state), message.isEmpty() ? Check::Valid : Check::Invalid);
    QCOMPARE(c.state.Msg, message);
    QCOMPARE(c.state.lblMsg.caption, message);
    QCOMPARE(c.state.lblMsg.back, message.isEmpty() ? Colour::LightGrey : Colour::Yellow);
}

// Both bounds are inclusive, with a small tolerance: 0.670000005 is 0.000000005 above the upper
// bound and gives no warning, while 0.6700001, at 0.0000001 above, does. Empty or non-numeric text
// is passed over silently.
void TestDriver::betaRangeWarning_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("beta");  // English form
    QTest::addColumn<bool>("warned");
    const struct {
        const char* name;
        const char* beta;
        bool warned;
    } rows[] = {
        {"upper bound is in range", "0.67", false},
        {"lower bound is in range", "0.15", false},
        {"inside", "0.5", false},
        {"text that reads as the bound", "0.670000005", false},
        {"just above", "0.6700001", true},
        {"just below", "0.1499999", true},
        {"a written result of 0.95", "0.95000", true},
        {"empty", "", false},
        {"not numeric", "abc", false},
    };
    for (const auto& r : rows)
        LocaleRows(r.name, QString::fromLatin1(r.beta), r.warned);
}

// The warning replaces the message only; it touches neither the result nor printing.
void TestDriver::betaRangeWarning()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, beta);
    QFETCH(bool, warned);
    // Set before the case is built, because the settings are in English form and the field is
    // later compared with the localised text from Loc.
    ScopedLocale guard(locale);
    // Both starting states are tried, since a check that forced printing on or off would still
    // agree with one of them.
    for (bool printing : {false, true}) {
        Case c(u"G"_s, u"optCalcBeta; txtBeta="_s + beta);
        // This differs from the warning in text and in colour, so rows without a warning prove
        // that an earlier message survives untouched.
        const QString before = u"Unable to resolve beta for conditions."_s;
        ShowMessage(c.state, before, Colour::Red);
        SetPrintEnabled(c.state, printing);
        StandardBetaRangeCheck(c.state);
        QCOMPARE(c.state.Msg, warned ? Warning : before);
        QCOMPARE(c.state.lblMsg.caption, warned ? Warning : before);
        QCOMPARE(c.state.lblMsg.back, warned ? Colour::Yellow : Colour::Red);
        QCOMPARE(c.state.cmdPrint.enabled, printing);
        // The text must stay as typed, so 0.670000005 is not rounded to the bound and "abc" is not
        // cleared.
        QCOMPARE(c.state.txtBeta.text, Loc(beta));
    }
}

// Most rows start with an old value in the result field, to show that it is replaced or cleared.
// In the first, a flow of 12 becomes 37.51; in the red failure, a differential pressure of 7 ends
// up empty while both inputs remain.
void TestDriver::endStates_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("flowType");
    QTest::addColumn<QString>("settings");
    QTest::addColumn<QString>("flow");     // the fields afterwards, English form
    QTest::addColumn<QString>("deltaP");
    QTest::addColumn<QString>("beta");
    QTest::addColumn<QString>("message");
    QTest::addColumn<Colour>("back");

    const struct {
        const char* name;
        const char* flowType;
        const char* settings;
        const char* flow;
        const char* deltaP;
        const char* beta;
        const char* message;
        Colour back;
    } rows[] = {
        {"result shown", "L", "optCalcFR; txtFlow=12; txtDeltaP=100; txtBeta=0.5; txtSGf=1; txtSGb=1", "37.51", "100",
         "0.5", "", Colour::LightGrey},
        // The fluid data are checked first, so their message wins over the missing beta.
        {"fluid check fails first", "L", "optCalcDP; txtFlow=12; txtDeltaP=100; txtSGf=1", "12", "", "",
         "Incomplete fluid data (Base Specific Gravity).", Colour::Yellow},
        // A density so small that its gravity reads 0.0000 stops before the calculation divides by it.
        {"calculated gravity reads zero", "L",
         "optCalcFR; txtFlow=12; txtDeltaP=100; txtBeta=0.5; optSgCalc; txtDensity=0.001; txtSGb=1; CalcSGf", "", "100",
         "0.5", "Flowing Specific Gravity must be greater than 0.", Colour::Yellow},
        {"general check fails", "L", "optCalcFR; txtFlow=12; txtBeta=abc; txtSGf=1; txtSGb=1", "", "", "abc",
         "Incomplete or Non-Numeric fluid data (Differential Pressure, Beta Ratio).", Colour::Yellow},
        {"calculation stops without a message", "L",
         "optCalcFR; txtFlow=12; txtDeltaP=100; txtBeta=0.5; txtSGf=1; txtSGb=1; userD=0", "", "100", "0.5", "",
         Colour::LightGrey},
        {"calculation fails in red", "S",
         "optCalcDP; txtFlow=5000; txtDeltaP=7; txtBeta=0.5; txtPf=100; txtDensity=0.25704", "5000", "", "0.5",
         "Unable to calculate differential pressure for conditions (Flow rate too high).", Colour::Red},
        // The range check runs after the calculation and its warning replaces the red message.
        {"failed calculation, input beta out of range", "S",
         "optCalcDP; txtFlow=50000; txtBeta=0.8; txtPf=100; txtDensity=0.25704", "50000", "", "0.8",
         "Warning: Beta value exceeds standard range (0.15 to 0.67).", Colour::Yellow},
        {"result shown, input beta out of range", "L",
         "optCalcFR; txtDeltaP=100; txtBeta=0.7; txtSGf=1; txtSGb=1", "81.65", "100", "0.7",
         "Warning: Beta value exceeds standard range (0.15 to 0.67).", Colour::Yellow},
        {"result beta out of range", "G",
         "optCalcBeta; txtFlow=2691310; txtDeltaP=100; txtTf=60; txtPf=100; txtGasSGb=1", "2691310", "100",
         "0.88000", "Warning: Beta value exceeds standard range (0.15 to 0.67).", Colour::Yellow},
    };
    // Values are matched to columns by position, and flow, deltaP and beta are all strings, so
    // swapping two of them would not be caught as a type error.
    for (const auto& r : rows)
        LocaleRows(r.name, QString::fromLatin1(r.flowType), QString::fromLatin1(r.settings),
                   QString::fromLatin1(r.flow), QString::fromLatin1(r.deltaP), QString::fromLatin1(r.beta),
                   QString::fromLatin1(r.message), r.back);
}

// Printing is disabled first and enabled only with a result in the field of the mode.
void TestDriver::endStates()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, flowType);
    QFETCH(QString, settings);
    QFETCH(QString, flow);
    QFETCH(QString, deltaP);
    QFETCH(QString, beta);
    QFETCH(QString, message);
    QFETCH(Colour, back);
    ScopedLocale guard(locale);
    Case c(flowType, settings);
    // Starting enabled means that a disabled state afterwards must come from the driver.
    SetPrintEnabled(c.state, true);
    DoOrificeCalculations(c.state, c.platform);
    QCOMPARE(c.state.txtFlow.text, Loc(flow));
    QCOMPARE(c.state.txtDeltaP.text, Loc(deltaP));
    QCOMPARE(c.state.txtBeta.text, Loc(beta));
    QCOMPARE(c.state.lblMsg.caption, message);
    QCOMPARE(c.state.Msg, message);
    QCOMPARE(c.state.lblMsg.back, back);
    // Derived from the field instead of a column, which requires each row to select a mode. The
    // message is no guide: a calculation that stops silently leaves no result and no printing,
    // while a flow of 81.65 with a beta warning still allows printing.
    const bool result = !ModeResultField(c.state)->text.isEmpty();
    QCOMPARE(c.state.cmdPrint.enabled, result);
    QCOMPARE(c.state.mnuPrint.enabled, result);
    // All these outcomes are reported in the label; a box is expected only when the program ends.
    QVERIFY(c.platform.boxes.isEmpty());
}

// Without a mode no single field is the result, so a failed fluid check empties all three,
// including the typed 10, 20 and 0.5.
void TestDriver::failedCheckClearsEveryResultWithoutAMode()
{
    // Only the temperature is given, so the message must name the other two gas fields and leave
    // this one out.
    Case c(u"G"_s, u"noMode; txtFlow=10; txtDeltaP=20; txtBeta=0.5; txtTf=60"_s);
    DoOrificeCalculations(c.state, c.platform);
    QCOMPARE(c.state.lblMsg.caption, u"Incomplete fluid data (Op. Pressure, Base Specific Gravity)."_s);
    QCOMPARE(c.state.txtFlow.text, QString());
    QCOMPARE(c.state.txtDeltaP.text, QString());
    QCOMPARE(c.state.txtBeta.text, QString());
    // The missing mode is not fatal here, because the failed fluid check stops the run first.
    QVERIFY(c.platform.boxes.isEmpty());
}

// A missing mode becomes fatal only once the data pass, so those rows need valid fluid data and
// three positive values. The unknown flow type needs no settings at all, as it is reported ahead
// of any missing field.
void TestDriver::fatalStates_data()
{
    QTest::addColumn<QString>("flowType");
    QTest::addColumn<QString>("settings");
    QTest::addColumn<QString>("message");
    const QString noMode = u"noMode; txtFlow=10; txtDeltaP=20; txtBeta=0.5; "_s;
    const QString noVariable = u"No variable to calculate has been selected."_s;
    for (const char* type : {"L", "S", "G"}) {
        const QString flowType = QString::fromLatin1(type);
        QTest::addRow("no mode with valid data, %s", type) << flowType << noMode + ValidFluid(flowType) << noVariable;
    }
    QTest::newRow("unknown flow type") << u"X"_s << QString() << u"Orifice type not specified"_s;
}

void TestDriver::fatalStates()
{
    QFETCH(QString, flowType);
    QFETCH(QString, settings);
    QFETCH(QString, message);
    // X serves only as a marker in the row: the case is built as gas, and the next line then sets
    // the flow type under test.
    Case c(flowType == u"X" ? u"G"_s : flowType, settings);
    c.state.FlowType = FluidOf(flowType);
    // On the test platform the end of the program arrives as an exception, so control returns here
    // and the recorded box can be examined.
    QVERIFY_THROWS_EXCEPTION(ProgramEnded, DoOrificeCalculations(c.state, c.platform));
    // Must come before the indexing below, since a failed comparison leaves the function and an
    // empty list is then never read.
    QCOMPARE(c.platform.boxes.size(), 1);
    QCOMPARE(c.platform.boxes[0].title, u"Fatal Error"_s);
    QCOMPARE(c.platform.boxes[0].text, FatalText(message));
}

// The tests work on plain state objects, so no GUI application is needed. The moc file is included
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestDriver)
#include "TestDriver.moc"
