// The widgets show the model: built from the design, and in step with the model after every
// user action (typing, clicking, selecting).

#include "tests/ui/ViewTest.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QAbstractItemView>
#include <QTabWidget>

using namespace borewise;
using namespace borewise::test;
using namespace Qt::StringLiterals;

// Builds a fresh ShownWindow in every test, so no state passes from one test to the next, and
// compares two sides of it: w.form, the model, and w.view, the widgets. The first two tests look
// only at the window as it starts; the others act on widgets through Click, TypeInto or key
// events, and then check both the model's fields and what the widgets show. CHECK_SHOWS_MODEL
// follows the steps of an action, so a widget left behind is caught near the step that caused it.
// The model's recalculations counter shows whether one user action was handled once.
class TestViewBinding : public QObject {
    Q_OBJECT
private slots:
    void controlsByName();
    void startUpShowsModel();
    void typingRecalculates();
    void selectingCascades();
    void optionArrowKeys();
    void editableDropDown();
    void panelsFollowOptions();
};

// Walks the design table, so a control added there is covered without a change here. The casts
// yield null for other widget classes, so an entry field, for example, is checked only for its
// name and its identity.
void TestViewBinding::controlsByName()
{
    ShownWindow w;
    for (const ControlDesign& d : DesignTable()) {
        QWidget* widget = w.byName(d.name);
        QVERIFY2(widget, d.name);
        QCOMPARE(widget, w.view->Widget(d.id));
        // The message line is the exception among the labels: it shows the model's current
        // caption, not the one in the design.
        if (auto* label = qobject_cast<QLabel*>(widget))
            QCOMPARE(label->text(), d.id == ControlId::lblMsg ? w.form.lblMsg.caption : d.caption);
        if (auto* option = qobject_cast<QRadioButton*>(widget))
            QCOMPARE(option->text(), d.caption);
        if (auto* button = qobject_cast<QPushButton*>(widget))
            QCOMPARE(button->text(), d.caption);
        if (auto* box = qobject_cast<QGroupBox*>(widget))
            QCOMPARE(box->title(), d.caption);
    }
    QCOMPARE(w.view->windowTitle(), u"Tarvell Borewise"_s);
    QCOMPARE(w.byName<QTabWidget>("tabOrifice")->tabText(0), u"&Measurement Orifice"_s);
    // isHidden() asks whether the widget itself was hidden, so a hidden parent could not make this
    // pass.
    QVERIFY(w.byName("imgTarvellLogo")->isHidden());
    // The design counts 15 units to a pixel: 9345 ÷ 15 = 623 wide and 6165 ÷ 15 = 411 high.
    QCOMPARE(w.view->centralWidget()->size(), QSize(623, 411));
    // Equal limits mean that the user cannot resize the window.
    QCOMPARE(w.view->minimumSize(), w.view->maximumSize());

    QAction* print = w.byName<QAction>("mnuPrint");
    QVERIFY(print);
    QCOMPARE(print->text(), u"&Print"_s);
    QCOMPARE(print->shortcut(), QKeySequence(u"Ctrl+P"_s));
    QCOMPARE(w.byName<QAction>("mnuExit")->text(), u"E&xit"_s);
    QCOMPARE(w.byName<QAction>("mnuExit")->shortcut(), QKeySequence(u"Ctrl+Q"_s));
    const QList<QAction*> bar = w.view->menuBar()->actions();
    QCOMPARE(bar.size(), 4);
    QCOMPARE(bar[0]->text(), u"&File"_s);
    QCOMPARE(bar[1]->text(), u"&Tools"_s);
    QCOMPARE(bar[2]->text(), u"&Help"_s);
    QCOMPARE(bar[3]->text(), u"&About"_s);
    // About has no menu below it, so choosing it in the bar triggers the action itself.
    QVERIFY(!bar[3]->menu());
    QAction* guide = w.byName<QAction>("mnuUserGuide");
    QVERIFY(guide);
    QCOMPARE(guide->text(), u"&User Guide"_s);
    QCOMPARE(guide->shortcut(), QKeySequence(Qt::Key_F1));
    // The whole list is compared, so an extra entry or another order fails as well as a missing
    // one.
    QCOMPARE(bar[2]->menu()->actions(), QList<QAction*>{guide});
    QAction* sheet = w.byName<QAction>("mnuMethodSheet");
    QVERIFY(sheet);
    QCOMPARE(sheet->text(), u"&Method Sheet..."_s);
    QCOMPARE(sheet->shortcut(), QKeySequence(Qt::Key_F2));
    QAction* properties = w.byName<QAction>("mnuSteamProperties");
    QVERIFY(properties);
    // In Qt a doubled ampersand shows as one and marks no access key, unlike the single ones in
    // the other texts.
    QCOMPARE(properties->text(), u"Steam && Water Properties..."_s);
    QCOMPARE(properties->shortcut(), QKeySequence(Qt::Key_F3));
    QAction* table = w.byName<QAction>("mnuFlowTable");
    QVERIFY(table);
    QCOMPARE(table->text(), u"&Flow Table..."_s);
    QCOMPARE(table->shortcut(), QKeySequence(Qt::Key_F4));
    QCOMPARE(bar[1]->menu()->actions(), (QList<QAction*>{sheet, properties, table}));
}

// The window starts with gas and the beta calculation selected, which makes beta a result:
// read-only and green.
void TestViewBinding::startUpShowsModel()
{
    ShownWindow w;
    auto* beta = w.widget<QLineEdit>(ControlId::txtBeta);
    QVERIFY(beta->isReadOnly());
    // Tab passes over a result field, but a click can still put the focus there.
    QCOMPARE(beta->focusPolicy(), Qt::ClickFocus);
    QCOMPARE(beta->palette().color(QPalette::Base), QColor(0, 255, 0));
    QCOMPARE(w.widget<QLineEdit>(ControlId::txtFlow)->focusPolicy(), Qt::StrongFocus);
    QCOMPARE(w.widget<QLabel>(ControlId::lblMsg)->text(), w.form.lblMsg.caption);
    // Without this, the comparison above would also pass with two empty texts.
    QVERIFY(!w.form.lblMsg.caption.isEmpty());
    QVERIFY(!w.widget(ControlId::cmdPrint)->isEnabled());
    QVERIFY(!w.view->Action(ControlId::mnuPrint)->isEnabled());
    QVERIFY(w.widget<QRadioButton>(ControlId::optGas)->isChecked());
    QVERIFY(w.widget<QRadioButton>(ControlId::optCalcBeta)->isChecked());
    QVERIFY(w.widget(ControlId::fraTemp)->isVisible());
    QVERIFY(!w.widget(ControlId::fraSG)->isVisible());
    CHECK_SHOWS_MODEL(w);
    auto* pipe = w.widget<QComboBox>(ControlId::cboPipeID);
    QCOMPARE(pipe->count(), w.form.cboPipeID.rows.size());
    QCOMPARE(pipe->currentIndex(), w.form.cboPipeID.index);
}

void TestViewBinding::typingRecalculates()
{
    ShownWindow w;
    MakeLiquid(w);
    CHECK_SHOWS_MODEL(w);
    // Choosing the flow rate calculation turns beta into an entry and the flow into the result, so
    // beta can be typed below.
    Click(w, ControlId::optCalcFR);
    CHECK_SHOWS_MODEL(w);
    TypeInto(w, ControlId::txtDeltaP, u"100");
    TypeInto(w, ControlId::txtBeta, u"0.5");
    QCOMPARE(w.form.txtBeta.text, Loc(u"0.5"));
    // Makes sure there is a result, so that the next comparison is not one of two empty texts.
    QVERIFY(!w.form.txtFlow.text.isEmpty());
    QCOMPARE(w.widget<QLineEdit>(ControlId::txtFlow)->text(), w.form.txtFlow.text);
    QCOMPARE(w.widget<QLineEdit>(ControlId::txtOriBoreDia)->text(), w.form.txtOriBoreDia.text);
    QVERIFY(w.widget(ControlId::cmdPrint)->isEnabled());
    QVERIFY(w.view->Action(ControlId::mnuPrint)->isEnabled());
    QCOMPARE(w.widget<QLabel>(ControlId::lblMsg)->text(), w.form.lblMsg.caption);
    CHECK_SHOWS_MODEL(w);
}

void TestViewBinding::selectingCascades()
{
    ShownWindow w;
    Click(w, ControlId::optCalcFR);
    TypeInto(w, ControlId::txtBeta, u"0.5");
    // Kept in the first unit, to show below that the unit change rewrote the bore.
    const QString bore = w.form.txtOriBoreDia.text;

    // The pipe ID unit by keyboard: the bore unit follows, the nominal sizes and the pipe rows
    // are rebuilt, and the beta is derived again from the bore.
    auto* unit = w.widget<QComboBox>(ControlId::cboPipeIDUnit);
    unit->setFocus(Qt::TabFocusReason);
    QTest::keyClick(unit, Qt::Key_Down);
    QCOMPARE(w.form.cboPipeIDUnit.index, 1);
    QCOMPARE(w.form.cboOriBoreUnit.index, 1);
    QCOMPARE(w.widget<QComboBox>(ControlId::cboOriBoreUnit)->currentText(), u"Millimeters"_s);
    QVERIFY(w.form.txtOriBoreDia.text != bore);
    CHECK_SHOWS_MODEL(w);

    // A drop-down row chosen from the list.
    auto* time = w.widget<QComboBox>(ControlId::cboTimeUnit);
    const int before = w.form.recalculations;
    time->showPopup();
    // Up only moves the highlight in the open list; Return makes the choice. Counting one
    // recalculation below proves that the highlight alone does not reach the model.
    QTest::keyClick(time->view(), Qt::Key_Up);
    QTest::keyClick(time->view(), Qt::Key_Return);
    QCoreApplication::processEvents();
    QCOMPARE(w.form.cboTimeUnit.index, time->currentIndex());
    QCOMPARE(w.form.recalculations, before + 1);
    CHECK_SHOWS_MODEL(w);
}

void TestViewBinding::optionArrowKeys()
{
    ShownWindow w;
    // Within a group of options the arrow keys move and select, as a click does.
    QWidget* degF = w.widget(ControlId::optDegF);
    degF->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    // Read after the focus has settled, so that only the key press below is counted.
    const int before = w.form.recalculations;
    QTest::keyClick(degF, Qt::Key_Down);
    QVERIFY(w.form.optDegC.value);
    QVERIFY(!w.form.optDegF.value);
    QCOMPARE(w.form.focus, ControlId::optDegC);
    // Down switches one option off and another on, yet these two changes must lead to a single
    // recalculation.
    QCOMPARE(w.form.recalculations, before + 1);
    // Space on the selected option changes nothing.
    QTest::keyClick(w.widget(ControlId::optDegC), Qt::Key_Space);
    // In Qt, Space still clicks an option that is already selected, so the model must not take
    // every click for a change.
    QCOMPARE(w.form.recalculations, before + 1);
    CHECK_SHOWS_MODEL(w);
}

void TestViewBinding::editableDropDown()
{
    ShownWindow w;
    auto* press = w.widget<QComboBox>(ControlId::cboPressUnit);
    QVERIFY(press->isEditable());
    const int before = w.form.recalculations;
    press->lineEdit()->clear();
    QTest::keyClicks(press->lineEdit(), u"kP"_s);
    // Typed text is kept apart from the selection: the field reads "kP" while the index stays at
    // row 0. The exact comparison also fails if the drop-down completes the text by itself.
    QCOMPARE(w.form.cboPressUnit.ShownText(), u"kP"_s);
    QCOMPARE(w.form.cboPressUnit.index, 0);
    QCOMPARE(press->count(), w.form.cboPressUnit.rows.size());  // nothing inserted
    QCOMPARE(w.form.recalculations, before);
    CHECK_SHOWS_MODEL(w);
    // Choosing a row puts the row's text back.
    press->showPopup();
    QTest::keyClick(press->view(), Qt::Key_Down);
    QTest::keyClick(press->view(), Qt::Key_Return);
    QCoreApplication::processEvents();
    // The list opens on the current row, 0, so one Down and Return choose row 1.
    QCOMPARE(w.form.cboPressUnit.index, 1);
    QCOMPARE(press->currentText(), w.form.cboPressUnit.Text());
    CHECK_SHOWS_MODEL(w);
}

void TestViewBinding::panelsFollowOptions()
{
    ShownWindow w;
    // Steam: the density frame moves to the top, the pressure frame widens; the table source
    // greys the density entry; the compressibility options' warning follows the pressure.
    Click(w, ControlId::optSteam);
    QCOMPARE(w.widget(ControlId::fraDensity)->y(), ui::ToPixels(360));
    // At 15 units to a pixel, 9015 units are 601 pixels; back on gas, 6555 units are 437.
    QCOMPARE(w.widget(ControlId::fraPress)->width(), ui::ToPixels(9015));
    QCOMPARE(w.view->focusWidget(), w.widget(ControlId::txtDensity));
    CHECK_SHOWS_MODEL(w);
    Click(w, ControlId::optSteamTbl);
    QVERIFY(!w.widget(ControlId::txtDensity)->isEnabled());
    // A disabled field cannot keep the focus, so it must move on from the density entry to the
    // pressure.
    QCOMPARE(w.view->focusWidget(), w.widget(ControlId::txtPf));
    TypeInto(w, ControlId::txtPf, u"100");
    // The density entry is disabled here, so its text can only come from the model, as a result of
    // the pressure typed.
    QVERIFY(!w.form.txtDensity.text.isEmpty());
    CHECK_SHOWS_MODEL(w);
    Click(w, ControlId::optSuperheated);
    QVERIFY(!w.widget(ControlId::optSteamTbl)->isEnabled());
    CHECK_SHOWS_MODEL(w);
    Click(w, ControlId::optGas);
    // Going back to gas must undo the widening that steam brought.
    QCOMPARE(w.widget(ControlId::fraPress)->width(), ui::ToPixels(6555));
    TypeInto(w, ControlId::txtPf, u"500");
    QVERIFY(w.widget(ControlId::fraZfCompWarning)->isVisible());
    CHECK_SHOWS_MODEL(w);
}

// Widgets need a QApplication, which this macro creates before it runs the tests.
QTEST_MAIN(TestViewBinding)
#include "TestViewBinding.moc"
