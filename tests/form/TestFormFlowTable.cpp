// The flow table's model as a window beside the calculator's: it follows the calculator and
// changes nothing on it, takes a full scale through the numeric key filter and a step, copies
// the table tab-separated and prints the report with the table as page 2, with the customer
// lines the dialog was given.

#include "core/Version.h"
#include "form/frmFlowTable.h"
#include "form/frmMethodSheet.h"
#include "tests/form/FormTest.h"
#include "tests/form/PagesPlatform.h"

#include <QtTest>

using namespace borewise;
using namespace borewise::test;
using namespace Qt::StringLiterals;

class TestFormFlowTable : public QObject {
    Q_OBJECT
private slots:
    void followsAndChangesNothing();
    void fullScaleAndStep_data();
    void fullScaleAndStep();
    void copyText();
    void standardWithTheSheetsFigures();
    void printsTwoPages();
};

// Typing, choosing, copying and printing in the table leave the calculator as it was; after
// the calculator changes, Refresh shows its new flow in the 100 % row, and without a result its
// message in the table's place.
void TestFormFlowTable::followsAndChangesNothing()
{
    Calculator c;
    c.LiquidFlowRate();
    c.form.SetFocus(ControlId::txtDeltaP);
    const QStringList before = WindowState(c.form);
    frmFlowTable table(c.form);
    QVERIFY(table.message.isEmpty());
    QCOMPARE(table.table.rows.back().flow, c.form.txtFlow.text);
    QCOMPARE(table.lines.size(), 2 + 11);
    QCOMPARE(table.lines.first(), u"Full scale "_s + Loc(u"100") + u" Inches Water; flow in Gallons/Minute"_s);
    table.Type(table.txtFullScale, Loc(u"50"));
    table.Select(table.cboStep, 3);
    (void)table.CopyText();
    (void)table.Page(QDate(2002, 3, 5));
    c.platform.confirm = false;
    table.cmdPrint_Click();
    c.platform.confirm = true;
    table.cmdPrint_Click();
    table.cmdSavePdf_Click();  // the file dialog cancelled
    QCOMPARE(c.platform.dialogs, 3);
    QCOMPARE(WindowState(c.form), before);

    table.UserEdit(table.txtFullScale, QString(), 0);
    TypeInto(c.form, ControlId::txtDeltaP, u"64");
    c.form.SetFocus(ControlId::None);
    table.Refresh();
    QCOMPARE(table.table.rows.back().flow, c.form.txtFlow.text);
    QCOMPARE(table.table.rows.back().dp, Loc(u"64"));

    TypeInto(c.form, ControlId::txtBeta, u"\b");
    table.Refresh();
    QCOMPARE(table.message, c.form.lblMsg.caption);
    QVERIFY(!table.message.isEmpty());
    QVERIFY(table.lines.isEmpty() && table.note.isEmpty() && !table.PrintEnabled());
    QVERIFY(table.lblTableMsg.visible && !table.txtTable.visible && !table.cmdPrint.enabled);
    QCOMPARE(table.CopyText(), table.message + u'\n');
}

void TestFormFlowTable::fullScaleAndStep_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("typed");  // the field after the keys
    QTest::addColumn<QString>("half");   // the 50 % row's Δp
    QTest::newRow("letters dropped") << enUS << u"2a5x0"_s << 1 << u"250"_s << u"125"_s;
    QTest::newRow("nine characters at most") << enUS << u"1234567890"_s << 1 << u"123456789"_s << u"61728394.5"_s;
    QTest::newRow("comma locale") << deDE << u"1.2,5"_s << 3 << u"12,5"_s << u"6,25"_s;
    QTest::newRow("step 5") << enUS << u"80"_s << 0 << u"80"_s << u"40"_s;
}

void TestFormFlowTable::fullScaleAndStep()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, keys);
    QFETCH(int, step);
    QFETCH(QString, typed);
    QFETCH(QString, half);
    ScopedLocale guard(locale);
    Calculator c;
    c.LiquidFlowRate();
    frmFlowTable table(c.form);
    table.Select(table.cboStep, step);
    table.Type(table.txtFullScale, keys);
    QCOMPARE(table.txtFullScale.text, typed);
    QCOMPARE(table.table.fullScale, typed);
    QVERIFY(table.lines.first().startsWith(u"Full scale "_s + typed + u' '));
    QCOMPARE(table.table.step, FlowTableSteps[step]);
    QCOMPARE(table.lines.size(), 2 + 100 / FlowTableSteps[step] + 1);
    const FlowTableRow& middle = table.table.rows[table.table.rows.size() / 2];
    QCOMPARE(middle.percentDp, 50);
    QCOMPARE(middle.dp, half);
    QVERIFY(table.lines[2 + table.table.rows.size() / 2].contains(middle.flow));
}

// One heading row with the units, then a row per step: seven cells, or three (%, Δp and the
// calculator's message) where it gives no flow.
void TestFormFlowTable::copyText()
{
    Calculator c;
    c.form.Select(c.form.optCalcFR);
    TypeInto(c.form, ControlId::txtTf, u"60");
    TypeInto(c.form, ControlId::txtPf, u"5");
    TypeInto(c.form, ControlId::txtGasSGb, u"0.6");
    TypeInto(c.form, ControlId::txtDeltaP, u"50");
    TypeInto(c.form, ControlId::txtBeta, u"0.5");
    c.form.SetFocus(ControlId::None);
    frmFlowTable table(c.form);
    table.Type(table.txtFullScale, u"2000");
    const QStringList rows = table.CopyText().split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(rows.size(), 1 + 11);
    const QStringList heading = rows.first().split(u'\t');
    QCOMPARE(heading.size(), 7);
    QCOMPARE(heading[1], u"Δp ("_s + c.form.cboDeltaPunit.Text() + u')');
    QCOMPARE(heading[2], u"Flow ("_s + table.table.flowUnit + u')');
    for (int i = 0; i < 11; ++i) {
        const FlowTableRow& row = table.table.rows[i];
        const QStringList cells = rows[i + 1].split(u'\t');
        QCOMPARE(cells[0], QString::number(row.percentDp));
        QCOMPARE(cells[1], row.dp);
        if (row.hasFlow)
            QCOMPARE(cells, (QStringList{cells[0], row.dp, row.flow, row.percentFlow, row.maLinearDp, row.maSquareRoot,
                                         row.isoFlow}));
        else
            QCOMPARE(cells, (QStringList{cells[0], row.dp, row.message}));
    }
    QVERIFY(!table.table.rows.back().hasFlow);
}

// The standard's column takes the case's method sheet figures, open or not: at full scale on a
// case in flow rate mode it is the sheet's own result.
void TestFormFlowTable::standardWithTheSheetsFigures()
{
    Calculator c;
    c.LiquidFlowRate();
    frmFlowTable table(c.form);
    const double byDefault = table.table.rows.back().isoValue;
    QVERIFY(!table.options.viscosity);
    c.form.sheetFigures.viscosity = Loc(u"50");
    table.Refresh();
    QCOMPARE(table.options.viscosity, std::optional<double>(50.0));
    const FlowTableRow& top = table.table.rows.back();
    QVERIFY(top.hasIso && top.isoValue != byDefault);
    frmMethodSheet sheet(c.form);
    QCOMPARE(top.isoValue, sheet.comparison().isoResult);
}

// Print and Save as PDF... give the report as File > Print makes it and the table, with the
// customer and tag lines typed into the dialog for this print, the date and the version.
void TestFormFlowTable::printsTwoPages()
{
    Calculator c;
    frmFlowTable table(c.form);
    table.cmdPrint_Click();  // no result: nothing, not even the customer dialog
    QCOMPARE(c.platform.dialogs, 0);

    c.LiquidFlowRate();
    table.Refresh();
    c.platform.typedCustomer = u"Acme Water"_s;
    c.platform.typedTag = u"FT-9"_s;
    c.form.mnuPrint_Click();
    table.cmdPrint_Click();
    QCOMPARE(c.platform.printed.size(), 2);
    QCOMPARE(c.platform.printed[1].size(), 2);
    QCOMPARE(c.platform.printed[1][0].Texts(), c.platform.printed[0][0].Texts());
    const QStringList page = c.platform.printed[1][1].Texts();
    QCOMPARE(page, table.Page(c.platform.today).Texts());
    for (const QString& line :
         {u"Customer: Acme Water"_s, u"     Tag: FT-9"_s,
          u"    Date: "_s + QLocale().toString(c.platform.today, u"dd MMM yyyy"_s),
          u" Program: Tarvell Borewise, version "_s + QStringLiteral(BOREWISE_VERSION), u"Page 2 of 2"_s})
        QVERIFY2(page.contains(line), qPrintable(line));
    for (const QString& line : table.lines)
        QVERIFY(page.contains(line));

    c.platform.pdfPath = u"/tmp/table.pdf"_s;
    table.cmdSavePdf_Click();
    QCOMPARE(c.platform.written.size(), 1);
    QCOMPARE(c.platform.written[0].size(), 2);
    QCOMPARE(c.platform.suggested.last(), u"Borewise report and flow table FT-9 2002-03-05.pdf"_s);
}

QTEST_GUILESS_MAIN(TestFormFlowTable)
#include "TestFormFlowTable.moc"
