// The method sheet's model beside a main window model: it follows the main window through
// flow types and modes, shows the main window's message when there is no result, takes the
// viscosity and isentropic exponent with the numeric key filter, and changes nothing in the
// main window. Its copy text and second report page carry the same lines.

#include "form/frmMethodSheet.h"
#include "properties/IF97.h"
#include "report/MethodSheetPage.h"
#include "tests/form/FormTest.h"

#include <QTest>

#include <cmath>

using namespace borewise;
using namespace borewise::test;
using namespace Qt::StringLiterals;

namespace {

bool HasLineStarting(const QStringList& lines, const QString& start)
{
    return std::any_of(lines.begin(), lines.end(), [&](const QString& l) { return l.startsWith(start); });
}

// What the sheet must never change in the main window.
struct MainSnapshot {
    explicit MainSnapshot(const frmBorewise& f)
        : texts{f.txtFlow.text, f.txtDeltaP.text, f.txtBeta.text, f.txtOriBoreDia.text, f.lblMsg.caption},
          back(f.lblMsg.back), print(f.cmdPrint.enabled), recalculations(f.recalculations)
    {
    }
    QStringList texts;
    Colour back;
    bool print;
    int recalculations;
    friend bool operator==(const MainSnapshot&, const MainSnapshot&) = default;
};

}  // namespace

class TestFormMethodSheet : public QObject {
    Q_OBJECT

private slots:
    void followsTheMainWindow_data();
    void followsTheMainWindow();
    void noResultShowsTheMainMessageOnly();
    void viscosityAndKappa();
    void copyTextAndPage();
    void resultsInTheWindowsUnit();
    void steamAgainstIF97_data();
    void steamAgainstIF97();
    void steamStatesFollowTheCase();
    void standardWithoutSolution();
    void typedFiguresReachTheStandard();
    void metalsOfTheCase();
};

void TestFormMethodSheet::followsTheMainWindow_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("point") << enUS;
    QTest::newRow("comma") << deDE;
}

// One sheet through a liquid flow rate, a steam differential pressure and a gas beta ratio:
// each Refresh shows the case the main window holds now.
void TestFormMethodSheet::followsTheMainWindow()
{
    QFETCH(QLocale, locale);
    ScopedLocale guard(locale);
    FreshForm f;
    frmBorewise& form = f.form;
    frmMethodSheet sheet(form);

    MakeLiquid(form);
    form.Select(form.optCalcFR);
    TypeInto(form, ControlId::txtDeltaP, u"100");
    TypeInto(form, ControlId::txtBeta, u"0.5");
    const MainSnapshot before(form);
    sheet.Refresh();
    QVERIFY(MainSnapshot(form) == before);
    QVERIFY(sheet.message.isEmpty());
    QVERIFY(HasLineStarting(sheet.method, u"Liquid, calculated: flow rate"_s));
    QVERIFY(HasLineStarting(sheet.method, u"closed form"_s));
    QCOMPARE(sheet.method.last(), u"Result: "_s + form.txtFlow.text + u" Gallons/Minute"_s);
    const Comparison& c = sheet.comparison();
    QVERIFY(c.solution.solved());
    QVERIFY(sheet.standard.contains(u"C = "_s + NumberLocale().toString(c.solution.c, 'g', 7)));
    QVERIFY(HasLineStarting(sheet.standard, u"viscosity = 1 mPa·s (default for liquid)"_s));
    QVERIFY(!HasLineStarting(sheet.standard, u"kappa"_s));
    QVERIFY(HasLineStarting(sheet.standard, u"Result: "_s + NumberLocale().toString(c.isoResult, 'g', 7)
                                                + u" Gallons/Minute"_s));

    form.Select(form.optSteam);
    TypeInto(form, ControlId::txtPf, u"100");
    TypeInto(form, ControlId::txtDensity, u"0.25704");
    form.Select(form.optCalcDP);
    TypeInto(form, ControlId::txtFlow, u"1000");
    TypeInto(form, ControlId::txtBeta, u"0.5");
    sheet.Refresh();
    QVERIFY(HasLineStarting(sheet.method, u"Steam, calculated: differential pressure"_s));
    QVERIFY(HasLineStarting(sheet.method, u"iteration from 50: "_s));
    QCOMPARE(sheet.method.last(), u"Result: "_s + form.txtDeltaP.text + u" Inches Water"_s);
    // Steam's viscosity and κ from its IF97 state: saturated vapour at 100 psig, 0.790 MPa
    // over the standard atmosphere, 169.9 °C; 0.25704 lb/ft³ typed lies 0.04 % above the
    // saturated vapour's 4.115557 kg/m³.
    QVERIFY(HasLineStarting(sheet.standard, u"viscosity = "_s + Loc(u"0.01464") + u" mPa·s, IAPWS at "_s + Loc(u"0.791")
                                                + u" MPa, "_s + Loc(u"169.9") + u" °C"_s));
    QVERIFY(HasLineStarting(sheet.standard, u"kappa = "_s + Loc(u"1.295") + u", IAPWS at "_s));
    QVERIFY(HasLineStarting(sheet.standard, u"IF97 saturated vapour at p1: "_s + Loc(u"4.115557") + u" kg/m³"_s));
    QVERIFY(HasLineStarting(sheet.standard, u"  Note: rho1 is above it: wet steam, or not steam"_s));

    form.Select(form.optGas);
    TypeInto(form, ControlId::txtTf, u"60");
    TypeInto(form, ControlId::txtPf, u"100");
    TypeInto(form, ControlId::txtGasSGb, u"1");
    form.Select(form.optCalcBeta);
    TypeInto(form, ControlId::txtFlow, u"570361");
    TypeInto(form, ControlId::txtDeltaP, u"100");
    sheet.Refresh();
    QVERIFY(HasLineStarting(sheet.method, u"Air - Gas, calculated: beta ratio"_s));
    QVERIFY(HasLineStarting(sheet.method, u"Tf = "_s + Loc(u"519.67") + u" °R"_s));
    QCOMPARE(sheet.method.last(), u"Result: "_s + form.txtBeta.text);
    QVERIFY(HasLineStarting(sheet.standard, u"The calculator's result differs by "_s));
    QCOMPARE(sheet.comparison().unknown, standard::Unknown::Bore);
}

void TestFormMethodSheet::noResultShowsTheMainMessageOnly()
{
    FreshForm f;
    frmMethodSheet sheet(f.form);
    QVERIFY(!f.form.lblMsg.caption.isEmpty());
    QCOMPARE(sheet.message, f.form.lblMsg.caption);
    QVERIFY(sheet.method.isEmpty());
    QVERIFY(sheet.standard.isEmpty());
    QCOMPARE(sheet.CopyText(), f.form.lblMsg.caption + u'\n');
    const QStringList page = sheet.Page(QDate(2027, 1, 3)).Texts();
    QCOMPARE(page.first(), frmMethodSheet::Caption);
    QCOMPARE(page.mid(page.size() - 4), (QStringList{QString(), f.form.lblMsg.caption, QString(), u"Page 2 of 2"_s}));
}

void TestFormMethodSheet::viscosityAndKappa()
{
    ScopedLocale guard(enUS);
    FreshForm f;
    frmBorewise& form = f.form;
    TypeInto(form, ControlId::txtTf, u"60");
    TypeInto(form, ControlId::txtPf, u"100");
    TypeInto(form, ControlId::txtGasSGb, u"1");
    form.Select(form.optCalcFR);
    TypeInto(form, ControlId::txtDeltaP, u"100");
    TypeInto(form, ControlId::txtBeta, u"0.5");
    frmMethodSheet sheet(form);
    const double defaultFlow = sheet.comparison().solution.figures.massFlow;
    QVERIFY(sheet.comparison().defaultViscosity);

    // The main window's key filter: digits and one point pass, letters do not.
    QCOMPARE(sheet.Field_KeyPress(sheet.txtViscosity, '5'), int('5'));
    QCOMPARE(sheet.Field_KeyPress(sheet.txtViscosity, 'x'), 0);
    sheet.SetText(sheet.txtViscosity, u"0.5"_s);
    sheet.SetSelection(sheet.txtViscosity, 3, 0);
    QCOMPARE(sheet.Field_KeyPress(sheet.txtViscosity, '.'), 0);

    // A viscosity of its own: no default named, a lower Reynolds number and another C.
    QVERIFY(!sheet.comparison().defaultViscosity);
    QVERIFY(sheet.standard.contains(u"viscosity = 0.5 mPa·s"_s));
    QVERIFY(sheet.comparison().solution.reynolds < 1e5);
    QVERIFY(sheet.comparison().solution.figures.massFlow != defaultFlow);
    sheet.SetText(sheet.txtKappa, u"1.4"_s);
    QVERIFY(sheet.standard.contains(u"kappa = 1.4"_s));
    // Text that is no viscosity above 0 is marked and said so, in place of a solution: the
    // default is not taken behind the user's back.
    for (const QString& bad : {u"-"_s, u"0"_s, u"-0.5"_s}) {
        sheet.SetText(sheet.txtViscosity, bad);
        QCOMPARE(sheet.txtViscosity.back, Colour::Yellow);
        QCOMPARE(sheet.standard.last(), u"No solution: Viscosity: '"_s + bad
                                            + u"' is not a number above 0; leave it blank for the default."_s);
        QVERIFY(!HasLineStarting(sheet.standard, u"C = "_s));
    }
    sheet.SetText(sheet.txtViscosity, QString());
    QCOMPARE(sheet.txtViscosity.back, Colour::Window);
    QVERIFY(HasLineStarting(sheet.standard, u"viscosity = 0.011 mPa·s (default for air - gas)"_s));
    QVERIFY(std::any_of(sheet.standard.begin(), sheet.standard.end(), [](const QString& l) {
        return l.startsWith(u"Re_D = "_s) && l.endsWith(u", on the default viscosity"_s);
    }));
    // The same for the other fields: an uncertainty below 0, a temperature below absolute zero.
    sheet.SetText(sheet.txtDpUncertainty, u"-1"_s);
    QCOMPARE(sheet.txtDpUncertainty.back, Colour::Yellow);
    QVERIFY(sheet.standard.last().startsWith(u"No solution: Uncertainty of dp: '-1'"_s));
    sheet.SetText(sheet.txtDpUncertainty, u"0.5"_s);
    sheet.SetText(sheet.txtMetalTemperature, u"-500"_s);
    QCOMPARE(sheet.txtMetalTemperature.back, Colour::Yellow);
    // Absolute zero itself is a temperature, as the batch tool takes it.
    sheet.SetText(sheet.txtMetalTemperature, u"-459.67"_s);
    QCOMPARE(sheet.txtMetalTemperature.back, Colour::Window);
    sheet.SetText(sheet.txtMetalTemperature, QString());
    // Δp's 0.5 % enters the flow's uncertainty by half.
    const standard::Solution& s = sheet.comparison().solution;
    QCOMPARE(sheet.comparison().flowUncertaintyPct.value_or(0),
             std::sqrt(std::pow(s.cUncertainty.value_or(0), 2) + std::pow(s.epsilonUncertainty, 2) + 0.25 * 0.5 * 0.5));
}

void TestFormMethodSheet::copyTextAndPage()
{
    ScopedLocale guard(enUS);
    FreshForm f;
    MakeLiquid(f.form);
    f.form.Select(f.form.optCalcDP);
    TypeInto(f.form, ControlId::txtFlow, u"100");
    TypeInto(f.form, ControlId::txtBeta, u"0.5");
    frmMethodSheet sheet(f.form);
    QVERIFY(sheet.message.isEmpty());
    const QString copy = sheet.CopyText();
    for (const QString& line : sheet.method + sheet.standard)
        QVERIFY2(copy.contains(line + u'\n'), qPrintable(line));
    QVERIFY(copy.indexOf(sheet.method.last()) < copy.indexOf(sheet.standard.first()));

    const QStringList page = sheet.Page().Texts();
    QCOMPARE(page.first(), frmMethodSheet::Caption);
    const qsizetype method = page.indexOf(frmMethodSheet::MethodHeading) + 1;
    QVERIFY(method > 0);
    QCOMPARE(page.mid(method, sheet.method.size()), sheet.method);
    QCOMPARE(page.mid(method + sheet.method.size() + 2, sheet.standard.size()), sheet.standard);
    QCOMPARE(page.last(), u"Page 2 of 2"_s);
    for (const QString& line : page)
        QVERIFY2(line.size() <= ReportSheetColumns, qPrintable(line));
}

// The standard's result in the unit the main window shows: kilograms per minute of a liquid are
// its mass flow × 60; and the calculated result is the one shown, before rounding.
// Steam held against IF97's saturated vapour at p1: the table where it lies more than 0.5 %
// off (68 and 385 psig) and where it agrees (150 psig); a typed density seven times the
// saturated vapour's (4.5 lb/ft³ at 20 bar, as FT-202): the note, no IF97 state, the defaults.
void TestFormMethodSheet::steamAgainstIF97_data()
{
    QTest::addColumn<bool>("table");
    QTest::addColumn<QString>("pressure");  // psig with the table, bar absolute typed
    QTest::addColumn<QString>("note");      // the note's start, "" for none
    QTest::addColumn<QString>("viscosity");
    QTest::newRow("68 psig table") << true << u"68"_s << u"  Note: the steam table lies "_s + Loc(u"-3.1")
                                   << u"IAPWS"_s;
    QTest::newRow("385 psig table") << true << u"385"_s << u"  Note: the steam table lies "_s + Loc(u"-1.1")
                                    << u"IAPWS"_s;
    QTest::newRow("150 psig table") << true << u"150"_s << QString() << u"IAPWS"_s;
    QTest::newRow("4.5 lb/ft3 at 20 bar") << false << u"20"_s << u"  Note: rho1 is above it"_s << u"default"_s;
}

void TestFormMethodSheet::steamAgainstIF97()
{
    QFETCH(bool, table);
    QFETCH(QString, pressure);
    QFETCH(QString, note);
    QFETCH(QString, viscosity);
    FreshForm f;
    frmBorewise& form = f.form;
    frmMethodSheet sheet(form);
    form.Select(form.optSteam);
    form.Select(form.optCalcDP);
    TypeInto(form, ControlId::txtFlow, u"1000");
    TypeInto(form, ControlId::txtBeta, u"0.6");
    if (table) {
        form.Select(form.optSteamTbl);
    } else {
        form.Select(form.optSuperheated);
        form.Select(form.cboPressUnit, RowOf(form.cboPressUnit, u"bar"_s));
        form.Select(form.optPabsolute);
        TypeInto(form, ControlId::txtDensity, u"4.5");
    }
    TypeInto(form, ControlId::txtPf, pressure);
    sheet.Refresh();
    QVERIFY2(!form.txtDeltaP.text.isEmpty(), qPrintable(form.lblMsg.caption));
    const Comparison& c = sheet.comparison();
    QVERIFY(c.steam && c.steam->saturatedDensity);
    QCOMPARE(QString::fromLatin1(FigureSourceWord(c.viscositySource)), viscosity);
    QCOMPARE(c.kappaSource, c.viscositySource);
    QVERIFY2(HasLineStarting(sheet.standard, u"  Note:"_s) == !note.isEmpty(), qPrintable(sheet.standard.join(u'\n')));
    if (!note.isEmpty())
        QVERIFY2(HasLineStarting(sheet.standard, note), qPrintable(sheet.standard.join(u'\n')));
    if (viscosity == u"default") {
        QVERIFY(HasLineStarting(sheet.standard, u"viscosity = "_s + Loc(u"0.015") + u" mPa·s (default for steam)"_s));
        QVERIFY(HasLineStarting(sheet.standard, u"kappa = "_s + Loc(u"1.3") + u" (default)"_s));
    }
}

// Pressures one after the other, more of them than the comparison keeps states for, and back:
// each case gets the state IF97 gives for its own p1 and ρ1.
void TestFormMethodSheet::steamStatesFollowTheCase()
{
    FreshForm f;
    frmBorewise& form = f.form;
    form.Select(form.optSteam);
    form.Select(form.optCalcDP);
    TypeInto(form, ControlId::txtFlow, u"1000");
    TypeInto(form, ControlId::txtBeta, u"0.6");
    for (const char* pressure : {"50", "60", "70", "80", "90", "100", "50", "80"}) {
        for (bool saturated : {true, false}) {
            form.Select(saturated ? form.optSaturated : form.optSuperheated);
            TypeInto(form, ControlId::txtDensity, u"0.12");
            TypeInto(form, ControlId::txtPf, QString::fromLatin1(pressure));
            const Comparison c = CompareWithStandard(form, {});
            QVERIFY2(c.available && c.steam, pressure);
            const double p1 = c.input.p1;
            const properties::State direct = saturated ? properties::SaturatedVapour(p1)
                                                       : properties::SteamAtPressureDensity(p1, c.input.density);
            QVERIFY(direct.ok());
            QCOMPARE(c.steam->pressure, p1);
            QCOMPARE(*c.steam->saturatedDensity, properties::SaturatedVapour(p1).density);
            QCOMPARE(c.steam->temperature, direct.temperature - 273.15);
            QCOMPARE(c.viscosity, direct.viscosity * 1e3);
            QCOMPARE(c.kappa, direct.IsentropicExponent());
        }
    }
}

void TestFormMethodSheet::resultsInTheWindowsUnit()
{
    ScopedLocale guard(enUS);
    FreshForm f;
    frmBorewise& form = f.form;
    MakeLiquid(form);
    form.Select(form.cboFlowUnit, RowOf(form.cboFlowUnit, u"Kilograms"_s));
    form.Select(form.optCalcFR);
    TypeInto(form, ControlId::txtDeltaP, u"100");
    TypeInto(form, ControlId::txtBeta, u"0.5");
    form.SetFocus(ControlId::None);
    frmMethodSheet sheet(form);
    const Comparison& c = sheet.comparison();
    QVERIFY(c.solution.solved());
    QVERIFY(std::fabs(c.isoResult / (c.solution.figures.massFlow * 60) - 1) < 1e-6);
    QVERIFY(std::fabs(c.calculatedResult / ToDouble(form.txtFlow.text) - 1) < 5e-4);
    QVERIFY(std::fabs(c.differencePct - (c.calculatedResult - c.isoResult) / c.isoResult * 100) < 1e-12);
    QCOMPARE(c.input.p1, 0.0);
    QCOMPARE(c.input.density, double(62.366f) * standard::exact::PoundPerCubicFoot);
}

// The figures typed reach the standard unchanged: a 105 mm pipe entered by hand, a 50 mm bore
// and 25 kPa (not 105.0036 mm from 4.134 in, 49.99956 mm from a 5-decimal beta, nor 25 kPa by
// way of inches of water); the standard's flow goes back to kg/min by the same factors, and
// the flow difference is the calculator's flow against the standard's through that bore and Δp.
void TestFormMethodSheet::typedFiguresReachTheStandard()
{
    ScopedLocale guard(deDE);
    FreshForm f;
    frmBorewise& form = f.form;
    MakeLiquid(form);
    form.Select(form.cboPipeIDUnit, RowOf(form.cboPipeIDUnit, u"Millimeters"_s));
    f.platform.inputAnswers = {u"105"_s};
    form.SetFocus(ControlId::cboPipeID);
    form.Select(form.cboPipeID, int(form.cboPipeID.rows.size()) - 1);
    form.Select(form.cboFlowUnit, RowOf(form.cboFlowUnit, u"Kilograms"_s));
    form.Select(form.cboDeltaPunit, RowOf(form.cboDeltaPunit, u"kPa"_s));
    form.Select(form.optCalcFR);
    TypeInto(form, ControlId::txtDeltaP, u"25");
    TypeInto(form, ControlId::txtOriBoreDia, u"50");
    form.SetFocus(ControlId::None);
    QVERIFY(!form.txtFlow.text.isEmpty());
    frmMethodSheet sheet(form);
    const Comparison& c = sheet.comparison();
    QVERIFY(c.solution.solved());
    const auto same = [](double a, double b) { return std::fabs(a / b - 1) < 1e-15; };
    QVERIFY2(same(c.input.pipe, 0.105), qPrintable(QString::number(c.input.pipe, 'g', 17)));
    QVERIFY2(same(c.input.bore, 0.050), qPrintable(QString::number(c.input.bore, 'g', 17)));
    QCOMPARE(c.input.deltaP, 25000.0);
    QVERIFY(same(c.isoResult, c.solution.figures.massFlow * 60));
    QVERIFY(same(c.calculatorFlow, c.calculatedResult / 60));
    QVERIFY(c.flowDifferencePct && same(*c.flowDifferencePct, (c.calculatorFlow - c.isoFlow) / c.isoFlow * 100));
    // In flow mode the two differences are one and the same.
    QVERIFY(std::fabs(*c.flowDifferencePct - c.differencePct) < 1e-9);
}

// Near the top of a gas's flow curve the calculator finds a differential pressure close to the
// absolute pressure; the standard has none, and the sheet says why beside the calculator's steps.
void TestFormMethodSheet::standardWithoutSolution()
{
    ScopedLocale guard(enUS);
    FreshForm f;
    frmBorewise& form = f.form;
    TypeInto(form, ControlId::txtTf, u"60");
    TypeInto(form, ControlId::txtPf, u"0");
    TypeInto(form, ControlId::txtGasSGb, u"0.6");
    form.Select(form.optCalcDP);
    TypeInto(form, ControlId::txtFlow, u"358951");
    TypeInto(form, ControlId::txtBeta, u"0.5");
    frmMethodSheet sheet(form);
    QVERIFY(!form.txtDeltaP.text.isEmpty());
    QVERIFY(HasLineStarting(sheet.method, u"iteration from 50: 100 steps, not settled; found by the bracketing search"_s));
    QCOMPARE(sheet.standard.last(),
             u"No solution: No differential pressure below the upstream pressure carries this flow."_s);
    QVERIFY(!HasLineStarting(sheet.standard, u"dp = "_s));
}

// The metals and their temperature belong to the case (as a case file opens them): the sheet
// shows them, takes d and D at that temperature, and gives back what the user chooses.
void TestFormMethodSheet::metalsOfTheCase()
{
    ScopedLocale guard(enUS);
    FreshForm f;
    frmBorewise& form = f.form;
    MakeLiquid(form);
    form.Select(form.optCalcFR);
    TypeInto(form, ControlId::txtDeltaP, u"100");
    TypeInto(form, ControlId::txtBeta, u"0.5");
    form.sheetFigures.plateMaterial = u"304 stainless"_s;
    form.sheetFigures.metalTemperature = u"250"_s;
    form.sheetFigures.metalTemperatureUnit = u"C"_s;
    frmMethodSheet sheet(form);
    QCOMPARE(sheet.cboPlateMaterial.Text(), u"304 stainless"_s);
    QCOMPARE(sheet.cboPipeMaterial.index, 0);
    QCOMPARE(sheet.cboMetalTemperatureUnit.Text(), u"°C"_s);
    const Comparison& c = sheet.comparison();
    QCOMPARE(c.metalTemperature.value_or(0), 250.0);
    QVERIFY(std::fabs(c.input.bore / (c.bore20 * (1 + 16.65e-6 * 230)) - 1) < 1e-15);
    QCOMPARE(c.input.pipe, c.pipe20);
    // Stainless at 250 °C in a cold pipe: d and β +0.383 %, d² +0.77 % and E +0.05 % (β 0.5):
    // about 0.83 % more flow than the cold bore gives.
    const double cold = Solve(standard::Case{c.input.compressible, c.pipe20, c.bore20, c.input.deltaP, 0,
                                             c.input.density, c.input.viscosity, 1.3, 0},
                              standard::Unknown::MassFlow)
                            .figures.massFlow;
    QVERIFY(std::fabs(c.solution.figures.massFlow / cold - 1 - 0.0083) < 0.0002);
    QVERIFY(std::any_of(sheet.standard.begin(), sheet.standard.end(), [&](const QString& l) {
        return l.startsWith(u"d = "_s) && l.endsWith(u" mm at 250 °C, 304 stainless"_s);
    }));
    // A liquid has no operating temperature: without one typed, the diameters stay as measured.
    sheet.SetText(sheet.txtMetalTemperature, QString());
    QVERIFY(!sheet.comparison().metalTemperature);
    QVERIFY(sheet.comparison().temperatureMissing);
    QCOMPARE(form.sheetFigures.metalTemperature, QString());
    sheet.Select(sheet.cboPipeMaterial, 1);
    QCOMPARE(form.sheetFigures.pipeMaterial, u"carbon steel"_s);
}

QTEST_GUILESS_MAIN(TestFormMethodSheet)
#include "TestFormMethodSheet.moc"
