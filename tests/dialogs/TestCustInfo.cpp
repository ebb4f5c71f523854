// The customer dialog's behaviour: what each way of closing it keeps and answers, the fields
// refilled at the next showing, select-all on focus, and its design.

#include "form/frmCustInfo.h"
#include "report/ReportPage.h"
#include "tests/form/FormTest.h"

#include <QtTest>

using namespace borewise;
using namespace borewise::test;
using namespace Qt::StringLiterals;

class TestCustInfo : public QObject {
    Q_OBJECT
private slots:
    void closing_data();
    void closing();
    void clearedPrintLeavesNoSecondLine();
    void gotFocusSelectsAll();
    void userEdit_data();
    void userEdit();
    void design();
};

namespace {

// Runs a script of user actions on a freshly loaded dialog: "1=text", "2=text", "T=text" edit a
// field, "clear", "print", "cancel", "close" (the close box or Escape) press or close.
void Run(frmCustInfo& dialog, const QStringList& actions)
{
    dialog.Form_Load();
    for (const QString& action : actions) {
        if (action.startsWith(u"1="))
            dialog.UserEdit(dialog.txtCust1, action.mid(2));
        else if (action.startsWith(u"2="))
            dialog.UserEdit(dialog.txtCust2, action.mid(2));
        else if (action.startsWith(u"T="))
            dialog.UserEdit(dialog.txtTag, action.mid(2));
        else if (action == u"clear")
            dialog.cmdClear_Click();
        else if (action == u"print")
            dialog.cmdPrint_Click();
        else if (action == u"cancel")
            dialog.cmdCancel_Click();
        else if (action == u"close")
            dialog.Form_Unload();
        else
            QFAIL(qPrintable(action));
    }
}

}  // namespace

void TestCustInfo::closing_data()
{
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QStringList>("kept");  // Cust1, Cust2, CustTag afterwards
    QTest::addColumn<int>("response");
    QTest::addColumn<bool>("closed");

    const QStringList before{u"Northfield Water"_s, u"Plant 4"_s, u"FE-101"_s};
    const QString sixty(60, u'x');
    QTest::newRow("print unchanged: lines kept, print") << QStringList{u"print"_s} << before << MsgOk << true;
    QTest::newRow("edit and print: new lines kept")
        << QStringList{u"1=Harbour Mills"_s, u"2="_s, u"T=PT-7"_s, u"print"_s}
        << QStringList{u"Harbour Mills"_s, u""_s, u"PT-7"_s} << MsgOk << true;
    QTest::newRow("edit and cancel: old lines, no print")
        << QStringList{u"1=Harbour Mills"_s, u"cancel"_s} << before << MsgCancel << true;
    QTest::newRow("clear and cancel: old lines, no print")
        << QStringList{u"clear"_s, u"cancel"_s} << before << MsgCancel << true;
    QTest::newRow("clear and print: three empty lines")
        << QStringList{u"clear"_s, u"print"_s} << QStringList{{}, {}, {}} << MsgOk << true;
    QTest::newRow("edit and close box: old lines, no print")
        << QStringList{u"T=PT-7"_s, u"close"_s} << before << MsgCancel << true;
    QTest::newRow("clear alone: dialog stays open, nothing kept")
        << QStringList{u"clear"_s} << before << MsgCancel << false;
    QTest::newRow("longer than 60 characters: cut to 60")
        << QStringList{u"1="_s + sixty + u"yz"_s, u"print"_s} << QStringList{sixty, before[1], before[2]} << MsgOk
        << true;
}

void TestCustInfo::closing()
{
    QFETCH(QStringList, actions);
    QFETCH(QStringList, kept);
    QFETCH(int, response);
    QFETCH(bool, closed);

    FreshForm fresh;
    frmBorewise& f = fresh.form;
    f.Cust1 = u"Northfield Water"_s;
    f.Cust2 = u"Plant 4"_s;
    f.CustTag = u"FE-101"_s;
    f.MsgResponse = MsgOk;  // left over from an earlier box: loading presets "do not print"

    frmCustInfo dialog(f);
    Run(dialog, actions);
    QCOMPARE((QStringList{f.Cust1, f.Cust2, f.CustTag}), kept);
    QCOMPARE(int(f.MsgResponse), response);
    QCOMPARE(dialog.unloaded, closed);

    // The next showing is a fresh dialog that shows the kept lines.
    frmCustInfo next(f);
    next.Form_Load();
    QCOMPARE((QStringList{next.txtCust1.text, next.txtCust2.text, next.txtTag.text}), kept);
    QCOMPARE(int(f.MsgResponse), MsgCancel);
}

void TestCustInfo::clearedPrintLeavesNoSecondLine()
{
    FreshForm fresh;
    frmBorewise& f = fresh.form;
    f.Cust1 = u"Northfield Water"_s;
    f.Cust2 = u"Plant 4"_s;
    f.CustTag = u"FE-101"_s;
    frmCustInfo dialog(f);
    Run(dialog, {u"clear"_s, u"print"_s});
    const QStringList texts = BuildReportPage(f, fresh.platform, {}, QDate(2002, 3, 5)).Texts();
    const qsizetype customer = texts.indexOf(u"Customer: "_s);
    QVERIFY(customer > 0);
    QCOMPARE(texts.at(customer + 1), u"     Tag: "_s);
}

void TestCustInfo::gotFocusSelectsAll()
{
    FreshForm fresh;
    fresh.form.Cust1 = u"Northfield"_s;
    fresh.form.CustTag = u"FE-101"_s;
    frmCustInfo dialog(fresh.form);
    dialog.Form_Load();
    dialog.txtCust1_GotFocus();
    dialog.txtCust2_GotFocus();
    dialog.txtTag_GotFocus();
    QCOMPARE(dialog.txtCust1.selStart, 0);
    QCOMPARE(dialog.txtCust1.selLength, 10);
    QCOMPARE(dialog.txtCust2.selLength, 0);
    QCOMPARE(dialog.txtTag.selLength, 6);
}

void TestCustInfo::design()
{
    // Tab order: the three fields, then Print before Clear and Cancel.
    QStringList byTab;
    for (int tab = 0; tab < 6; ++tab)
        for (const ControlDesign& d : CustInfoDesignTable())
            if (d.tabIndex == tab)
                byTab << QString::fromLatin1(d.name);
    QCOMPARE(byTab, (QStringList{u"txtCust1"_s, u"txtCust2"_s, u"txtTag"_s, u"cmdPrint"_s, u"cmdClear"_s,
                                 u"cmdCancel"_s}));
    // Every control fits inside its container.
    for (const ControlDesign& d : CustInfoDesignTable()) {
        const Rect outer = *d.parent ? CustInfoDesignTable().front().geometry : Rect{0, 0, CustInfoWidth, CustInfoHeight};
        QVERIFY2(d.geometry.left + d.geometry.width <= outer.width && d.geometry.top + d.geometry.height <= outer.height,
                 d.name);
    }
}

void TestCustInfo::userEdit_data()
{
    const QString face = QString::fromUtf8("\xF0\x9F\x98\x80");  // one character, two UTF-16 units
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::newRow("longer than 60: cut") << QString(70, u'x') << QString(60, u'x');
    QTest::newRow("character across the limit: left out whole") << QString(59, u'x') + face << QString(59, u'x');
    QTest::newRow("character ending at the limit: kept") << QString(58, u'x') + face << QString(58, u'x') + face;
    QTest::newRow("control characters: dropped") << u"FE\t101\r\n\u0007\u001b\u2028-A"_s << u"FE101-A"_s;
    QTest::newRow("right to left: as typed") << u"\u05E9\u05DC\u05D5\u05DD 4"_s << u"\u05E9\u05DC\u05D5\u05DD 4"_s;
}

// What a field keeps of the user's text: no control characters, and at most 60 UTF-16 units
// cut at a whole character.
void TestCustInfo::userEdit()
{
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    CalculatorState state;
    frmCustInfo dialog(state);
    for (TextField* field : {&dialog.txtCust1, &dialog.txtCust2, &dialog.txtTag}) {
        dialog.UserEdit(*field, typed);
        QCOMPARE(field->text, kept);
    }
}

QTEST_GUILESS_MAIN(TestCustInfo)
#include "TestCustInfo.moc"
