// Keyboard and mouse on the numeric fields: select-all on focus, the key filter in the running
// locale, the typing limit, paste, drop, undo and redo as whole edits, locked result fields,
// the Tab order in each mode and flow type, and the access keys.

#include "tests/ui/ViewTest.h"
#include "ui/NumericLineEdit.h"

#include <QClipboard>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>

using namespace borewise;
using namespace borewise::test;
using namespace Qt::StringLiterals;

class TestViewInput : public QObject {
    Q_OBJECT
private slots:
    void selectAllOnFocus();
    void keyFilter_data();
    void keyFilter();
    void keyFilterWithModifiers();
    void keypadDecimal();
    void inputMethod();
    void editingKeys();
    void typingLimit();
    void paste_data();
    void paste();
    void dropAndUndo();
    void undoTypedKeys();
    void resultFieldLocked();
    void tabOrder_data();
    void tabOrder();
    void accessKeys();
};

namespace {

QLineEdit* Edit(ShownWindow& w, ControlId id) { return w.widget<QLineEdit>(id); }

// Gas with the temperature and pressure typed, flow-rate mode: the fields the tests type in
// are inputs, and every result needs only the main fields.
void GasFlowMode(ShownWindow& w)
{
    Click(w, ControlId::optCalcFR);
    TypeInto(w, ControlId::txtTf, u"60");
    TypeInto(w, ControlId::txtPf, u"100");
    TypeInto(w, ControlId::txtGasSGb, u"1");
}

}  // namespace

void TestViewInput::selectAllOnFocus()
{
    ShownWindow w;
    TypeInto(w, ControlId::txtTf, u"12.5");
    QLineEdit* tf = Edit(w, ControlId::txtTf);

    // By a mouse click, in the middle of the text.
    Click(w, ControlId::txtPf);
    QTest::mouseClick(tf, Qt::LeftButton, Qt::NoModifier, QPoint(tf->width() / 2, tf->height() / 2));
    QCoreApplication::processEvents();
    QCOMPARE(tf->selectedText(), Loc(u"12.5"));
    QCOMPARE(w.form.txtTf.selStart, 0);
    QCOMPARE(w.form.txtTf.selLength, 4);
    // The next key replaces the value.
    QTest::keyClicks(tf, u"7"_s);
    QCOMPARE(w.form.txtTf.text, u"7"_s);
    QCOMPARE(tf->text(), u"7"_s);

    // By Tab: from txtTf to optDegF, back with Backtab.
    QTest::keyClick(tf, Qt::Key_Tab);
    QCOMPARE(w.view->focusWidget(), w.widget(ControlId::optDegF));
    QTest::keyClick(w.widget(ControlId::optDegF), Qt::Key_Backtab);
    QCoreApplication::processEvents();
    QCOMPARE(w.view->focusWidget(), tf);
    QCOMPARE(w.form.focus, ControlId::txtTf);
    QCOMPARE(tf->selectedText(), u"7"_s);
    CHECK_SHOWS_MODEL(w);
}

void TestViewInput::keyFilter_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("pointLocale");
    QTest::addColumn<QString>("commaLocale");
    QTest::newRow("letters and blanks") << u"-1a2 x3"_s << u"-123"_s << u"-123"_s;
    QTest::newRow("one separator") << u"1.2.3"_s << u"1.23"_s << u"123"_s;
    QTest::newRow("other separator") << u"1,2,3"_s << u"123"_s << u"1,23"_s;
    QTest::newRow("sign only first") << u"1-2+3"_s << u"123"_s << u"123"_s;
    QTest::newRow("sign first") << u"+5"_s << u"+5"_s << u"+5"_s;
}

void TestViewInput::keyFilter()
{
    QFETCH(QString, keys);
    QFETCH(QString, pointLocale);
    QFETCH(QString, commaLocale);
    ShownWindow w;
    Click(w, ControlId::txtPf);
    QTest::keyClicks(Edit(w, ControlId::txtPf), keys);
    // The field holds what the key filter of the running locale let through.
    const QString expected = QLocale().decimalPoint() == u',' ? commaLocale : pointLocale;
    QCOMPARE(w.form.txtPf.text, expected);
    QCOMPARE(Edit(w, ControlId::txtPf)->text(), expected);
    CHECK_SHOWS_MODEL(w);
}

void TestViewInput::keyFilterWithModifiers()
{
    // Characters that come with Alt, AltGr or Meta held pass the key filter too; none reaches
    // the field around it.
    ShownWindow w;
    Click(w, ControlId::txtTf);
    QLineEdit* tf = Edit(w, ControlId::txtTf);
    const std::pair<Qt::KeyboardModifiers, QString> keys[] = {
        {Qt::AltModifier, u"4"_s},        {Qt::AltModifier, u"f"_s},
        {Qt::MetaModifier, u"x"_s},       {Qt::GroupSwitchModifier, u"2"_s},
        {Qt::ControlModifier | Qt::AltModifier, u"q"_s},
    };
    for (const auto& [modifiers, text] : keys) {
        QKeyEvent press(QEvent::KeyPress, text.at(0).toUpper().unicode(), modifiers, text);
        QCoreApplication::sendEvent(tf, &press);
    }
    QCOMPARE(w.form.txtTf.text, u"42"_s);
    QCOMPARE(tf->text(), u"42"_s);
    CHECK_SHOWS_MODEL(w);
}

void TestViewInput::keypadDecimal()
{
    ShownWindow w;
    Click(w, ControlId::txtPf);
    QLineEdit* pf = Edit(w, ControlId::txtPf);
    QTest::keyClick(pf, Qt::Key_1, Qt::KeypadModifier);
    // The keypad's decimal key, whichever character the keyboard layout gives it.
    QTest::keyClick(pf, Qt::Key_Period, Qt::KeypadModifier);
    QTest::keyClick(pf, Qt::Key_5, Qt::KeypadModifier);
    QCOMPARE(w.form.txtPf.text, QString(u"1"_s + QLocale().decimalPoint() + u"5"_s));
    QCOMPARE(pf->text(), w.form.txtPf.text);
}

void TestViewInput::inputMethod()
{
    // A character composed through an input method passes the key filter like a typed one.
    ShownWindow w;
    Click(w, ControlId::txtTf);
    QLineEdit* tf = Edit(w, ControlId::txtTf);
    for (const QString& composed : {u"4"_s, u"x"_s, u"2"_s}) {
        QInputMethodEvent event;
        event.setCommitString(composed);
        QCoreApplication::sendEvent(tf, &event);
    }
    QCOMPARE(w.form.txtTf.text, u"42"_s);
    QCOMPARE(tf->text(), u"42"_s);
}

void TestViewInput::editingKeys()
{
    ShownWindow w;
    TypeInto(w, ControlId::txtTf, u"1234");
    QLineEdit* tf = Edit(w, ControlId::txtTf);
    QTest::keyClick(tf, Qt::Key_Home);
    QTest::keyClick(tf, Qt::Key_Delete);
    QCOMPARE(w.form.txtTf.text, u"234"_s);
    QTest::keyClick(tf, Qt::Key_End);
    QTest::keyClick(tf, Qt::Key_Backspace);
    QCOMPARE(w.form.txtTf.text, u"23"_s);
    QTest::keyClick(tf, Qt::Key_Left);
    QTest::keyClicks(tf, u"9"_s);
    QCOMPARE(w.form.txtTf.text, u"293"_s);
    QCOMPARE(tf->cursorPosition(), 2);
    // Shift+Home selects to the start; a sign typed there replaces the selection.
    QTest::keyClick(tf, Qt::Key_Home, Qt::ShiftModifier);
    QTest::keyClicks(tf, u"-"_s);
    QCOMPARE(w.form.txtTf.text, u"-3"_s);
    QCOMPARE(tf->text(), u"-3"_s);
    CHECK_SHOWS_MODEL(w);
}

void TestViewInput::typingLimit()
{
    ShownWindow w;
    Click(w, ControlId::optCalcDP);
    TypeInto(w, ControlId::txtFlow, u"123456789012345");
    QCOMPARE(w.form.txtFlow.text, u"12345678901"_s);
    Click(w, ControlId::optCalcFR);
    TypeInto(w, ControlId::txtDeltaP, u"123456789012345");
    QCOMPARE(w.form.txtDeltaP.text, u"123456789"_s);
    CHECK_SHOWS_MODEL(w);
}

void TestViewInput::paste_data()
{
    QTest::addColumn<int>("how");
    QTest::newRow("Ctrl+V") << 0;
    QTest::newRow("Shift+Insert") << 1;
    QTest::newRow("context menu") << 2;
}

void TestViewInput::paste()
{
    QFETCH(int, how);
    ShownWindow w;
    GasFlowMode(w);
    const auto pasteInto = [&](ControlId id, const QString& text) {
        Click(w, id);
        QApplication::clipboard()->setText(text);
        QLineEdit* edit = Edit(w, id);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);  // the paste replaces the whole text
        if (how == 0)
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        else if (how == 1)
            QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier);
        else
            edit->paste();  // what the context menu's Paste does
        QCoreApplication::processEvents();
    };

    // Too long: the text is cut at the typing limit and judged as a whole.
    const int before = w.form.recalculations;
    pasteInto(ControlId::txtDeltaP, u"1234567890123"_s);
    QCOMPARE(w.form.txtDeltaP.text, u"123456789"_s);
    QCOMPARE(w.form.recalculations, before + 1);
    CHECK_SHOWS_MODEL(w);

    // Not a number: the data checks say so, and the result is empty.
    pasteInto(ControlId::txtBeta, u"abc"_s);
    QCOMPARE(w.form.txtBeta.text, u"abc"_s);
    QVERIFY(w.form.txtFlow.text.isEmpty());
    QVERIFY(!w.form.lblMsg.caption.isEmpty());
    QVERIFY(!w.widget(ControlId::cmdPrint)->isEnabled());
    CHECK_SHOWS_MODEL(w);

    // A beta pasted over the limit: the limit message, and both fields emptied.
    pasteInto(ControlId::txtBeta, Loc(u"0.97"));
    QCOMPARE(w.platform.BoxTitles(), QStringList{u"Beta Value"_s});
    QVERIFY(w.form.txtBeta.text.isEmpty());
    CHECK_SHOWS_MODEL(w);
}

void TestViewInput::dropAndUndo()
{
    ShownWindow w;
    GasFlowMode(w);
    TypeInto(w, ControlId::txtDeltaP, u"12");
    QLineEdit* dp = Edit(w, ControlId::txtDeltaP);

    // A text dropped on the field is inserted where it lands, then judged as a whole.
    QMimeData mime;
    mime.setText(u"345"_s);
    const QPoint end(dp->width() - 4, dp->height() / 2);
    QDragEnterEvent enter(end, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(dp, &enter);
    QDragMoveEvent move(end, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(dp, &move);
    QDropEvent drop(QPointF(end), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(dp, &drop);
    QCoreApplication::processEvents();
    QCOMPARE(w.form.txtDeltaP.text, u"12345"_s);
    CHECK_SHOWS_MODEL(w);

    // Undo takes the drop back, redo brings it back; both reach the model as whole texts.
    QTest::keyClick(dp, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(dp->text() != u"12345"_s);
    QCOMPARE(w.form.txtDeltaP.text, dp->text());
    CHECK_SHOWS_MODEL(w);
    QTest::keyClick(dp, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(w.form.txtDeltaP.text, u"12345"_s);
    CHECK_SHOWS_MODEL(w);
}

// Undo and redo step through the texts the user's keys made, one key at a time, and the
// history stays bounded however long the user types.
void TestViewInput::undoTypedKeys()
{
    ShownWindow w;
    GasFlowMode(w);
    TypeInto(w, ControlId::txtDeltaP, u"123");
    QLineEdit* dp = Edit(w, ControlId::txtDeltaP);
    const auto undo = [&] { QTest::keyClick(dp, Qt::Key_Z, Qt::ControlModifier); };
    const auto redo = [&] { QTest::keyClick(dp, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); };

    for (const QString& expected : {u"12"_s, u"1"_s}) {
        undo();
        QCOMPARE(dp->text(), expected);
        QCOMPARE(w.form.txtDeltaP.text, expected);
    }
    redo();
    QCOMPARE(w.form.txtDeltaP.text, u"12"_s);
    CHECK_SHOWS_MODEL(w);
    // A new key after an undo: nothing left to redo.
    QTest::keyClicks(dp, u"7"_s);
    QCOMPARE(w.form.txtDeltaP.text, u"127"_s);
    redo();
    QCOMPARE(w.form.txtDeltaP.text, u"127"_s);

    // Hundreds of keys: the field keeps its last steps, not every text it ever showed.
    for (int i = 0; i < 300; ++i)
        QTest::keyClick(dp, i % 2 ? Qt::Key_Backspace : Qt::Key_5);
    QCOMPARE(w.form.txtDeltaP.text, u"127"_s);
    QVERIFY(!dp->isUndoAvailable());  // the line edit's own history, which grows per key
    int undone = 0;
    for (QString before = dp->text();; ++undone) {
        undo();
        if (dp->text() == before)
            break;
        before = dp->text();
    }
    QCOMPARE(undone, int(ui::NumericLineEdit::MaxUndoSteps));
    CHECK_SHOWS_MODEL(w);
}

void TestViewInput::resultFieldLocked()
{
    ShownWindow w;
    MakeLiquidFlowRate(w);
    TypeInto(w, ControlId::txtBeta, u"0.5");
    const QString flow = w.form.txtFlow.text;
    QVERIFY(!flow.isEmpty());

    // Keys and paste leave a result alone; it can still be selected and copied.
    QLineEdit* result = Edit(w, ControlId::txtFlow);
    Click(w, ControlId::txtFlow);
    QCOMPARE(w.view->focusWidget(), result);
    QTest::keyClicks(result, u"9"_s);
    QTest::keyClick(result, Qt::Key_Backspace);
    QApplication::clipboard()->setText(u"1"_s);
    QTest::keyClick(result, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(w.form.txtFlow.text, flow);
    QTest::keyClick(result, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(result, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), flow);
    CHECK_SHOWS_MODEL(w);
}

void TestViewInput::tabOrder_data()
{
    QTest::addColumn<ControlId>("flowType");
    QTest::addColumn<ControlId>("mode");
    for (ControlId type : {ControlId::optLiquid, ControlId::optSteam, ControlId::optGas}) {
        for (ControlId mode : {ControlId::optCalcFR, ControlId::optCalcDP, ControlId::optCalcBeta}) {
            QTest::addRow("%s %s", AnyDesign(type)->name, AnyDesign(mode)->name) << type << mode;
        }
    }
}

void TestViewInput::tabOrder()
{
    QFETCH(ControlId, flowType);
    QFETCH(ControlId, mode);
    ShownWindow w;
    Click(w, flowType);
    Click(w, mode);

    // The controls a Tab visits: by tab index, those shown and enabled, without the result
    // fields of the mode; of a group of options only the selected one (the arrow keys move
    // within the group).
    const auto groupHasSelection = [&w](ControlId parent) {
        for (const ControlDesign& d : DesignTable()) {
            if (ParentOf(d.id) == parent && w.form.FindOption(d.id) && w.form.FindOption(d.id)->value)
                return true;
        }
        return false;
    };
    QStringList expected;
    std::vector<const ControlDesign*> order;
    for (const ControlDesign& d : DesignTable()) {
        if (d.tabIndex >= 0)
            order.push_back(&d);
    }
    std::sort(order.begin(), order.end(), [](auto a, auto b) { return a->tabIndex < b->tabIndex; });
    for (const ControlDesign* d : order) {
        const TextField* t = w.form.FindText(d->id);
        const OptionButton* o = w.form.FindOption(d->id);
        if (o && !o->value && groupHasSelection(ParentOf(d->id)))
            continue;
        if (w.form.EffectivelyVisible(d->id) && w.form.EffectivelyEnabled(d->id) && (!t || t->tabStop))
            expected << QString::fromLatin1(d->name);
    }

    QWidget* first = w.view->findChild<QWidget*>(expected.first());
    first->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    QStringList visited{w.view->focusWidget()->objectName()};
    for (int i = 1; i < expected.size() + 1; ++i) {
        QTest::keyClick(w.view->focusWidget(), Qt::Key_Tab);
        visited << w.view->focusWidget()->objectName();
    }
    const QString last = visited.takeLast();
    QCOMPARE(visited, expected);
    QCOMPARE(last, expected.first());  // round the window once
    if (mode == ControlId::optCalcBeta) {
        const qsizetype dp = visited.indexOf(u"cboDeltaPunit"_s);
        QCOMPARE(visited.value(dp + 1), u"cboOriBoreUnit"_s);
    }
    CHECK_SHOWS_MODEL(w);
}

void TestViewInput::accessKeys()
{
    ShownWindow w;
    QMenu* file = w.view->findChild<QMenu*>(u"mnuFile"_s);
    QVERIFY(file);
    QTest::keyClick(w.view.get(), Qt::Key_F, Qt::AltModifier);
    QTRY_VERIFY(file->isVisible());
    QTest::keyClick(file, Qt::Key_Escape);
    QTRY_VERIFY(!file->isVisible());
}

QTEST_MAIN(TestViewInput)
#include "TestViewInput.moc"
