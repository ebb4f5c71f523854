// The one binder on a small window of its own, as a new window uses it: a model that keeps only
// the shared rules and a handler table, driven through real key and mouse events. What each kind
// of control sends to the model and what the model's state does to the widget, the select-all
// after a focusing click, one action at a time, and the screen-reader names from the rows.

#include "form/WindowModel.h"
#include "ui/Bind.h"
#include "ui/DialogFont.h"
#include "ui/NumericLineEdit.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace borewise;
using namespace borewise::ui;
using namespace Qt::StringLiterals;

namespace {

// clang-format off
const FormDesign& ToolDesign()
{
    static const FormDesign design{"frmTool", u"Tool"_s, 6000, 3000, std::nullopt, false, false, {
        {.id = ControlId::None, .name = "lblP", .kind = Kind::Label, .parent = "", .geometry = {120, 120, 900, 315},
         .caption = u"&Pressure"_s, .buddy = "txtP"},
        {.id = ControlId::None, .name = "txtP", .kind = Kind::TextField, .parent = "", .geometry = {1020, 120, 1095, 315},
         .tabIndex = 0, .maxLength = 5, .numeric = true, .back = Colour::Window, .accessibleName = u"Pressure"_s},
        {.id = ControlId::None, .name = "txtNote", .kind = Kind::TextField, .parent = "", .geometry = {2200, 120, 2000, 315},
         .tabIndex = 1, .maxLength = 8, .back = Colour::Window},
        {.id = ControlId::None, .name = "optA", .kind = Kind::Option, .parent = "", .geometry = {120, 600, 900, 255},
         .tabIndex = 2, .caption = u"A"_s},
        {.id = ControlId::None, .name = "optB", .kind = Kind::Option, .parent = "", .geometry = {120, 900, 900, 255},
         .tabIndex = 3, .caption = u"B"_s},
        {.id = ControlId::None, .name = "cboUnit", .kind = Kind::Combo, .parent = "", .geometry = {1200, 600, 1500, 315},
         .tabIndex = 4},
        {.id = ControlId::None, .name = "cmdGo", .kind = Kind::Button, .parent = "", .geometry = {3000, 600, 1200, 375},
         .tabIndex = 5, .caption = u"Go"_s},
        {.id = ControlId::None, .name = "lblOut", .kind = Kind::Label, .parent = "", .geometry = {120, 1500, 5000, 315}},
    }};
    return design;
}
// clang-format on

// Keeps nothing but its controls and a handler table that logs and shows what ran.
struct ToolModel : WindowModel {
    TextField txtP{ControlId::None}, txtNote{ControlId::None};
    OptionButton optA{ControlId::None}, optB{ControlId::None};
    ComboBox cboUnit{ControlId::None};
    Button cmdGo{ControlId::None};
    Label lblOut{ControlId::None};
    QStringList ran;
    HandlerTable table;
    // Set by a test: what cmdGo does besides logging.
    std::function<void()> go;

    ToolModel()
    {
        Own({{"txtP", &txtP},
             {"txtNote", &txtNote},
             {"optA", &optA},
             {"optB", &optB},
             {"cboUnit", &cboUnit},
             {"cmdGo", &cmdGo},
             {"lblOut", &lblOut}});
        StartFromDesign();
        cboUnit.rows = {u"bar"_s, u"psi"_s};
        const auto log = [this](const char* what) {
            return [this, what] {
                ran << QString::fromLatin1(what);
                lblOut.caption = ran.join(u' ');
            };
        };
        table = {
            {"txtP", Event::Change, log("txtP_Change")},
            {"txtNote", Event::Change, log("txtNote_Change")},
            {"optA", Event::Click, log("optA_Click")},
            {"optB", Event::Click, log("optB_Click")},
            {"cboUnit", Event::Click, log("cboUnit_Click")},
            {"cmdGo", Event::Click,
             [this, log] {
                 log("cmdGo_Click")();
                 if (go)
                     go();
             }},
        };
    }
    const FormDesign& Form() const override { return ToolDesign(); }
    const HandlerTable& Handlers() override { return table; }
};

struct Tool {
    ToolModel model;
    QWidget window;
    BuiltWindow built = BuildWindow(window, ToolDesign());
    std::unique_ptr<Binding> binding = Bind(built, model);

    Tool()
    {
        window.show();
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window))
            qWarning("window not active");
    }
    template <typename W = QWidget>
    W* widget(const char* name) const
    {
        return qobject_cast<W*>(built.Widget(name));
    }
};

}  // namespace

class TestBind : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { InstallDialogFont(); }
    void typingFollowsTheSharedRules();
    void focusingClickSelectsTheWholeText();
    void choicesRunTheirHandlerOnce();
    void oneActionAtATime();
    void stateShowsAndNamesComeFromTheRows();
};

// Typed keys pass the key filter and the typing limit in a numeric field; a plain field takes
// what the line edit lets in; each change runs the field's Change handler, whose result shows.
void TestBind::typingFollowsTheSharedRules()
{
    Tool t;
    auto* p = t.widget<NumericLineEdit>("txtP");
    QVERIFY(p);
    p->setFocus();
    QTest::keyClicks(p, u"1a2x.5"_s.replace(u'.', QLocale().decimalPoint()));
    QCOMPARE(t.model.txtP.text, u"12"_s + QLocale().decimalPoint() + u"5"_s);
    QCOMPARE(p->text(), t.model.txtP.text);
    QCOMPARE(t.model.ran, QStringList(4, u"txtP_Change"_s));  // the dropped keys changed nothing
    QCOMPARE(t.widget<QLabel>("lblOut")->text(), t.model.lblOut.caption);
    QTest::keyClicks(p, u"67"_s);
    QCOMPARE(p->text().size(), 5);  // the typing limit
    QCOMPARE(p->cursorPosition(), 5);
    QTest::keyClick(p, Qt::Key_Home);
    QTest::keyClick(p, Qt::Key_Delete);
    QCOMPARE(t.model.txtP.text, p->text());
    QVERIFY(!p->text().startsWith(u'1'));

    auto* note = t.widget<QLineEdit>("txtNote");
    note->setFocus();
    QTest::keyClicks(note, u"abcdefghij"_s);
    QCOMPARE(t.model.txtNote.text, u"abcdefgh"_s);
    QCOMPARE(t.model.ran.count(u"txtNote_Change"_s), 8);
    note->selectAll();
    note->del();  // an edit as a whole
    QCOMPARE(t.model.txtNote.text, QString());
}

// The focus coming in runs GotFocus, which selects the whole text; a mouse press that brought the
// focus would place the caret, and the whole text is selected again once it has.
void TestBind::focusingClickSelectsTheWholeText()
{
    Tool t;
    t.model.txtP.text = u"123"_s;
    t.binding->Refresh();
    auto* note = t.widget<QLineEdit>("txtNote");
    note->setFocus();
    auto* p = t.widget<QLineEdit>("txtP");
    QTest::mouseClick(p, Qt::LeftButton, Qt::NoModifier, QPoint(4, p->height() / 2));
    QCoreApplication::processEvents();
    QCOMPARE(p->selectedText(), u"123"_s);
    QCOMPARE(t.model.txtP.selLength, 3);
    // A later click places the caret as usual, and the model learns it.
    QTest::mouseClick(p, Qt::LeftButton, Qt::NoModifier, QPoint(4, p->height() / 2));
    QVERIFY(!p->hasSelectedText());
    QCOMPARE(t.model.txtP.selLength, 0);
}

// An option clicked clears the others of its container and runs its Click once; clicking it again
// runs nothing. A drop-down row picked runs Click once, the same row again nothing.
void TestBind::choicesRunTheirHandlerOnce()
{
    Tool t;
    auto* a = t.widget<QRadioButton>("optA");
    auto* b = t.widget<QRadioButton>("optB");
    QTest::mouseClick(a, Qt::LeftButton, Qt::NoModifier, QPoint(6, a->height() / 2));
    QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, QPoint(6, b->height() / 2));
    QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, QPoint(6, b->height() / 2));
    QCOMPARE(t.model.ran, (QStringList{u"optA_Click"_s, u"optB_Click"_s}));
    QVERIFY(!t.model.optA.value && t.model.optB.value);
    QVERIFY(!a->isChecked() && b->isChecked());

    auto* unit = t.widget<QComboBox>("cboUnit");
    QCOMPARE(unit->count(), 2);
    unit->setFocus();
    QTest::keyClick(unit, Qt::Key_Down);
    QTest::keyClick(unit, Qt::Key_Down);
    QTest::keyClick(unit, Qt::Key_Up);
    QCOMPARE(t.model.ran.count(u"cboUnit_Click"_s), 3);
    QCOMPARE(t.model.cboUnit.index, 0);
}

// A handler that lets the user act again (a modal box) does not run a second action inside the
// first; after it the widgets show the model.
void TestBind::oneActionAtATime()
{
    Tool t;
    auto* go = t.widget<QPushButton>("cmdGo");
    int inner = 0;
    t.model.go = [&] {
        if (++inner == 1)
            go->click();  // while the first click runs
        t.model.lblOut.caption = u"done"_s;
        t.model.copyToClipboard(u"copied"_s);
    };
    go->click();
    QCOMPARE(t.model.ran, QStringList{u"cmdGo_Click"_s});
    QCOMPARE(t.widget<QLabel>("lblOut")->text(), u"done"_s);
    QCOMPARE(QApplication::clipboard()->text(), u"copied"_s);
}

// What the model says of a control shows on its widget; the screen-reader name is the row's, and
// a label's access key goes to its buddy.
void TestBind::stateShowsAndNamesComeFromTheRows()
{
    Tool t;
    auto* go = t.widget<QPushButton>("cmdGo");
    QCOMPARE(go->geometry().topLeft(), QPoint(200, 40));  // from the row, through the model
    t.model.cmdGo.enabled = false;
    t.model.txtNote.visible = false;
    t.model.txtP.locked = true;
    t.model.optB.caption = u"Both"_s;
    t.binding->Refresh();
    QVERIFY(!go->isEnabled());
    QVERIFY(t.widget("txtNote")->isHidden());
    QVERIFY(t.widget<QLineEdit>("txtP")->isReadOnly());
    QCOMPARE(t.widget<QRadioButton>("optB")->text(), u"Both"_s);

    QCOMPARE(QAccessible::queryAccessibleInterface(t.widget("txtP"))->text(QAccessible::Name), u"Pressure"_s);
    QCOMPARE(t.widget<QLabel>("lblP")->buddy(), t.widget("txtP"));
}

QTEST_MAIN(TestBind)
#include "TestBind.moc"
