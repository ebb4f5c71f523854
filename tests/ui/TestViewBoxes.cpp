// The boxes and the ending: the model's message and input boxes answered through a scripted
// platform, the Qt platform's own boxes, Print and About, the exit button, the close box and
// fatal errors; start-up position, the logo picture, accessibility.

#include "tests/ui/ViewTest.h"
#include "ui/QtPlatform.h"

#include <QAccessible>
#include <QAction>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

using namespace borewise;
using namespace borewise::test;
using namespace Qt::StringLiterals;

// Drives the window into the states that open a box or end the program, and checks what the user
// would be told. In the window tests, boxes go to the scripted w.platform, which records them and
// takes its replies from boxAnswers and inputAnswers, so a reply must be queued before the action
// that asks. The end of the program arrives as a ProgramEnded exception carrying the exit code,
// which lets the test go on after it. The tests of ui::QtPlatform open real modal boxes instead;
// those calls block, so AnswerNextBox must be called first, and its timer answers from within the
// box's own event loop.
class TestViewBoxes : public QObject {
    Q_OBJECT
private slots:
    void betaLimit();
    void userEnteredPipe();
    void exitAsks();
    void closeBoxEndsWithoutAsking();
    void fatalError();
    void printOnlyWhileEnabled();
    void about();
    void qtMessageBox_data();
    void qtMessageBox();
    void qtInputBox();
    void startPosition_data();
    void startPosition();
    void logo();
    void firstActivationOnce();
    void accessibility();
};

namespace {

// Answers the next modal box that opens with `answer` applied to it.
void AnswerNextBox(const std::function<void(QWidget*)>& answer)
{
    // The timer has no parent, because it must outlive this function; it deletes itself once it
    // has found a box.
    auto* timer = new QTimer;
    timer->setInterval(10);
    // The answer is copied into the lambda, since the caller's temporary is gone by the time the
    // timer fires. What the answer itself captures by reference stays valid while the caller waits
    // in the box.
    QObject::connect(timer, &QTimer::timeout, timer, [timer, answer] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            // Stopped before the answer runs, so that events handled meanwhile cannot answer a
            // second time. The deletion is deferred because the timer is still sending its signal.
            timer->stop();
            timer->deleteLater();
            answer(box);
        }
    });
    timer->start();
}

// Selects the last row of a drop-down with the keyboard, as a user does.
void SelectLastRow(ShownWindow& w, ControlId id)
{
    QWidget* combo = w.view->Widget(id);
    combo->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    // End selects the last row without opening the list. It is a change only if another row was
    // current before.
    QTest::keyClick(combo, Qt::Key_End);
    QCoreApplication::processEvents();
}

}  // namespace

void TestViewBoxes::betaLimit()
{
    ShownWindow w;
    Click(w, ControlId::optCalcFR);
    TypeInto(w, ControlId::txtBeta, u"0.5");
    // Shows that there was a bore, so the empty field below proves that it was cleared.
    QVERIFY(!w.form.txtOriBoreDia.text.isEmpty());
    TypeInto(w, ControlId::txtBeta, u"0.95");
    QCOMPARE(w.platform.BoxTitles(), QStringList{u"Beta Value"_s});
    QCOMPARE(w.platform.boxes[0].icon, MsgIcon::Exclamation);
    QCOMPARE(w.platform.boxes[0].buttons, MsgButtons::Ok);
    // A refused beta leaves neither itself nor the bore that came from it.
    QVERIFY(w.widget<QLineEdit>(ControlId::txtBeta)->text().isEmpty());
    QVERIFY(w.widget<QLineEdit>(ControlId::txtOriBoreDia)->text().isEmpty());
    CHECK_SHOWS_MODEL(w);
}

void TestViewBoxes::userEnteredPipe()
{
    ShownWindow w;
    QWidget* mask = w.widget(ControlId::txtMaskNomSize);
    auto* pipe = w.widget<QComboBox>(ControlId::cboPipeID);
    const int last = pipe->count() - 1;

    // The blanks around the number are accepted, and the row shows it with three decimals: " 3.5 "
    // becomes 3.500.
    w.platform.inputAnswers << Loc(u" 3.5 ");
    SelectLastRow(w, ControlId::cboPipeID);
    QCOMPARE(w.platform.inputs.size(), 1);
    QCOMPARE(w.platform.inputs[0].prompt, u"Enter a Pipe ID in Inches."_s);
    QCOMPARE(pipe->currentIndex(), last);
    QCOMPARE(pipe->currentText(), Loc(u"3.500") + u"\" (User Entered)"_s);
    // The mask is visible only while the user's own pipe is selected, as the Cancel case below
    // shows.
    QVERIFY(mask->isVisible());
    CHECK_SHOWS_MODEL(w);

    // Cancel leaves the row for a schedule row, and the mask goes.
    QTest::keyClick(pipe, Qt::Key_Home);     // the user picks another row ...
    SelectLastRow(w, ControlId::cboPipeID);  // ... and the last one again: Cancel
    QCOMPARE(w.platform.inputs.size(), 2);
    // The question offers the diameter entered last time, although another row was chosen in
    // between.
    QCOMPARE(w.platform.inputs[1].defaultAnswer, Loc(u"3.500"));
    QVERIFY(pipe->currentIndex() != last);
    QVERIFY(!mask->isVisible());
    CHECK_SHOWS_MODEL(w);

    // Not greater than 0: the information box.
    w.platform.inputAnswers << u"0"_s;
    // Cancel left another row current, so End is a real change again and the question comes back.
    SelectLastRow(w, ControlId::cboPipeID);
    QCOMPARE(w.platform.BoxTitles(), QStringList{u"User Entered Pipe ID"_s});
    QCOMPARE(w.platform.boxes[0].icon, MsgIcon::Information);
    CHECK_SHOWS_MODEL(w);
}

void TestViewBoxes::exitAsks()
{
    ShownWindow w;
    // An entry to look for after Cancel: staying in the program must not lose what was typed.
    TypeInto(w, ControlId::txtTf, u"60");
    w.platform.boxAnswers << MsgCancel;
    Click(w, ControlId::cmdExit);
    QCOMPARE(w.platform.BoxTitles(), QStringList{u"Program Termination"_s});
    QCOMPARE(w.platform.boxes[0].buttons, MsgButtons::OkCancel);
    QCOMPARE(w.form.txtTf.text, Loc(u"60"));
    QVERIFY(w.view->isVisible());

    w.platform.boxAnswers << MsgOk;
    try {
        // The menu entry must ask the same question as the button above, so both ways out are
        // covered.
        w.view->Action(ControlId::mnuExit)->trigger();
        // Reached only if no exception came, that is, if OK did not end the program.
        QFAIL("the program went on");
    } catch (const ProgramEnded& ended) {
        QCOMPARE(ended.code, 0);
    }
    // One box for each attempt to leave, and no more.
    QCOMPARE(w.platform.boxes.size(), 2);
}

void TestViewBoxes::closeBoxEndsWithoutAsking()
{
    ShownWindow w;
    try {
        w.view->close();
        QFAIL("the program went on");
    } catch (const ProgramEnded& ended) {
        QCOMPARE(ended.code, 0);
    }
    // Unlike Exit, the close box asks nothing, and it ends with the same code, 0.
    QVERIFY(w.platform.boxes.isEmpty());
}

void TestViewBoxes::fatalError()
{
    ShownWindow w;
    w.form.FlowType = std::nullopt;  // an impossible state: the pressure handler cannot go on
    try {
        TypeInto(w, ControlId::txtPf, u"5");
        QFAIL("the program went on");
    } catch (const ProgramEnded& ended) {
        // Code 1 tells a fatal error from the two normal endings, which give 0.
        QCOMPARE(ended.code, 1);
    }
    QCOMPARE(w.platform.BoxTitles(), QStringList{u"Fatal Error"_s});
    QCOMPARE(w.platform.boxes[0].icon, MsgIcon::Critical);
    QVERIFY(w.platform.boxes[0].text.contains(u"Orifice type not specified"_s));
}

void TestViewBoxes::printOnlyWhileEnabled()
{
    ShownWindow w;
    QAction* print = w.view->Action(ControlId::mnuPrint);
    // The spies count the signals of the action and the button, so they show whether the user's
    // input got through, not what is printed.
    QSignalSpy printed(print, &QAction::triggered);
    auto* button = w.widget<QPushButton>(ControlId::cmdPrint);
    QSignalSpy clicked(button, &QPushButton::clicked);

    // Printing is disabled until a result is shown: Ctrl+P and the button do nothing.
    QVERIFY(!w.form.mnuPrint.enabled);
    // Sent to the window's handle so that the key passes through Qt's shortcut handling, which
    // skips disabled actions; trigger() would not test the shortcut.
    QTest::keySequence(w.view->windowHandle(), QKeySequence(u"Ctrl+P"_s));
    Click(w, ControlId::cmdPrint);
    QCOMPARE(printed.count(), 0);
    QCOMPARE(clicked.count(), 0);

    MakeLiquidFlowRate(w);
    TypeInto(w, ControlId::txtBeta, u"0.5");
    QVERIFY(w.form.mnuPrint.enabled);
    QVERIFY(print->isEnabled() && button->isEnabled());
    QTest::keySequence(w.view->windowHandle(), QKeySequence(u"Ctrl+P"_s));
    // The menu action and the button are counted separately, so the shortcut has to reach the
    // action itself.
    QCOMPARE(printed.count(), 1);
    Click(w, ControlId::cmdPrint);
    QCOMPARE(clicked.count(), 1);
    CHECK_SHOWS_MODEL(w);
}

void TestViewBoxes::about()
{
    ShownWindow w;
    w.view->Action(ControlId::mnuAbout)->trigger();
    QCOMPARE(w.platform.abouts, 1);
    // The one recalculation is that of the start-up, so opening About has added none.
    QCOMPARE(w.form.recalculations, 1);  // the window does not react to it
}

void TestViewBoxes::qtMessageBox_data()
{
    QTest::addColumn<MsgIcon>("icon");
    QTest::addColumn<MsgButtons>("buttons");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<int>("answer");
    // Rows with OK alone always accept, because such a box has no Cancel button to press.
    QTest::newRow("exclamation OK") << MsgIcon::Exclamation << MsgButtons::Ok << true << MsgOk;
    QTest::newRow("critical OK Cancel, OK") << MsgIcon::Critical << MsgButtons::OkCancel << true << MsgOk;
    QTest::newRow("critical OK Cancel, Cancel") << MsgIcon::Critical << MsgButtons::OkCancel << false << MsgCancel;
    QTest::newRow("information") << MsgIcon::Information << MsgButtons::Ok << true << MsgOk;
}

void TestViewBoxes::qtMessageBox()
{
    QFETCH(MsgIcon, icon);
    QFETCH(MsgButtons, buttons);
    QFETCH(bool, accept);
    QFETCH(int, answer);
    ui::QtPlatform platform;
    QMessageBox::Icon shownIcon = QMessageBox::NoIcon;
    QString shownText;
    int buttonCount = 0;
    // Set up before the call below, which returns only when the box has closed. The values are
    // copied out of the box here and compared afterwards, when the box may be gone.
    AnswerNextBox([&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        QVERIFY(box);
        shownIcon = box->icon();
        shownText = box->text();
        buttonCount = int(box->buttons().size());
        box->button(accept ? QMessageBox::Ok : QMessageBox::Cancel)->click();
    });
    // The model ends its lines with "\n\r". Each pair must become one break, so the two pairs in a
    // row before "three" leave one empty line.
    QCOMPARE(platform.MessageBox(u"one\n\rtwo\n\r\n\rthree"_s, u"Title"_s, icon, buttons), answer);
    // Qt has no exclamation icon; its Warning stands for it.
    const QMessageBox::Icon expected = icon == MsgIcon::Critical      ? QMessageBox::Critical
                                       : icon == MsgIcon::Exclamation ? QMessageBox::Warning
                                                                      : QMessageBox::Information;
    QCOMPARE(shownIcon, expected);
    QCOMPARE(buttonCount, buttons == MsgButtons::OkCancel ? 2 : 1);
    QCOMPARE(shownText, u"one\ntwo\n\nthree"_s);  // each line end one line break
}

void TestViewBoxes::qtInputBox()
{
    ui::QtPlatform platform;
    AnswerNextBox([](QWidget* w) {
        auto* box = qobject_cast<QInputDialog*>(w);
        QVERIFY(box);
        QCOMPARE(box->textValue(), u"2.067"_s);
        QCOMPARE(box->labelText(), u"Enter a Pipe ID in Inches."_s);
        box->setTextValue(u" 4 "_s);
        box->accept();
    });
    // The blanks come back untouched: the platform returns the text as typed, and tidying it is
    // left to the model.
    QCOMPARE(platform.InputBox(u"Enter a Pipe ID in Inches."_s, u"Pipe ID"_s, u"2.067"_s), u" 4 "_s);
    AnswerNextBox([](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
    const QString cancelled = platform.InputBox(u"Enter"_s, u"Pipe ID"_s, u"2.067"_s);
    // Cancel gives an empty text, not the default 2.067, so the caller can tell it from accepting
    // the default.
    QVERIFY(cancelled.isEmpty());
}

// The expected values use whole-number division, which drops fractions at each step. For 1024
// pixels: 15360 − 9345 = 6015, halved 3007, divided by 15 gives 200. For 768 pixels: 11520 − 6165
// = 5355, halved 2677, which gives 178.
void TestViewBoxes::startPosition_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QPoint>("position");
    // Centred: left = (screen width × 15 − 9345) ÷ 2 units; on a screen 500 pixels high or
    // less at the top edge.
    QTest::newRow("1024 x 768") << QSize(1024, 768) << QPoint((1024 * 15 - 9345) / 2 / 15, (768 * 15 - 6165) / 2 / 15);
    // With the next row this brackets the height limit. At 501 pixels the top is still centred:
    // 7515 − 6165 = 1350, halved 675, which gives 45.
    QTest::newRow("800 x 501") << QSize(800, 501) << QPoint((800 * 15 - 9345) / 2 / 15, (501 * 15 - 6165) / 2 / 15);
    // Centring would give 44 here, so 0 proves that the limit includes 500 itself.
    QTest::newRow("800 x 500") << QSize(800, 500) << QPoint((800 * 15 - 9345) / 2 / 15, 0);
    // The width is still centred on a low screen: 9600 − 9345 = 255, halved 127, which gives 8.
    QTest::newRow("640 x 480") << QSize(640, 480) << QPoint((640 * 15 - 9345) / 2 / 15, 0);
}

void TestViewBoxes::startPosition()
{
    QFETCH(QSize, screen);
    QFETCH(QPoint, position);
    ShownWindow w(true, screen);
    QCOMPARE(w.view->pos(), position);
}

void TestViewBoxes::logo()
{
    {
        // With false the window finds no logo picture. The inner block destroys this window before
        // the second one is built.
        ShownWindow w(false);
        QVERIFY(w.view->Logo().isNull());
        QCOMPARE(w.platform.boxes.size(), 1);
        QVERIFY(w.platform.boxes[0].text.contains(u"TarvellLogo.jpg"_s));
        // Told once; the calculator goes on.
        w.view->Activate();
        TypeInto(w, ControlId::txtTf, u"60");
        // Neither the second activation nor the typing may repeat the message.
        QCOMPARE(w.platform.boxes.size(), 1);
        QCOMPARE(w.form.txtTf.text, Loc(u"60"));
    }
    ShownWindow w;
    QVERIFY(w.platform.boxes.isEmpty());
    QCOMPARE(w.view->Logo().size(), QSize(210, 50));
    auto* image = w.widget<QLabel>(ControlId::imgTarvellLogo);
    QCOMPARE(image->pixmap().size(), QSize(210, 50));
    // The picture is loaded and set, yet its label stays hidden on the window.
    QVERIFY(image->isHidden());
}

void TestViewBoxes::firstActivationOnce()
{
    ShownWindow w;
    QCOMPARE(w.form.recalculations, 1);
    QVERIFY(!w.form.SuppressCalc);
    // Start-up selects gas, so choosing liquid makes it visible if the start-up steps were to run
    // again.
    Click(w, ControlId::optLiquid);
    const int after = w.form.recalculations;
    // Another window comes and goes: activation does not return to gas.
    QWidget other;
    other.show();
    other.activateWindow();
    // Waits until the other window really is active; otherwise the calculator might never lose its
    // activation and the test would prove nothing.
    QVERIFY(QTest::qWaitForWindowActive(&other));
    other.close();
    w.view->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.view.get()));
    // Also called directly, so the rule is tested apart from the events that the desktop sends.
    w.view->Activate();
    QCOMPARE(w.form.recalculations, after);
    QVERIFY(w.form.optLiquid.value);
}

void TestViewBoxes::accessibility()
{
    ShownWindow w;
    QCOMPARE(w.widget(ControlId::txtSGf)->accessibleName(), u"Flowing Specific Gravity"_s);
    QCOMPARE(w.widget(ControlId::cboPressUnit)->accessibleName(), u"Operating Pressure unit"_s);
    QCOMPARE(w.widget(ControlId::cboNomSize)->accessibleName(), u"Nominal Size"_s);
    QCOMPARE(w.widget(ControlId::txtBeta)->accessibleName(), u"Beta Ratio"_s);
    for (const ControlDesign& d : DesignTable()) {
        // Takes in every drop-down and entry field of the design, except text fields marked as
        // decoration, so a new control without a name fails here.
        if ((d.kind == Kind::TextField && !d.decoration) || d.kind == Kind::Combo || d.kind == Kind::EditableCombo)
            QVERIFY2(!w.widget(d.id)->accessibleName().isEmpty(), d.name);
    }

    // The message line tells its changes: a screen reader hears its new name (Qt sends the
    // name change to the platform's accessibility bridge, where there is one).
    QWidget* msg = w.widget(ControlId::lblMsg);
    const QString before = w.form.lblMsg.caption;
    TypeInto(w, ControlId::txtTf, u"60");
    // Without a real change of caption, the name compared below could simply be the old one.
    QVERIFY(w.form.lblMsg.caption != before);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(msg);
    QVERIFY(face);
    QCOMPARE(face->text(QAccessible::Name), w.form.lblMsg.caption);
}

QTEST_MAIN(TestViewBoxes)
#include "TestViewBoxes.moc"
