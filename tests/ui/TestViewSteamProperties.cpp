// The steam and water property window on screen (offscreen platform): F3 opens it on the
// calculator's pressure, its figures follow the keys typed into it, and "Use in Calculator"
// enters the density into the calculator's field as typing would: the calculator's result is
// the one of the same density typed, and Undo in the field takes it back.

#include "tests/form/FormTest.h"
#include "tests/ui/ViewTest.h"
#include "ui/frmSteamPropertiesView.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace borewise;
using namespace borewise::test;
using namespace Qt::StringLiterals;

namespace {

// Steam at 20 bar absolute, superheated, 4.5 lb/ft³ typed; Δp found for 5000 lb/h at beta 0.6.
void SteamCase(ShownWindow& w)
{
    QTest::mouseClick(w.widget(ControlId::optSteam), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseClick(w.widget(ControlId::optCalcDP), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseClick(w.widget(ControlId::optSuperheated), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseClick(w.widget(ControlId::optPabsolute), Qt::LeftButton, {}, QPoint(5, 5));
    w.form.Select(w.form.cboPressUnit, RowOf(w.form.cboPressUnit, u"bar"_s));
    w.view->Refresh();
    TypeInto(w, ControlId::txtPf, u"20");
    TypeInto(w, ControlId::txtFlow, u"5000");
    TypeInto(w, ControlId::txtBeta, u"0.6");
    TypeInto(w, ControlId::txtDensity, u"4.5");
}

template <typename W = QWidget>
W* In(QWidget* window, const char* name)
{
    return window->findChild<W*>(QString::fromLatin1(name));
}

}  // namespace

class TestViewSteamProperties : public QObject {
    Q_OBJECT
private slots:
    void useInCalculatorAsTyped();
};

void TestViewSteamProperties::useInCalculatorAsTyped()
{
    ShownWindow w;
    SteamCase(w);
    const QString before = w.form.txtDeltaP.text;
    QVERIFY2(!before.isEmpty(), qPrintable(w.form.lblMsg.caption));

    QTest::keyClick(w.view.get(), Qt::Key_F3);
    QCoreApplication::processEvents();
    QWidget* window = w.view->SteamProperties();
    QVERIFY(window && window->isVisible());
    QCOMPARE(window->objectName(), u"frmSteamProperties"_s);
    QCOMPARE(In<QLineEdit>(window, "txtPressure")->text(), u"20"_s);
    QVERIFY(In<QRadioButton>(window, "optAbsolute")->isChecked());

    QTest::mouseClick(In(window, "optDegC"), Qt::LeftButton, {}, QPoint(5, 5));
    auto* temperature = In<QLineEdit>(window, "txtTemperature");
    QVERIFY(temperature->isEnabled());
    QTest::mouseClick(temperature, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::keyClicks(temperature, u"250"_s);
    QCOMPARE(In<QLabel>(window, "lblPhase")->text(), u"Superheated steam, IF97 region 2"_s);
    const QString density = In<QLabel>(window, "lblDensity")->text();
    QCOMPARE(density, Loc(u"0.559978"));

    QTest::mouseClick(In(window, "cmdUseInCalculator"), Qt::LeftButton);
    QCoreApplication::processEvents();
    auto* field = w.widget<QLineEdit>(ControlId::txtDensity);
    QCOMPARE(field->text(), density);
    QCOMPARE(w.form.txtDensity.text, density);
    const QString used = w.form.txtDeltaP.text;
    QVERIFY(used != before);

    // Back in the calculator, the same density typed gives the same result.
    w.view->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.view.get()));
    // Undo in the field takes the entry back, as it takes back what was typed.
    field->setFocus();
    QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(field->text(), Loc(u"4.5"));
    QCOMPARE(w.form.txtDeltaP.text, before);
    TypeInto(w, ControlId::txtDensity, u"4.5");
    QCOMPARE(field->text(), Loc(u"4.5"));
    QCOMPARE(w.form.txtDeltaP.text, before);
    TypeInto(w, ControlId::txtDensity, u"0.559978");
    QCOMPARE(w.form.txtDeltaP.text, used);
}

QTEST_MAIN(TestViewSteamProperties)
#include "TestViewSteamProperties.moc"
