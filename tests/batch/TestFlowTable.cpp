// The flow table of a plate: its full-scale row is the calculator's own flow in flow rate mode
// at the same Δp and bore (for every example plate), a liquid's flow follows √Δp, a steam or gas
// flow departs from it as its expansion factor changes, the 0 % row reads 0 and 4 mA, a row the
// calculator refuses carries its message, and the calculator's window is left as it was.

#include "batch/BatchRow.h"
#include "batch/FlowTableRows.h"
#include "form/FlowTable.h"
#include "form/frmBorewise.h"
#include "tests/batch/BatchTestFiles.h"
#include "tests/form/FormTest.h"

#include <QFile>
#include <QProcess>
#include <QTest>

#include <cmath>

using namespace borewise;
using namespace borewise::batch;
using namespace borewise::test;
using namespace Qt::StringLiterals;

namespace {

struct CsvFile {
    Header header;
    std::vector<std::vector<std::string>> records;
};

QByteArray ExamplesBytes()
{
    QFile file(QStringLiteral(SOURCE_DIR "/examples/plates.csv"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read examples/plates.csv");
    return file.readAll();
}

CsvFile ReadCsv(const QByteArray& bytes)
{
    CsvFile csv;
    csv.records = CsvRecords(bytes);
    QString error;
    if (csv.records.empty() || !csv.header.Parse(csv.records.front(), error))
        qFatal("no header");
    csv.records.erase(csv.records.begin());
    return csv;
}

// A window model a batch row is entered into, started once.
struct RowWindow {
    RowPlatform platform;
    frmBorewise form{platform};
    FakePlatform freshPlatform;
    frmBorewise fresh{freshPlatform};
    RowWindow()
    {
        fresh.Form_Load();
        fresh.Form_Activate();
    }
    bool Enter(const Header& header, const std::vector<std::string>& record)
    {
        return EnterRow(form, platform, header, record, [&] { form.RestartFrom(fresh); }).isEmpty();
    }
};

std::string& CellOf(const Header& header, std::vector<std::string>& record, Column column)
{
    return record.at(std::size_t(header.Position(column)));
}

}  // namespace

class TestFlowTable : public QObject {
    Q_OBJECT

private slots:
    void examplesFullScaleIsTheCalculatorsFlow();
    void liquidFollowsTheSquareRoot_data();
    void liquidFollowsTheSquareRoot();
    void refusedRowsAndFullScale();
    void tableIntoTheLastOnesStorage();
    void batchRowsAreTheWindowsTable_data();
    void batchRowsAreTheWindowsTable();
    void batchCommandLine_data();
    void batchCommandLine();
};

// Each example plate as the batch tool enters it, in every mode: the 100 % row's flow cell is
// the result of the same row recalculated in flow rate mode at the table's full-scale Δp with
// the bore the calculator had (the beta it found, in beta mode). Steam and gas rows show how
// far the expansion factor takes the flow off √Δp.
void TestFlowTable::examplesFullScaleIsTheCalculatorsFlow()
{
    ScopedLocale guard(enUS);
    const CsvFile csv = ReadCsv(ExamplesBytes());
    QCOMPARE(int(csv.records.size()), 8);
    RowWindow window;
    FlowTableCalculator calculator;
    for (const std::vector<std::string>& record : csv.records) {
        const QString tag = QString::fromStdString(record.at(std::size_t(csv.header.Position(Column::tag))));
        QVERIFY2(window.Enter(csv.header, record), qPrintable(tag));
        const QStringList before = WindowState(window.form);
        const FlowTable table = calculator.Compute(window.form, QString(), 10, {});
        QCOMPARE(WindowState(window.form), before);
        QVERIFY2(table.available, qPrintable(tag + u": "_s + table.message));
        QCOMPARE(table.rows.size(), 11);
        const FlowTableRow& top = table.rows.back();
        QCOMPARE(top.percentDp, 100);
        QCOMPARE(top.dp, table.fullScale);
        QVERIFY2(top.hasFlow, qPrintable(tag + u": "_s + top.message));
        QCOMPARE(top.percentFlow, u"100.00"_s);
        QCOMPARE(top.maSquareRoot, u"20.000"_s);
        QCOMPARE(top.maLinearDp, u"20.000"_s);

        // The same plate entered in flow rate mode.
        std::vector<std::string> flowRow = record;
        CellOf(csv.header, flowRow, Column::calculate) = "flow";
        CellOf(csv.header, flowRow, Column::dp) = table.fullScale.toStdString();
        if (!window.form.optCalcFR.value)
            CellOf(csv.header, flowRow, Column::flow).clear();
        if (window.form.optCalcBeta.value) {
            CellOf(csv.header, flowRow, Column::beta) = window.form.txtBeta.text.toStdString();
            CellOf(csv.header, flowRow, Column::bore).clear();
        }
        const RowOutput out = RunRow(csv.header, flowRow);
        QVERIFY2(out.error.isEmpty(), qPrintable(out.error));
        QCOMPARE(top.flow, out.result);
        if (window.form.optCalcFR.value)
            QCOMPARE(top.flow, window.form.txtFlow.text);

        const FlowTableRow& zero = table.rows.front();
        QCOMPARE(zero.dp, u"0"_s);
        QCOMPARE(zero.flowValue, 0.0);
        QCOMPARE(zero.maLinearDp, u"4.000"_s);
        QCOMPARE(zero.maSquareRoot, u"4.000"_s);
        QCOMPARE(zero.percentFlow, u"0.00"_s);

        // Every row between has a flow and a standard's flow, rising with Δp; the standard's is
        // the whole comparison's for the case at that Δp.
        for (int i = 1; i < table.rows.size(); ++i) {
            const FlowTableRow& row = table.rows[i];
            QVERIFY2(row.hasFlow && row.hasIso, qPrintable(tag + u" "_s + QString::number(row.percentDp)));
            FreshForm at;
            at.form.TakeCaseFrom(window.form);
            at.form.Select(at.form.optCalcFR);
            at.form.SetText(at.form.txtDeltaP, row.dp);
            QCOMPARE(at.form.txtFlow.text, row.flow);
            const Comparison whole = CompareWithStandard(at.form, {});
            QVERIFY2(whole.solution.solved() && whole.isoResult == row.isoValue,
                     qPrintable(tag + u" "_s + QString::number(row.percentDp)));
            QVERIFY(row.flowValue > table.rows[i - 1].flowValue);
            QCOMPARE(row.maLinearDp, FormatFixed(4 + 16 * row.percentDp / 100.0, 3));
        }
        if (window.form.FlowType != Fluid::Liquid) {
            // Y falls as Δp rises, so below full scale the flow lies above the square-root line.
            const FlowTableRow& tenth = table.rows[1];
            const double departure = tenth.flowFraction / std::sqrt(0.1) - 1.0;
            QVERIFY2(departure > 1e-5, qPrintable(tag));
            QVERIFY(tenth.Y > top.Y);
            QVERIFY(FlowTableNote(table).contains(FormatFixed(departure * 100.0, 3)));
            qInfo("%s: Y %.5f at 10 %% to %.5f at 100 %%; at 10 %% the flow is %+.3f %% off the square root",
                  qPrintable(tag), double(tenth.Y), double(top.Y), departure * 100.0);
        }
    }
}

void TestFlowTable::liquidFollowsTheSquareRoot_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("fullScale");
    QTest::addColumn<QStringList>("dps");  // the Δp texts of the rows, in English
    QTest::newRow("step 25, the case's Δp")
        << enUS << 25 << QString() << QStringList{u"0"_s, u"37.5"_s, u"75"_s, u"112.5"_s, u"150"_s};
    QTest::newRow("step 20, typed, comma")
        << deDE << 20 << u"12.345"_s
        << QStringList{u"0"_s, u"2.469"_s, u"4.938"_s, u"7.407"_s, u"9.876"_s, u"12.345"_s};
    QTest::newRow("step 5") << enUS << 5 << u"3"_s << QStringList();
    QTest::newRow("a step of no table: 10") << enUS << 7 << QString() << QStringList();
}

// A liquid in beta mode: flow ∝ √Δp to 1e-6 before rounding, the rows' Δp as decimals of the
// full scale in the user's format, and the steps the table offers.
void TestFlowTable::liquidFollowsTheSquareRoot()
{
    QFETCH(QLocale, locale);
    QFETCH(int, step);
    QFETCH(QString, fullScale);
    QFETCH(QStringList, dps);
    ScopedLocale guard(locale);
    FreshForm f;
    MakeLiquid(f.form);
    TypeInto(f.form, ControlId::txtFlow, u"300");
    TypeInto(f.form, ControlId::txtDeltaP, u"150");
    f.form.SetFocus(ControlId::None);
    QVERIFY(!f.form.txtBeta.text.isEmpty());

    FlowTableCalculator calculator;
    const FlowTable table = calculator.Compute(f.form, Loc(fullScale), step, {});
    QVERIFY(table.available);
    const int shown = step == 7 ? 10 : step;
    QCOMPARE(table.step, shown);
    QCOMPARE(table.rows.size(), 100 / shown + 1);
    QCOMPARE(table.dpUnit, f.form.cboDeltaPunit.Text());
    QVERIFY(FlowTableNote(table).contains(u"square root"_s));
    if (fullScale.isEmpty())
        QCOMPARE(table.rows.back().flow, Loc(u"300.0"));
    for (int i = 0; i < table.rows.size(); ++i) {
        const FlowTableRow& row = table.rows[i];
        QCOMPARE(row.percentDp, i * shown);
        if (!dps.isEmpty())
            QCOMPARE(row.dp, Loc(dps[i]));
        QVERIFY(row.hasFlow);
        const double expected = std::sqrt(row.percentDp / 100.0);
        QVERIFY2(std::fabs(row.flowFraction - expected) <= 1e-6 * std::max(expected, 1e-300),
                 qPrintable(QString::number(row.flowFraction - expected)));
        QCOMPARE(row.maSquareRoot, FormatFixed(4 + 16 * row.flowFraction, 3));
    }
}

// A gas at low pressure with a typed full scale above what the plate passes: the upper rows
// carry the calculator's own message for that Δp, the lower rows a flow; a full scale that is no
// number above 0 is refused; without a result the table shows the calculator's message.
// A table worked out into the storage of the last one (as the batch tool does) is the table
// worked out afresh, whatever the last one held: more or fewer rows, or none (a refused full
// scale).
void TestFlowTable::tableIntoTheLastOnesStorage()
{
    ScopedLocale guard(enUS);
    const CsvFile csv = ReadCsv(ExamplesBytes());
    RowWindow window;
    FlowTableCalculator calculator;
    const auto texts = [](const FlowTable& t) {
        QStringList all{
            QString::number(t.available), t.message, t.fullScale, t.dpUnit, t.flowUnit, QString::number(t.step),
            QString::number(int(t.fluid))};
        for (const FlowTableRow& r : t.rows)
            all << QString::number(r.percentDp) << r.dp << r.flow << r.percentFlow << r.maLinearDp << r.maSquareRoot
                << r.isoFlow << r.message << QString::number(r.hasFlow) << QString::number(r.hasIso)
                << QString::number(r.dpValue, 'g', 17) << QString::number(r.flowValue, 'g', 17)
                << QString::number(r.flowFraction, 'g', 17) << QString::number(r.isoValue, 'g', 17)
                << QString::number(r.Y, 'g', 9);
        return all;
    };
    FlowTable reused;
    int n = 0;
    for (const std::vector<std::string>& record : csv.records) {
        QVERIFY(window.Enter(csv.header, record));
        for (const int step : {5, 25, 10}) {
            const QString fullScale = ++n % 4 == 0 ? u"-1"_s : QString();
            calculator.Compute(window.form, fullScale, step, {}, reused);
            const FlowTable fresh = calculator.Compute(window.form, fullScale, step, {});
            QCOMPARE(texts(reused), texts(fresh));
            QCOMPARE(reused.rows.isEmpty(), !fresh.available);
        }
    }
}

void TestFlowTable::refusedRowsAndFullScale()
{
    ScopedLocale guard(enUS);
    FreshForm f;
    frmBorewise& form = f.form;
    form.Select(form.optCalcFR);
    TypeInto(form, ControlId::txtTf, u"60");
    TypeInto(form, ControlId::txtPf, u"5");
    TypeInto(form, ControlId::txtGasSGb, u"0.6");
    TypeInto(form, ControlId::txtDeltaP, u"50");
    TypeInto(form, ControlId::txtBeta, u"0.5");
    form.SetFocus(ControlId::None);
    QVERIFY2(!form.txtFlow.text.isEmpty(), qPrintable(form.lblMsg.caption));

    FlowTableCalculator calculator;
    const FlowTable table = calculator.Compute(form, u"2000"_s, 10, {});
    QVERIFY(table.available);
    int refused = 0;
    for (const FlowTableRow& row : table.rows) {
        if (row.hasFlow)
            continue;
        ++refused;
        // What the calculator says when the same Δp is typed.
        FreshForm same;
        same.form.TakeCaseFrom(form);
        TypeInto(same.form, ControlId::txtDeltaP, row.dp);
        same.form.SetFocus(ControlId::None);
        QVERIFY(same.form.txtFlow.text.isEmpty());
        QCOMPARE(row.message, same.form.lblMsg.caption);
        QVERIFY(row.flow.isEmpty() && row.percentFlow.isEmpty() && row.maLinearDp.isEmpty()
                && row.maSquareRoot.isEmpty() && row.isoFlow.isEmpty());
    }
    QVERIFY(refused > 0 && refused < 10);
    QVERIFY(FlowTableNote(table).startsWith(u"No flow at full scale: "_s));
    QVERIFY(table.rows[1].hasFlow && table.rows[1].percentFlow.isEmpty());

    for (const QString& typed : {u"0"_s, u"-5"_s, u"abc"_s})
        QVERIFY(!calculator.Compute(form, typed, 10, {}).available);

    TypeInto(form, ControlId::txtBeta, u"\b");
    const FlowTable none = calculator.Compute(form, QString(), 10, {});
    QVERIFY(!none.available);
    QCOMPARE(none.message, form.lblMsg.caption);
    QVERIFY(none.rows.isEmpty());
}

void TestFlowTable::batchRowsAreTheWindowsTable_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::newRow("step 20") << QStringList{u"--flow-table"_s, u"20"_s};
    QTest::newRow("step 5, plain numbers") << QStringList{u"--flow-table=5"_s, u"--plain-numbers"_s};
}

// borewise-batch --flow-table on the examples, a row with an input error and one without a
// result: each input row's output rows are the cells of the window model's table for the same
// row entered into the calculator, in order, and a row without a table is one row of its tag,
// message and error.
void TestFlowTable::batchRowsAreTheWindowsTable()
{
    QFETCH(QStringList, options);
    ScopedLocale guard(enUS);
    const QByteArray input = ExamplesBytes() + "bad,liquid,sideways\nnone,liquid,flow,,,,,,0.5,,4\n";
    QTemporaryDir dir;
    QProcess process;
    process.start(QStringLiteral(BATCH_TOOL), options << WriteInputFile(dir, input));
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitCode(), int(ExitSomeWithoutResult));
    std::vector<std::vector<std::string>> out = CsvRecords(process.readAllStandardOutput());
    QVERIFY(!out.empty());
    QCOMPARE(out.front(), CsvRecords(FlowTableHeader).front());
    out.erase(out.begin());

    const bool plain = options.contains(u"--plain-numbers"_s);
    const int step = options.first().endsWith(u"=5"_s) ? 5 : 20;
    const CsvFile in = ReadCsv(input);
    RowWindow window;
    FlowTableCalculator calculator;
    std::size_t at = 0;
    const auto cell = [&](int column) { return QString::fromStdString(out.at(at).at(std::size_t(column))); };
    const auto number = [&](QString text) { return plain ? text.remove(u',') : text; };
    for (const std::vector<std::string>& record : in.records) {
        const RowOutput row = RunRow(in.header, record);
        QVERIFY(at < out.size());
        QCOMPARE(out[at].size(), std::size_t(FlowTableColumnCount));
        if (!HasResult(row)) {
            QCOMPARE(cell(0), row.tag);
            for (int c = 1; c < 10; ++c)
                QCOMPARE(cell(c), QString());
            QCOMPARE(cell(10), row.message);
            QCOMPARE(cell(11), row.error);
            QVERIFY(!row.message.isEmpty() || !row.error.isEmpty());
            ++at;
            continue;
        }
        QVERIFY(window.Enter(in.header, record));
        const FlowTable table = calculator.Compute(window.form, QString(), step, {});
        QCOMPARE(table.rows.size(), 100 / step + 1);
        for (const FlowTableRow& r : table.rows) {
            const QStringList expected{row.tag,        QString::number(r.percentDp),
                                       r.dp,           table.dpUnit,
                                       number(r.flow), table.flowUnit,
                                       r.percentFlow,  r.maLinearDp,
                                       r.maSquareRoot, number(r.isoFlow),
                                       r.message,      QString()};
            for (int c = 0; c < FlowTableColumnCount; ++c)
                QCOMPARE(cell(c), expected[c]);
            ++at;
        }
    }
    QCOMPARE(at, out.size());
}

void TestFlowTable::batchCommandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error");
    QTest::newRow("no step") << QStringList{u"--flow-table"_s} << u"--flow-table needs a step"_s;
    QTest::newRow("a step of no table") << QStringList{u"--flow-table"_s, u"15"_s, u"-"_s} << u"not '15'"_s;
    QTest::newRow("not a number") << QStringList{u"--flow-table=ten"_s, u"-"_s} << u"not 'ten'"_s;
    QTest::newRow("with the method sheet")
        << QStringList{u"--method-sheet"_s, u"--flow-table"_s, u"10"_s, u"-"_s} << u"cannot be combined"_s;
}

// A step that is not 5, 10, 20 or 25, and --flow-table with --method-sheet, are refused with
// status 2 before any row is read.
void TestFlowTable::batchCommandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);
    QProcess process;
    process.start(QStringLiteral(BATCH_TOOL), arguments);
    process.closeWriteChannel();
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitCode(), int(ExitUnreadable));
    QVERIFY2(QString::fromUtf8(process.readAllStandardError()).contains(error), qPrintable(error));
    QCOMPARE(process.readAllStandardOutput(), QByteArray());
}

QTEST_GUILESS_MAIN(TestFlowTable)
#include "TestFlowTable.moc"
