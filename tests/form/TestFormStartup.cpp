// The window as designed, start-up, first and later activations, window position, fatal
// errors and the exit question.

#include "form/Layout.h"
#include "tests/form/FormTest.h"

#include <QtTest>

#include <algorithm>

using namespace borewise;
using namespace borewise::test;
using namespace Qt::StringLiterals;

class TestFormStartup : public QObject {
    Q_OBJECT
private slots:
    void designTable();
    void startUpState();
    void loadingDoesNotRecalculate();
    void laterActivationsDoNothing();
    void windowPosition_data();
    void windowPosition();
    void fatalError_data();
    void fatalError();
    void exitCancelled();
    void exitConfirmed();
};

void TestFormStartup::designTable()
{
    // The tab page of tabOrifice; every other container is a frame of the table.
    constexpr Rect TabPage{0, 0, 9255, 6015};
    FakePlatform platform;
    frmBorewise form(platform);
    QSet<ControlId> ids;
    QList<int> tabIndexes;
    for (const ControlDesign& d : DesignTable()) {
        QVERIFY2(!ids.contains(d.id), d.name);
        ids.insert(d.id);
        if (d.tabIndex >= 0)
            tabIndexes << d.tabIndex;

        // Each control starts inside its container and ends inside it on the right; at the
        // bottom a label may overhang, as lblSteamTbl does in its borderless frame.
        const ControlDesign* parent = Design(d.parent);
        QVERIFY2(parent || d.parent == ControlId::tabOrifice, d.name);
        const Rect box = parent ? parent->geometry : TabPage;
        if (parent)
            QVERIFY2(parent->kind == Kind::Frame, d.name);
        QVERIFY2(d.geometry.left >= 0 && d.geometry.top >= 0, d.name);
        QVERIFY2(d.geometry.left + d.geometry.width <= box.width, d.name);
        QVERIFY2(d.geometry.top < box.height, d.name);

        // The model starts from the design.
        const Control* c = form.Find(d.id);
        QVERIFY2(c, d.name);
        QCOMPARE(c->geometry.left, d.geometry.left);
        QCOMPARE(c->geometry.top, d.geometry.top);
        QCOMPARE(c->geometry.width, d.geometry.width);
        QCOMPARE(c->geometry.height, d.geometry.height);
        if (const TextField* t = form.FindText(d.id)) {
            QCOMPARE(t->maxLength, d.maxLength);
            QCOMPARE(t->tabStop, d.tabIndex >= 0);
        }
    }
    // The keyboard order has no gaps and no duplicates.
    std::sort(tabIndexes.begin(), tabIndexes.end());
    QCOMPARE(tabIndexes.size(), 42);
    for (int i = 0; i < tabIndexes.size(); ++i)
        QCOMPARE(tabIndexes[i], i);
}

void TestFormStartup::startUpState()
{
    FreshForm f;
    frmBorewise& form = f.form;

    // The lists and their start-up rows.
    QCOMPARE(form.cboPipeIDUnit.Text(), u"Inches"_s);
    QCOMPARE(form.cboOriBoreUnit.Text(), u"Inches"_s);
    QCOMPARE(form.cboPressUnit.Text(), u"PSI"_s);
    QCOMPARE(form.cboDeltaPunit.Text(), u"Inches Water"_s);
    QCOMPARE(form.cboDensityUnit.Text(), u"lb/cubic foot"_s);
    QCOMPARE(form.cboZfDensityUnit.Text(), u"lb/cubic foot"_s);
    QCOMPARE(form.cboNomSize.index, 4);
    QCOMPARE(form.cboNomSize.Text(), u"2"_s);
    QCOMPARE(form.cboPipeID.index, 0);
    QCOMPARE(form.cboPipeID.Text(), u"2.067\"  Sch 40, STD, Sch 40S"_s.replace(u'.', QLocale().decimalPoint()));
    QCOMPARE(form.cboPipeID.rows.size(), 7);
    QCOMPARE(form.cboPipeID.rows.last(), u"Other (User Entered)"_s);
    QCOMPARE(form.cboFlowUnit.rows.size(), 4);
    QCOMPARE(form.cboFlowUnit.Text(), u"Standard Cubic Feet"_s);
    QCOMPARE(form.cboTimeUnit.Text(), u"Day"_s);

    // Gas, beta mode, no correction, °F, gauge.
    QCOMPARE(form.FlowType, std::optional(Fluid::Gas));
    QVERIFY(form.optGas.value && !form.optLiquid.value && !form.optSteam.value);
    QCOMPARE(form.optGas.back, Colour::Green);
    QCOMPARE(form.optLiquid.back, Colour::Silver);
    QCOMPARE(form.optSteam.back, Colour::Silver);
    QVERIFY(form.optCalcBeta.value);
    QCOMPARE(form.optCalcBeta.back, Colour::Green);
    QCOMPARE(form.optCalcFR.back, Colour::Silver);
    QCOMPARE(form.optCalcDP.back, Colour::Silver);
    for (TextField* result : {&form.txtBeta, &form.txtOriBoreDia}) {
        QCOMPARE(result->back, Colour::Green);
        QVERIFY(result->locked);
        QVERIFY(!result->tabStop);
    }
    for (TextField* input : {&form.txtFlow, &form.txtDeltaP}) {
        QCOMPARE(input->back, Colour::Window);
        QVERIFY(!input->locked);
        QVERIFY(input->tabStop);
    }
    QVERIFY(form.optCompCorrNone.value);
    QVERIFY(!form.txtZf.visible && !form.lblCompCorr.visible && !form.cboZfDensityUnit.visible);
    QVERIFY(!form.fraZfCompWarning.visible);
    QVERIFY(form.optDegF.value && !form.optDegC.value);
    QVERIFY(form.optPgauge.value && !form.optPabsolute.value);

    // The gas panel.
    QVERIFY(!form.fraSG.visible && !form.fraDensity.visible);
    QVERIFY(form.fraTemp.visible && form.fraPress.visible && form.fraGasSG.visible && form.fraCompCorrection.visible);

    // Every numeric field empty, the missing data reported, printing disabled.
    for (TextField* t : {&form.txtFlow, &form.txtDeltaP, &form.txtBeta, &form.txtOriBoreDia, &form.txtSGf,
                         &form.txtSGb, &form.txtDensity, &form.txtZf, &form.txtTf, &form.txtPf, &form.txtGasSGb})
        QVERIFY2(t->text.isEmpty(), qPrintable(t->text));
    QCOMPARE(form.lblMsg.caption, u"Incomplete fluid data (Op. Temperature, Op. Pressure, Base Specific Gravity)."_s);
    QCOMPARE(form.lblMsg.back, Colour::Yellow);
    QVERIFY(!form.cmdPrint.enabled && !form.mnuPrint.enabled);

    QCOMPARE(form.fraPlateThicknessWarning.back, Colour::Yellow);
    QVERIFY(!form.fraPlateThicknessWarning.visible);
    QVERIFY(!form.SuppressCalc);
    QCOMPARE(form.recalculations, 1);
    QVERIFY(f.platform.boxes.isEmpty());
    QVERIFY(f.platform.inputs.isEmpty());
}

void TestFormStartup::loadingDoesNotRecalculate()
{
    FakePlatform platform;
    frmBorewise form(platform);
    form.AppPath = u"/opt/borewise/"_s;  // as the splash screen leaves it
    form.Form_Load();
    QCOMPARE(form.logoPath, u"/opt/borewise/TarvellLogo.jpg"_s);

    // Loading fills the start-up lists and sets up beta mode, but recalculates nothing and
    // leaves the flow unit lists to the flow type.
    QCOMPARE(form.recalculations, 0);
    QVERIFY(form.SuppressCalc);
    QCOMPARE(form.FlowType, std::optional(Fluid::Gas));
    QCOMPARE(form.cboPipeID.index, 0);
    QCOMPARE(form.txtBeta.back, Colour::Green);
    QVERIFY(form.cboFlowUnit.rows.isEmpty());
    QVERIFY(!form.optGas.value);
    QVERIFY(form.cmdPrint.enabled);  // as designed, until the first recalculation

    form.Form_Activate();
    QVERIFY(form.optGas.value);
    QCOMPARE(form.recalculations, 1);
    QVERIFY(!form.SuppressCalc);
}

void TestFormStartup::laterActivationsDoNothing()
{
    FreshForm f;
    frmBorewise& form = f.form;
    MakeLiquid(form);
    TypeInto(form, ControlId::txtDeltaP, u"100");
    const int before = form.recalculations;

    // Returning from a dialog activates the window again: the liquid stays, nothing recalculates.
    form.Form_Activate();
    form.Form_Activate();
    QVERIFY(form.optLiquid.value);
    QCOMPARE(form.FlowType, std::optional(Fluid::Liquid));
    QCOMPARE(form.txtDeltaP.text, u"100"_s);
    QCOMPARE(form.recalculations, before);
}

void TestFormStartup::windowPosition_data()
{
    // Layout units are 15 to the pixel; the window is 9345 × 6165 of them.
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::newRow("1023 x 767: centred") << QSize(1023, 767) << 3000 << 2670;
    QTest::newRow("501 px high: centred") << QSize(1023, 501) << 3000 << 675;
    QTest::newRow("500 px high: top edge") << QSize(1023, 500) << 3000 << 0;
    QTest::newRow("801 x 400: top edge") << QSize(801, 400) << 1335 << 0;
}

void TestFormStartup::windowPosition()
{
    QFETCH(QSize, screen);
    QFETCH(int, left);
    QFETCH(int, top);
    FakePlatform platform;
    platform.screen = screen;
    frmBorewise form(platform);
    form.Form_Load();
    QCOMPARE(form.formLeft, left);
    QCOMPARE(form.formTop, top);
}

void TestFormStartup::fatalError_data()
{
    // An impossible flow type, met by the recalculation and by the handlers that dispatch on it.
    QTest::addColumn<ControlId>("field");
    QTest::addColumn<int>("flowUnitRow");
    QTest::newRow("temperature typed: the recalculation") << ControlId::txtTf << -1;
    QTest::newRow("pressure typed: its handler") << ControlId::txtPf << -1;
    QTest::newRow("flow unit selected: its handler") << ControlId::None << 1;
}

void TestFormStartup::fatalError()
{
    QFETCH(ControlId, field);
    QFETCH(int, flowUnitRow);
    FreshForm f;
    frmBorewise& form = f.form;
    form.FlowType = std::nullopt;

    bool ended = false;
    try {
        if (field != ControlId::None)
            TypeInto(form, field, u"5");
        else
            form.Select(form.cboFlowUnit, flowUnitRow);
    } catch (const ProgramEnded&) {
        ended = true;
    }
    QVERIFY(ended);
    QCOMPARE(f.platform.boxes.size(), 1);
    const ShownBox& box = f.platform.boxes.first();
    QCOMPARE(box.title, u"Fatal Error"_s);
    QCOMPARE(box.text,
             u"Fatal Error Encountered: \n\r\n\rOrifice type not specified\n\r\n\rThis Program will now terminate."_s);
    QCOMPARE(box.icon, MsgIcon::Critical);
    QCOMPARE(box.buttons, MsgButtons::Ok);
    QCOMPARE(form.MsgTitle, u"Fatal Error"_s);
}

void TestFormStartup::exitCancelled()
{
    FreshForm f;
    frmBorewise& form = f.form;
    MakeLiquid(form);
    TypeInto(form, ControlId::txtFlow, u"37.5");
    TypeInto(form, ControlId::txtDeltaP, u"100");
    const QString beta = form.txtBeta.text, bore = form.txtOriBoreDia.text, msg = form.lblMsg.caption;
    const Colour msgBack = form.lblMsg.back;
    const bool print = form.cmdPrint.enabled;
    const ControlId focus = form.focus;
    const int recalculations = form.recalculations;
    QVERIFY(!beta.isEmpty());

    f.platform.boxAnswers = {MsgCancel, MsgCancel};
    form.cmdExit_Click();
    form.mnuExit_Click();

    QCOMPARE(f.platform.BoxTitles(), QStringList({u"Program Termination"_s, u"Program Termination"_s}));
    const ShownBox& box = f.platform.boxes.first();
    QCOMPARE(box.text, u"Program Complete. EXIT PROGRAM"_s);
    QCOMPARE(box.icon, MsgIcon::Critical);
    QCOMPARE(box.buttons, MsgButtons::OkCancel);
    QCOMPARE(form.txtBeta.text, beta);
    QCOMPARE(form.txtOriBoreDia.text, bore);
    QCOMPARE(form.txtFlow.text, Loc(u"37.5"));
    QCOMPARE(form.lblMsg.caption, msg);
    QCOMPARE(form.lblMsg.back, msgBack);
    QCOMPARE(form.cmdPrint.enabled, print);
    QCOMPARE(form.focus, focus);
    QVERIFY(form.optLiquid.value && form.optCalcBeta.value);
    QCOMPARE(form.recalculations, recalculations);
}

void TestFormStartup::exitConfirmed()
{
    FreshForm f;
    f.platform.boxAnswers = {MsgOk};
    int code = -1;
    try {
        f.form.mnuExit_Click();
    } catch (const ProgramEnded& e) {
        code = e.code;
    }
    QCOMPARE(code, 0);
    QCOMPARE(f.platform.BoxTitles(), QStringList(u"Program Termination"_s));
}

QTEST_GUILESS_MAIN(TestFormStartup)
#include "TestFormStartup.moc"
