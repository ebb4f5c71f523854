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
#include <QTabWidget>

using namespace borewise;
using namespace borewise::test;
using namespace Qt::StringLiterals;

class TestViewBinding : public QObject {
    Q_OBJECT
private slots:
    void controlsByName();
    void startUpShowsModel();
    void typingRecalculates();
};

void TestViewBinding::controlsByName()
{
    ShownWindow w;
    for (const ControlDesign& d : DesignTable()) {
        QWidget* widget = w.byName(d.name);
        QVERIFY2(widget, d.name);
        QCOMPARE(widget, w.view->Widget(d.id));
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
    QVERIFY(w.byName("imgTarvellLogo")->isHidden());
    QCOMPARE(w.view->centralWidget()->size(), QSize(623, 411));
    QCOMPARE(w.view->minimumSize(), w.view->maximumSize());

    QAction* print = w.byName<QAction>("mnuPrint");
    QVERIFY(print);
    QCOMPARE(print->text(), u"&Print"_s);
    QCOMPARE(print->shortcut(), QKeySequence(u"Ctrl+P"_s));
    QCOMPARE(w.byName<QAction>("mnuExit")->text(), u"E&xit"_s);
    const QList<QAction*> bar = w.view->menuBar()->actions();
    QCOMPARE(bar.size(), 2);
    QCOMPARE(bar[0]->text(), u"&File"_s);
    QCOMPARE(bar[1]->text(), u"&About"_s);
    QVERIFY(!bar[1]->menu());
}

void TestViewBinding::startUpShowsModel()
{
    ShownWindow w;
    auto* beta = w.widget<QLineEdit>(ControlId::txtBeta);
    QVERIFY(beta->isReadOnly());
    QCOMPARE(beta->focusPolicy(), Qt::ClickFocus);
    QCOMPARE(beta->palette().color(QPalette::Base), QColor(0, 255, 0));
    QCOMPARE(w.widget<QLineEdit>(ControlId::txtFlow)->focusPolicy(), Qt::StrongFocus);
    QCOMPARE(w.widget<QLabel>(ControlId::lblMsg)->text(), w.form.lblMsg.caption);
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
    Click(w, ControlId::optCalcFR);
    CHECK_SHOWS_MODEL(w);
    TypeInto(w, ControlId::txtDeltaP, u"100");
    TypeInto(w, ControlId::txtBeta, u"0.5");
    QCOMPARE(w.form.txtBeta.text, Loc(u"0.5"));
    QVERIFY(!w.form.txtFlow.text.isEmpty());
    QCOMPARE(w.widget<QLineEdit>(ControlId::txtFlow)->text(), w.form.txtFlow.text);
    QCOMPARE(w.widget<QLineEdit>(ControlId::txtOriBoreDia)->text(), w.form.txtOriBoreDia.text);
    QVERIFY(w.widget(ControlId::cmdPrint)->isEnabled());
    QVERIFY(w.view->Action(ControlId::mnuPrint)->isEnabled());
    QCOMPARE(w.widget<QLabel>(ControlId::lblMsg)->text(), w.form.lblMsg.caption);
    CHECK_SHOWS_MODEL(w);
}

QTEST_MAIN(TestViewBinding)
#include "TestViewBinding.moc"
