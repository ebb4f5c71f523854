// The CSV of a spreadsheet in a decimal-comma locale: the dialect found from the header line,
// rows of that dialect sizing as the same rows of the program's own, numbers in the wrong
// dialect refused with the reason, nominal sizes written as decimals, and the output rewritten
// for such a spreadsheet.
// A cell of text is written as its UTF-8 bytes would be.

#include "batch/BatchRow.h"
#include "cases/CsvDialect.h"
#include "cases/CsvWriter.h"
#include "tests/support/Locales.h"

#include <QTest>

using namespace borewise;
using namespace borewise::batch;
using namespace Qt::StringLiterals;

namespace {

struct Read {
    bool ok = false;
    cases::CsvDialect dialect;
    QString error;
    std::vector<std::vector<std::string>> rows;
};

// Reads a whole file as the batch tool does: the header, then the rows.
Read ReadFile(const QByteArray& bytes, const cases::DialectChoice& choice = {})
{
    const std::string text = bytes.toStdString();
    CsvReader reader(text);
    Read read;
    Header header;
    read.ok = ReadHeader(reader, header, read.error, nullptr, choice);
    read.dialect = header.dialect;
    std::vector<std::string> row;
    while (read.ok && reader.Next(row))
        read.rows.push_back(row);
    return read;
}

// Sizes the rows of a file: the output line of each.
QStringList Sized(const QByteArray& bytes)
{
    const std::string text = bytes.toStdString();
    CsvReader reader(text);
    Header header;
    QString error;
    if (!ReadHeader(reader, header, error))
        return {error};
    QStringList lines;
    std::vector<std::string> row;
    while (reader.Next(row))
        lines << QString::fromStdString(FormatRow(RunRow(header, row)));
    return lines;
}

}  // namespace

class TestCsvDialect : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(test::enUS); }

    void found_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<char>("delimiter");
        QTest::addColumn<bool>("decimalComma");
        QTest::addColumn<QString>("error");  // a part of it; empty: read
        QTest::newRow("commas") << QByteArray("tag,beta\nA,0.5\n") << ',' << false << QString();
        QTest::newRow("semicolons") << QByteArray("tag;beta\nA;0,5\n") << ';' << true << QString();
        QTest::newRow("semicolons, quoted")
            << QByteArray("\"tag\";\"beta\"\r\n\"A\";0,5\r\n") << ';' << true << QString();
        QTest::newRow("mark and blank lines first")
            << QByteArray("\xef\xbb\xbf\n\ntag;beta\nA;0,5\n") << ';' << true << QString();
        QTest::newRow("one column") << QByteArray("tag\nA\n") << ',' << false << QString();
        QTest::newRow("a ';' in a quoted name only")
            << QByteArray("\"ta;g\",beta\n") << ',' << false << u"unknown column 'ta;g'"_s;
        QTest::newRow("both between names") << QByteArray("tag;beta,dp\n") << ',' << false
                                            << u"the header uses ';' between columns, and is read with ','"_s;
    }
    void found()
    {
        QFETCH(QByteArray, file);
        QFETCH(char, delimiter);
        QFETCH(bool, decimalComma);
        QFETCH(QString, error);
        const Read read = ReadFile(file);
        QVERIFY2(read.error.contains(error) && read.ok == error.isEmpty(), qPrintable(read.error));
        QCOMPARE(read.dialect.delimiter, delimiter);
        QCOMPARE(read.dialect.decimalComma, decimalComma);
    }

    // What is asked for wins over what the header shows.
    void asked()
    {
        Read read = ReadFile("tag;beta\nA;0.5\n", {';', false});
        QVERIFY(read.ok);
        QCOMPARE(read.dialect, (cases::CsvDialect{';', false}));
        read = ReadFile("tag,beta\nA,\"0,5\"\n", {std::nullopt, true});
        QCOMPARE(read.dialect, (cases::CsvDialect{',', true}));
        read = ReadFile("\"tag\";\"beta\"\n", {',', std::nullopt});
        QVERIFY(!read.ok);
        QVERIFY2(read.error.contains(u"a quoted cell goes on after its closing quote"_s), qPrintable(read.error));
        QVERIFY2(read.error.contains(u"--delimiter ';'"_s), qPrintable(read.error));
    }

    // The same rows in both dialects size alike; in each, a number written as the other one
    // writes it is an input error that says why.
    void sameRows()
    {
        const QByteArray english = "tag,flow_type,calculate,dp,beta,temperature,pressure,gas_sg,nominal_size,schedule\n"
                                   "A,gas,flow,100,0.5,60,100,0.65,2,\"Sch 40, STD, Sch 40S\"\n"
                                   "B,liquid,beta,100.5,,,,,3/4,\n"
                                   "C,gas,flow,\"1,000\",0.5,60,100,1,2,\n";
        const QByteArray german = "\"tag\";\"flow_type\";\"calculate\";\"dp\";\"beta\";\"temperature\";\"pressure\";"
                                  "\"gas_sg\";\"nominal_size\";\"schedule\"\n"
                                  "\"A\";\"gas\";\"flow\";100;0,5;60;100;0,65;2;\"Sch 40, STD, Sch 40S\"\n"
                                  "\"B\";\"liquid\";\"beta\";100,5;;;;;0,75;\n"
                                  "\"C\";\"gas\";\"flow\";1.000;0,5;60;100;1;2;\n";
        const QStringList fromEnglish = Sized(english), fromGerman = Sized(german);
        QCOMPARE(fromGerman.size(), 3);
        QVERIFY2(fromGerman[0].startsWith(u"A,\"") && !fromGerman[0].contains(u"error"), qPrintable(fromGerman[0]));
        QCOMPARE(fromGerman.mid(0, 2), fromEnglish.mid(0, 2));
        QVERIFY2(fromEnglish[2].contains(u"dp: '1,000' has a comma: numbers are written with a decimal point"_s),
                 qPrintable(fromEnglish[2]));
        QVERIFY2(fromGerman[2].contains(u"dp: '1.000' has a point: numbers are written with a decimal comma"_s),
                 qPrintable(fromGerman[2]));
    }

    // Spreadsheets turn 1/2 and 3/4 into dates: the fractional sizes may be written as decimals.
    void nominalSizesAsDecimals_data()
    {
        QTest::addColumn<QString>("decimal");
        QTest::addColumn<QString>("fraction");
        QTest::newRow("0.5") << u"0.5"_s << u"1/2"_s;
        QTest::newRow("0.75") << u"0.75"_s << u"3/4"_s;
        QTest::newRow("1.5") << u"1.5"_s << u"1-1/2"_s;
        QTest::newRow("2.5") << u"2.5"_s << u"2-1/2"_s;
        QTest::newRow("1.25: no such size, either way") << u"1.25"_s << u"1-1/4"_s;
    }
    void nominalSizesAsDecimals()
    {
        QFETCH(QString, decimal);
        QFETCH(QString, fraction);
        const QString header = u"tag,flow_type,calculate,flow,dp,sg_flowing,sg_base,nominal_size\n"_s;
        const auto row = [&](const QString& size) {
            return Sized((header + u"L,liquid,beta,50,100,1,1,"_s + size + u"\n"_s).toUtf8()).value(0);
        };
        const QString byFraction = row(fraction), byDecimal = row(decimal);
        if (byFraction.contains(u"is not a nominal size"))
            QVERIFY2(byDecimal.contains(u"nominal_size: '"_s + decimal + u"' is not a nominal size"_s),
                     qPrintable(byDecimal));
        else
            QCOMPARE(byDecimal, byFraction);
    }

    // The output for a decimal-comma spreadsheet: ';' between cells, numbers without grouping
    // and with a decimal comma, texts (and the tag) as they are.
    void writer_data()
    {
        QTest::addColumn<QByteArray>("own");
        QTest::addColumn<char>("delimiter");
        QTest::addColumn<QByteArray>("expected");
        const QByteArray header = "tag,result,message\n";
        QTest::newRow("numbers") << header + "1.5,\"1,696,550.25\",-0.5\n"
                                 << ';' << QByteArray("tag;result;message\n1.5;1696550,25;-0,5\n");
        QTest::newRow("exponent and sign") << header + "A,2.5e-05,+3\n"
                                           << ';' << QByteArray("tag;result;message\nA;2,5e-05;+3\n");
        QTest::newRow("texts stay") << header + "A,1.2.3,\"Warning: Beta value (0.15 to 0.67).\"\n"
                                    << ';'
                                    << QByteArray("tag;result;message\nA;1.2.3;Warning: Beta value (0.15 to 0.67).\n");
        QTest::newRow("not grouping") << header + "A,\"1,23\",\"12,3456\"\n"
                                      << ';' << QByteArray("tag;result;message\nA;1,23;12,3456\n");
        QTest::newRow("quotes where needed")
            << header + "\"a;b\",\"say \"\"x\"\"\",\"two\nlines\"\n"
            << ';' << QByteArray("tag;result;message\n\"a;b\";\"say \"\"x\"\"\";\"two\nlines\"\n");
        QTest::newRow("comma kept as delimiter") << header + "A,0.5,x\n"
                                                 << ',' << QByteArray("tag,result,message\nA,\"0,5\",x\n");
        QTest::newRow("empty cells and CR LF") << header.chopped(1) + "\r\nA,,\r\n"
                                               << ';' << QByteArray("tag;result;message\r\nA;;\r\n");
    }
    void writer()
    {
        QFETCH(QByteArray, own);
        QFETCH(char, delimiter);
        QFETCH(QByteArray, expected);
        // Fed whole, and a byte at a time.
        for (const std::size_t piece : {std::size_t(own.size()), std::size_t(1)}) {
            cases::DialectWriter writer({delimiter, true});
            std::string out;
            for (qsizetype at = 0; at < own.size(); at += qsizetype(piece))
                writer.Rewrite(std::string_view(own.constData() + at, std::min<std::size_t>(piece, own.size() - at)),
                               out);
            QCOMPARE(QByteArray::fromStdString(out), expected);
        }
    }

    // A cell of text is written as its UTF-8 bytes are, after what the line holds already: the
    // one-pass copy of plain ASCII cells against the quoting of the bytes.
    void textCellIsItsBytesCell_data()
    {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("empty") << QString() << QByteArray("x,");
        QTest::newRow("number") << u"-12.375"_s << QByteArray("x,-12.375");
        QTest::newRow("grouped") << u"1,234.5"_s << QByteArray("x,\"1,234.5\"");
        QTest::newRow("a quote") << u"say \"no\""_s << QByteArray("x,\"say \"\"no\"\"\"");
        QTest::newRow("a quote and a comma") << u"\",\""_s << QByteArray("x,\"\"\",\"\"\"");
        QTest::newRow("line ends") << u"a\r\nb"_s << QByteArray("x,\"a\r\nb\"");
        QTest::newRow("not ASCII") << u"Δp 5 °C"_s
                                   << QByteArray("x,\xce\x94p 5 \xc2\xb0"
                                                 "C");
        QTest::newRow("not ASCII, a comma") << u"Δp, 5"_s << QByteArray("x,\"\xce\x94p, 5\"");
        QTest::newRow("long") << QString(300, u'7') + u","_s << "x,\"" + QByteArray(300, '7') + ",\"";
    }
    void textCellIsItsBytesCell()
    {
        QFETCH(QString, cell);
        QFETCH(QByteArray, expected);
        std::string line = "x,", bytes = "x,";
        cases::AppendCell(line, cell);
        const QByteArray utf8 = cell.toUtf8();
        cases::AppendCell(bytes, std::string_view(utf8.constData(), std::size_t(utf8.size())));
        QCOMPARE(QByteArray::fromStdString(line), expected);
        QCOMPARE(QByteArray::fromStdString(bytes), expected);
    }
};

QTEST_GUILESS_MAIN(TestCsvDialect)
#include "TestCsvDialect.moc"
