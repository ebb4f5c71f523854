// The columns of borewise-batch --method-sheet: each row's standard figures satisfy the flow
// equation on their own, the row's viscosity and isentropic exponent replace the defaults, a
// row without a result leaves the columns empty, and numbers are written plain in any locale.

#include "batch/MethodSheetColumns.h"
#include "batch/PlainNumber.h"
#include "tests/batch/BatchTestFiles.h"

#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <cmath>
#include <numbers>
#include <random>
#include <string_view>
#include <vector>

using namespace borewise::batch;

namespace {

// Cells of CSV lines, quotes undone (no line breaks inside cells here).
QList<QStringList> ParseCsv(const QByteArray& text)
{
    QList<QStringList> rows;
    for (const QByteArray& line : text.split('\n')) {
        if (line.isEmpty())
            continue;
        QStringList cells{QString()};
        bool quoted = false;
        const QString s = QString::fromUtf8(line);
        for (qsizetype i = 0; i < s.size(); ++i) {
            const QChar c = s[i];
            if (quoted && c == u'"' && i + 1 < s.size() && s[i + 1] == u'"') {
                cells.last() += c;
                ++i;
            } else if (c == u'"') {
                quoted = !quoted;
            } else if (c == u',' && !quoted) {
                cells << QString();
            } else {
                cells.last() += c;
            }
        }
        rows << cells;
    }
    return rows;
}

QList<QStringList> RunTool(const QByteArray& input)
{
    QTemporaryDir dir;
    const QString path = WriteInputFile(dir, input);
    QProcess process;
    process.start(QStringLiteral(BATCH_TOOL), {QStringLiteral("--method-sheet"), path});
    if (!process.waitForFinished(120000))
        qFatal("borewise-batch did not finish");
    return ParseCsv(process.readAllStandardOutput());
}

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    return file.readAll();
}

// Liquid by mass, gas by volume with a density, gas by mass, steam with its own viscosity and
// isentropic exponent, an input error in the new columns, a row without a result, and a gas
// near the top of its flow curve, where the calculator finds a differential pressure close to
// the absolute pressure and the standard none.
const QByteArray Fixture =
    "tag,flow_type,calculate,flow,flow_unit,time_unit,dp,dp_unit,beta,nominal_size,sg_flowing,sg_base,density,"
    "density_source,temperature,pressure,pressure_unit,gas_sg,compressibility,zf,zf_density_unit,viscosity_cp,"
    "isentropic_exponent\n"
    "L-kg,liquid,flow,,Kilograms,Minute,200,Inches Water,0.6,4,0.9,0.9,,,,,,,,,,2.5,\n"
    "G-density,gas,dp,300000,Standard Cubic Feet,Hour,,,0.45,6,,,,,70,250,PSI,0.62,density,1.1,,,\n"
    "G-kg,gas,beta,900,Kilograms,Hour,60,Inches Water,,3,,,,,15,6,bar,0.7,none,,,,1.31\n"
    "S-own,steam,flow,,,,120,Inches Water,0.5,4,,,1.2,user,,150,PSI,,,,,0.02,1.33\n"
    "bad,liquid,flow,,,,100,,0.5,4,1,1,,,,,,,,,,abc,\n"
    "none,liquid,flow,,,,,,0.5,4,1,1,,,,,,,,,,,\n"
    "G-top,gas,dp,358951,,,,,0.5,2,,,,,60,0,,0.6,,,,,\n";

}  // namespace

class TestMethodSheetColumns : public QObject {
    Q_OBJECT

private slots:
    void rowsSatisfyTheEquation_data();
    void rowsSatisfyTheEquation();
    void rowOptionsAndEmptyRows();
    void plainNumbers_data();
    void plainNumbers();
    void fastPlainNumbersFollowTheRule();
};

void TestMethodSheetColumns::rowsSatisfyTheEquation_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::newRow("examples") << ReadFile(QStringLiteral(SOURCE_DIR "/examples/plates.csv"));
    QTest::newRow("fixture") << Fixture;
}

void TestMethodSheetColumns::rowsSatisfyTheEquation()
{
    QFETCH(QByteArray, input);
    const QList<QStringList> rows = RunTool(input);
    QVERIFY(rows.size() > 1);
    const QStringList& header = rows.first();
    QCOMPARE(header.size(), 10 + MethodSheetColumnCount);
    const auto at = [&](const QStringList& row, const char* name) {
        const qsizetype i = header.indexOf(QString::fromLatin1(name));
        return i >= 0 ? row.at(i).toDouble() : std::nan("");
    };
    const QRegularExpression plain(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?$"));
    int checked = 0;
    for (const QStringList& row : rows.mid(1)) {
        QCOMPARE(row.size(), header.size());
        if (row.at(1).isEmpty() || row.last().startsWith(QStringLiteral("no solution")))
            continue;
        for (qsizetype i = 10; i < row.size() - 1; ++i)
            QVERIFY2(row.at(i).isEmpty() || plain.match(row.at(i)).hasMatch(), qPrintable(row.at(i)));
        const double pipe = at(row, "iso_pipe_mm") / 1000, bore = at(row, "iso_bore_mm") / 1000;
        const double beta = bore / pipe;
        const double q = at(row, "iso_mass_flow_kg_s");
        const double equation = at(row, "iso_c") / std::sqrt(1 - std::pow(beta, 4)) * at(row, "iso_epsilon")
                                * std::numbers::pi / 4 * bore * bore
                                * std::sqrt(2 * at(row, "iso_dp_pa") * at(row, "iso_density_kg_m3"));
        QVERIFY2(std::fabs(equation / q - 1) < 1e-9, qPrintable(row.first()));
        const double reynolds = 4 * q / (std::numbers::pi * at(row, "iso_viscosity_mpa_s") / 1000 * pipe);
        QVERIFY2(std::fabs(reynolds / at(row, "iso_reynolds") - 1) < 1e-9, qPrintable(row.first()));
        ++checked;
    }
    QVERIFY(checked >= 4);
}

void TestMethodSheetColumns::rowOptionsAndEmptyRows()
{
    const QList<QStringList> rows = RunTool(Fixture);
    const QStringList& header = rows.first();
    const auto cell = [&](int row, const char* name) { return rows.at(row).at(header.indexOf(QString::fromLatin1(name))); };
    // Defaults by flow type, and the row's own figures where it gives them.
    QCOMPARE(cell(1, "iso_viscosity_mpa_s"), QStringLiteral("2.5"));
    QCOMPARE(cell(1, "iso_kappa"), QString());
    QCOMPARE(cell(2, "iso_viscosity_mpa_s"), QStringLiteral("0.011"));
    QCOMPARE(cell(2, "iso_kappa"), QStringLiteral("1.3"));
    QCOMPARE(cell(3, "iso_kappa"), QStringLiteral("1.31"));
    QCOMPARE(cell(4, "iso_viscosity_mpa_s"), QStringLiteral("0.02"));
    QCOMPARE(cell(4, "iso_kappa"), QStringLiteral("1.33"));
    // The iterative modes count their steps; a closed form takes none.
    QCOMPARE(cell(1, "spec_iterations"), QStringLiteral("0"));
    QVERIFY(cell(2, "spec_iterations").toInt() > 0);
    // An input error in the new columns, and a row without a result: every column empty.
    QVERIFY(cell(5, "error").contains(QStringLiteral("viscosity_cp: 'abc' is not a number")));
    for (int row : {5, 6})
        for (qsizetype i = 10; i < header.size(); ++i)
            QVERIFY2(rows.at(row).at(i).isEmpty(), qPrintable(header.at(i)));
    // No solution from the standard: its inputs and why, no figure for the unknown or from it.
    QVERIFY(!cell(7, "result").isEmpty());
    QCOMPARE(cell(7, "iso_limits"),
             QStringLiteral("no solution: No differential pressure below the upstream pressure carries this flow."));
    QVERIFY(!cell(7, "iso_mass_flow_kg_s").isEmpty());
    for (const char* empty : {"iso_dp_pa", "iso_c", "iso_epsilon", "iso_result", "iso_difference_pct"})
        QVERIFY2(cell(7, empty).isEmpty(), empty);
}

void TestMethodSheetColumns::plainNumbers_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << 0.0 << QStringLiteral("0");
    QTest::newRow("whole") << 24884.0 << QStringLiteral("24884");
    QTest::newRow("12 digits") << 1234567.891234567 << QStringLiteral("1234567.89123");
    QTest::newRow("small, no exponent") << 1.25e-7 << QStringLiteral("0.000000125");
    QTest::newRow("small, 12 digits") << 0.000123456789012345 << QStringLiteral("0.000123456789012");
    QTest::newRow("a float's digits") << double(0.6f) << QStringLiteral("0.600000023842");
    QTest::newRow("rounded up to one digit more") << 9.9999999999996 << QStringLiteral("10");
    QTest::newRow("rounded up, small") << 0.00099999999999996 << QStringLiteral("0.001");
    QTest::newRow("12 digits, the rest zeros") << 1234567890123456.0 << QStringLiteral("1234567890120000");
    QTest::newRow("whole, 12 digits") << 123456789012.0 << QStringLiteral("123456789012");
    QTest::newRow("one") << 1.0 << QStringLiteral("1");
    QTest::newRow("large, no grouping") << 123456789012345.0 << QStringLiteral("123456789012000");
    QTest::newRow("negative") << -1.18710941086 << QStringLiteral("-1.18710941086");
    QTest::newRow("below 1e-300") << 1.2345678901234e-310
                                  << QStringLiteral("0.") + QString(309, u'0') + QStringLiteral("123456789012");
    QTest::newRow("the smallest double") << 4.9406564584124654e-324
                                         << QStringLiteral("0.") + QString(323, u'0') + QStringLiteral("494065645841");
    QTest::newRow("the largest double") << 1.7976931348623157e308
                                        << QStringLiteral("179769313486") + QString(297, u'0');
    QTest::newRow("just below a half in the 13th digit") << 4486.0435374449999 << QStringLiteral("4486.04353744");
    QTest::newRow("a half in the 13th digit, to even") << 12345678901.25 << QStringLiteral("12345678901.2");
    QTest::newRow("not a number") << std::nan("") << QString();
}

void TestMethodSheetColumns::plainNumbers()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    for (const QLocale& locale : {QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::German, QLocale::Germany)}) {
        QLocale::setDefault(locale);
        QCOMPARE(PlainNumber(value), text);
    }
}

// The fast path gives the rule's characters: next to every power of ten it handles (where its
// exponent may be one off), next to halves in the 13th digit (where its scaling may round the
// other way), and for numbers spread over the magnitudes of a row.
void TestMethodSheetColumns::fastPlainNumbersFollowTheRule()
{
    std::vector<double> values;
    for (int n = -13; n <= 23; ++n) {
        const double power = std::pow(10.0, n);
        double below = power, above = power;
        for (int step = 0; step < 64; ++step) {
            values.push_back(below = std::nextafter(below, 0.0));
            values.push_back(above = std::nextafter(above, HUGE_VAL));
        }
        for (double digits : {123456789012.5, 999999999999.5, 100000000000.5}) {
            const double tie = digits * std::pow(10.0, n - 11);
            values.insert(values.end(), {tie, std::nextafter(tie, 0.0), std::nextafter(tie, HUGE_VAL)});
        }
    }
    std::mt19937_64 random(22);
    std::uniform_real_distribution<double> exponent(-14.0, 24.0);
    for (int i = 0; i < 200000; ++i)
        values.push_back(std::pow(10.0, exponent(random)));
    for (const double magnitude : values) {
        for (const double value : {magnitude, -magnitude}) {
            std::array<char, MaxPlainNumber> fast, rule;
            const std::string_view fastText(fast.data(),
                                            std::size_t(WritePlainNumber(fast.data(), value) - fast.data()));
            const std::string_view ruleText(rule.data(),
                                            std::size_t(WritePlainNumberByRule(rule.data(), value) - rule.data()));
            if (fastText != ruleText)
                QFAIL(qPrintable(QStringLiteral("%1: fast %2, rule %3")
                                     .arg(value, 0, 'g', 17)
                                     .arg(QLatin1StringView(fastText.data(), qsizetype(fastText.size())))
                                     .arg(QLatin1StringView(ruleText.data(), qsizetype(ruleText.size())))));
        }
    }
}

QTEST_GUILESS_MAIN(TestMethodSheetColumns)
#include "TestMethodSheetColumns.moc"
