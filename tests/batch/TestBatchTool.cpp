// borewise-batch as a user runs it: odd file shapes (line ends, too many or too long cells,
// encodings, control bytes), write failures on the output and thread counts. Each case runs the
// tool through bash on a file made here and checks the exit status, standard output and
// standard error.

#include "tests/batch/BatchTestFiles.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QByteArray Header = "tag,flow_type,calculate,flow,flow_unit,dp,dp_unit,beta,nominal_size,temperature,"
                          "pressure,gas_sg\n";
const QByteArray GasRow = "G1,gas,flow,,,100,,0.5,2,60,100,0.6\n";
const QByteArray OutputHeader = "tag,result,beta,bore,message,message_colour,plate_deflection_warning,"
                                "compressibility_warning,notice,error\n";

constexpr int AnyStatus = -1;

// How standard output is connected.
enum class Sink { Captured, DevFull, Closed, PipeClosedEarly };

struct Run {
    int status = -1;
    QByteArray out, err;
};

Run RunTool(const QByteArray& input, const QStringList& arguments, Sink sink = Sink::Captured)
{
    QTemporaryDir dir;
    const QString path = WriteInputFile(dir, input);
    // "$0" is the tool, "$@" the input file and the arguments.
    const char* const scripts[] = {
        R"(exec "$0" "$@")",
        R"(exec "$0" "$@" >/dev/full)",
        R"(exec "$0" "$@" >&-)",
        R"("$0" "$@" | head -c 1 >/dev/null; exit ${PIPESTATUS[0]})",
    };
    QProcess process;
    process.start(QStringLiteral("bash"), QStringList{QStringLiteral("-c"),
                                                      QString::fromLatin1(scripts[int(sink)]),
                                                      QStringLiteral(BATCH_TOOL), path}
                                              + arguments);
    if (!process.waitForFinished(120000))
        qFatal("borewise-batch did not finish");
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

QByteArray Repeated(const QByteArray& row, int times)
{
    QByteArray rows;
    for (int i = 0; i < times; ++i)
        rows += row;
    return rows;
}

// The columns of a table of runs: the input file, the arguments, how standard output is
// connected, and what the run must give.
void AddRunColumns()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("sink");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("out");  // a part of standard output
    QTest::addColumn<QByteArray>("err");  // a part of standard error; empty: none at all
}

// Runs the current row of such a table and checks it.
void CheckRun()
{
    QFETCH(QByteArray, input);
    QFETCH(QStringList, arguments);
    QFETCH(int, sink);
    QFETCH(int, status);
    QFETCH(QByteArray, out);
    QFETCH(QByteArray, err);
    const Run run = RunTool(input, arguments, Sink(sink));
    // A closed pipe ends the tool by SIGPIPE, or with status 2 where the signal is ignored.
    if (status == AnyStatus)
        QVERIFY2(run.status == 128 + 13 || run.status == 2, run.err.constData());
    else
        QVERIFY2(run.status == status, run.err.constData());
    if (!out.isEmpty())
        QVERIFY2(run.out.contains(out), run.out.left(400).constData());
    if (err.isEmpty())
        QVERIFY2(run.err.isEmpty(), run.err.constData());
    else
        QVERIFY2(run.err.contains(err), run.err.constData());
    // An error cell stays one short line, whatever the cell it quotes.
    for (const QByteArray& line : run.out.split('\n'))
        QVERIFY(line.size() < 70000);
}

}  // namespace

class TestBatchTool : public QObject {
    Q_OBJECT

private slots:
    // The same rows with any line ends give the same output as with LF.
    void lineEnds_data()
    {
        QTest::addColumn<QByteArrayList>("ends");  // after each of the four lines
        QTest::newRow("CR LF") << QByteArrayList{"\r\n", "\r\n", "\r\n", "\r\n"};
        QTest::newRow("CR") << QByteArrayList{"\r", "\r", "\r", "\r"};
        QTest::newRow("CR, blank lines between") << QByteArrayList{"\r\r", "\r\r\r", "\r", ""};
        QTest::newRow("mixed") << QByteArrayList{"\r\n", "\n", "\r", "\r\n\n\r"};
    }
    void lineEnds()
    {
        QFETCH(QByteArrayList, ends);
        // The last row's tag holds a quoted line break, which stays as it is.
        const QByteArrayList lines = {Header.chopped(1), GasRow.chopped(1), "G2,liquid,beta,250,,100,,,3",
                                      "\"G\n3\",steam,dp"};
        QByteArray lf, other;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            lf += lines[i] + '\n';
            other += lines[i] + ends[i];
        }
        const Run expected = RunTool(lf, {});
        const Run run = RunTool(other, {});
        QCOMPARE(run.status, expected.status);
        QCOMPARE(run.out, expected.out);
        QCOMPARE(expected.out.count('\n'), 5);  // the header, three rows and the break in the last tag
    }

    // Bounded memory: refused at once, cut, quoted short.
    void boundedMemory_data()
    {
        AddRunColumns();
        const auto row = [](const char* tag, const QByteArray& rest) { return QByteArray(tag) + rest; };
        const QByteArray cap = QByteArray(65536, 'x');
        QTest::newRow("20,000 cells") << Header + row("W", QByteArray(20000, ',')) + "\n" + GasRow << QStringList{}
                                      << 0 << 1 << QByteArray("W,,,,,,,,,\"the row has 20001 cells, the header 12\"\nG1,")
                                      << QByteArray();
        QTest::newRow("cell of 64 KiB") << Header + cap + GasRow.mid(2) << QStringList{} << 0 << 0
                                        << "\n" + cap + ",\"" << QByteArray();
        QTest::newRow("cell of 64 KiB and one byte")
            << Header + "L,gas,flow," + cap + "y\n" + GasRow << QStringList{} << 0 << 1
            << QByteArray("L,,,,,,,,,flow: the cell has more than 65536 bytes\nG1,") << QByteArray();
        QTest::newRow("long tag") << Header + cap + "y,gas\n" << QStringList{} << 0 << 1
                                  << OutputHeader + ",,,,,,,,,tag: the cell has more than 65536 bytes\n"
                                  << QByteArray();
        QTest::newRow("long unit, quoted short")
            << Header + "V,gas,flow,," + QByteArray(5000, 'u') + "\n" << QStringList{} << 0 << 1
            << "V,,,,,,,,,\"flow_unit: '" + QByteArray(40, 'u') + "\u2026' (5000 characters) is not a flow unit of gas ("
            << QByteArray();
        QTest::newRow("long word, quoted short")
            << Header + "V," + QByteArray(1000, 'q') + "\n" << QStringList{} << 0 << 1
            << "V,,,,,,,,,\"flow_type: '" + QByteArray(40, 'q') + "\u2026' (1000 characters) is not one of"
            << QByteArray();
    }
    void boundedMemory() { CheckRun(); }

    // Failures are failures.
    void failures_data()
    {
        AddRunColumns();
        const QByteArray many = Header + Repeated("E,water\n", 20000);
        QTest::newRow("full disk") << many << QStringList{} << int(Sink::DevFull) << 2 << QByteArray()
                                   << QByteArray("borewise-batch: cannot write the output: No space left on device");
        // The help is longer than the stdio buffer: fputs fails, and the fflush after it would not.
        QTest::newRow("--help to a full disk")
            << QByteArray() << QStringList{"--help"} << int(Sink::DevFull) << 2 << QByteArray()
            << QByteArray("borewise-batch: cannot write the output: No space left on device");
        QTest::newRow("closed output") << many << QStringList{} << int(Sink::Closed) << 2 << QByteArray()
                                       << QByteArray("borewise-batch: cannot write the output: Bad file descriptor");
        QTest::newRow("pipe closed early") << many << QStringList{} << int(Sink::PipeClosedEarly) << AnyStatus
                                           << QByteArray() << QByteArray();
        QTest::newRow("threads 2") << Header + GasRow << QStringList{"--threads", "2"} << 0 << 0
                                   << OutputHeader + "G1," << QByteArray();
        QTest::newRow("threads 100000")
            << Header + GasRow << QStringList{"--threads", "100000"} << 0 << 0 << OutputHeader + "G1,"
            << QByteArray("borewise-batch: --threads 100000 is more than the");
        QTest::newRow("threads 0") << Header << QStringList{"--threads", "0"} << 0 << 2 << QByteArray()
                                   << QByteArray("--threads needs a whole number of 1 or more, not '0'");
        QTest::newRow("threads -2") << Header << QStringList{"--threads", "-2"} << 0 << 2 << QByteArray()
                                    << QByteArray("--threads needs a whole number of 1 or more, not '-2'");
        QTest::newRow("threads four") << Header << QStringList{"--threads", "four"} << 0 << 2 << QByteArray()
                                      << QByteArray("--threads needs a whole number of 1 or more, not 'four'");
        QTest::newRow("threads, no number") << Header << QStringList{"--threads"} << 0 << 2 << QByteArray()
                                            << QByteArray("--threads needs a number");
    }
    void failures() { CheckRun(); }

    // The command line as such tools take it: both forms of a valued option, "--" before a file,
    // unknown options refused with a pointer to the help, and the version.
    void commandLine_data()
    {
        AddRunColumns();
        const QByteArray tryHelp = "Try 'borewise-batch --help'.\n";
        QTest::newRow("--threads=2") << Header + GasRow << QStringList{"--threads=2"} << 0 << 0
                                     << OutputHeader + "G1," << QByteArray();
        QTest::newRow("--threads=0") << Header << QStringList{"--threads=0"} << 0 << 2 << QByteArray()
                                     << QByteArray("--threads needs a whole number of 1 or more, not '0'");
        QTest::newRow("--threads= and nothing") << Header << QStringList{"--threads="} << 0 << 2 << QByteArray()
                                                << QByteArray("--threads needs a whole number of 1 or more, not ''");
        QTest::newRow("-- ends the options") << Header + GasRow << QStringList{"--", "--bogus"} << 0 << 2
                                             << QByteArray() << "' and '--bogus'\n" + tryHelp;
        QTest::newRow("unknown long option")
            << Header + GasRow << QStringList{"--bogus"} << 0 << 2 << QByteArray()
            << "borewise-batch: unrecognized option '--bogus'\n" + tryHelp;
        QTest::newRow("--version with a value") << QByteArray() << QStringList{"--version=3"} << 0 << 2 << QByteArray()
                                                << "borewise-batch: --version takes no value\n" + tryHelp;
        QTest::newRow("unknown short option") << Header + GasRow << QStringList{"-x"} << 0 << 2 << QByteArray()
                                              << "borewise-batch: unrecognized option '-x'\n" + tryHelp;
        QTest::newRow("--version") << QByteArray() << QStringList{"--version"} << 0 << 0
                                   << QByteArray("borewise-batch " BOREWISE_VERSION "\n") << QByteArray();
        // A spreadsheet's of a decimal-comma locale: ';' between cells, quoted or not.
        QTest::newRow("header with ';'") << QByteArray("tag;flow_type;calculate;beta\nG1;gas;flow;0,5\n")
                                         << QStringList{} << 0 << 1 << OutputHeader + "G1,," << QByteArray();
        QTest::newRow("quoted header with ';'")
            << QByteArray("\"tag\";\"flow_type\";\"calculate\";\"beta\"\n\"G1\";\"gas\";\"flow\";0,5\n")
            << QStringList{} << 0 << 1 << OutputHeader + "G1,," << QByteArray();
        QTest::newRow("';' header read with ','")
            << QByteArray("\"tag\";\"flow_type\"\n") << QStringList{"--delimiter", ","} << 0 << 2 << QByteArray()
            << QByteArray("borewise-batch: line 1: the header uses ';' between columns, and is read with ',' "
                          "between them (a quoted cell goes on after its closing quote): save the file with one "
                          "of them between all columns, or give borewise-batch --delimiter ';'\n");
        QTest::newRow("--delimiter tab") << Header << QStringList{"--delimiter", "\t"} << 0 << 2 << QByteArray()
                                         << QByteArray("borewise-batch: --delimiter is ',' or ';', not '\t'\n");
        // Grouped as the window shows it by default, plain for data tools on request.
        QTest::newRow("numbers as shown") << Header + GasRow << QStringList{} << 0 << 0
                                          << OutputHeader + "G1,\"736,333\",0.5,1.033," << QByteArray();
        QTest::newRow("--plain-numbers") << Header + GasRow << QStringList{"--plain-numbers"} << 0 << 0
                                         << OutputHeader + "G1,736333,0.5,1.033," << QByteArray();
    }
    void commandLine() { CheckRun(); }

    // A file whose name begins with '-' is read after "--" and is an unknown option before it.
    void dashFileName_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("err");
        QTest::newRow("after --") << QStringList{"--", "-plates.csv"} << 0 << QByteArray();
        QTest::newRow("alone") << QStringList{"-plates.csv"} << 2
                               << QByteArray("borewise-batch: unrecognized option '-plates.csv'\n");
    }
    void dashFileName()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QByteArray, err);
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("-plates.csv")));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(Header + GasRow) > 0);
        file.close();
        QProcess process;
        process.setWorkingDirectory(dir.path());
        process.start(QStringLiteral(BATCH_TOOL), arguments);
        QVERIFY(process.waitForFinished(120000));
        QCOMPARE(process.exitCode(), status);
        QVERIFY(process.readAllStandardError().startsWith(err));
        if (status == 0)
            QVERIFY(process.readAllStandardOutput().startsWith(OutputHeader + "G1,"));
    }

    // The reading thread finds where the records are and the workers read them: across blocks
    // of rows, around a record too long to hand over and up to the first record that is not
    // CSV, the rows and line numbers are those of one row after another, at any thread count.
    void acrossBlocks_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("lines");  // line ends in the output
        QTest::addColumn<QByteArray>("out");
        QTest::addColumn<QByteArray>("err");
        const QByteArray gas = GasRow.chopped(1);
        const QByteArray long2MiB = QByteArray(2 << 20, 'x');
        QTest::newRow("quote error after 3,000 rows")
            << Header + Repeated(GasRow, 3000) + "B,g\"as\n" + GasRow << 2 << 3001 << QByteArray()
            << QByteArray("borewise-batch: line 3002: a quote in a cell that does not start with one");
        QTest::newRow("CR LF, blank lines, quoted line breaks, quote left open")
            << Header.chopped(1) + "\r\n" + Repeated(gas + "\r\n", 1500) + "\r\n\r\n"
                   + Repeated("\"G\r\n2\",gas\r\n", 1000) + "\"open,gas\r\n" + gas + "\r\n"
            << 2 << 3501 << QByteArray("\n\"G\r\n2\",,,,\"Incomplete fluid data")
            << QByteArray("borewise-batch: line 3504: a quoted cell is not closed");
        QTest::newRow("a row of 2 MiB between rows")
            << Header + GasRow + long2MiB + ",gas\n" + GasRow << 1 << 4
            << QByteArray("\n,,,,,,,,,tag: the cell has more than 65536 bytes\nG1,") << QByteArray();
        QTest::newRow("a quote error in a row of 2 MiB")
            << Header + GasRow + GasRow + long2MiB + "\"y,gas\n" + GasRow << 2 << 3 << QByteArray()
            << QByteArray("borewise-batch: line 4: a quote in a cell that does not start with one");
        QTest::newRow("a quote left open in a row of 2 MiB")
            << Header + GasRow + "\"" + long2MiB + ",gas\n" + GasRow << 2 << 2 << QByteArray()
            << QByteArray("borewise-batch: line 3: a quoted cell is not closed");
    }
    void acrossBlocks()
    {
        QFETCH(QByteArray, input);
        QFETCH(int, status);
        QFETCH(int, lines);
        QFETCH(QByteArray, out);
        QFETCH(QByteArray, err);
        const Run one = RunTool(input, {"--threads", "1"});
        QVERIFY2(one.status == status, one.err.constData());
        QCOMPARE(one.out.count('\n'), lines);
        QVERIFY2(one.out.contains(out), one.out.right(400).constData());
        QVERIFY2(err.isEmpty() ? one.err.isEmpty() : one.err.contains(err), one.err.constData());
        const Run three = RunTool(input, {"--threads", "3"});
        QCOMPARE(three.status, one.status);
        QCOMPARE(three.out, one.out);
        // With fewer than three processors the tool first says it uses fewer threads.
        QByteArray threeErr = three.err;
        if (threeErr.startsWith("borewise-batch: --threads 3 is more than the"))
            threeErr.remove(0, threeErr.indexOf('\n') + 1);
        QCOMPARE(threeErr, one.err);
    }

    // Small things users meet.
    void smallThings_data()
    {
        AddRunColumns();
        QTest::newRow("byte order mark, quoted header") << "\xef\xbb\xbf\"tag\"" + Header.mid(3) + GasRow
                                                        << QStringList{} << 0 << 0 << OutputHeader + "G1,\""
                                                        << QByteArray();
        QTest::newRow("NUL in a column name")
            << QByteArray("tag,fl\0ow\n", 10) << QStringList{} << 0 << 2 << QByteArray()
            << QByteArray("line 1: unknown column 'fl\\x00ow' (known columns: tag,");
        QTest::newRow("control bytes in a cell")
            << Header + QByteArray("C,g\0a\x1b\tb\n", 10) << QStringList{} << 0 << 1
            << QByteArray("C,,,,,,,,,\"flow_type: 'g\\x00a\\x1b\\tb' is not one of") << QByteArray();
        QTest::newRow("quoted line break in a cell")
            << Header + "C,\"g\nas\"\n" << QStringList{} << 0 << 1 << QByteArray("flow_type: 'g\\nas' is not")
            << QByteArray();
        QTest::newRow("UTF-16 with mark") << QByteArray("\xff\xfet\0a\0g\0\n\0", 10) << QStringList{} << 0 << 2
                                          << QByteArray() << QByteArray("line 1: the file is UTF-16 text; save "
                                                                        "the file as UTF-8");
        QTest::newRow("UTF-16 big-endian, no mark")
            << QByteArray("\0t\0a\0g\0\n", 8) << QStringList{} << 0 << 2 << QByteArray()
            << QByteArray("save the file as UTF-8");
        QTest::newRow("CR only, quote on line 3") << Header.chopped(1) + "\r" + GasRow.chopped(1) + "\rB,g\"as\r"
                                                  << QStringList{} << 0 << 2 << OutputHeader + "G1,"
                                                  << QByteArray("borewise-batch: line 3: a quote in a cell");
        QTest::newRow("CR only, open quote from line 3")
            << Header.chopped(1) + "\r\r\"B\rB\",gas\r\"C,gas\r" << QStringList{} << 0 << 2
            << OutputHeader + "\"B\rB\"," << QByteArray("borewise-batch: line 5: a quoted cell is not closed");
    }
    void smallThings() { CheckRun(); }
};

QTEST_GUILESS_MAIN(TestBatchTool)
#include "TestBatchTool.moc"
