// The steam and water property window's model: it opens on the calculator's pressure, shows
// the IF97 state again after every key (saturated, superheated, liquid), gives a reason and no
// figures for what is out of range, and "Use in Calculator" enters what a user would type: the
// calculator ends as it does when the same density or specific gravity is typed.

#include "form/frmMethodSheet.h"
#include "form/frmSteamProperties.h"
#include "tests/form/FormTest.h"

#include <QTest>

using namespace borewise;
using namespace borewise::test;
using namespace Qt::StringLiterals;

namespace {

// A steam case in flow rate mode: beta 0.6 on the default pipe, 100 in H2O, 20 bar absolute,
// superheated with a user-entered density.
void MakeSteamCase(frmBorewise& form)
{
    form.Select(form.optSteam);
    form.Select(form.optCalcFR);
    form.Select(form.optSuperheated);
    TypeInto(form, ControlId::txtDeltaP, u"100");
    TypeInto(form, ControlId::txtBeta, u"0.6");
    // Unit and absolute option are both set before the 20 is typed, so the number goes in under
    // the settings the tests rely on: 20 bar absolute, or 2 MPa.
    form.Select(form.cboPressUnit, RowOf(form.cboPressUnit, u"bar"_s));
    form.Select(form.optPabsolute);
    TypeInto(form, ControlId::txtPf, u"20");
    form.SetFocus(ControlId::None);
}

// Replaces the whole content of a field as a user would. The text is given in English notation and
// goes through Loc, so one literal serves both the point and the comma locale.
void TypeIn(frmSteamProperties& window, TextField& field, QStringView english)
{
    // With no character to type there is no key to send, so clearing the field is passed as an
    // edit to an empty string.
    if (english.isEmpty())
        return window.UserEdit(field, QString());
    // The old text is selected first so that typing replaces it; otherwise the "10" typed over an
    // opening "20" would join it instead.
    window.SetSelection(field, 0, int(field.text.size()));
    window.Type(field, Loc(english));
}

}  // namespace

// Every test builds its own calculator and window, so the default locale is the one state that
// could leak from one test to the next.
class TestFormSteamProperties : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs init and cleanup around every data row. A failed QCOMPARE or QVERIFY returns
    // from the test at once, so a reset at the end of a test body could be skipped and leave
    // German set for the next row; these two cannot be.
    void init() { QLocale::setDefault(enUS); }
    void cleanup() { QLocale::setDefault(enUS); }
    void figures_data();
    void figures();
    void noFigures_data();
    void noFigures();
    void useInCalculatorIsTyping_data();
    void useInCalculatorIsTyping();
    void useForLiquid();
    void supercritical();
    void typedFigure_data();
    void typedFigure();
};

void TestFormSteamProperties::figures_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("temperature");  // "" saturated vapour, "L" saturated liquid, else °C
    QTest::addColumn<QString>("phase");
    QTest::addColumn<QString>("density");  // lb/ft³
    QTest::addColumn<QString>("viscosity");
    QTest::addColumn<QString>("kappa");
    QTest::addColumn<QString>("enthalpy");
    for (const QLocale& locale : {enUS, deDE}) {
        // Keeps the row names distinct, as each state is listed once per locale.
        const char* l = locale == enUS ? "point" : "comma";
        QTest::addRow("saturated vapour, %s", l)
            << locale << u""_s << u"Saturated vapour, IF97 region 2"_s << u"0.626915"_s << u"0.0160909 mPa·s"_s
            << u"1.2788"_s << u"2,798.4 kJ/kg (1,203.1 Btu/lb)"_s;
        QTest::addRow("250 C, %s", l) << locale << u"250"_s << u"Superheated steam, IF97 region 2"_s << u"0.559978"_s
                                      << u"0.0178477 mPa·s"_s << u"1.2931"_s << u"2,903.2 kJ/kg (1,248.2 Btu/lb)"_s;
        // κ is ρw²/p, so a dense liquid with a high speed of sound gives hundreds where steam
        // gives about 1.3.
        QTest::addRow("saturated liquid, %s", l)
            << locale << u"L"_s << u"Saturated liquid, IF97 region 1"_s << u"53.0511"_s << u"0.126362 mPa·s"_s
            << u"707.6740"_s << u"908.6 kJ/kg (390.6 Btu/lb)"_s;
    }
}

void TestFormSteamProperties::figures()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, temperature);
    QFETCH(QString, phase);
    QFETCH(QString, density);
    QFETCH(QString, viscosity);
    QFETCH(QString, kappa);
    QFETCH(QString, enthalpy);
    QLocale::setDefault(locale);
    FreshForm f;
    MakeSteamCase(f.form);
    // The window takes its pressure, unit and reference from the calculator as it opens, so the
    // steam case has to be complete before this line.
    frmSteamProperties window(f.form);
    // Opened on the calculator's pressure.
    QCOMPARE(window.txtPressure.text, u"20"_s);
    QCOMPARE(window.cboPressureUnit.Text(), u"bar"_s);
    QVERIFY(window.optAbsolute.value && window.optSatVapour.value);
    // A saturated state is fixed by the pressure alone, so the temperature field stays disabled
    // until a temperature option is chosen.
    QVERIFY(!window.txtTemperature.enabled);

    if (temperature == u"L") {
        window.Select(window.optSatLiquid);
    } else if (!temperature.isEmpty()) {
        // The option comes before the typing because it is what enables the field.
        window.Select(window.optDegC);
        QVERIFY(window.txtTemperature.enabled);
        TypeIn(window, window.txtTemperature, temperature);
    }
    QVERIFY(window.HasFigures());
    QCOMPARE(window.lblPhase.caption, phase);
    QCOMPARE(window.lblDensity.caption, Loc(density));
    QCOMPARE(window.lblViscosity.caption, Loc(viscosity));
    QCOMPARE(window.lblKappa.caption, Loc(kappa));
    QCOMPARE(window.lblEnthalpy.caption, Loc(enthalpy));
    // The saturation temperature depends on pressure only, so one caption fits all rows, the 250
    // °C one too. The °F figure comes from the unrounded temperature: 212.38 × 1.8 + 32 would show
    // 414.28.
    QCOMPARE(window.lblSatTemp.caption, Loc(u"212.38 °C (414.29 °F)"));
    QVERIFY(window.message().isEmpty());
    QVERIFY(window.cmdUseInCalculator.enabled);

    // Every key shows the figures again; the density unit is the calculator's list.
    TypeIn(window, window.txtPressure, u"10");
    QCOMPARE(window.lblSatTemp.caption, Loc(u"179.89 °C (355.79 °F)"));
    window.Select(window.cboDensityUnit, RowOf(window.cboDensityUnit, u"kg/cubic meter"_s));
    // Rows arrive here as vapour, liquid or 250 °C steam; going back to saturated vapour brings
    // them to one state, so a single expected density serves them all.
    window.Select(window.optSatVapour);
    QCOMPARE(window.lblDensity.caption, Loc(u"5.14543"));
}

void TestFormSteamProperties::noFigures_data()
{
    QTest::addColumn<QString>("pressure");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("temperature");  // °F; "" saturated vapour
    QTest::addColumn<QString>("message");
    QTest::newRow("no pressure") << u""_s << u"bar"_s << u""_s << u"Enter the pressure."_s;
    // "-" stands for an empty temperature field, because "" already means that no temperature
    // option is chosen.
    QTest::newRow("no temperature") << u"20"_s << u"bar"_s << u"-"_s << u"Enter the temperature."_s;
    QTest::newRow("above the critical pressure")
        << u"230"_s << u"bar"_s << u""_s << u"Above the critical pressure, 22.064 MPa, there is no saturation."_s;
    // 1001 bar is 100.1 MPa, just past the limit. A temperature is given so that the range message
    // is reached and not the one about saturation.
    QTest::newRow("above 100 MPa") << u"1001"_s << u"bar"_s << u"500"_s
                                   << u"The pressure is outside 0 to 100 MPa (absolute)."_s;
    // 1500 °F is about 815.6 °C, and the 31 °F of the next row about -0.6 °C, one beyond each end
    // of the range.
    QTest::newRow("above 800 C") << u"20"_s << u"bar"_s << u"1500"_s << u"The temperature is outside 0 to 800 °C."_s;
    QTest::newRow("below 0 C") << u"20"_s << u"bar"_s << u"31"_s << u"The temperature is outside 0 to 800 °C."_s;
}

void TestFormSteamProperties::noFigures()
{
    QFETCH(QString, pressure);
    QFETCH(QString, unit);
    QFETCH(QString, temperature);
    QFETCH(QString, message);
    FreshForm f;
    MakeSteamCase(f.form);
    frmSteamProperties window(f.form);
    // Figures are there to begin with, so their absence below shows that the edits removed them.
    QVERIFY(window.HasFigures());
    if (!temperature.isEmpty()) {
        window.Select(window.optDegF);
        TypeIn(window, window.txtTemperature, temperature == u"-" ? u""_s : temperature);
    }
    window.Select(window.cboPressureUnit, RowOf(window.cboPressureUnit, unit));
    TypeIn(window, window.txtPressure, pressure);
    QCOMPARE(window.message(), message);
    QVERIFY(!window.HasFigures());
    QVERIFY(!window.cmdUseInCalculator.enabled);
    QVERIFY(window.lblDensity.caption.isEmpty() && window.lblKappa.caption.isEmpty());
    // Use refuses by itself as well, so a call that does not go through the disabled button still
    // yields no entry.
    QVERIFY(!window.Use());
}

// "Use in Calculator" against the user typing the same density: the two calculators end alike,
// control for control, whatever the calculator showed before (another flow type, the table).
void TestFormSteamProperties::useInCalculatorIsTyping_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("before");  // 0 steam superheated, 1 steam table, 2 liquid
    QTest::addColumn<bool>("saturated");
    for (const QLocale& locale : {enUS, deDE}) {
        const char* l = locale == enUS ? "point" : "comma";
        QTest::addRow("superheated on superheated, %s", l) << locale << 0 << false;
        QTest::addRow("saturated on the table, %s", l) << locale << 1 << true;
        QTest::addRow("superheated on a liquid, %s", l) << locale << 2 << false;
    }
}

void TestFormSteamProperties::useInCalculatorIsTyping()
{
    QFETCH(QLocale, locale);
    QFETCH(int, before);
    QFETCH(bool, saturated);
    QLocale::setDefault(locale);
    // Both calculators go through the same steps up to the entry, so a difference at the end can
    // come only from how the density got in.
    FreshForm used, typed;
    for (frmBorewise* form : {&used.form, &typed.form}) {
        MakeSteamCase(*form);
        if (before == 1) {
            form->Select(form->optSaturated);
            form->Select(form->optSteamTbl);
        } else if (before == 2) {
            MakeLiquid(*form);
        }
    }
    frmSteamProperties window(used.form);
    if (!saturated) {
        window.Select(window.optDegC);
        TypeIn(window, window.txtTemperature, u"250");
    }
    const auto entry = window.Use();
    QVERIFY(entry);
    QCOMPARE(entry->fluid, Fluid::Steam);
    QCOMPARE(entry->saturated, saturated);
    QCOMPARE(entry->density, Loc(saturated ? u"0.626915" : u"0.559978"));
    // The entry carries more digits of κ than the window's label: 1.278784 is shown as 1.2788 and
    // entered as 1.27878.
    QCOMPARE(entry->kappa, Loc(saturated ? u"1.27878" : u"1.29313"));
    frmMethodSheet sheet(used.form);
    // The sheet is handed over as well because viscosity and κ go there; both are read back from
    // it at the end.
    EnterInCalculator(used.form, *entry, &sheet);

    // The user: steam, the steam kind, user entered, and the density typed.
    typed.form.Select(typed.form.optSteam);
    typed.form.Select(saturated ? typed.form.optSaturated : typed.form.optSuperheated);
    typed.form.Select(typed.form.optSteamUser);
    if (before == 2) {  // the steam case again after the liquid
        TypeInto(typed.form, ControlId::txtBeta, u"0.6");
    }
    // The entry's own string is typed, already in the row's locale, so both calculators get the
    // same characters.
    typed.form.UserEdit(typed.form.txtDensity, entry->density);
    if (before == 2)
        TypeInto(used.form, ControlId::txtBeta, u"0.6");
    QCOMPARE(WindowState(used.form), WindowState(typed.form));
    // Two calculators that both failed to work out a flow would also compare equal; this rules
    // that out.
    QVERIFY(!used.form.txtFlow.text.isEmpty());
    sheet.Refresh();
    QCOMPARE(sheet.txtViscosity.text, entry->viscosity);
    QCOMPARE(sheet.txtKappa.text, entry->kappa);
}

// A liquid goes in as its flowing specific gravity over the calculator's 62.366 lb/ft³ water,
// and takes no κ.
void TestFormSteamProperties::useForLiquid()
{
    FreshForm f;
    MakeSteamCase(f.form);
    frmSteamProperties window(f.form);
    window.Select(window.optDegF);
    // At 20 bar water boils at about 414 °F, so 60 °F is well inside the liquid.
    TypeIn(window, window.txtTemperature, u"60");
    QCOMPARE(window.lblPhase.caption, u"Compressed liquid, IF97 region 1"_s);
    const auto entry = window.Use();
    QVERIFY(entry);
    QCOMPARE(entry->fluid, Fluid::Liquid);
    // 62.366 lb/ft³ is about 999.01 kg/m³, and 999.90 / 999.01 gives 1.00089.
    QCOMPARE(entry->sgf, u"1.00089"_s);  // 999.90 kg/m³ at 60 °F and 20 bar, over 62.366 lb/ft³
    QVERIFY(entry->kappa.isEmpty());
    // Without a method sheet the entry must still reach the calculator.
    EnterInCalculator(f.form, *entry, nullptr);
    QVERIFY(f.form.optLiquid.value && f.form.optSgUser.value);
    QCOMPARE(f.form.txtSGf.text, entry->sgf);
}

// Above the critical point: region 3, no saturation temperature, still steam for the calculator.
void TestFormSteamProperties::supercritical()
{
    FreshForm f;
    MakeSteamCase(f.form);
    frmSteamProperties window(f.form);
    window.Select(window.optDegC);
    TypeIn(window, window.txtTemperature, u"400");
    // 250 bar is 25 MPa, above the critical 22.064 MPa, and 400 °C is above the critical 647.096
    // K, about 373.95 °C. Until this line the state is plain superheated steam at 20 bar.
    TypeIn(window, window.txtPressure, u"250");
    QCOMPARE(window.lblPhase.caption, u"Supercritical fluid, IF97 region 3"_s);
    QCOMPARE(window.lblSatTemp.caption, u"none above 22.064 MPa"_s);
    const auto entry = window.Use();
    QVERIFY(entry && entry->fluid == Fluid::Steam && !entry->saturated);
}

void TestFormSteamProperties::typedFigure_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("expected");
    QTest::newRow("six digits") << enUS << 10.0421223 << 9 << u"10.0421"_s;
    QTest::newRow("comma") << deDE << 10.0421223 << 9 << u"10,0421"_s;
    QTest::newRow("small") << enUS << 0.0160909 << 9 << u"0.0160909"_s;
    // Six digits would need the 11 characters of 0.000123456; nine leave room for 0.0001235, with
    // the last digit rounded. The row above fills its nine exactly.
    QTest::newRow("cut to the field") << enUS << 0.000123456 << 9 << u"0.0001235"_s;
    QTest::newRow("trailing zeros dropped") << enUS << 1.3 << 9 << u"1.3"_s;
    QTest::newRow("no grouping") << enUS << 12345.678 << 9 << u"12345.7"_s;
}

void TestFormSteamProperties::typedFigure()
{
    QFETCH(QLocale, locale);
    QFETCH(double, value);
    QFETCH(int, length);
    QFETCH(QString, expected);
    // TypedFigure is given no locale and follows the default one, so this has to come before the
    // call.
    QLocale::setDefault(locale);
    QCOMPARE(TypedFigure(value, length), expected);
}

QTEST_MAIN(TestFormSteamProperties)
#include "TestFormSteamProperties.moc"
