// The fluid panel: flow type switches, the specific gravity and steam density options, the
// steam table look-up and the compressibility correction with its warning.

#include "tests/form/FormTest.h"

#include <QtTest>

using namespace borewise;
using namespace borewise::test;
using namespace Qt::StringLiterals;

// Drives the window model as a user would, by selecting options and units and typing into fields,
// and checks how the fluid panel responds. Each test starts from a FreshForm, which is in gas and
// beta mode with one recalculation done, then reads back visibility, enabled state, colours,
// focus, messages and results. The recalculation counter is sampled just before an action and
// compared just after, because one user action must recalculate once, or not at all when a look-up
// fails. Rows that type a number often send its last character separately, so that only that key
// is counted. Expected decimals go through Loc to match the running locale.
class TestFormFluidPanel : public QObject {
    Q_OBJECT
private slots:
    void flowTypeSwitch_data();
    void flowTypeSwitch();
    void gasSwitchKeepsEntries();
    void gasSwitchChecksWarning();
    void sgCalculatedFromDensity_data();
    void sgCalculatedFromDensity();
    void sgSourceBackToUser();
    void liquidMassUnitHidesBaseSG();
    void steamState();
    void steamTable_data();
    void steamTable();
    void steamTableFailure();
    void compressibilityWarning_data();
    void compressibilityWarning();
    void compressibilityOptions();
    void gasMassFlowByDensityNeedsNoBaseSG();
};

namespace {

// Returns the form's own option, so that it can be passed to Select. A type other than "L" or "S"
// gives the gas option.
OptionButton& FlowTypeOption(frmBorewise& form, const QString& type)
{
    return type == u"L" ? form.optLiquid : type == u"S" ? form.optSteam : form.optGas;
}

}  // namespace

void TestFormFluidPanel::flowTypeSwitch_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    // The six rows are all the ordered pairs of different fluids, so each switch is a real change.
    QTest::newRow("gas to liquid") << u"G"_s << u"L"_s;
    QTest::newRow("steam to liquid") << u"S"_s << u"L"_s;
    QTest::newRow("gas to steam") << u"G"_s << u"S"_s;
    QTest::newRow("liquid to steam") << u"L"_s << u"S"_s;
    QTest::newRow("liquid to gas") << u"L"_s << u"G"_s;
    QTest::newRow("steam to gas") << u"S"_s << u"G"_s;
}

void TestFormFluidPanel::flowTypeSwitch()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    FreshForm f;
    frmBorewise& form = f.form;
    // A fresh form is already in gas, so only the other two starting fluids need selecting.
    if (from != u"G")
        form.Select(FlowTypeOption(form, from));
    // Leave other flow and time units selected: the switch must go to the preferred rows.
    form.Select(form.cboFlowUnit, 1);
    form.Select(form.cboTimeUnit, 3);
    // Typing also leaves the focus on the flow field, which the gas branch at the end relies on.
    TypeInto(form, ControlId::txtFlow, u"12");
    // Sampled after the set-up, whose own selections and keys recalculate too.
    const int before = form.recalculations;

    form.Select(FlowTypeOption(form, to));

    // The switch refills the unit list, selects units and may empty the density, yet all of that
    // must add up to a single recalculation.
    QCOMPARE(form.recalculations, before + 1);
    QCOMPARE(form.FlowType, test::FluidOf(to));
    // If this flag stayed set after the switch, the window would be left in the state meant only
    // for the handler's own changes.
    QVERIFY(!form.SuppressCalc);
    for (const QString& type : {u"L"_s, u"S"_s, u"G"_s}) {
        const OptionButton& option = FlowTypeOption(form, type);
        QCOMPARE(option.value, type == to);
        QCOMPARE(option.back, type == to ? Colour::Green : Colour::Silver);
    }
    const bool liquid = to == u"L", steam = to == u"S", gas = to == u"G";
    QCOMPARE(form.fraSG.visible, liquid);
    QCOMPARE(form.fraDensity.visible, liquid || steam);
    QCOMPARE(form.fraPress.visible, steam || gas);
    QCOMPARE(form.fraTemp.visible, gas);
    QCOMPARE(form.fraGasSG.visible, gas);
    QCOMPARE(form.fraCompCorrection.visible, gas);
    // Refilling the flow units must not touch the number typed beside them.
    QCOMPARE(form.txtFlow.text, u"12"_s);

    struct Units {
        int rows;
        QString flow, time;
    };
    // The number of flow units and the preferred flow and time unit for the new fluid. Row 1 and
    // row 3, selected above, must not carry over into the new lists.
    const Units units = liquid  ? Units{13, u"Gallons"_s, u"Minute"_s}
                        : steam ? Units{2, u"Pounds"_s, u"Hour"_s}
                                : Units{4, u"Standard Cubic Feet"_s, u"Day"_s};
    QCOMPARE(form.cboFlowUnit.rows.size(), units.rows);
    QCOMPARE(form.cboFlowUnit.Text(), units.flow);
    QCOMPARE(form.cboTimeUnit.Text(), units.time);
    // FlowUnitList runs alongside the rows of the drop-down, so both must have the same length
    // after the refill.
    QCOMPARE(form.FlowUnitList.size(), units.rows);

    if (liquid) {
        QCOMPARE(form.fraDensity.geometry.top, 1320);
        // With the gravity typed by the user, the density is not an entry for a liquid: the frame
        // stays visible but disabled, and its field is empty and grey.
        QVERIFY(!form.fraDensity.enabled);
        QVERIFY(!form.lblSteamTbl.visible);
        QVERIFY(form.optSgUser.value && !form.optSgCalc.value);
        QVERIFY(form.EffectivelyEnabled(ControlId::txtSGf));
        QCOMPARE(form.txtSGf.back, Colour::Window);
        QVERIFY(form.txtDensity.text.isEmpty());
        QCOMPARE(form.txtDensity.back, Colour::LightGrey);
        QVERIFY(!form.EffectivelyEnabled(ControlId::txtDensity));
        QVERIFY(!form.lblDensity.enabled && !form.cboDensityUnit.enabled);
        // These four options matter to steam only; the steam branch checks that the same four are
        // enabled again.
        for (OptionButton* o : {&form.optSaturated, &form.optSuperheated, &form.optSteamUser, &form.optSteamTbl})
            QVERIFY(!o->enabled);
        QCOMPARE(form.focus, ControlId::txtSGf);
    } else if (steam) {
        QCOMPARE(form.fraDensity.geometry.top, 360);
        QCOMPARE(form.fraPress.geometry.width, 9015);
        QVERIFY(form.fraDensity.enabled && form.lblSteamTbl.visible);
        // Steam starts with a saturated state and a typed density, so the empty density field is
        // the first thing to fill in and gets the focus.
        QVERIFY(form.optSaturated.value && form.optSteamUser.value);
        QVERIFY(form.EffectivelyEnabled(ControlId::txtDensity));
        QCOMPARE(form.txtDensity.back, Colour::Window);
        QVERIFY(form.txtDensity.text.isEmpty());
        QVERIFY(form.cboDensityUnit.enabled && form.cboPressUnit.enabled);
        for (OptionButton* o : {&form.optSaturated, &form.optSuperheated, &form.optSteamUser, &form.optSteamTbl})
            QVERIFY(o->enabled);
        QCOMPARE(form.focus, ControlId::txtDensity);
        // The panel's message is the one of the single recalculation.
        QCOMPARE(form.lblMsg.caption, u"Incomplete fluid data (Operating Density, Operating Pressure)."_s);
        QCOMPARE(form.lblMsg.back, Colour::Yellow);
    } else {
        // The pressure frame is shared by steam and gas but is narrower for gas, 6555 against
        // 9015, so the switch has to resize it each way.
        QCOMPARE(form.fraPress.geometry.width, 6555);
        QVERIFY(form.EffectivelyEnabled(ControlId::txtTf));
        QCOMPARE(form.txtTf.back, Colour::Window);
        QVERIFY(form.optDegF.enabled && form.optDegC.enabled && form.cboPressUnit.enabled);
        // The focus stays where it was.
        QCOMPARE(form.focus, ControlId::txtFlow);
    }
}

void TestFormFluidPanel::gasSwitchKeepsEntries()
{
    FreshForm f;
    frmBorewise& form = f.form;
    // The options are set before the values are typed, so that what their handlers do cannot
    // disturb the entries under test.
    form.Select(form.optCompZf);
    form.Select(form.optDegC);
    form.Select(form.optPabsolute);
    TypeInto(form, ControlId::txtTf, u"20");
    TypeInto(form, ControlId::txtPf, u"50");
    TypeInto(form, ControlId::txtGasSGb, u"0.6");
    TypeInto(form, ControlId::txtZf, u"0.98");

    // Passing through both other fluids runs the liquid and the steam handler before gas comes
    // back.
    form.Select(form.optLiquid);
    form.Select(form.optSteam);
    form.Select(form.optGas);

    // The steam handler empties the density only; the gas entries and options stay.
    QCOMPARE(form.txtTf.text, u"20"_s);
    QCOMPARE(form.txtPf.text, u"50"_s);
    QCOMPARE(form.txtGasSGb.text, Loc(u"0.6"));
    QCOMPARE(form.txtZf.text, Loc(u"0.98"));
    QVERIFY(form.optCompZf.value && form.txtZf.visible);
    QVERIFY(form.optDegC.value && form.optPabsolute.value);
}

void TestFormFluidPanel::gasSwitchChecksWarning()
{
    FreshForm f;
    frmBorewise& form = f.form;
    // 500 psig is above the 200 psig limit, which gives a visible warning to start from.
    TypeInto(form, ControlId::txtPf, u"500");
    QVERIFY(form.fraZfCompWarning.visible);

    // A pressure changed while steam is selected is checked when gas returns.
    form.Select(form.optSteam);
    // The warning belongs to gas, so this change has to be picked up by the switch back: 100 psig
    // is below the limit and the old warning must go.
    TypeInto(form, ControlId::txtPf, u"100");
    form.Select(form.optGas);
    QVERIFY(!form.fraZfCompWarning.visible);

    form.Select(form.optSteam);
    TypeInto(form, ControlId::txtPf, u"250");
    form.Select(form.optGas);
    QVERIFY(form.fraZfCompWarning.visible);
    // 250 psig lies between 200 and 400, so the colour is yellow, although the first warning, at
    // 500 psig, was in the red range.
    QCOMPARE(form.fraZfCompWarning.back, Colour::Yellow);
}

void TestFormFluidPanel::sgCalculatedFromDensity_data()
{
    QTest::addColumn<QString>("density");
    QTest::addColumn<int>("unitRow");
    QTest::addColumn<QString>("sgf");
    QTest::newRow("62.366 lb/ft3: water") << u"62.366"_s << 0 << u"1.0000"_s;
    // 1000 kg/m3 is about 62.428 lb/ft3, and 62.428 / 62.366 gives 1.0010.
    QTest::newRow("1000 kg/m3") << u"1000"_s << 1 << u"1.0010"_s;
    QTest::newRow("31.183 lb/ft3") << u"31.183"_s << 0 << u"0.5000"_s;
    // A density of zero or less gives no gravity, so the field is left empty rather than showing
    // 0.0000 or a negative number.
    QTest::newRow("0: nothing") << u"0"_s << 0 << u""_s;
    QTest::newRow("negative: nothing") << u"-5"_s << 0 << u""_s;
}

void TestFormFluidPanel::sgCalculatedFromDensity()
{
    QFETCH(QString, density);
    QFETCH(int, unitRow);
    QFETCH(QString, sgf);
    FreshForm f;
    frmBorewise& form = f.form;
    form.Select(form.optLiquid);
    form.Select(form.optSgCalc);

    // The two fields swap roles: the gravity becomes a grey output and the density the entry that
    // receives the focus.
    QVERIFY(!form.txtSGf.enabled);
    QCOMPARE(form.txtSGf.back, Colour::LightGrey);
    QVERIFY(form.EffectivelyEnabled(ControlId::txtDensity));
    QCOMPARE(form.txtDensity.back, Colour::Window);
    QVERIFY(form.lblDensity.enabled && form.cboDensityUnit.enabled);
    QCOMPARE(form.focus, ControlId::txtDensity);

    // The unit first, then the density typed in it; the last key recalculates exactly once
    // (the calculated gravity lands in a disabled field, which starts nothing).
    form.Select(form.cboDensityUnit, unitRow);
    // For "62.366" this types "62.36" and leaves the last "6" for the counted key. For "0" nothing
    // is typed here; the call just moves the focus.
    TypeInto(form, ControlId::txtDensity, QStringView(density).chopped(1));
    const int before = form.recalculations;
    form.Type(Loc(QStringView(density).right(1)));
    QCOMPARE(form.recalculations, before + 1);
    QCOMPARE(form.txtDensity.text, Loc(density));
    QCOMPARE(form.txtSGf.text, Loc(sgf));
}

void TestFormFluidPanel::sgSourceBackToUser()
{
    FreshForm f;
    frmBorewise& form = f.form;
    form.Select(form.optLiquid);
    form.Select(form.optSgCalc);
    TypeInto(form, ControlId::txtDensity, u"62.366");
    QCOMPARE(form.txtSGf.text, Loc(u"1.0000"));

    // The unit change recomputes the gravity from the same density in the new unit.
    form.Select(form.cboDensityUnit, 1);
    // 62.366 kg/m3 is about 3.893 lb/ft3, and 3.893 / 62.366 gives 0.0624.
    QCOMPARE(form.txtSGf.text, Loc(u"0.0624"));

    form.Select(form.optSgUser);
    QVERIFY(form.txtSGf.enabled);
    QCOMPARE(form.txtSGf.back, Colour::Window);
    // The calculated gravity must not stay behind as if the user had typed it, and the density it
    // came from goes with it.
    QVERIFY(form.txtSGf.text.isEmpty());
    QVERIFY(form.txtDensity.text.isEmpty());
    QCOMPARE(form.txtDensity.back, Colour::LightGrey);
    QVERIFY(!form.fraDensity.enabled && !form.EffectivelyEnabled(ControlId::txtDensity));
    QCOMPARE(form.focus, ControlId::txtSGf);
}

void TestFormFluidPanel::liquidMassUnitHidesBaseSG()
{
    FreshForm f;
    frmBorewise& form = f.form;
    form.Select(form.optLiquid);
    // The row is looked up by its text because the list of flow units differs between fluids.
    // RowOf gives -1 for a missing text, which the next check catches before it is used as a row.
    const int kilograms = RowOf(form.cboFlowUnit, u"Kilograms"_s);
    QVERIFY(kilograms >= 0);

    form.Select(form.cboFlowUnit, kilograms);
    // The base gravity turns a volume at base conditions into mass, so a mass flow has no use for
    // it. The field and both its labels go together, and a volume unit brings them back.
    QVERIFY(!form.txtSGb.visible && !form.lblSGb1.visible && !form.lblSGb2.visible);
    form.Select(form.cboFlowUnit, RowOf(form.cboFlowUnit, u"Liters"_s));
    QVERIFY(form.txtSGb.visible && form.lblSGb1.visible && form.lblSGb2.visible);
}

void TestFormFluidPanel::steamState()
{
    FreshForm f;
    frmBorewise& form = f.form;
    form.Select(form.optSteam);
    form.Select(form.optSteamTbl);
    QVERIFY(form.optSteamTbl.value);

    // Every change of the steam state returns to a typed density.
    form.SetFocus(ControlId::txtFlow);
    form.Select(form.optSuperheated);
    QVERIFY(form.optSteamUser.value && !form.optSteamTbl.value);
    // The table is entered with a pressure alone. That fixes the density of saturated steam but
    // not of superheated steam, which also depends on temperature, so the table cannot be chosen
    // here.
    QVERIFY(!form.optSteamTbl.enabled && !form.lblSteamTbl.enabled);
    QVERIFY(form.txtDensity.enabled);
    // The focus was put on the flow field beforehand, so finding it here proves that the handler
    // moved it.
    QCOMPARE(form.focus, ControlId::txtDensity);

    form.Select(form.optSaturated);
    // Going back to saturated steam makes the table available again but does not select it; the
    // user has to choose it anew.
    QVERIFY(form.optSteamTbl.enabled && form.lblSteamTbl.enabled);
    QVERIFY(form.optSteamUser.value && !form.optSteamTbl.value);
}

void TestFormFluidPanel::steamTable_data()
{
    // The pressure typed, its unit and reference, the density unit: the density looked up.
    QTest::addColumn<QString>("pressure");
    QTest::addColumn<QString>("pressUnit");
    QTest::addColumn<bool>("absolute");
    QTest::addColumn<int>("densityUnitRow");
    QTest::addColumn<QString>("density");
    QTest::newRow("100 psig") << u"100"_s << u"PSI"_s << false << 0 << u"0.25704"_s;
    // A pressure between two table rows: one psi above 100 adds 0.00213 to the 0.25704 of the row
    // before.
    QTest::newRow("101 psig: interpolated") << u"101"_s << u"PSI"_s << false << 0 << u"0.25917"_s;
    // The last pressure of the table is still inside it; steamTableFailure goes beyond it.
    QTest::newRow("3000 psig: last row") << u"3000"_s << u"PSI"_s << false << 0 << u"11.86182"_s;
    // The table is entered with gauge pressure, so 14.7 is taken off an absolute one.
    QTest::newRow("14.7 psia is 0 psig") << u"14.7"_s << u"PSI"_s << true << 0 << u"0.03738"_s;
    // The same look-up as for 100 psig, then converted: 0.25704 * 16.0185 is about 4.11738.
    QTest::newRow("100 psig in kg/m3") << u"100"_s << u"PSI"_s << false << 1 << u"4.11738"_s;
    // 2 bar is about 29.0 psi, which is what the table is entered with.
    QTest::newRow("2 bar") << u"2"_s << u"bar"_s << false << 0 << u"0.10359"_s;
}

void TestFormFluidPanel::steamTable()
{
    QFETCH(QString, pressure);
    QFETCH(QString, pressUnit);
    QFETCH(bool, absolute);
    QFETCH(int, densityUnitRow);
    QFETCH(QString, density);
    FreshForm f;
    frmBorewise& form = f.form;
    form.Select(form.optSteam);
    // A known density at 50 psig is set up first, so that each row has to replace a figure that is
    // already there.
    TypeInto(form, ControlId::txtPf, u"50");
    int before = form.recalculations;
    form.Select(form.optSteamTbl);
    QCOMPARE(form.recalculations, before + 1);
    QVERIFY(!form.txtDensity.enabled);
    QCOMPARE(form.txtDensity.back, Colour::LightGrey);
    // The density is now an output, so the focus goes to the pressure that determines it.
    QCOMPARE(form.focus, ControlId::txtPf);
    QCOMPARE(form.txtDensity.text, Loc(u"0.14969"));

    // Each thing the look-up depends on runs it again; the density written into the disabled
    // field starts no look-up or recalculation of its own.
    form.Select(form.cboDensityUnit, densityUnitRow);
    form.Select(form.cboPressUnit, RowOf(form.cboPressUnit, pressUnit));
    if (absolute)
        form.Select(form.optPabsolute);
    // The pressure is typed after the units, so that its last key is the one look-up being
    // counted. For "2" nothing is typed here: the old 50 stays selected and the next key replaces
    // it.
    TypeInto(form, ControlId::txtPf, QStringView(pressure).chopped(1));
    before = form.recalculations;
    form.Type(Loc(QStringView(pressure).right(1)));
    QCOMPARE(form.recalculations, before + 1);
    QCOMPARE(form.txtDensity.text, Loc(density));
}

void TestFormFluidPanel::steamTableFailure()
{
    FreshForm f;
    frmBorewise& form = f.form;
    form.Select(form.optSteam);
    TypeInto(form, ControlId::txtFlow, u"1280");
    TypeInto(form, ControlId::txtDeltaP, u"100");
    TypeInto(form, ControlId::txtPf, u"100");
    // In beta mode the flow, the drop, the pressure and the density from the table complete the
    // case, so there is a result and printing is allowed. The failure below has to take both away.
    form.Select(form.optSteamTbl);
    QVERIFY(!form.txtBeta.text.isEmpty());
    QVERIFY(!form.txtOriBoreDia.text.isEmpty());
    QVERIFY(form.cmdPrint.enabled);

    // 1000 psig is in the table, 10001 psig is not: the look-up fails on the last key, which
    // then recalculates nothing and clears the result.
    TypeInto(form, ControlId::txtPf, u"1000");
    // The result is still there one key before the failure, so its loss can only come from the key
    // that follows.
    QVERIFY(!form.txtBeta.text.isEmpty());
    const int before = form.recalculations;
    // Typed without setting the focus again, which would select the whole text: the digit is
    // appended and makes 10001.
    form.Type(u"1");
    QCOMPARE(form.recalculations, before);
    // The limit is named in gauge PSI with the locale's grouping. A recalculation with the emptied
    // density could put an "Incomplete fluid data" message in its place.
    QCOMPARE(form.lblMsg.caption,
             u"The Op. Pressure exceeds the steam table maximum: "_s + Loc(u"3,000") + u" PSI (gauge)"_s);
    QCOMPARE(form.lblMsg.back, Colour::Yellow);
    QVERIFY(form.txtDensity.text.isEmpty());
    QVERIFY(form.txtBeta.text.isEmpty());
    QVERIFY(form.txtOriBoreDia.text.isEmpty());
    // Print is disabled in both places, the button and the menu, as no result is left to print.
    QVERIFY(!form.cmdPrint.enabled && !form.mnuPrint.enabled);

    // Choosing the table with the pressure out of range does not recalculate either.
    form.Select(form.optSteamUser);
    QCOMPARE(form.focus, ControlId::txtDensity);
    // Sampled after the return to a typed density; the same count has to hold through both
    // attempts below.
    const int again = form.recalculations;
    form.Select(form.optSteamTbl);
    QCOMPARE(form.recalculations, again);
    QCOMPARE(form.focus, ControlId::txtPf);
    QVERIFY(form.lblMsg.caption.startsWith(u"The Op. Pressure exceeds the steam table maximum: "_s));

    // Nor does a density unit change.
    form.Select(form.cboDensityUnit, 1);
    QCOMPARE(form.recalculations, again);
}

void TestFormFluidPanel::compressibilityWarning_data()
{
    QTest::addColumn<QString>("pressure");
    QTest::addColumn<QString>("pressUnit");
    QTest::addColumn<bool>("absolute");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<Colour>("back");
    QTest::addColumn<QString>("caption");
    const QString may = u"may result in erroneous computations."_s;
    const QString will = u"will result in erroneous computations."_s;
    // The limits are exclusive: exactly 200 psig gives no warning and exactly 400 psig is still
    // "may". The 200.1 and 400.1 rows lie just beyond them.
    QTest::newRow("200 psig: none") << u"200"_s << u"PSI"_s << false << false << Colour::Yellow << may;
    QTest::newRow("200.1 psig: may") << u"200.1"_s << u"PSI"_s << false << true << Colour::Yellow << may;
    QTest::newRow("400 psig: may") << u"400"_s << u"PSI"_s << false << true << Colour::Yellow << may;
    QTest::newRow("400.1 psig: will") << u"400.1"_s << u"PSI"_s << false << true << Colour::Red << will;
    // The limits apply to gauge pressure: 214.7 - 14.7 = 200, which is not above the limit.
    QTest::newRow("214.7 psia is 200 psig: none") << u"214.7"_s << u"PSI"_s << true << false << Colour::Yellow << may;
    QTest::newRow("500 psia: will") << u"500"_s << u"PSI"_s << true << true << Colour::Red << will;
    // 15 bar is about 217.6 psi, past the first limit; the 30 bar of the next row is about 435.1
    // psi, past the second.
    QTest::newRow("15 bar: may") << u"15"_s << u"bar"_s << false << true << Colour::Yellow << may;
    QTest::newRow("30 bar: will") << u"30"_s << u"bar"_s << false << true << Colour::Red << will;
    // A text that is not yet a number must not raise a warning while the user is still typing.
    QTest::newRow("minus sign only: none") << u"-"_s << u"PSI"_s << false << false << Colour::Yellow << may;
}

void TestFormFluidPanel::compressibilityWarning()
{
    QFETCH(QString, pressure);
    QFETCH(QString, pressUnit);
    QFETCH(bool, absolute);
    QFETCH(bool, shown);
    QFETCH(Colour, back);
    QFETCH(QString, caption);
    FreshForm f;
    frmBorewise& form = f.form;

    // Typed in psig first; then the unit and the reference, each of which checks again.
    TypeInto(form, ControlId::txtPf, pressure);
    // The number counts as psig until this line: 15 gives no warning at first and gets one when
    // the unit becomes bar.
    form.Select(form.cboPressUnit, RowOf(form.cboPressUnit, pressUnit));
    // 214.7 shows the warning while it is still a gauge pressure and must lose it here.
    if (absolute)
        form.Select(form.optPabsolute);

    QCOMPARE(form.fraZfCompWarning.visible, shown);
    // Colour and caption are compared only while the warning is shown; the values in the "none"
    // rows are placeholders.
    if (shown) {
        QCOMPARE(form.fraZfCompWarning.back, back);
        QCOMPARE(form.lbl2ZfCompWarning.caption, caption);
        QCOMPARE(form.lbl1ZfCompWarning.caption, u"At this pressure, no compressibility correction"_s);
    }
}

void TestFormFluidPanel::compressibilityOptions()
{
    FreshForm f;
    frmBorewise& form = f.form;
    TypeInto(form, ControlId::txtPf, u"500");
    QVERIFY(form.fraZfCompWarning.visible);
    TypeInto(form, ControlId::txtFlow, u"100");
    // A mass unit is chosen before the density option, so that the option itself has to hide the
    // base gravity.
    form.Select(form.cboFlowUnit, RowOf(form.cboFlowUnit, u"Pounds"_s));

    // Density: the entry, its label and unit, no warning; a mass flow hides the base gravity.
    int before = form.recalculations;
    form.Select(form.optCompDensity);
    QCOMPARE(form.recalculations, before + 1);
    QVERIFY(!form.fraZfCompWarning.visible);
    QVERIFY(form.txtZf.visible && form.cboZfDensityUnit.visible && form.lblCompCorr.visible);
    QCOMPARE(form.lblCompCorr.caption, u"Operating Density"_s);
    QCOMPARE(form.lblCompCorr.geometry.width, 735);
    // Both conditions are needed for hiding: a mass flow and a density entered directly. The next
    // two unit changes switch the first one off and on again.
    QVERIFY(!form.fraGasSG.visible);
    form.Select(form.cboFlowUnit, RowOf(form.cboFlowUnit, u"Standard Cubic Feet"_s));
    QVERIFY(form.fraGasSG.visible);
    form.Select(form.cboFlowUnit, RowOf(form.cboFlowUnit, u"Kilograms"_s));
    QVERIFY(!form.fraGasSG.visible);
    TypeInto(form, ControlId::txtZf, u"1.5");

    // Zf: the value typed for the density is dropped; the base gravity returns.
    form.Select(form.optCompZf);
    // The same field serves both entries, so a density of 1.5 left in it would be read as a Zf of
    // 1.5.
    QVERIFY(form.txtZf.text.isEmpty());
    QVERIFY(form.txtZf.visible && !form.cboZfDensityUnit.visible);
    QCOMPARE(form.lblCompCorr.caption, u"Compressibility at Flowing Conditions (Zf)"_s);
    QCOMPARE(form.lblCompCorr.geometry.width, 1700);
    // The flow is still in kilograms, but with Zf the density has to be worked out from the
    // gravity, so its frame is needed. A correction is now in use, hence no warning despite 500
    // psig.
    QVERIFY(form.fraGasSG.visible && !form.fraZfCompWarning.visible);
    TypeInto(form, ControlId::txtZf, u"0.9");

    // None: the entry is hidden but kept, and the warning is back.
    before = form.recalculations;
    form.Select(form.optCompCorrNone);
    QCOMPARE(form.recalculations, before + 1);
    QVERIFY(!form.txtZf.visible && !form.cboZfDensityUnit.visible && !form.lblCompCorr.visible);
    QCOMPARE(form.txtZf.text, Loc(u"0.9"));
    QVERIFY(form.fraGasSG.visible);
    QVERIFY(form.fraZfCompWarning.visible);
    // The pressure is still the 500 psig typed at the start, above 400, so the warning returns in
    // red.
    QCOMPARE(form.fraZfCompWarning.back, Colour::Red);
}

// A mass flow with the operating density hides the base gravity, which the mass flow does not
// use: the hidden field is not asked for, and a value left in it changes nothing.
void TestFormFluidPanel::gasMassFlowByDensityNeedsNoBaseSG()
{
    FreshForm f;
    frmBorewise& form = f.form;
    form.Select(form.optCompDensity);
    form.Select(form.cboFlowUnit, RowOf(form.cboFlowUnit, u"Kilograms"_s));
    QVERIFY(!form.fraGasSG.visible);
    TypeInto(form, ControlId::txtFlow, u"3000");
    TypeInto(form, ControlId::txtDeltaP, u"200");
    TypeInto(form, ControlId::txtTf, u"20");
    TypeInto(form, ControlId::txtPf, u"20");
    TypeInto(form, ControlId::txtZf, u"18");
    // The case is complete without a base gravity. If no beta appears, the failure prints the
    // window's message, which names what was found missing.
    QVERIFY2(!form.txtBeta.text.isEmpty(), qPrintable(form.lblMsg.caption));
    QVERIFY(!form.lblMsg.caption.contains(u"Base Specific Gravity"_s));
    // Kept as the reference for the end of the test, where the same inputs must give the same
    // texts.
    const QString beta = form.txtBeta.text, bore = form.txtOriBoreDia.text;

    // A volumetric unit shows the frame again, and the gravity is asked for.
    form.Select(form.cboFlowUnit, RowOf(form.cboFlowUnit, u"Standard Cubic Feet"_s));
    QVERIFY(form.fraGasSG.visible);
    QCOMPARE(form.lblMsg.caption, u"Incomplete fluid data (Base Specific Gravity)."_s);
    QVERIFY(form.txtBeta.text.isEmpty());
    // Zero is refused, not treated as missing, so the message changes from incomplete data to a
    // range error, and the bad value stays in the field.
    TypeInto(form, ControlId::txtGasSGb, u"0");
    QCOMPARE(form.lblMsg.caption, u"Base Specific Gravity must be greater than 0."_s);

    // Back to the mass unit: the refused gravity left in the hidden field is ignored.
    form.focus = ControlId::cboFlowUnit;
    form.Select(form.cboFlowUnit, RowOf(form.cboFlowUnit, u"Kilograms"_s));
    QVERIFY(!form.fraGasSG.visible);
    // The same texts as before the detour show that the hidden zero entered neither the checks nor
    // the calculation.
    QCOMPARE(form.txtBeta.text, beta);
    QCOMPARE(form.txtOriBoreDia.text, bore);
}

// The window model runs on a fake platform without real widgets, so a core application is enough
// and no display is needed.
QTEST_GUILESS_MAIN(TestFormFluidPanel)
#include "TestFormFluidPanel.moc"
