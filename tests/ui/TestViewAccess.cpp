// The window for users who read it in a dark colour scheme, hear it through a screen reader or
// work it from the keyboard alone.

#include "ViewTest.h"
#include "tests/support/Readable.h"
#include "ui/frmUserGuideView.h"

#include <QAccessible>
#include <QClipboard>
#include <QPushButton>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTreeWidget>

using namespace borewise;
using namespace borewise::test;

Q_DECLARE_METATYPE(borewise::ControlId)

class TestViewAccess : public QObject {
    Q_OBJECT
private slots:
    void readable_data();
    void readable();
    void accessibleNames();
    void tabEntersGroupOnSelection();
    void copyResult_data();
    void copyResult();
    void userGuide_data();
    void userGuide();
};

namespace {

// A state of the window with colours of its own.
enum class Look { StartUp, ResultsFlowMode, PressureWarning, PressureAlarm, RedMessageAndDeflection };

void Reach(ShownWindow& w, Look look)
{
    switch (look) {
    case Look::StartUp: break;  // yellow message, green beta and bore
    case Look::ResultsFlowMode:
        MakeLiquidFlowRate(w);
        TypeInto(w, ControlId::txtBeta, u"0.5");
        QVERIFY(!w.form.txtFlow.text.isEmpty());
        break;
    case Look::PressureWarning:
    case Look::PressureAlarm:
        TypeInto(w, ControlId::txtPf, look == Look::PressureWarning ? u"300" : u"500");
        QVERIFY(w.form.fraZfCompWarning.visible);
        QCOMPARE(w.form.fraZfCompWarning.back, look == Look::PressureWarning ? Colour::Yellow : Colour::Red);
        break;
    case Look::RedMessageAndDeflection:
        // The window paints whatever colours the model gives.
        w.form.lblMsg.back = Colour::Red;
        w.form.fraPlateThicknessWarning.visible = true;
        w.view->Refresh();
        break;
    }
    QCoreApplication::processEvents();
}

}  // namespace

void TestViewAccess::readable_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<Look>("look");
    const std::pair<const char*, Look> looks[] = {{"start-up", Look::StartUp},
                                                  {"flow mode with results", Look::ResultsFlowMode},
                                                  {"yellow pressure warning", Look::PressureWarning},
                                                  {"red pressure warning", Look::PressureAlarm},
                                                  {"red message, deflection", Look::RedMessageAndDeflection}};
    for (bool dark : {false, true}) {
        for (const auto& [name, look] : looks)
            QTest::addRow("%s, %s", dark ? "dark" : "default", name) << dark << look;
    }
}

// Every text on the window stands out from what lies behind it by at least 4.5 : 1, in the
// default colours and in a dark scheme, on the design's own light colours as on the system's.
void TestViewAccess::readable()
{
    QFETCH(bool, dark);
    QFETCH(Look, look);
    const ScopedPalette palette(dark ? DarkPalette() : QApplication::palette());
    ShownWindow w;
    Reach(w, look);
    double lowest = 0;
    const QStringList unreadable = Unreadable(*w.view, 4.5, &lowest);
    QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(u"; ")));
    qInfo("lowest contrast %.2f : 1", lowest);
    // The coloured controls keep their colours, with black text on them.
    QCOMPARE(w.widget(ControlId::lblMsg)->palette().color(QPalette::WindowText), QColor(Qt::black));
    const QWidget* green = w.widget(look == Look::ResultsFlowMode ? ControlId::txtFlow : ControlId::txtBeta);
    QCOMPARE(green->palette().color(QPalette::Base), QColor(0, 255, 0));
    QCOMPARE(green->palette().color(QPalette::Text), QColor(Qt::black));
    CHECK_SHOWS_MODEL(w);
}

// Screen readers name every entry field and drop-down by its label, never by what it shows, and
// hear the result fields as read-only.
void TestViewAccess::accessibleNames()
{
    ShownWindow w;
    const std::pair<ControlId, const char16_t*> named[] = {
        {ControlId::txtTf, u"Operating Temperature"},
        {ControlId::txtPf, u"Operating Pressure"},
        {ControlId::cboPressUnit, u"Operating Pressure unit"},
        {ControlId::txtGasSGb, u"Base Specific Gravity"},
        {ControlId::cboNomSize, u"Nominal Size"},
        {ControlId::cboPipeIDUnit, u"Pipe ID unit"},
        {ControlId::cboPipeID, u"Pipe ID"},
        {ControlId::txtFlow, u"Flow Rate"},
        {ControlId::cboFlowUnit, u"Flow Rate unit"},
        {ControlId::cboTimeUnit, u"Flow Rate time unit"},
        {ControlId::txtDeltaP, u"Differential Pressure"},
        {ControlId::cboDeltaPunit, u"Differential Pressure unit"},
        {ControlId::txtBeta, u"Beta Ratio"},
        {ControlId::txtOriBoreDia, u"Orifice Bore Diameter"},
        {ControlId::cboOriBoreUnit, u"Orifice Bore Diameter unit"},
    };
    for (const auto& [id, name] : named) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w.view->Widget(id));
        QVERIFY(a);
        QCOMPARE(a->text(QAccessible::Name), QString::fromUtf16(name));
        qInfo("%-16s %-28s %s", AnyDesign(id)->name, qPrintable(a->text(QAccessible::Name)),
              a->state().readOnly ? "read-only" : "");
    }
    // Every drop-down of the window, shown or not: named, and its value is its current row.
    for (const ControlDesign& d : DesignTable()) {
        auto* combo = w.widget<QComboBox>(d.id);
        if (!combo)
            continue;
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(combo);
        QCOMPARE(a->role(), QAccessible::ComboBox);
        QCOMPARE(a->text(QAccessible::Name), AccessibleName(d.id));
        QVERIFY2(!a->text(QAccessible::Name).isEmpty() && a->text(QAccessible::Name) != combo->currentText(), d.name);
        QCOMPARE(a->text(QAccessible::Value), combo->currentText());
        QVERIFY(a->childCount() >= 1);  // the list of rows
    }
    const auto readOnly = [&w](ControlId id) {
        return QAccessible::queryAccessibleInterface(w.view->Widget(id))->state().readOnly;
    };
    QVERIFY(readOnly(ControlId::txtBeta) && readOnly(ControlId::txtOriBoreDia) && !readOnly(ControlId::txtFlow));
    Click(w, ControlId::optCalcFR);
    QVERIFY(readOnly(ControlId::txtFlow) && !readOnly(ControlId::txtBeta) && !readOnly(ControlId::txtOriBoreDia));
}

// From the first Tab after start-up, Tab enters a group of options on its selected option.
void TestViewAccess::tabEntersGroupOnSelection()
{
    ShownWindow w;
    const std::pair<ControlId, std::vector<ControlId>> groups[] = {
        {ControlId::txtTf, {ControlId::optDegF, ControlId::optDegC}},
        {ControlId::txtPf, {ControlId::optPgauge, ControlId::optPabsolute}},
        {ControlId::cboPipeID, {ControlId::optCalcFR, ControlId::optCalcDP, ControlId::optCalcBeta}},
        {ControlId::cboOriBoreUnit, {ControlId::optLiquid, ControlId::optSteam, ControlId::optGas}},
    };
    for (const auto& [before, group] : groups) {
        const auto selected = std::find_if(group.begin(), group.end(),
                                           [&w](ControlId o) { return w.form.FindOption(o)->value; });
        QVERIFY(selected != group.end());
        w.view->Widget(before)->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        QTest::keyClick(w.view->focusWidget(), Qt::Key_Tab);
        QCOMPARE(w.view->focusWidget()->objectName(), QString::fromLatin1(AnyDesign(*selected)->name));
    }
}

void TestViewAccess::copyResult_data()
{
    QTest::addColumn<ControlId>("mode");
    QTest::addColumn<QString>("first");  // the line's first part, before its value
    QTest::newRow("flow rate") << ControlId::optCalcFR << u"Flow Rate: "_s;
    QTest::newRow("differential pressure") << ControlId::optCalcDP << u"Differential Pressure: "_s;
    QTest::newRow("beta ratio") << ControlId::optCalcBeta << u"Beta Ratio: "_s;
}

// Ctrl+Shift+C puts the mode's result, beta and bore on the clipboard as one line, from
// wherever the focus is; without a result it leaves the clipboard alone.
void TestViewAccess::copyResult()
{
    QFETCH(ControlId, mode);
    QFETCH(QString, first);
    ShownWindow w;
    QApplication::clipboard()->setText(u"before"_s);
    QTest::keyClick(w.view.get(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(QApplication::clipboard()->text(), u"before"_s);

    MakeLiquid(w);
    TypeInto(w, ControlId::txtFlow, u"100");
    TypeInto(w, ControlId::txtDeltaP, u"100");
    TypeInto(w, ControlId::txtBeta, u"0.5");
    Click(w, mode);
    QVERIFY2(w.form.cmdPrint.enabled, qPrintable(w.form.lblMsg.caption));
    QTest::keyClick(w.view->focusWidget(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const QString line = QApplication::clipboard()->text();
    QVERIFY2(line.startsWith(first), qPrintable(line));
    const QString beta = u"Beta Ratio: "_s + w.form.txtBeta.text;
    const QString bore = u"Orifice Bore Diameter: "_s + w.form.txtOriBoreDia.text + u' ' + w.form.cboOriBoreUnit.Text();
    if (mode == ControlId::optCalcFR)
        QCOMPARE(line, u"Flow Rate: "_s + w.form.txtFlow.text + u' ' + w.form.cboFlowUnit.Text() + u" per "_s
                           + w.form.cboTimeUnit.Text() + u"; "_s + beta + u"; "_s + bore);
    else if (mode == ControlId::optCalcDP)
        QCOMPARE(line, u"Differential Pressure: "_s + w.form.txtDeltaP.text + u' ' + w.form.cboDeltaPunit.Text()
                           + u"; "_s + beta + u"; "_s + bore);
    else
        QCOMPARE(line, beta + u"; "_s + bore);
    QVERIFY(!line.contains(u'\n'));
}

void TestViewAccess::userGuide_data()
{
    QTest::addColumn<bool>("installed");
    QTest::addColumn<bool>("browser");
    QTest::newRow("a browser on the desktop") << true << true;
    QTest::newRow("no browser") << true << false;
    QTest::newRow("not installed") << false << true;
}

// F1 shows the user guide in the program's own window, whether or not a browser could start:
// its contents from the headings, a search, and "Open in Browser" as an extra, which says where
// the file is when no browser starts. Without the guide, a box says that it is missing.
void TestViewAccess::userGuide()
{
    QFETCH(bool, installed);
    QFETCH(bool, browser);
    ShownWindow w;
    const QString path = w.dir.filePath(u"user-guide.html"_s);
    QFile guide(path);
    QVERIFY(guide.open(QIODevice::WriteOnly));
    guide.write("<html><body><h1>Tarvell Borewise</h1><p>Start.</p><h2 id=\"modes\">The three modes</h2>"
                "<p>Flow, dp, beta.</p><h2 id=\"fluids\">Liquid, steam and gas</h2><h3>Steam</h3>"
                "<p>Saturated steam from the table.</p></body></html>");
    guide.close();
    w.form.userGuidePath = installed ? path : QString();
    w.platform.opens = browser;
    QTest::keyClick(w.view.get(), Qt::Key_F1);
    QVERIFY(w.platform.documents.isEmpty());
    ui::frmUserGuideView* help = w.view->UserGuide();
    if (!installed) {
        QVERIFY(!help);
        QCOMPARE(w.platform.boxes.size(), 1);
        QVERIFY2(w.platform.boxes.first().text.contains(u"user-guide.html"_s),
                 qPrintable(w.platform.boxes.first().text));
        return;
    }
    QVERIFY(help && help->isVisible());
    QVERIFY(w.platform.boxes.isEmpty());
    QCOMPARE(help->windowTitle(), u"Tarvell Borewise User Guide"_s);
    auto* text = help->findChild<QTextBrowser*>(u"txtGuide"_s);
    QVERIFY(text->toPlainText().contains(u"Saturated steam from the table."_s));

    // The contents: the guide's start, its sections and their parts; an entry shows its heading.
    auto* contents = help->findChild<QTreeWidget*>(u"tvwContents"_s);
    QStringList entries;
    for (QTreeWidgetItemIterator it(contents); *it; ++it)
        entries << QString((*it)->parent() ? u"  "_s : QString()) + (*it)->text(0);
    QCOMPARE(entries,
             (QStringList{u"Tarvell Borewise"_s, u"The three modes"_s, u"Liquid, steam and gas"_s, u"  Steam"_s}));
    contents->setCurrentItem(contents->topLevelItem(2)->child(0));
    QCOMPARE(text->textCursor().block().text(), u"Steam"_s);

    // Search, from the caret on and round again; a text not in the guide says so.
    QVERIFY(help->Find(u"table"_s));
    QCOMPARE(text->textCursor().selectedText(), u"table"_s);
    QVERIFY(help->Find(u"flow"_s));
    QCOMPARE(text->textCursor().selectedText(), u"Flow"_s);
    QVERIFY(!help->Find(u"viscosity"_s));
    QCOMPARE(help->findChild<QLabel*>(u"lblFound"_s)->text(), u"Not found"_s);

    help->findChild<QPushButton*>(u"cmdOpenInBrowser"_s)->click();
    QCOMPARE(w.platform.documents, QStringList{path});
    if (browser) {
        QVERIFY(w.platform.boxes.isEmpty());
        return;
    }
    QCOMPARE(w.platform.boxes.size(), 1);
    const ShownBox& box = w.platform.boxes.first();
    QVERIFY2(box.text.contains(QDir::toNativeSeparators(path)), qPrintable(box.text));
    QCOMPARE(box.icon, MsgIcon::Information);
    QCOMPARE(box.buttons, MsgButtons::Ok);
}

QTEST_MAIN(TestViewAccess)
#include "TestViewAccess.moc"
