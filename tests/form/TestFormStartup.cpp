// The window as designed, start-up, first and later activations, a restart from a started
// window, window position, fatal errors and the exit question.

#include "form/AboutBox.h"
#include "form/DialogLayout.h"
#include "form/Layout.h"
#include "form/frmCaseRows.h"
#include "form/frmCustInfo.h"
#include "form/frmMethodSheet.h"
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
    void modelsStartFromTheirRows();
    void everyWindowHoldsItsControls();
    void everyDesignedControlHeld();
    void startUpState();
    void loadingDoesNotRecalculate();
    void laterActivationsDoNothing();
    void restartIsAFreshStart_data();
    void restartIsAFreshStart();
    void caseTakenOverAsByAFreshWindow();
    void windowPosition_data();
    void windowPosition();
    void fatalError_data();
    void fatalError();
    void exitCancelled();
    void exitConfirmed();
};

// Every designed control but the tab and the logo has its state in the model, under its own
// id: a control designed but not held would show nothing and run nothing.
void TestFormStartup::everyDesignedControlHeld()
{
    FakePlatform platform;
    // The form is neither loaded nor activated here, so the states must exist from construction
    // on.
    frmBorewise form(platform);
    for (const ControlDesign& d : frmBorewiseDesign().controls) {
        if (d.kind == Kind::Tab || d.kind == Kind::Image)
            continue;
        const Control* c = form.Find(d.id);
        // The null test comes first so that a missing control fails with its design name instead
        // of being dereferenced.
        QVERIFY2(c && c->id == d.id, d.name);
    }
}

void TestFormStartup::designTable()
{
    // The tab page of tabOrifice; every other container is a frame of the table.
    const ControlDesign* tab = AnyDesign(ControlId::tabOrifice);
    QVERIFY(tab);
    const Rect TabPage{0, 0, tab->geometry.width, tab->geometry.height};
    QSet<ControlId> ids;
    QList<int> tabIndexes;
    for (const ControlDesign& d : DesignTable()) {
        QVERIFY2(!ids.contains(d.id), d.name);
        ids.insert(d.id);
        if (d.tabIndex >= 0)
            tabIndexes << d.tabIndex;

        // Each control starts inside its container and ends inside it on the right; at the
        // bottom a label may overhang, as lblSteamTbl does in its borderless frame.
        const ControlDesign* parent = Design(ParentOf(d.id));
        QVERIFY2(parent || ParentOf(d.id) == ControlId::tabOrifice, d.name);
        const Rect box = parent ? parent->geometry : TabPage;
        if (parent)
            QVERIFY2(parent->kind == Kind::Frame, d.name);
        QVERIFY2(d.geometry.left >= 0 && d.geometry.top >= 0, d.name);
        QVERIFY2(d.geometry.left + d.geometry.width <= box.width, d.name);
        QVERIFY2(d.geometry.top < box.height, d.name);
    }
    // The keyboard order has no gaps and no duplicates.
    std::sort(tabIndexes.begin(), tabIndexes.end());
    QCOMPARE(tabIndexes.size(), 42);
    for (int i = 0; i < tabIndexes.size(); ++i)
        QCOMPARE(tabIndexes[i], i);
}

// Every control a window's model names starts where its row lays it out, with the row's typing
// limit and Tab stop: a model that skipped its design would have the binder move its widgets to
// the corner, without size.
void TestFormStartup::modelsStartFromTheirRows()
{
    FakePlatform platform;
    frmBorewise form(platform);
    frmMethodSheet sheet(form);
    frmCustInfo customer(form);
    frmCaseRows rows;
    AboutBox about;
    for (WindowModel* model : std::initializer_list<WindowModel*>{&form, &sheet, &customer, &rows, &about}) {
        int named = 0;
        for (const ControlDesign& d : model->Form().controls) {
            const Control* c = model->Find(d.name);
            if (!c)
                continue;
            ++named;
            const QByteArray where = QByteArray(model->Form().name) + ' ' + d.name;
            QVERIFY2(c->geometry.left == d.geometry.left && c->geometry.top == d.geometry.top
                         && c->geometry.width == d.geometry.width && c->geometry.height == d.geometry.height,
                     where);
            if (d.kind == Kind::TextField && !d.multiLine) {
                const auto* t = static_cast<const TextField*>(c);
                QVERIFY2(t->maxLength == d.maxLength && t->tabStop == (d.tabIndex >= 0), where);
            }
        }
        QVERIFY2(named > 0, model->Form().name);
    }
}

// In every other window each control lies inside its container (the window's client area for
// those on the window), no two share a name, and a container comes before what it holds.
void TestFormStartup::everyWindowHoldsItsControls()
{
    for (const FormDesign* window :
         {&SplashDesign(), &AboutBoxDesign(), &frmCustInfoDesign(), &frmCaseRowsDesign(), &frmMethodSheetDesign()}) {
        QSet<QByteArray> names;
        for (const ControlDesign& d : window->controls) {
            const QByteArray where = QByteArray(window->name) + ' ' + d.name;
            QVERIFY2(!names.contains(d.name), where);
            QVERIFY2(!*d.parent || names.contains(d.parent), where);
            names.insert(d.name);
            const ControlDesign* parent = *d.parent ? FindControl(*window, QString::fromLatin1(d.parent)) : nullptr;
            const Rect box = parent ? parent->geometry : Rect{0, 0, window->width, window->height};
            QVERIFY2(d.geometry.left >= 0 && d.geometry.top >= 0 && d.geometry.left + d.geometry.width <= box.width
                         && d.geometry.top + d.geometry.height <= box.height,
                     where);
        }
    }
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
    // The expected text is written with a point, which is then replaced by the decimal separator
    // of the default locale, so the check also holds where that is a comma.
    QCOMPARE(form.cboPipeID.Text(), u"2.067\"  Sch 40, STD, Sch 40S"_s.replace(u'.', QLocale().decimalPoint()));
    QCOMPARE(form.cboPipeID.rows.size(), 7);
    // The user entry has to be the last row: script 3 below finds it by counting from the end.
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
    // Calculated fields are green, locked and skipped by the Tab key; the inputs checked after
    // them are the opposite in all three respects.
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
    // Flow and differential pressure are empty as well, but at this stage the message names only
    // the missing fluid data.
    QCOMPARE(form.lblMsg.caption, u"Incomplete fluid data (Op. Temperature, Op. Pressure, Base Specific Gravity)."_s);
    QCOMPARE(form.lblMsg.back, Colour::Yellow);
    QVERIFY(!form.cmdPrint.enabled && !form.mnuPrint.enabled);

    QCOMPARE(form.fraPlateThicknessWarning.back, Colour::Yellow);
    QVERIFY(!form.fraPlateThicknessWarning.visible);
    QVERIFY(!form.SuppressCalc);
    // Filling the lists and selecting the start-up options must not trigger calculations of their
    // own; the whole start-up costs exactly one.
    QCOMPARE(form.recalculations, 1);
    QVERIFY(f.platform.boxes.isEmpty());
    QVERIFY(f.platform.inputs.isEmpty());
}

void TestFormStartup::loadingDoesNotRecalculate()
{
    FakePlatform platform;
    frmBorewise form(platform);
    // Set before loading, because Form_Load builds the logo path from it. The path ends in a slash
    // and the file name is simply appended.
    form.AppPath = u"/opt/borewise/"_s;  // as the splash screen leaves it
    form.Form_Load();
    QCOMPARE(form.logoPath, u"/opt/borewise/TarvellLogo.jpg"_s);

    // Loading fills the start-up lists and sets up beta mode, but recalculates nothing and
    // leaves the flow unit lists to the flow type.
    QCOMPARE(form.recalculations, 0);
    // Still suppressed after loading; the first activation below is what lifts it.
    QVERIFY(form.SuppressCalc);
    QCOMPARE(form.FlowType, std::optional(Fluid::Gas));
    QCOMPARE(form.cboPipeID.index, 0);
    QCOMPARE(form.txtBeta.back, Colour::Green);
    QVERIFY(form.cboFlowUnit.rows.isEmpty());
    // The FlowType variable is already gas, but its option button is not yet selected. The
    // activation does that, and the flow unit list is filled by then.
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
    // Taken after the edits, which may recalculate themselves, so that the final comparison counts
    // only what the activations do.
    const int before = form.recalculations;

    // Returning from a dialog activates the window again: the liquid stays, nothing recalculates.
    form.Form_Activate();
    form.Form_Activate();
    // If an activation ran the start-up again, gas would be selected here in place of liquid.
    QVERIFY(form.optLiquid.value);
    QCOMPARE(form.FlowType, std::optional(Fluid::Liquid));
    QCOMPARE(form.txtDeltaP.text, u"100"_s);
    QCOMPARE(form.recalculations, before);
}

namespace {

// Everything a window holds, a line per control and one per list and variable, so that two
// windows compare line by line.
QStringList Describe(frmBorewise& form)
{
    QStringList lines;
    // Converts through int so that flags, colours and other enumerations print alike. It would cut
    // off fractions, so the floating-point values below go to QString::number directly.
    const auto number = [](auto n) { return QString::number(int(n)); };
    // The loop ends at imgTarvellLogo, so a control given a later id would silently drop out of
    // the comparison. Ids without state in the model are skipped.
    for (int i = 1; i <= int(ControlId::imgTarvellLogo); ++i) {
        const ControlId id = ControlId(i);
        const Control* c = form.Find(id);
        if (!c)
            continue;
        QStringList line{number(i), number(c->visible), number(c->enabled), number(c->geometry.left),
                         number(c->geometry.top), number(c->geometry.width), number(c->geometry.height)};
        if (const TextField* t = form.FindText(id))
            line << t->text << number(t->locked) << number(t->tabStop) << number(t->back) << number(t->maxLength)
                 << number(t->selStart) << number(t->selLength);
        // Whether editText is null gets an entry of its own, because a null and an empty QString
        // join to the same text and the difference would be lost.
        if (const ComboBox* b = form.FindCombo(id))
            line << b->rows.join(u'|') << number(b->index) << number(b->editable) << b->editText
                 << number(b->editText.isNull());
        if (const OptionButton* o = form.FindOption(id))
            line << o->caption << number(o->value) << number(o->back);
        if (const Label* l = form.FindLabel(id))
            line << l->caption << number(l->back) << number(l->transparent);
        if (const Frame* f = form.FindFrame(id))
            line << f->caption << number(f->back);
        if (const Button* b = form.FindButton(id))
            line << b->caption;
        lines << line.join(u',');
    }
    for (const UnitList* list : {&form.FlowUnitList, &form.TimeUnitList, &form.DeltaPUnitList, &form.PressUnitList,
                                 &form.DensityUnitList, &form.ZfDensityUnitList, &form.PipeIDUnitList,
                                 &form.BoreUnitList, &form.NomSizeList, &form.PipeIDList}) {
        // Each list becomes one line: a bar separates the parts of an entry, a semicolon the
        // entries.
        QStringList entries;
        for (const UnitEntry& entry : *list)
            entries << entry.join(u'|');
        lines << entries.join(u';');
    }
    // An unset flow type has no number of its own and is written as 9.
    lines << number(form.FlowType.value_or(Fluid(9)));
    // QString::number keeps six significant digits by default, so smaller differences do not show.
    for (const float v : {form.SGf, form.SGb, form.Tf, form.Tb, form.Pf, form.Patm, form.Density, form.Zf})
        lines << QString::number(v);
    // The recalculation counter is part of the state, so a restart must bring it back to the 1 of
    // a fresh start, not merely restore the fields.
    lines << form.AppPath << form.Msg << form.MsgTitle << number(form.MsgStyle) << number(form.MsgResponse)
          << form.Cust1 << form.Cust2 << form.CustTag << number(form.SuppressCalc) << number(form.focus)
          << number(form.formLeft) << number(form.formTop) << form.logoPath << number(form.recalculations);
    const Workings& w = form.workings;
    lines << number(w.ran) << number(w.hasResult) << number(w.solved) << QString::number(w.D)
          << QString::number(w.beta) << QString::number(w.Q) << QString::number(w.h) << QString::number(w.K)
          << QString::number(w.Y) << QString::number(w.result) << number(w.iterations);
    return lines;
}

// What a user does in a window, one way per flow type and more.
void Script(frmBorewise& form, FakePlatform& platform, int script)
{
    // There is no default case: an unknown number would do nothing but clear the focus.
    switch (script) {
    case 0:
        form.Select(form.optLiquid);
        form.Select(form.optSgCalc);
        form.Select(form.cboDensityUnit, 1);
        TypeInto(form, ControlId::txtDensity, u"998");
        TypeInto(form, ControlId::txtFlow, u"250");
        TypeInto(form, ControlId::txtDeltaP, u"100");
        form.SetFocus(ControlId::txtFlow);  // its text selected
        // Gives a second field a selection of its own. Describe records the selection of each text
        // field, so a restart that left one behind would be noticed.
        form.SetSelection(form.txtDeltaP, 1, 1);
        break;
    case 1:
        form.Select(form.optSteam);
        form.Select(form.optSuperheated);
        form.Select(form.optSteamUser);
        // Beta is locked as a result field in the start-up mode, so the mode has to change before
        // a beta is typed below.
        form.Select(form.optCalcFR);
        TypeInto(form, ControlId::txtDensity, u"4.5");
        TypeInto(form, ControlId::txtPf, u"20");
        TypeInto(form, ControlId::txtBeta, u"0.5");
        TypeInto(form, ControlId::txtDeltaP, u"100");
        break;
    case 2:
        // Selected first because the Zf field is hidden while no compressibility correction is
        // chosen.
        form.Select(form.optCompZf);
        form.Select(form.optDegC);
        form.Select(form.optPabsolute);
        form.Select(form.cboPressUnit, 2);
        TypeInto(form, ControlId::txtZf, u"0.98");
        TypeInto(form, ControlId::txtTf, u"15");
        TypeInto(form, ControlId::txtPf, u"8");
        TypeInto(form, ControlId::txtGasSGb, u"0.6");
        form.Select(form.optCalcDP);
        TypeInto(form, ControlId::txtFlow, u"2000");
        TypeInto(form, ControlId::txtOriBoreDia, u"1.2");
        break;
    case 3:
        // Queued before the user-entered pipe row is selected, since that selection is what asks
        // for the diameter.
        platform.inputAnswers << Loc(u"4.5");
        form.Select(form.cboPipeIDUnit, 1);
        form.Select(form.cboNomSize, 6);
        form.Select(form.cboPipeID, int(form.cboPipeID.rows.size()) - 1);
        form.Select(form.cboFlowUnit, 2);
        form.Select(form.cboTimeUnit, 1);
        TypeInto(form, ControlId::txtFlow, u"1,500,000");
        break;
    }
    form.SetFocus(ControlId::None);
}

}  // namespace

// A window restarted from a started one holds what a window started afresh holds, whatever was
// done in it since; and what is done next gives what it gives in a fresh window.
void TestFormStartup::restartIsAFreshStart_data()
{
    QTest::addColumn<QList<int>>("scripts");
    QTest::newRow("nothing done") << QList<int>{};
    QTest::newRow("liquid") << QList<int>{0};
    QTest::newRow("steam") << QList<int>{1};
    QTest::newRow("gas, Zf") << QList<int>{2};
    QTest::newRow("user-entered pipe") << QList<int>{3};
    // Scripts 0 and 2 come round again after others have run, so leftovers from a different flow
    // type would show up as well.
    QTest::newRow("one after another") << QList<int>{0, 1, 2, 3, 2, 0};
}

void TestFormStartup::restartIsAFreshStart()
{
    QFETCH(QList<int>, scripts);
    // One form is the source of every restart; the other is never touched and serves as the
    // reference.
    FreshForm prepared, fresh;
    FakePlatform platform;
    frmBorewise form(platform);
    for (const int script : scripts) {
        // On the first pass the target has never been loaded, so the restart must supply the
        // complete started state and not just undo edits. With no scripts, the restart after the
        // loop covers that case.
        form.RestartFrom(prepared.form);
        QCOMPARE(Describe(form), Describe(fresh.form));
        Script(form, platform, script);
    }
    form.RestartFrom(prepared.form);
    QCOMPARE(Describe(form), Describe(fresh.form));
    // The source must be unchanged too: if a restarted window shared state with it, the scripts
    // would have altered it.
    QCOMPARE(Describe(prepared.form), Describe(fresh.form));
    // Equal descriptions could still hide a difference in behaviour, so the same actions are run
    // in the restarted window and in a new one, and the outcomes compared.
    for (const int script : {2, 0, 3}) {
        FreshForm again;
        Script(form, platform, script);
        Script(again.form, again.platform, script);
        QCOMPARE(Describe(form), Describe(again.form));
        form.RestartFrom(prepared.form);
    }
}

// A window that takes over one case after another holds each as a fresh window taking it over
// holds it (the flow table's copy): nothing of the last case stays.
void TestFormStartup::caseTakenOverAsByAFreshWindow()
{
    FreshForm source, taker;
    for (const int script : {0, 1, 2, 3, 2, 0, 1}) {
        Script(source.form, source.platform, script);
        taker.form.TakeCaseFrom(source.form);
        FreshForm once;
        once.form.TakeCaseFrom(source.form);
        QCOMPARE(Describe(taker.form), Describe(once.form));
    }
}

void TestFormStartup::windowPosition_data()
{
    // Layout units are 15 to the pixel; the window is 9345 × 6165 of them.
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    // Left is (1023 × 15 − 9345) / 2 = 3000 and top is (767 × 15 − 6165) / 2 = 2670.
    QTest::newRow("1023 x 767: centred") << QSize(1023, 767) << 3000 << 2670;
    QTest::newRow("501 px high: centred") << QSize(1023, 501) << 3000 << 675;
    // Centring would still be possible at this height, (7500 − 6165) / 2 being about 667, but the
    // window goes to the top edge. This row and the one before fix the switch between 500 and 501
    // pixels.
    QTest::newRow("500 px high: top edge") << QSize(1023, 500) << 3000 << 0;
    QTest::newRow("801 x 400: top edge") << QSize(801, 400) << 1335 << 0;
    // The screen is 320 × 15 = 4800 units wide, less than the window's 9345, so centring would
    // give a negative left; it is held at 0.
    QTest::newRow("320 x 240, narrower than the window: left edge") << QSize(320, 240) << 0 << 0;
    // The size is in scaled pixels: 1024 / 2 = 512, which is 7680 units and again narrower than
    // the window.
    QTest::newRow("1024 x 768 at scale 2: left edge") << QSize(512, 384) << 0 << 0;
}

void TestFormStartup::windowPosition()
{
    QFETCH(QSize, screen);
    QFETCH(int, left);
    QFETCH(int, top);
    FakePlatform platform;
    // Set before the form is constructed and loaded; loading alone, without an activation, has to
    // place the window.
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
    // A row of −1 means that no flow unit is selected, as the field is typed into instead;
    // ControlId::None in the last row means the reverse.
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
    // Set directly on the model, to bring about a state that start-up does not leave.
    form.FlowType = std::nullopt;

    bool ended = false;
    try {
        if (field != ControlId::None)
            TypeInto(form, field, u"5");
        else
            form.Select(form.cboFlowUnit, flowUnitRow);
    } catch (const ProgramEnded&) {
        // Catching the exception lets the test go on to inspect what was shown before the program
        // ended.
        ended = true;
    }
    QVERIFY(ended);
    // Exactly one box: neither the handler nor a recalculation may report the error a second time.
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
    // Guards the comparisons below: with no result, an exit that cleared the fields would go
    // unnoticed.
    QVERIFY(!beta.isEmpty());

    // Two answers, because the button and the menu item each ask their own question.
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
    // Asking and cancelling must not recalculate, even if the values would come out the same.
    QCOMPARE(form.recalculations, recalculations);
}

void TestFormStartup::exitConfirmed()
{
    FreshForm f;
    f.platform.boxAnswers = {MsgOk};
    // Starts at a value other than the expected 0, so the test also fails if the program does not
    // end.
    int code = -1;
    try {
        f.form.mnuExit_Click();
    } catch (const ProgramEnded& e) {
        code = e.code;
    }
    QCOMPARE(code, 0);
    QCOMPARE(f.platform.BoxTitles(), QStringList(u"Program Termination"_s));
}

// Runs the tests under a QCoreApplication, so no display is needed. The moc file has to be
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestFormStartup)
#include "TestFormStartup.moc"
