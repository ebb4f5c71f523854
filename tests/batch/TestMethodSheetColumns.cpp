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
    "isentropic_exponent,dp_uncertainty_pct,density_uncertainty_pct,pipe_uncertainty_pct,bore_uncertainty_pct,"
    "plate_material,pipe_material,metal_temperature,metal_temperature_unit\n"
    "L-kg,liquid,flow,,Kilograms,Minute,200,Inches Water,0.6,4,0.9,0.9,,,,,,,,,,2.5,\n"
    "G-density,gas,dp,300000,Standard Cubic Feet,Hour,,,0.45,6,,,,,70,250,PSI,0.62,density,1.1,,,\n"
    "G-kg,gas,beta,900,Kilograms,Hour,60,Inches Water,,3,,,,,15,6,bar,0.7,none,,,,1.31\n"
    "S-own,steam,flow,,,,120,Inches Water,0.5,4,,,1.2,user,,150,PSI,,,,,0.02,1.33\n"
    "bad,liquid,flow,,,,100,,0.5,4,1,1,,,,,,,,,,abc,\n"
    "none,liquid,flow,,,,,,0.5,4,1,1,,,,,,,,,,,\n"
    "G-top,gas,dp,358951,,,,,0.5,2,,,,,60,0,,0.6,,,,,\n"
    // Viscosities that carry Re_D past any double or C far above 1: no solution, every figure of
    // the standard's empty.
    "L-tiny-mu,liquid,flow,,,,100,,0.5,4,1,1,,,,,,,,,,2.2250738585072014e-308,\n"
    "L-huge-mu,liquid,flow,,,,100,,0.5,4,1,1,,,,,,,,,,1e30,\n"
    // Stainless plate and carbon steel pipe at 250 °C, the instruments' uncertainties; the gas's
    // metal at its own operating temperature; a material without a temperature for a liquid.
    "S-hot,steam,dp,5000,Kilograms,Hour,,,0.6,3,,,4.5,user,,20,bar,,,,,,,0.1,0.2,0.05,0.03,304 stainless,"
    "carbon steel,250,C\n"
    "G-hot,gas,flow,,,,80,,0.55,6,,,,,392,450,PSI,0.65,none,,,,,,,,,316 Stainless,none,,\n"
    "L-cold,liquid,flow,,,,100,,0.5,4,1,1,,,,,,,,,,,,,,,,monel 400,,,\n"
    "bad-metal,liquid,flow,,,,100,,0.5,4,1,1,,,,,,,,,,,,-1,,,,brass,,212,K\n";

}  // namespace

class TestMethodSheetColumns : public QObject {
    Q_OBJECT

private slots:
    void rowsSatisfyTheEquation_data();
    void rowsSatisfyTheEquation();
    void rowOptionsAndEmptyRows();
    void steamFromIF97();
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
        const qsizetype limits = header.indexOf(QStringLiteral("iso_limits"));
        if (row.at(1).isEmpty() || row.at(limits).startsWith(QStringLiteral("no solution")))
            continue;
        const QStringList words = {QStringLiteral("typed"), QStringLiteral("IAPWS"), QStringLiteral("default")};
        for (qsizetype i = 10; i < row.size(); ++i) {
            if (header.at(i).endsWith(QStringLiteral("_source")))
                QVERIFY2(row.at(i).isEmpty() || words.contains(row.at(i)), qPrintable(header.at(i) + u' ' + row.at(i)));
            else
                QVERIFY2(i == limits || row.at(i).isEmpty() || plain.match(row.at(i)).hasMatch(),
                         qPrintable(header.at(i) + u' ' + row.at(i)));
        }
        // A solved row fills every figure of the solution.
        for (const char* name : {"iso_reynolds", "iso_c", "iso_epsilon", "iso_mass_flow_kg_s", "iso_result",
                                 "iso_pressure_loss_pa", "iso_pipe_mm_at_temperature", "iso_bore_mm_at_temperature"})
            QVERIFY2(!row.at(header.indexOf(QString::fromLatin1(name))).isEmpty(), name);
        // The equation on the diameters at the metal temperature.
        const double pipe = at(row, "iso_pipe_mm_at_temperature") / 1000;
        const double bore = at(row, "iso_bore_mm_at_temperature") / 1000;
        const double beta = bore / pipe;
        const double q = at(row, "iso_mass_flow_kg_s");
        const double equation = at(row, "iso_c") / std::sqrt(1 - std::pow(beta, 4)) * at(row, "iso_epsilon")
                                * std::numbers::pi / 4 * bore * bore
                                * std::sqrt(2 * at(row, "iso_dp_pa") * at(row, "iso_density_kg_m3"));
        QVERIFY2(std::fabs(equation / q - 1) < 1e-9, qPrintable(row.first()));
        const double reynolds = 4 * q / (std::numbers::pi * at(row, "iso_viscosity_mpa_s") / 1000 * pipe);
        QVERIFY2(std::fabs(reynolds / at(row, "iso_reynolds") - 1) < 1e-9, qPrintable(row.first()));
        // The pressure loss from its formula.
        const double c = at(row, "iso_c"), b2 = beta * beta;
        const double root = std::sqrt(1 - b2 * b2 * (1 - c * c));
        QVERIFY(
            std::fabs((root - c * b2) / (root + c * b2) * at(row, "iso_dp_pa") / at(row, "iso_pressure_loss_pa") - 1)
            < 1e-9);
        // The flow uncertainty is at least the one of C.
        if (!row.at(header.indexOf(QStringLiteral("iso_c_uncertainty_pct"))).isEmpty())
            QVERIFY(at(row, "iso_flow_uncertainty_pct") >= at(row, "iso_c_uncertainty_pct"));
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
    for (const char* empty : {"iso_dp_pa", "iso_c", "iso_epsilon", "iso_result", "iso_difference_pct",
                              "iso_flow_difference_pct", "iso_flow_uncertainty_pct", "iso_pressure_loss_pa"})
        QVERIFY2(cell(7, empty).isEmpty(), empty);
    // Viscosities without a physical solution: the reason, every figure from a solution empty.
    QCOMPARE(cell(8, "iso_limits"),
             QStringLiteral("no solution: ")
                 + QStringLiteral("The Reynolds number is beyond any number (the viscosity is too small)."));
    QCOMPARE(cell(9, "iso_limits"),
             QStringLiteral("no solution: The discharge coefficient at the solution is not between 0 and 1."));
    for (int row : {8, 9})
        for (const char* empty : {"iso_reynolds", "iso_c", "iso_epsilon", "iso_mass_flow_kg_s", "iso_result",
                                  "iso_difference_pct", "iso_c_uncertainty_pct", "iso_epsilon_uncertainty_pct",
                                  "iso_flow_difference_pct", "iso_flow_uncertainty_pct", "iso_pressure_loss_pa"})
            QVERIFY2(cell(row, empty).isEmpty(), empty);
    // 304 stainless bore, carbon steel pipe at 250 °C; the diameters at 20 °C as typed (3 in
    // Sch 40, 3.068 in, beta 0.6).
    QCOMPARE(cell(10, "error"), QString());
    QCOMPARE(cell(10, "iso_pipe_mm"), QStringLiteral("77.9272"));
    QCOMPARE(cell(10, "iso_bore_mm"), QStringLiteral("46.75632"));
    QCOMPARE(cell(10, "iso_pipe_mm_at_temperature").toDouble(), 77.9272 * (1 + 11.16e-6 * 230));
    QCOMPARE(cell(10, "iso_bore_mm_at_temperature").toDouble(), 46.75632 * (1 + 16.65e-6 * 230));
    // The combined uncertainty with the instruments: above C's own (0.5 % at beta 0.6).
    QVERIFY(cell(10, "iso_flow_uncertainty_pct").toDouble() > 0.5);
    // A gas's metal at its operating temperature, 392 °F = 200 °C; no material on the pipe.
    QCOMPARE(cell(11, "iso_bore_mm_at_temperature").toDouble(),
             cell(11, "iso_bore_mm").toDouble() * (1 + 16.65e-6 * 180));
    QCOMPARE(cell(11, "iso_pipe_mm_at_temperature"), cell(11, "iso_pipe_mm"));
    // A liquid's metal has no temperature unless one is typed: no correction.
    QCOMPARE(cell(12, "iso_bore_mm_at_temperature"), cell(12, "iso_bore_mm"));
    // Words and figures the columns refuse.
    const QString errors = cell(13, "error");
    for (const char* part : {"dp_uncertainty_pct: '-1' must be 0 or more", "plate_material: 'brass' is none of",
                             "metal_temperature_unit: 'K' is neither F nor C"})
        QVERIFY2(errors.contains(QString::fromLatin1(part)), qPrintable(errors));
}

// Steam rows without a viscosity or κ of their own take them from their IF97 state: FT-201 of
// the examples, saturated at 150 psig (1.135539 MPa with the standard atmosphere), by IAPWS
// R12-08 and ρw²/p at 185.4846 °C; FT-202's 4.5 lb/ft³ at 20 bar is seven times the saturated
// vapour's 10.04 kg/m³: no state, the defaults. Liquids and gases have no steam figures.
void TestMethodSheetColumns::steamFromIF97()
{
    const QList<QStringList> rows = RunTool(ReadFile(QStringLiteral(SOURCE_DIR "/examples/plates.csv")));
    const QStringList& header = rows.first();
    const auto cell = [&](const char* tag, const char* name) {
        for (const QStringList& row : rows) {
            if (row.first() == QLatin1String(tag))
                return row.at(header.indexOf(QString::fromLatin1(name)));
        }
        return QStringLiteral("no row");
    };
    QCOMPARE(cell("FT-201", "iso_viscosity_source"), QStringLiteral("IAPWS"));
    QCOMPARE(cell("FT-201", "iso_kappa_source"), QStringLiteral("IAPWS"));
    QCOMPARE(cell("FT-201", "steam_temperature_c").left(8), QStringLiteral("185.4845"));
    QCOMPARE(cell("FT-201", "steam_saturated_density_kg_m3").left(7), QStringLiteral("5.80995"));
    QCOMPARE(cell("FT-201", "iso_viscosity_mpa_s").left(9), QStringLiteral("0.0151717"));
    QCOMPARE(cell("FT-201", "iso_kappa").left(8), QStringLiteral("1.288871"));
    QCOMPARE(cell("FT-202", "iso_viscosity_source"), QStringLiteral("default"));
    QCOMPARE(cell("FT-202", "iso_kappa_source"), QStringLiteral("default"));
    QCOMPARE(cell("FT-202", "iso_viscosity_mpa_s"), QStringLiteral("0.015"));
    QCOMPARE(cell("FT-202", "steam_temperature_c"), QString());
    QCOMPARE(cell("FT-202", "steam_saturated_density_kg_m3").left(7), QStringLiteral("10.0421"));
    for (const QStringList& row : rows.mid(1)) {
        if (row.at(1).isEmpty() || row.first().startsWith(QStringLiteral("FT-2")))
            continue;
        QCOMPARE(row.at(header.indexOf(QStringLiteral("steam_temperature_c"))), QString());
        QCOMPARE(row.at(header.indexOf(QStringLiteral("steam_saturated_density_kg_m3"))), QString());
        QCOMPARE(row.at(header.indexOf(QStringLiteral("iso_viscosity_source"))), QStringLiteral("default"));
    }
    // A steam row's own figures are typed; a liquid has no κ.
    const QList<QStringList> fixture = RunTool(Fixture);
    const auto own = [&](int row, const char* name) {
        return fixture.at(row).at(fixture.first().indexOf(QString::fromLatin1(name)));
    };
    QCOMPARE(own(4, "iso_viscosity_source"), QStringLiteral("typed"));
    QCOMPARE(own(4, "iso_kappa_source"), QStringLiteral("typed"));
    QVERIFY(!own(4, "steam_temperature_c").isEmpty());
    QCOMPARE(own(1, "iso_viscosity_source"), QStringLiteral("typed"));
    QCOMPARE(own(1, "iso_kappa_source"), QString());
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
        // Short figures, whose trailing zeros are left out: in the last eight digits, in the first
        // four, and none.
        for (double digits : {1.0, 5.0, 12.0, 1001.0, 120000.0, 1234567.0, 100000001.0, 12345678901.0, 123456789012.0})
            values.push_back(digits * std::pow(10.0, n));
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
