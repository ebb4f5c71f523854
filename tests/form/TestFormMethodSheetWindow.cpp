// The method sheet's model as a window beside the calculator's: its two fields typed through
// the numeric key filter and the typing limit, the report printed or saved with the sheet as
// page 2, and none of it changing anything on the calculator.

#include "form/frmMethodSheet.h"
#include "tests/form/FormTest.h"
#include "tests/form/PagesPlatform.h"

#include <QtTest>

using namespace borewise;
using namespace borewise::test;
using namespace Qt::StringLiterals;

namespace {

QStringList Texts(const ReportPage& page) { return page.Texts(); }

}  // namespace

// Qt Test runs each private slot as a test and takes the rows for typing() from typing_data().
// Every test builds its own Calculator, so no state carries over between them.
class TestFormMethodSheetWindow : public QObject {
    Q_OBJECT
private slots:
    void usingItChangesNothing();
    void typing_data();
    void typing();
    void printsTwoPages();
};

void TestFormMethodSheetWindow::usingItChangesNothing()
{
    Calculator c;
    // A result has to exist first, since without one the print and save clicks open no dialog, as
    // printsTwoPages() checks.
    c.LiquidFlowRate();
    c.form.SetFocus(ControlId::txtDeltaP);
    const QStringList before = WindowState(c.form);
    {
        frmMethodSheet sheet(c.form);
        sheet.SetSelection(sheet.txtViscosity, 0, 0);
        sheet.Type(sheet.txtViscosity, Loc(u"2.5"));
        sheet.UserEdit(sheet.txtKappa, Loc(u"1.4"), 3);
        QVERIFY(sheet.standard.contains(u"viscosity = "_s + Loc(u"2.5") + u" mPa·s"_s));
        sheet.Refresh();
        (void)sheet.CopyText();
        (void)sheet.Page();
        // The customer dialog is refused for the first print and save, then confirmed for the
        // second pair. The four clicks add up to the four dialogs counted below.
        c.platform.confirm = false;
        sheet.cmdPrint_Click();
        sheet.cmdSavePdf_Click();
        c.platform.confirm = true;
        sheet.cmdPrint_Click();
        sheet.cmdSavePdf_Click();  // the file dialog cancelled
        QCOMPARE(c.platform.dialogs, 4);
    }
    QCOMPARE(WindowState(c.form), before);
}

void TestFormMethodSheetWindow::typing_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("expected");
    QTest::newRow("letters dropped") << enUS << u"1a2.5x"_s << u"12.5"_s;
    QTest::newRow("a second point dropped") << enUS << u"1.2.3"_s << u"1.23"_s;
    // The backspace takes out the 2, so the 3 lands after the 1.
    QTest::newRow("backspace") << enUS << u"12\b3"_s << u"13"_s;
    QTest::newRow("nine characters at most") << enUS << u"1234567890"_s << u"123456789"_s;
    // The point goes, the first comma stays as the decimal separator and the second is dropped: 1,
    // 2, comma, 3, 4.
    QTest::newRow("comma locale: the point dropped") << deDE << u"1.2,3,4"_s << u"12,34"_s;
}

void TestFormMethodSheetWindow::typing()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, keys);
    QFETCH(QString, expected);
    // The locale is set before the calculator and the sheet are built, so both are created and
    // typed into under it. The keys are passed as written, without Loc(), because each row is
    // already in its own locale's form.
    ScopedLocale guard(locale);
    Calculator c;
    c.LiquidFlowRate();
    frmMethodSheet sheet(c.form);
    sheet.Type(sheet.txtKappa, keys);
    QCOMPARE(sheet.txtKappa.text, expected);
    // The caret must end after the last accepted character; a dropped key must not move it.
    QCOMPARE(sheet.txtKappa.selStart, int(expected.size()));
}

void TestFormMethodSheetWindow::printsTwoPages()
{
    Calculator c;
    frmMethodSheet sheet(c.form);
    sheet.cmdPrint_Click();  // no result: nothing, not even the customer dialog
    sheet.cmdSavePdf_Click();
    QCOMPARE(c.platform.dialogs, 0);

    c.LiquidFlowRate();
    // The sheet was built before there was a result, so it is refreshed before printing.
    sheet.Refresh();
    // The calculator's own one-page print is the reference that the sheet's first page must match.
    c.form.mnuPrint_Click();
    sheet.cmdPrint_Click();
    QCOMPARE(c.platform.printed.size(), 2);
    QCOMPARE(c.platform.printed[0].size(), 1);
    QCOMPARE(c.platform.printed[1].size(), 2);
    QCOMPARE(Texts(c.platform.printed[1][0]), Texts(c.platform.printed[0][0]));
    QCOMPARE(Texts(c.platform.printed[1][1]), Texts(sheet.Page(c.platform.today)));
    // Page 2 says who and what it is for, as the customer dialog left the lines, and when.
    const QStringList second = Texts(c.platform.printed[1][1]);
    QVERIFY(second.contains(u"     Tag: "_s + c.form.CustTag));
    QVERIFY(second.contains(u"Customer: "_s + c.form.Cust1));
    QVERIFY(second.contains(u"    Date: "_s + QLocale().toString(QDate(2002, 3, 5), u"dd MMM yyyy"_s)));
    // Only the start of the line is compared, so a new version number does not break the test.
    QVERIFY(std::any_of(second.begin(), second.end(),
                        [](const QString& l) { return l.startsWith(u" Program: Tarvell Borewise, version "_s); }));
    QCOMPARE(second.last(), u"Page 2 of 2"_s);

    // With a path set the save goes through to written, unlike the cancelled one in
    // usingItChangesNothing().
    c.platform.pdfPath = u"/tmp/sheet.pdf"_s;
    c.form.mnuSavePdf_Click();
    sheet.cmdSavePdf_Click();
    QCOMPARE(c.platform.written.size(), 2);
    QCOMPARE(c.platform.written[0].size(), 1);  // File > Save as PDF... stays one page
    QCOMPARE(c.platform.written[1].size(), 2);
    QCOMPARE(Texts(c.platform.written[1][0]), Texts(c.platform.written[0][0]));
    QCOMPARE(c.platform.suggested[0], u"Borewise report 2002-03-05.pdf"_s);
    QCOMPARE(c.platform.suggested[1], u"Borewise report and method sheet 2002-03-05.pdf"_s);
}

// The guiless main creates only a QCoreApplication, so these window models have to run without a
// GUI.
QTEST_GUILESS_MAIN(TestFormMethodSheetWindow)
#include "TestFormMethodSheetWindow.moc"
