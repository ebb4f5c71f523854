// The flow table on screen beside the calculator window (offscreen platform): F4 opens it, non-
// modal; its pane shows the model's lines and follows what is typed in the calculator; the full
// scale and the step are taken from the keyboard; Copy puts the tab-separated table on the
// clipboard; the fields carry the design's names for a screen reader.

#include "form/frmFlowTable.h"
#include "tests/form/FormTest.h"
#include "tests/ui/ViewTest.h"
#include "ui/frmFlowTableView.h"

#include <QClipboard>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace borewise;
using namespace borewise::test;
using namespace Qt::StringLiterals;

namespace {

template <typename W = QWidget>
W* In(QWidget* window, const char* name)
{
    return window->findChild<W*>(QString::fromLatin1(name));
}

QStringList PaneLines(QWidget* window) { return In<QPlainTextEdit>(window, "txtTable")->toPlainText().split(u'\n'); }

}  // namespace

class TestViewFlowTable : public QObject {
    Q_OBJECT
private slots:
    void followsTheWindow();
};

void TestViewFlowTable::followsTheWindow()
{
    ShownWindow w;
    QTest::mouseClick(w.widget(ControlId::optLiquid), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseClick(w.widget(ControlId::optCalcFR), Qt::LeftButton, {}, QPoint(5, 5));
    TypeInto(w, ControlId::txtSGf, u"1");
    TypeInto(w, ControlId::txtSGb, u"1");
    TypeInto(w, ControlId::txtBeta, u"0.5");
    TypeInto(w, ControlId::txtDeltaP, u"100");
    QVERIFY2(!w.form.txtFlow.text.isEmpty(), qPrintable(w.form.lblMsg.caption));

    QTest::keyClick(w.view.get(), Qt::Key_F4);
    QCoreApplication::processEvents();
    ui::frmFlowTableView* view = w.view->FlowTable();
    QVERIFY(view);
    QCOMPARE(view->objectName(), u"frmFlowTable"_s);
    QCOMPARE(view->windowTitle(), u"Flow Table"_s);
    QVERIFY(view->isVisible());
    QVERIFY(!view->isModal());
    QVERIFY(w.platform.AvailableArea().contains(view->frameGeometry()));
    QVERIFY(PaneLines(view).last().contains(w.form.txtFlow.text + u"   "_s + Loc(u"100.00")));
    QVERIFY(PaneLines(view).first().startsWith(u"Full scale "_s + Loc(u"100") + u' '));
    QCOMPARE(In<QLineEdit>(view, "txtFullScale")->accessibleName(), u"Full-scale differential pressure"_s);
    QCOMPARE(In<QComboBox>(view, "cboStep")->accessibleName(), u"Step, % of full-scale Δp"_s);
    QCOMPARE(In<QComboBox>(view, "cboStep")->currentText(), u"10 %"_s);
    QCOMPARE(In<QLabel>(view, "lblFullScaleUnit")->text(), w.form.cboDeltaPunit.Text());

    // A key typed in the calculator: the table follows.
    w.view->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.view.get()));
    TypeInto(w, ControlId::txtDeltaP, u"150");
    QVERIFY(PaneLines(view).last().contains(w.form.txtFlow.text));
    QVERIFY(PaneLines(view).last().contains(Loc(u"150")));

    // The full scale and the step from the keyboard.
    view->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(view));
    auto* fullScale = In<QLineEdit>(view, "txtFullScale");
    fullScale->setFocus();
    QTest::keyClicks(fullScale, u"2x0"_s);
    QCOMPARE(fullScale->text(), u"20"_s);
    auto* step = In<QComboBox>(view, "cboStep");
    step->setFocus();
    QTest::keyClick(step, Qt::Key_Down);
    QCOMPARE(step->currentText(), u"20 %"_s);
    QCOMPARE(PaneLines(view).size(), 2 + 6);
    QVERIFY(PaneLines(view).last().contains(u"20"_s));

    In<QPushButton>(view, "cmdCopy")->click();
    const QStringList copied = QGuiApplication::clipboard()->text().split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(copied.size(), 1 + 6);
    QCOMPARE(copied.last().split(u'\t').size(), 7);

    // Without a result in the calculator: its message in the table's place.
    w.view->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.view.get()));
    QTest::mouseClick(w.widget(ControlId::optSteam), Qt::LeftButton, {}, QPoint(5, 5));
    auto* message = In<QLabel>(view, "lblTableMsg");
    QVERIFY(message->isVisible());
    QCOMPARE(message->text(), w.form.lblMsg.caption);
    QVERIFY(!In(view, "txtTable")->isVisible());
    QVERIFY(!In<QPushButton>(view, "cmdPrint")->isEnabled());
}

QTEST_MAIN(TestViewFlowTable)
#include "TestViewFlowTable.moc"
