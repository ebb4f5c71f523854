// The pipe and bore selectors: the user-entered pipe diameter, the cascades of a pipe ID unit,
// nominal size and bore unit change, and the plate deflection warning.

#include "tests/form/FormTest.h"

#include <QtTest>

using namespace borewise;
using namespace borewise::test;
using namespace Qt::StringLiterals;

class TestFormPipe : public QObject {
    Q_OBJECT
private slots:
    void userEnteredPipeId_data();
    void userEnteredPipeId();
    void refusedPipeId_data();
    void refusedPipeId();
    void pipeIdUnitChange_data();
    void pipeIdUnitChange();
    void nominalSizeChange_data();
    void nominalSizeChange();
    void boreUnitChange();
    void plateDeflection_data();
    void plateDeflection();
    void userEnteredMarkAsContains();
};

namespace {

// Flow-rate mode, so that beta and bore are inputs, with the nominal size `size` (its inch
// text), the pipe ID unit `unitRow` (the bore unit follows it) and the schedule row `row`.
void SelectPipe(frmBorewise& form, int unitRow, const QString& size, int row)
{
    form.Select(form.optCalcFR);
    const int sizeRow = RowOf(form.cboNomSize, size);
    QVERIFY2(sizeRow >= 0, qPrintable(size));
    form.SetFocus(ControlId::cboNomSize);
    form.Select(form.cboNomSize, sizeRow);
    form.SetFocus(ControlId::cboPipeIDUnit);
    form.Select(form.cboPipeIDUnit, unitRow);
    form.SetFocus(ControlId::cboPipeID);
    form.Select(form.cboPipeID, row);
}

int LastRow(const ComboBox& combo) { return int(combo.rows.size()) - 1; }

// Selects the user-entered row as a user does, answering its input box with `answer`.
void EnterPipeId(FreshForm& f, const QString& answer)
{
    f.platform.inputAnswers = {answer};
    f.form.SetFocus(ControlId::cboPipeID);
    f.form.Select(f.form.cboPipeID, LastRow(f.form.cboPipeID));
}

const QString UnitNames[] = {u"Inches"_s, u"Millimeters"_s, u"Centimeters"_s};

}  // namespace

void TestFormPipe::userEnteredPipeId_data()
{
    // On the 2-inch size; the bore typed first, in the pipe ID unit, is a quarter of the
    // diameter entered. Texts in the point form.
    QTest::addColumn<int>("unitRow");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("bore");
    QTest::addColumn<QString>("rowText");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("offered");
    QTest::addColumn<QString>("beta");
    QTest::addColumn<QString>("boreAfter");
    QTest::newRow("3.5 in") << 0 << u"3.5"_s << u"0.875"_s << u"3.500\" (User Entered)"_s << u"3.500"_s << u"3.500"_s
                            << u"0.25000"_s << u"0.875"_s;
    QTest::newRow("blanks around 4 in") << 0 << u"  4 "_s << u"1"_s << u"4.000\" (User Entered)"_s << u"4.000"_s
                                        << u"4.000"_s << u"0.25000"_s << u"1.000"_s;
    QTest::newRow("100 mm") << 1 << u"100"_s << u"25"_s << u"3.937\"  (100.00 mm)   (User Entered)"_s << u"3.937"_s
                            << u"100.00"_s << u"0.25000"_s << u"25.000"_s;
    QTest::newRow("1234.5 mm: grouped") << 1 << u"1234.5"_s << u"25"_s
                                        << u"48.602\"  (1,234.50 mm)   (User Entered)"_s << u"48.602"_s
                                        << u"1,234.50"_s << u"0.02025"_s << u"24.998"_s;
    QTest::newRow("10 cm") << 2 << u"10"_s << u"2.5"_s << u"3.937\"  (10.00 cm)   (User Entered)"_s << u"3.937"_s
                           << u"10.00"_s << u"0.25000"_s << u"2.500"_s;
}

void TestFormPipe::userEnteredPipeId()
{
    QFETCH(int, unitRow);
    QFETCH(QString, answer);
    QFETCH(QString, bore);
    QFETCH(QString, rowText);
    QFETCH(QString, stored);
    QFETCH(QString, offered);
    QFETCH(QString, beta);
    QFETCH(QString, boreAfter);
    FreshForm f;
    frmBorewise& form = f.form;
    SelectPipe(form, unitRow, u"2"_s, 0);
    TypeInto(form, ControlId::txtOriBoreDia, bore);
    const int last = LastRow(form.cboPipeID);
    const int before = form.recalculations;

    EnterPipeId(f, Loc(answer));

    QCOMPARE(f.platform.inputs.size(), 1);
    QCOMPARE(f.platform.inputs[0].prompt, u"Enter a Pipe ID in "_s + UnitNames[unitRow] + u'.');
    QCOMPARE(f.platform.inputs[0].title, u"Pipe ID"_s);
    QCOMPARE(f.platform.inputs[0].defaultAnswer, QString());
    QVERIFY(f.platform.boxes.isEmpty());
    QCOMPARE(form.cboPipeID.index, last);
    QCOMPARE(form.cboPipeID.Text(), Loc(rowText));
    QCOMPARE(form.PipeIDList[last][0], Loc(stored));
    QVERIFY(form.txtMaskNomSize.visible);
    // The bore typed before gives the beta against the entered diameter (and is then derived
    // back from it), and the calculation runs with it.
    QCOMPARE(form.txtBeta.text, Loc(beta));
    QCOMPARE(form.txtOriBoreDia.text, Loc(boreAfter));
    QVERIFY(form.recalculations > before);

    // Back on a table row the mask goes; selecting the row again offers the entered value.
    form.Select(form.cboPipeID, 0);
    QVERIFY(!form.txtMaskNomSize.visible);
    f.platform.inputAnswers = {Loc(offered)};
    form.Select(form.cboPipeID, last);
    QCOMPARE(f.platform.inputs.size(), 2);
    QCOMPARE(f.platform.inputs[1].defaultAnswer, Loc(offered));
    QCOMPARE(form.cboPipeID.index, last);
    QCOMPARE(form.cboPipeID.Text(), Loc(rowText));
    QCOMPARE(form.PipeIDList[last][0], Loc(stored));
}

void TestFormPipe::refusedPipeId_data()
{
    // A refused or cancelled entry leaves the user-entered row for the schedule row whose index
    // is that of the pipe ID unit (the last schedule row where the size has fewer), and derives
    // the beta from the bore against that row.
    QTest::addColumn<QString>("size");
    QTest::addColumn<int>("unitRow");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("box");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("beta");
    QTest::newRow("0 in") << u"2"_s << 0 << u"0"_s << true << 0 << u"0.48379"_s;
    QTest::newRow("-2 in") << u"2"_s << 0 << u"-2"_s << true << 0 << u"0.48379"_s;
    QTest::newRow("0.0004 in: reads 0.000") << u"2"_s << 0 << u"0.0004"_s << true << 0 << u"0.48379"_s;
    QTest::newRow("letters") << u"2"_s << 0 << u"abc"_s << false << 0 << u"0.48379"_s;
    QTest::newRow("cancel") << u"2"_s << 0 << u""_s << false << 0 << u"0.48379"_s;
    QTest::newRow("blanks only") << u"2"_s << 0 << u"   "_s << false << 0 << u"0.48379"_s;
    QTest::newRow("0 mm") << u"2"_s << 1 << u"0"_s << true << 1 << u"0.50761"_s;
    QTest::newRow("0.01 mm: reads 0.000 in") << u"2"_s << 1 << u"0.01"_s << true << 1 << u"0.50761"_s;
    QTest::newRow("letters, mm") << u"2"_s << 1 << u"x1"_s << false << 1 << u"0.50761"_s;
    QTest::newRow("0.001 cm: reads 0.000 in") << u"2"_s << 2 << u"0.001"_s << true << 2 << u"0.45631"_s;
    QTest::newRow("42 in, cm, cancel: last schedule row") << u"42"_s << 2 << u""_s << false << 1 << u"0.02386"_s;
    QTest::newRow("42 in, cm, 0: last schedule row") << u"42"_s << 2 << u"0"_s << true << 1 << u"0.02386"_s;
}

void TestFormPipe::refusedPipeId()
{
    QFETCH(QString, size);
    QFETCH(int, unitRow);
    QFETCH(QString, answer);
    QFETCH(bool, box);
    QFETCH(int, row);
    QFETCH(QString, beta);
    FreshForm f;
    frmBorewise& form = f.form;
    SelectPipe(form, unitRow, size, 0);
    // One inch in the pipe ID unit's terms: 1 in, 25 mm, 2.5 cm.
    TypeInto(form, ControlId::txtOriBoreDia, unitRow == 0 ? u"1" : unitRow == 1 ? u"25" : u"2.5");
    const int last = LastRow(form.cboPipeID);

    EnterPipeId(f, Loc(answer));

    if (box) {
        QCOMPARE(f.platform.BoxTitles(), QStringList(u"User Entered Pipe ID"_s));
        QCOMPARE(f.platform.boxes[0].text, u"The pipe ID must be greater than 0."_s);
        QCOMPARE(f.platform.boxes[0].icon, MsgIcon::Information);
        QCOMPARE(f.platform.boxes[0].buttons, MsgButtons::Ok);
    } else {
        QVERIFY(f.platform.boxes.isEmpty());
    }
    QCOMPARE(form.cboPipeID.index, row);
    QCOMPARE(form.cboPipeID.rows[last], u"Other (User Entered)"_s);
    QCOMPARE(form.PipeIDList[last][0], u"0"_s);
    QVERIFY(!form.txtMaskNomSize.visible);
    QCOMPARE(form.txtBeta.text, Loc(beta));
}

void TestFormPipe::pipeIdUnitChange_data()
{
    // Beta 0.5 typed in inches on a schedule row, then the pipe ID unit changed: the bore unit
    // follows, the size and the diameter stay, only the row texts change, and the bore derived
    // in the new unit (three decimals) gives the beta again.
    QTest::addColumn<QString>("size");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("unitRow");
    QTest::addColumn<QString>("sizeText");
    QTest::addColumn<int>("newRow");
    QTest::addColumn<QString>("rowNumbers");
    QTest::addColumn<QString>("designation");
    QTest::addColumn<QString>("bore");
    QTest::addColumn<QString>("beta");
    QTest::newRow("2 in to mm") << u"2"_s << 0 << 1 << u"50.8"_s << 0 << u"2.067\"  (52.50 mm)  "_s
                                << u"Sch 40, STD, Sch 40S"_s << u"26.251"_s << u"0.50000"_s;
    QTest::newRow("2 in to cm") << u"2"_s << 0 << 2 << u"5.1"_s << 0 << u"2.067\"  (5.25 cm)  "_s
                                << u"Sch 40, STD, Sch 40S"_s << u"2.625"_s << u"0.49998"_s;
    QTest::newRow("1/2 in to mm") << u"1/2"_s << 0 << 1 << u"12.7"_s << 0 << u"0.622\"  (15.80 mm)  "_s
                                  << u"Sch 40, STD, Sch 40S"_s << u"7.899"_s << u"0.49997"_s;
    QTest::newRow("10 in XS to mm: the later 9.750 row") << u"10"_s << 2 << 1 << u"254.0"_s << 7
                                                         << u"9.750\"  (247.65 mm)  "_s << u"Sch 60"_s
                                                         << u"123.825"_s << u"0.50000"_s;
    QTest::newRow("42 in STD to mm: grouped") << u"42"_s << 1 << 1 << u"1,066.8"_s << 1
                                              << u"41.250\"  (1,047.75 mm)  "_s << u"STD"_s << u"523.875"_s
                                              << u"0.50000"_s;
}

void TestFormPipe::pipeIdUnitChange()
{
    QFETCH(QString, size);
    QFETCH(int, row);
    QFETCH(int, unitRow);
    QFETCH(QString, sizeText);
    QFETCH(int, newRow);
    QFETCH(QString, rowNumbers);
    QFETCH(QString, designation);
    QFETCH(QString, bore);
    QFETCH(QString, beta);
    FreshForm f;
    frmBorewise& form = f.form;
    SelectPipe(form, 0, size, row);
    const int sizeRow = form.cboNomSize.index;
    const QString diameter = form.PipeIDList[row][0];
    TypeInto(form, ControlId::txtBeta, u"0.5");

    form.SetFocus(ControlId::cboPipeIDUnit);
    form.Select(form.cboPipeIDUnit, unitRow);

    QCOMPARE(form.cboOriBoreUnit.index, unitRow);
    QCOMPARE(form.cboNomSize.index, sizeRow);
    QCOMPARE(form.cboNomSize.Text(), Loc(sizeText));
    QCOMPARE(form.cboPipeID.index, newRow);
    QCOMPARE(form.cboPipeID.Text(), Loc(rowNumbers) + designation);
    QCOMPARE(form.PipeIDList[newRow][0], diameter);
    QCOMPARE(form.txtOriBoreDia.text, Loc(bore));
    QCOMPARE(form.txtBeta.text, Loc(beta));
    QVERIFY(!form.txtMaskNomSize.visible);
}

void TestFormPipe::nominalSizeChange_data()
{
    // The schedule row with the previous diameter is kept where the new size has one; a bore of
    // 1 inch then gives the beta against the new diameter.
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("entered");
    QTest::addColumn<QString>("to");
    QTest::addColumn<int>("newRow");
    QTest::addColumn<QString>("beta");
    QTest::newRow("2 in XS to 3 in: no 1.939, row 0") << u"2"_s << 1 << u""_s << u"3"_s << 0 << u"0.32595"_s;
    QTest::newRow("20 in STD to 22 in: Sch 100, 19.250") << u"20"_s << 1 << u""_s << u"22"_s << 5 << u"0.05195"_s;
    QTest::newRow("3.826 entered on 2 in to 4 in: XS") << u"2"_s << -1 << u"3.826"_s << u"4"_s << 1 << u"0.26137"_s;
    QTest::newRow("3.5 entered on 2 in to 4 in: row 0") << u"2"_s << -1 << u"3.5"_s << u"4"_s << 0 << u"0.24839"_s;
}

void TestFormPipe::nominalSizeChange()
{
    QFETCH(QString, from);
    QFETCH(int, row);
    QFETCH(QString, entered);
    QFETCH(QString, to);
    QFETCH(int, newRow);
    QFETCH(QString, beta);
    FreshForm f;
    frmBorewise& form = f.form;
    SelectPipe(form, 0, from, row < 0 ? 0 : row);
    if (!entered.isEmpty())
        EnterPipeId(f, Loc(entered));
    TypeInto(form, ControlId::txtOriBoreDia, u"1");
    const int before = form.recalculations;

    form.SetFocus(ControlId::cboNomSize);
    form.Select(form.cboNomSize, RowOf(form.cboNomSize, to));

    QCOMPARE(form.cboNomSize.Text(), to);
    QCOMPARE(form.cboPipeID.index, newRow);
    // The list is rebuilt: an entered diameter is gone and no box asks for one.
    QCOMPARE(form.cboPipeID.rows.last(), u"Other (User Entered)"_s);
    QCOMPARE(form.PipeIDList.last()[0], u"0"_s);
    QCOMPARE(f.platform.inputs.size(), entered.isEmpty() ? 0 : 1);
    QCOMPARE(form.txtOriBoreDia.text, Loc(u"1.000"));
    QCOMPARE(form.txtBeta.text, Loc(beta));
    QVERIFY(form.recalculations > before);
}

void TestFormPipe::boreUnitChange()
{
    FreshForm f;
    frmBorewise& form = f.form;
    SelectPipe(form, 0, u"4"_s, 0);
    TypeInto(form, ControlId::txtBeta, u"0.5");
    QCOMPARE(form.txtOriBoreDia.text, Loc(u"2.013"));
    const int before = form.recalculations;

    // The bore unit re-derives the bore from the beta, without a recalculation.
    form.SetFocus(ControlId::cboOriBoreUnit);
    form.Select(form.cboOriBoreUnit, 1);
    QCOMPARE(form.txtOriBoreDia.text, Loc(u"51.130"));
    form.Select(form.cboOriBoreUnit, 2);
    QCOMPARE(form.txtOriBoreDia.text, Loc(u"5.113"));
    form.Select(form.cboOriBoreUnit, 0);
    QCOMPARE(form.txtOriBoreDia.text, Loc(u"2.013"));
    QCOMPARE(form.txtBeta.text, Loc(u"0.5"));
    QCOMPARE(form.recalculations, before);

    // Without a beta there is no bore.
    TypeInto(form, ControlId::txtBeta, u"-");
    QVERIFY(form.txtOriBoreDia.text.isEmpty());
    form.SetFocus(ControlId::cboOriBoreUnit);
    form.Select(form.cboOriBoreUnit, 1);
    QVERIFY(form.txtOriBoreDia.text.isEmpty());
    QCOMPARE(form.txtBeta.text, u"-"_s);
}

void TestFormPipe::plateDeflection_data()
{
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("dp");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<bool>("shown");
    QTest::newRow("8 in, 150 inH2O") << u"8"_s << u"150"_s << u"Inches Water"_s << true;
    QTest::newRow("8 in, 149.9 inH2O") << u"8"_s << u"149.9"_s << u"Inches Water"_s << false;
    QTest::newRow("42 in, 150 inH2O") << u"42"_s << u"150"_s << u"Inches Water"_s << true;
    QTest::newRow("6 in, 1000 inH2O") << u"6"_s << u"1000"_s << u"Inches Water"_s << false;
    QTest::newRow("8 in, 6 psi is 166.2 inH2O") << u"8"_s << u"6"_s << u"PSI"_s << true;
    QTest::newRow("8 in, 5.4 psi is 149.58 inH2O") << u"8"_s << u"5.4"_s << u"PSI"_s << false;
    QTest::newRow("8 in, 0.4 bar") << u"8"_s << u"0.4"_s << u"bar"_s << true;
    QTest::newRow("8 in, not a number") << u"8"_s << u"-"_s << u"Inches Water"_s << false;
}

void TestFormPipe::plateDeflection()
{
    QFETCH(QString, size);
    QFETCH(QString, dp);
    QFETCH(QString, unit);
    QFETCH(bool, shown);
    FreshForm f;
    frmBorewise& form = f.form;
    const int sizeRow = RowOf(form.cboNomSize, size);

    // Each of the three inputs checks the warning: the unit (after the number typed in inches
    // of water), the nominal size, the number typed.
    form.Select(form.cboNomSize, sizeRow);
    TypeInto(form, ControlId::txtDeltaP, dp);
    form.SetFocus(ControlId::cboDeltaPunit);
    form.Select(form.cboDeltaPunit, RowOf(form.cboDeltaPunit, unit));
    QCOMPARE(form.fraPlateThicknessWarning.visible, shown);

    form.SetFocus(ControlId::cboNomSize);
    form.Select(form.cboNomSize, RowOf(form.cboNomSize, u"2"_s));
    QVERIFY(!form.fraPlateThicknessWarning.visible);
    form.Select(form.cboNomSize, sizeRow);
    QCOMPARE(form.fraPlateThicknessWarning.visible, shown);

    TypeInto(form, ControlId::txtDeltaP, u"0");
    QVERIFY(!form.fraPlateThicknessWarning.visible);
    TypeInto(form, ControlId::txtDeltaP, dp);
    QCOMPARE(form.fraPlateThicknessWarning.visible, shown);
}

// HoldsUserEnteredMark looks for the mark at each "(" only: it answers as contains() does, for
// every row the pipe list loads and for rows that hold the mark's start, or a "(" before it.
void TestFormPipe::userEnteredMarkAsContains()
{
    FreshForm f;
    frmBorewise& form = f.form;
    QStringList rows = {u""_s,
                        u"("_s,
                        u"(User Entered"_s,
                        u"((User Entered)"_s,
                        u"4.026\"  (102.26 mm)   (User Entered)"_s,
                        u"(User Entered) first"_s,
                        u"(User (User Entered)"_s};
    for (int size = 0; size < form.cboNomSize.rows.size(); ++size) {
        form.Select(form.cboNomSize, size);
        for (int unit = 0; unit < form.cboPipeIDUnit.rows.size(); ++unit) {
            form.Select(form.cboPipeIDUnit, unit);
            rows += form.cboPipeID.rows;
        }
    }
    int marked = 0;
    for (const QString& row : rows) {
        QCOMPARE(HoldsUserEnteredMark(row), row.contains(UserEnteredMark));
        marked += row.contains(UserEnteredMark) ? 1 : 0;
    }
    QVERIFY(marked > form.cboNomSize.rows.size());  // the loaded lists' own marked rows among them
}

QTEST_GUILESS_MAIN(TestFormPipe)
#include "TestFormPipe.moc"
