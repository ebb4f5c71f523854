// The method sheet on screen beside the calculator window (offscreen platform): F2 opens it beside
// the window, it follows what is typed and clicked in the window, shows only the
// message without a result, is usable by keyboard, and changes nothing on the window.

#include "form/frmMethodSheet.h"
#include "tests/form/FormTest.h"
#include "tests/ui/ViewTest.h"
#include "ui/frmMethodSheetView.h"

#include <QAccessible>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace borewise;
using namespace borewise::test;
using namespace Qt::StringLiterals;

namespace {

// Tools > Method Sheet..., by its key F2 in the active window.
ui::frmMethodSheetView* OpenSheet(ShownWindow& w)
{
    QTest::keyClick(w.view.get(), Qt::Key_F2);
    QCoreApplication::processEvents();
    return w.view->MethodSheet();
}

// The user goes back to the window, which the sheet had taken the focus from: a click on it
// activates it.
void BackToWindow(ShownWindow& w)
{
    w.view->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.view.get()));
}

template <typename W = QWidget>
W* In(QWidget* sheet, const char* name)
{
    return sheet->findChild<W*>(QString::fromLatin1(name));
}

QString Pane(QWidget* sheet, const char* name) { return In<QPlainTextEdit>(sheet, name)->toPlainText(); }

// What the window's widgets show, beside the model's state.
QStringList Shown(ShownWindow& w)
{
    QStringList shown = WindowState(w.form);
    for (const QLineEdit* edit : w.view->findChildren<QLineEdit*>())
        shown << edit->objectName() + u'=' + edit->text();
    return shown;
}

}  // namespace

class TestViewMethodSheet : public QObject {
    Q_OBJECT
private slots:
    void followsTheWindow();
    void changesNothingOnTheWindow();
    void keyboard();
};

void TestViewMethodSheet::followsTheWindow()
{
    ShownWindow w(true, QSize(1366, 768));
    MakeLiquidFlowRate(w, u"0.5");  // water through a 0.5 beta plate
    QVERIFY2(!w.form.txtFlow.text.isEmpty(), qPrintable(w.form.lblMsg.caption));
    ui::frmMethodSheetView* sheet = OpenSheet(w);
    QVERIFY(sheet);
    QCOMPARE(sheet->objectName(), u"frmMethodSheet"_s);
    QCOMPARE(sheet->windowTitle(), u"Method Sheet"_s);
    QVERIFY(sheet->isVisible());
    QVERIFY(!sheet->isModal());
    QVERIFY(!QApplication::activeModalWidget());
    // Beside the window on a 1366 × 768 screen, the whole sheet in view (its panes as high as
    // the standard's lines need), over none of the window's results and buttons.
    QVERIFY(w.platform.AvailableArea().contains(sheet->frameGeometry()));
    for (const ControlId id :
         {ControlId::fraFlowrate, ControlId::fraDeltaP, ControlId::fraBeta, ControlId::fraOriBoreDiameter,
          ControlId::lblMsg, ControlId::cmdPrint, ControlId::cmdExit}) {
        const QWidget* part = w.widget(id);
        QVERIFY2(!sheet->frameGeometry().intersects(QRect(part->mapToGlobal(QPoint(0, 0)), part->size())),
                 part->objectName().toLatin1().constData());
    }
    QVERIFY(Pane(sheet, "txtMethod").contains(u"Result: "_s + w.form.txtFlow.text));

    // Typing in the window: the sheet shows the new flow rate.
    BackToWindow(w);
    const QString before = w.form.txtFlow.text;
    TypeInto(w, ControlId::txtDeltaP, u"150");
    QVERIFY(w.form.txtFlow.text != before);
    QVERIFY(Pane(sheet, "txtMethod").contains(u"Result: "_s + w.form.txtFlow.text));

    // The mode, then the flow type, clicked in the window.
    QTest::mouseClick(w.widget(ControlId::optCalcDP), Qt::LeftButton, {}, QPoint(5, 5));
    TypeInto(w, ControlId::txtFlow, u"30");
    QVERIFY2(!w.form.txtDeltaP.text.isEmpty(), qPrintable(w.form.lblMsg.caption));
    QVERIFY(Pane(sheet, "txtMethod").contains(u"Liquid, calculated: differential pressure"_s));
    QVERIFY(Pane(sheet, "txtMethod").contains(u"Result: "_s + w.form.txtDeltaP.text));
    QVERIFY(In<QPushButton>(sheet, "cmdPrint")->isEnabled());

    QTest::mouseClick(w.widget(ControlId::optSteam), Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(!w.form.lblMsg.caption.isEmpty());
    auto* message = In<QLabel>(sheet, "lblSheetMsg");
    QVERIFY(message->isVisible());
    QCOMPARE(message->text(), w.form.lblMsg.caption);
    for (const char* pane : {"txtMethod", "txtStandard", "lblMethod", "lblStandard"})
        QVERIFY2(!In(sheet, pane)->isVisible(), pane);
    QVERIFY(!In<QPushButton>(sheet, "cmdPrint")->isEnabled());
    QVERIFY(!In<QPushButton>(sheet, "cmdSavePdf")->isEnabled());
}

void TestViewMethodSheet::changesNothingOnTheWindow()
{
    ShownWindow w;
    MakeLiquidFlowRate(w, u"0.5");  // water through a 0.5 beta plate
    const QStringList before = Shown(w);

    ui::frmMethodSheetView* sheet = OpenSheet(w);
    QVERIFY(sheet);
    auto* viscosity = In<QLineEdit>(sheet, "txtViscosity");
    QTest::mouseClick(viscosity, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::keyClicks(viscosity, Loc(u"2x.5"));
    QCOMPARE(viscosity->text(), Loc(u"2.5"));
    QVERIFY(Pane(sheet, "txtStandard").contains(u"viscosity = "_s + Loc(u"2.5") + u" mPa·s"_s));
    QTest::mouseClick(In<QPushButton>(sheet, "cmdCopy"), Qt::LeftButton);
    const QString copied = QGuiApplication::clipboard()->text();
    QVERIFY(copied.contains(Pane(sheet, "txtMethod")));
    QVERIFY(copied.contains(Pane(sheet, "txtStandard")));
    sheet->close();
    QCoreApplication::processEvents();
    QVERIFY(!sheet->isVisible());

    QCOMPARE(Shown(w), before);
    BackToWindow(w);
    // Opened again, it shows the window's result as it is now, with the viscosity kept.
    TypeInto(w, ControlId::txtDeltaP, u"150");
    sheet = OpenSheet(w);
    QVERIFY(Pane(sheet, "txtMethod").contains(u"Result: "_s + w.form.txtFlow.text));
    QCOMPARE(In<QLineEdit>(sheet, "txtViscosity")->text(), Loc(u"2.5"));
}

void TestViewMethodSheet::keyboard()
{
    ShownWindow w;
    MakeLiquidFlowRate(w, u"0.5");  // water through a 0.5 beta plate
    ui::frmMethodSheetView* sheet = OpenSheet(w);
    QVERIFY(QTest::qWaitForWindowActive(sheet));
    In(sheet, "txtViscosity")->setFocus();
    QStringList order{QApplication::focusWidget()->objectName()};
    for (int i = 0; i < 15; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(order,
             (QStringList{u"txtViscosity"_s, u"txtKappa"_s, u"txtDpUncertainty"_s, u"txtDensityUncertainty"_s,
                          u"txtPipeUncertainty"_s, u"txtBoreUncertainty"_s, u"cboPlateMaterial"_s, u"cboPipeMaterial"_s,
                          u"txtMetalTemperature"_s, u"cboMetalTemperatureUnit"_s, u"txtMethod"_s, u"txtStandard"_s,
                          u"cmdCopy"_s, u"cmdPrint"_s, u"cmdSavePdf"_s, u"txtViscosity"_s}));
    // What a screen reader says for each.
    for (const QString& name : order) {
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(In(sheet, qPrintable(name)));
        QVERIFY2(read && !read->text(QAccessible::Name).remove(u'&').trimmed().isEmpty(), qPrintable(name));
    }

    // The labels' access keys lead to their fields.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_E, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget()->objectName(), u"txtKappa"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget()->objectName(), u"txtViscosity"_s);
    // Escape closes the sheet.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!sheet->isVisible());
}

QTEST_MAIN(TestViewMethodSheet)
#include "TestViewMethodSheet.moc"
