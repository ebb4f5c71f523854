// The builder on a small window of its own, as a new window uses it: containers and their
// controls, the widget of each kind, the tab order by tab index whatever the design order,
// menus by their parent's name, a window background and the frames on it, and the clicks of
// buttons and menu items bound (ui/Bind.h) to the handlers of their names.

#include "ui/Bind.h"
#include "ui/DialogFont.h"
#include "ui/FrameBox.h"
#include "ui/NumericLineEdit.h"
#include "ui/Twips.h"
#include "ui/WindowBuilder.h"

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

using namespace borewise;
using namespace borewise::ui;
using namespace Qt::StringLiterals;

// Builds two throwaway windows from hand-written control tables and checks the result through Qt's
// own widget interfaces. Sheet() supplies the table for a QDialog, whose parents, widget classes,
// texts and Tab order are then examined; the menu test makes its own table for a QMainWindow and
// records the clicks. Rows carry no control id, so widgets are looked up by name and menu actions
// by the position of their row. Neither test depends on the other's window or design.
class TestWindowBuilder : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this once ahead of the test slots, so the font is in place before a window is
    // built.
    void initTestCase() { InstallDialogFont(); }
    void controls();
    void menusAndClicks();
};

namespace {

ControlDesign Row(const char* name, Kind kind, const char* parent, Rect geometry, int tabIndex = -1)
{
    return ControlDesign{.id = ControlId::None, .name = name, .kind = kind, .parent = parent, .geometry = geometry,
                         .tabIndex = tabIndex};
}

// txtSecond stands before txtFirst but has the higher tab index, 1 against 0, so a builder that
// followed table order would fail the Tab checks. cmdCopy, with index 2, lies outside the frame,
// so the order also has to cross from one parent to another.
FormDesign Sheet()
{
    FormDesign d{"frmSheet", u"Sheet"_s, 6000, 3000, Rgb{128, 128, 128}, false, false, {}};
    d.controls = {
        Row("fraFigures", Kind::Frame, "", {120, 120, 3000, 1500}),
        Row("txtSecond", Kind::TextField, "fraFigures", {120, 600, 975, 315}, 1),
        Row("txtFirst", Kind::TextField, "fraFigures", {120, 240, 975, 315}, 0),
        Row("txtNotes", Kind::TextField, "", {3240, 120, 2500, 1500}),
        Row("lblUnit", Kind::Label, "fraFigures", {1200, 240, 600, 255}),
        Row("cmdCopy", Kind::Button, "", {120, 2400, 1200, 375}, 2),
    };
    // These indexes follow the row order above: 1 is txtSecond, 2 is txtFirst, 3 is txtNotes.
    // Inserting or moving a row means renumbering them.
    d.controls[0].border = Border::Sunken;
    d.controls[1].numeric = true;
    d.controls[2].maxLength = 12;
    d.controls[3].multiLine = true;
    d.controls[4].caption = u"mPa·s"_s;
    d.controls[5].caption = u"&Copy"_s;
    return d;
}

// The next widget Tab moves to.
QWidget* NextTabStop(QWidget* w)
{
    // Steps before it tests, so a start widget that is itself a Tab stop isn't returned at once.
    // The focus chain is a ring that also holds labels and frames, which the policy test skips; at
    // least one widget in it must accept Tab or the loop doesn't end.
    do
        w = w->nextInFocusChain();
    while (!(w->focusPolicy() & Qt::TabFocus));
    return w;
}

}  // namespace

void TestWindowBuilder::controls()
{
    const FormDesign design = Sheet();
    QDialog window;
    const BuiltWindow built = BuildWindow(window, design);
    QCOMPARE(window.objectName(), u"frmSheet"_s);
    QCOMPARE(window.windowTitle(), u"Sheet"_s);
    QCOMPARE(window.size(), QSize(ToPixels(6000), ToPixels(3000)));
    QCOMPARE(window.palette().color(QPalette::Window), QColor(128, 128, 128));

    QWidget* frame = built.Widget("fraFigures");
    QVERIFY(frame && !qobject_cast<FrameBox*>(frame));
    QVERIFY(frame->autoFillBackground());  // a frame keeps the face colour on a grey window
    for (const char* name : {"txtFirst", "txtSecond", "lblUnit"})
        QCOMPARE(built.Widget(name)->parentWidget(), frame);
    QCOMPARE(built.Widget("txtNotes")->parentWidget(), &window);
    // Positions count from the direct parent: txtFirst keeps left 120 and top 240 inside
    // fraFigures, without the frame's own 120 and 120 added.
    QCOMPARE(built.Widget("txtFirst")->geometry(), ToPixels(Rect{120, 240, 975, 315}));

    QVERIFY(qobject_cast<NumericLineEdit*>(built.Widget("txtSecond")));
    auto* first = qobject_cast<QLineEdit*>(built.Widget("txtFirst"));
    QVERIFY(first && !qobject_cast<NumericLineEdit*>(first));
    QCOMPARE(first->maxLength(), 12);
    auto* notes = qobject_cast<QPlainTextEdit*>(built.Widget("txtNotes"));
    QVERIFY(notes && notes->isReadOnly());
    QCOMPARE(notes->focusPolicy(), Qt::NoFocus);  // no tab index: out of the Tab chain
    QCOMPARE(qobject_cast<QLabel*>(built.Widget("lblUnit"))->text(), u"mPa·s"_s);
    QVERIFY(!qobject_cast<QPushButton*>(built.Widget("cmdCopy"))->autoDefault());

    // By tab index, not design order.
    QCOMPARE(built.firstInTab, first);
    QCOMPARE(NextTabStop(first), built.Widget("txtSecond"));
    QCOMPARE(NextTabStop(built.Widget("txtSecond")), built.Widget("cmdCopy"));
    QCOMPARE(built.Widget("nothing"), nullptr);
}

void TestWindowBuilder::menusAndClicks()
{
    FormDesign design{"frmSheet", u"Sheet"_s, 3000, 1500, std::nullopt, false, false, {}};
    design.controls = {
        Row("mnuTools", Kind::Menu, "", {}),
        Row("mnuHelp", Kind::Menu, "", {}),
        Row("mnuGuide", Kind::Menu, "mnuHelp", {}),
        Row("mnuSheet", Kind::Menu, "mnuTools", {}),
        Row("cmdCopy", Kind::Button, "", {120, 120, 1200, 375}, 0),
    };
    design.controls[0].caption = u"&Tools"_s;
    design.controls[1].caption = u"&Help"_s;
    design.controls[2].caption = u"&User Guide"_s;
    design.controls[3].caption = u"&Method Sheet..."_s;
    design.controls[3].shortcut = u"Ctrl+M"_s;
    QMainWindow window;
    const BuiltWindow built = BuildWindow(window, design);
    QCOMPARE(window.centralWidget(), built.client);
    QCOMPARE(built.Widget("cmdCopy")->parentWidget(), built.client);

    const QList<QAction*> bar = window.menuBar()->actions();
    QCOMPARE(bar.size(), 2);
    QCOMPARE(bar[0]->menu()->objectName(), u"mnuTools"_s);
    QCOMPARE(bar[1]->menu()->actions(), QList<QAction*>{built.actions[2]});
    QCOMPARE(bar[0]->menu()->actions(), QList<QAction*>{built.actions[3]});
    QCOMPARE(built.actions[3]->shortcut(), QKeySequence(u"Ctrl+M"_s));

    // A model that keeps no state and answers the clicks of the menu items and the button.
    struct Clicks : WindowModel {
        const FormDesign* design;
        HandlerTable table;
        const FormDesign& Form() const override { return *design; }
        Control* Find(std::string_view) override { return nullptr; }
        const HandlerTable& Handlers() override { return table; }
    } model;
    model.design = &design;
    QStringList clicked;
    for (const char* name : {"mnuSheet", "mnuGuide", "cmdCopy"})
        model.table.push_back({name, Event::Click, [&clicked, name] { clicked << QString::fromLatin1(name); }});
    const std::unique_ptr<Binding> binding = Bind(built, model);
    built.actions[3]->trigger();
    built.actions[2]->trigger();
    bar[0]->trigger();  // a menu of the bar is opened, not clicked
    QTest::mouseClick(built.Widget("cmdCopy"), Qt::LeftButton);
    QCOMPARE(clicked, (QStringList{u"mnuSheet"_s, u"mnuGuide"_s, u"cmdCopy"_s}));
}

QTEST_MAIN(TestWindowBuilder)
#include "TestWindowBuilder.moc"
