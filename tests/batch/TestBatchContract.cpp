// The row contract and the exit status of borewise-batch: numbers with a decimal point and no
// digit grouping, a pipe_id the window accepts, and an exit status that says whether every
// row has a result.

#include "batch/BatchRow.h"
#include "tests/batch/BatchTestFiles.h"
#include "tests/support/Locales.h"

#include <QProcess>
#include <QTest>

#include <cstdio>

using namespace borewise;
using namespace borewise::batch;
using namespace Qt::StringLiterals;

namespace {

// A gas row that has a result: 2-inch schedule 40 pipe, 100 inches of water, beta 0.5.
const QString GasHeader = u"tag,flow_type,calculate,dp,beta,temperature,pressure,gas_sg"_s;
const QString GasRow = u"ok,gas,flow,100,0.5,60,100,1"_s;

// The records of a CSV text.
std::vector<std::vector<std::string>> Records(const QString& csv)
{
    // Goes through the tool's own reader, so a quoted cell such as "1,000" arrives as one cell
    // with its comma and without the quotes.
    return CsvRecords(csv.toUtf8());
}

// Sizes the one row of a header and a row.
RowOutput Run(const QString& header, const QString& row)
{
    // Works in this process, without starting the tool. The text must give exactly two records and
    // a header that parses; anything else is a mistake in the test table, and qFatal ends the
    // program instead of reporting a row error.
    const auto records = Records(header + u'\n' + row + u'\n');
    Header parsed;
    QString error;
    if (records.size() != 2 || !parsed.Parse(records[0], error))
        qFatal("bad test case: %s", qPrintable(row));
    return RunRow(parsed, records[1]);
}

}  // namespace

// Qt Test pairs the slots by name: each _data slot fills a table, and the slot without the suffix
// runs once for each of its rows. As the class is declared in a .cpp file, its moc output has to
// be included at the end.
class TestBatchContract : public QObject {
    Q_OBJECT

private slots:
    // The batch tool reads and writes numbers in its English locale, whatever the user's.
    void initTestCase() { QLocale::setDefault(test::enUS); }
    void numbersWithComma_data();
    void numbersWithComma();
    void pipeIDs_data();
    void pipeIDs();
    void wordsAsWritten_data();
    void wordsAsWritten();
    void exitStatus_data();
    void exitStatus();
};

void TestBatchContract::numbersWithComma_data()
{
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("error");
    // Begins with the closing quote of the cell, since each row below supplies the column name,
    // the opening quote and the value: "dp: '1,000" and this text make one message.
    const QString why = u"' has a comma: numbers are written with a decimal point and no digit grouping"_s;
    QTest::newRow("1,000 as a differential pressure")
        << GasHeader << u"a,gas,flow,\"1,000\",0.5,60,100,1"_s << u"dp: '1,000"_s + why;
    QTest::newRow("0,5 as a beta") << GasHeader << u"a,gas,flow,100,\"0,5\",60,100,1"_s << u"beta: '0,5"_s + why;
    QTest::newRow("1,250 as a flow rate")
        << u"tag,flow_type,calculate,flow,dp,sg_flowing,sg_base"_s << u"a,liquid,beta,\"1,250\",100,1,1"_s
        << u"flow: '1,250"_s + why;
    // The errors of a row share one text, joined with "; ", so a user sees both bad cells in one
    // run.
    QTest::newRow("two of them, each named")
        << GasHeader << u"a,gas,flow,100,0.5,\"60,5\",\"1,000\",1"_s
        << u"temperature: '60,5"_s + why + u"; pressure: '1,000"_s + why;
    // Temperature plays no part in this liquid row, yet its comma is still refused.
    QTest::newRow("in a cell the flow type does not use")
        << u"tag,flow_type,calculate,dp,beta,sg_flowing,sg_base,temperature"_s << u"a,liquid,flow,100,0.5,1,1,\"6,0\""_s
        << u"temperature: '6,0"_s + why;
    QTest::newRow("pipe_id") << GasHeader + u",pipe_id"_s << GasRow + u",\"2,067\""_s << u"pipe_id: '2,067"_s + why;
    QTest::newRow("a decimal point is read") << GasHeader << GasRow << QString();
}

// A comma in a numeric cell is a row error naming the column: read the English way, 1,000
// would be a thousand for a user who wrote one.
void TestBatchContract::numbersWithComma()
{
    QFETCH(QString, header);
    QFETCH(QString, row);
    QFETCH(QString, error);
    const RowOutput out = Run(header, row);
    QCOMPARE(out.error, error);
    // A row has either a result or an error, never both and never neither.
    QCOMPARE(out.result.isEmpty(), !error.isEmpty());
    QCOMPARE(out.message, QString());
}

void TestBatchContract::pipeIDs_data()
{
    QTest::addColumn<QString>("pipeID");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("result");
    const QString tooSmall = u"' is too small: the pipe ID is kept in inches to 3 decimals, where it would be 0.000"_s;
    QTest::newRow("0") << u"0"_s << QString() << u"pipe_id: '0' must be greater than 0"_s << QString();
    QTest::newRow("-3") << u"-3"_s << QString() << u"pipe_id: '-3' must be greater than 0"_s << QString();
    QTest::newRow("0.0004 in") << u"0.0004"_s << QString() << u"pipe_id: '0.0004"_s + tooSmall << QString();
    // 0.01 mm ÷ 25.4 is 0.00039 in, which rounds to 0.000 at 3 decimals.
    QTest::newRow("0.01 mm") << u"0.01"_s << u"Millimeters"_s << u"pipe_id: '0.01"_s + tooSmall << QString();
    QTest::newRow("not a number") << u"two"_s << QString() << u"pipe_id: 'two' is not a number"_s << QString();
    // The comma here is digit grouping in the output; the same comma in an input cell is an error.
    QTest::newRow("2.067 in, as schedule 40") << u"2.067"_s << QString() << QString() << u"570,361"_s;
    // 0.02 mm ÷ 25.4 is 0.00079 in, which rounds to 0.001 and so is still above zero.
    QTest::newRow("0.02 mm, the smallest in mm") << u"0.02"_s << u"Millimeters"_s << QString() << u"0.1335"_s;
}

// A pipe_id the window refuses is a row error, not a row sized on a schedule pipe.
void TestBatchContract::pipeIDs()
{
    QFETCH(QString, pipeID);
    QFETCH(QString, unit);
    QFETCH(QString, error);
    QFETCH(QString, result);
    // An empty unit cell leaves the pipe ID in inches.
    const RowOutput out = Run(GasHeader + u",pipe_id,pipe_id_unit"_s, GasRow + u',' + pipeID + u',' + unit);
    QCOMPARE(out.error, error);
    QCOMPARE(out.result, result);
    QCOMPARE(out.notice, QString());
}

void TestBatchContract::wordsAsWritten_data()
{
    QTest::addColumn<QString>("flowType");
    QTest::addColumn<QString>("calculate");
    QTest::addColumn<QString>("dpUnit");
    QTest::addColumn<QString>("error");
    const QString reference = QStringLiteral("Inches Water");
    const QString notFlowType = u"flow_type: '%1' is not one of liquid, steam, gas"_s;
    QTest::newRow("as the words are") << u"gas"_s << u"flow"_s << reference << QString();
    QTest::newRow("other case, blanks around") << u"  GaS "_s << u"\tFLOW"_s << u" inches water "_s << QString();
    // U+017F, the long s, equals s only under Unicode case folding; lower-casing leaves it as it
    // is, so a comparison of lower-cased texts would refuse this cell.
    QTest::newRow("a letter that folds to s") << u"ga\u017f"_s << u"flow"_s << reference << QString();
    QTest::newRow("no-break space around") << u"\u00a0gas\u00a0"_s << u"flow"_s << reference << QString();
    QTest::newRow("an accent") << u"g\u00e1s"_s << u"flow"_s << reference << notFlowType.arg(u"g\u00e1s"_s);
    QTest::newRow("a word cut short") << u"ga"_s << u"flow"_s << reference << notFlowType.arg(u"ga"_s);
    // Only the start of the message; the text goes on after the bracket, which is why the check
    // below compares beginnings.
    QTest::newRow("a unit not listed") << u"gas"_s << u"flow"_s << u"Inch Water"_s
                                       << u"dp_unit: 'Inch Water' is not a differential pressure unit ("_s;
}

// Option words and units are found without regard to case and surrounding blanks, as the
// toolkit compares texts: ASCII cells and others alike.
void TestBatchContract::wordsAsWritten()
{
    QFETCH(QString, flowType);
    QFETCH(QString, calculate);
    QFETCH(QString, dpUnit);
    QFETCH(QString, error);
    // The quotes around the words keep blanks and tabs inside the cell, so they reach the row code
    // as written.
    const QString row = u"ok,\"%1\",\"%2\",100,\"%3\",0.5,60,100,1"_s.arg(flowType, calculate, dpUnit);
    const RowOutput out = Run(u"tag,flow_type,calculate,dp,dp_unit,beta,temperature,pressure,gas_sg"_s, row);
    // Every text starts with an empty one, so the first test alone would let an unexpected error
    // pass where none is due; comparing the two isEmpty() values catches it.
    QVERIFY2(out.error.startsWith(error) && out.error.isEmpty() == error.isEmpty(), qPrintable(out.error));
    QCOMPARE(out.result.isEmpty(), !error.isEmpty());
    // The plain gas row names no unit for its differential pressure. An equal result shows that
    // the odd spellings selected the same options and that Inches Water is the unit used when none
    // is given.
    if (error.isEmpty())
        QCOMPARE(out.result, Run(GasHeader, GasRow).result);
}

// Status 0 means no row lacks a result, 1 that at least one row does, and 2 that the input cannot
// be read as a table.
void TestBatchContract::exitStatus_data()
{
    QTest::addColumn<QString>("csv");
    QTest::addColumn<int>("status");
    // A good row comes first in most cases, so a status of 1 shows that a single bad row is
    // enough, even after one with a result.
    const QString head = GasHeader + u'\n' + GasRow + u'\n';
    QTest::newRow("every row has a result") << head + GasRow + u'\n' << 0;
    // A warning does not count against the row, because it still has a result.
    QTest::newRow("a result with the beta range warning") << head + u"w,gas,flow,100,0.7,60,100,1\n"_s << 0;
    QTest::newRow("an input error") << head + u"e,water,flow,100,0.5,60,100,1\n"_s << 1;
    QTest::newRow("a number with a comma") << head + u"e,gas,flow,\"1,000\",0.5,60,100,1\n"_s << 1;
    QTest::newRow("missing data") << head + u"m,gas,flow,100,0.5,,100,1\n"_s << 1;
    QTest::newRow("non-numeric data") << head + u"m,gas,flow,100,half,60,100,1\n"_s << 1;
    QTest::newRow("flow rate out of range") << head + u"r,gas,flow,1e-30,0.2,60,100,1\n"_s << 1;
    QTest::newRow("past the top of the flow curve") << head + u"t,gas,flow,5000,0.5,60,0,1\n"_s << 1;
    // With no rows there is none without a result, so this is a success, unlike the empty input
    // below, which lacks even a header.
    QTest::newRow("a header only") << GasHeader + u'\n' << 0;
    QTest::newRow("no header") << QString() << 2;
    // The quote is never closed, so the text ends inside a cell; the good row before it does not
    // soften the status to 1.
    QTest::newRow("not CSV") << head + u"q,\"gas\n"_s << 2;
}

void TestBatchContract::exitStatus()
{
    QFETCH(QString, csv);
    QFETCH(int, status);
    QProcess tool;
    // Started without a file argument, so the tool takes its table from standard input.
    tool.start(QStringLiteral(BATCH_TOOL), {});
    QVERIFY(tool.waitForStarted());
    tool.write(csv.toUtf8());
    // The tool reads up to the end of its input; with the channel left open it would go on
    // waiting, and waitForFinished would time out.
    tool.closeWriteChannel();
    QVERIFY(tool.waitForFinished());
    // Checked before the exit code, which means nothing after a crash.
    QCOMPARE(tool.exitStatus(), QProcess::NormalExit);
    QCOMPARE(tool.exitCode(), status);
}

// Sets up a QCoreApplication without a GUI, so the test runs where there is no display.
QTEST_GUILESS_MAIN(TestBatchContract)
#include "TestBatchContract.moc"
