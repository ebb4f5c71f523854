// The unit lists (rows, factor texts, the rows each flow type selects) and the pipe schedule
// table (nominal size rows, schedule rows in every pipe ID unit, the user-entered row).

#include "tests/engine/EngineTest.h"
#include "units/PipeSchedule.h"
#include "units/UnitCatalogues.h"

#include <QTest>

using namespace borewise;
using namespace borewise::test;
using namespace Qt::StringLiterals;

namespace {

// Names a catalogue in a data row, so that one test function can go through all of them;
// CatalogueOf turns the value into the catalogue itself.
enum class List { LiquidFlow, SteamFlow, GasFlow, Time, DeltaP, Press, Density, PipeID };

const Catalogue& CatalogueOf(List list)
{
    switch (list) {
    case List::LiquidFlow: return FlowUnitCatalogue(Fluid::Liquid);
    case List::SteamFlow: return FlowUnitCatalogue(Fluid::Steam);
    case List::GasFlow: return FlowUnitCatalogue(Fluid::Gas);
    case List::Time: return TimeUnitCatalogue();
    case List::DeltaP: return DeltaPUnitCatalogue();
    case List::Press: return PressUnitCatalogue();
    case List::Density: return DensityUnitCatalogue();
    case List::PipeID: return PipeIDUnitCatalogue();
    }
    // Each enumerator returns from the switch above. A new one needs its own case there, since
    // running on to this point is undefined behaviour.
    Q_UNREACHABLE();
}

// A catalogue as one text: rows joined by "|", each the row text, "=", the entry's elements
// joined by " / ".
QString Flatten(const Catalogue& rows)
{
    // Comparing one joined text checks the number of rows, their order, their names and their
    // entries in a single step.
    QStringList out;
    for (const CatalogueRow& row : rows)
        out << row.text + u'=' + row.entry.join(u" / "_s);
    return out.join(u'|');
}

// Nominal size (inch text), key, and the schedule rows "designation|inside diameter" joined
// by ";", as tabled.
struct TabledSize {
    const char* size;
    const char* key;
    const char* rows;
};
// The array order is the order of the nominal size list, as wholeScheduleTable compares both by
// index. A designation may hold commas, blanks and even a figure: "Sch 160 5.187|5.189" is the
// designation "Sch 160 5.187" with diameter 5.189. A diameter does not identify a row, because
// 10-inch pipe has 9.750 both for "XS, Sch 80S" and for "Sch 60".
const TabledSize ScheduleTable[] = {
    {"1/2", "0.5", "Sch 40, STD, Sch 40S|0.622;XS, Sch 80, Sch 80S|0.546;Sch 10, Sch 10S|0.674;"
     "Sch 5, Sch 5S|0.710;Sch 160|0.464;XXS|0.252"},
    {"3/4", "0.75", "Sch 40, STD, Sch 40S|0.824;XS, Sch 80, Sch 80S|0.742;Sch 10, Sch 10S|0.884;"
     "Sch 5, Sch 5S|0.920;Sch 160|0.612;XXS|0.434"},
    {"1", "1", "Sch 40, STD, Sch 40S|1.049;XS, Sch 80, Sch 80S|0.957;Sch 10, Sch 10S|1.097;"
     "Sch 5, Sch 5S|1.185;Sch 160|0.815;XXS|0.599"},
    {"1-1/2", "1.5", "Sch 40, STD, Sch 40S|1.610;XS, Sch 80, Sch 80S|1.500;Sch 10, Sch 10S|1.682;"
     "Sch 5, Sch 5S|1.770;Sch 160|1.338;XXS|1.100"},
    {"2", "2", "Sch 40, STD, Sch 40S|2.067;XS, Sch 80, Sch 80S|1.939;Sch 10, Sch 10S|2.157;"
     "Sch 5, Sch 5S|2.245;Sch 160|1.687;XXS|1.503"},
    {"2-1/2", "2.5", "Sch 40, STD, Sch 40S|2.469;XS, Sch 80, Sch 80S|2.323;Sch 10, Sch 10S|2.635;"
     "Sch 5, Sch 5S|2.709;Sch 160|2.125;XXS|1.771"},
    {"3", "3", "Sch 40, STD, Sch 40S|3.068;XS, Sch 80, Sch 80S|2.900;Sch 10, Sch 10S|3.260;"
     "Sch 5, Sch 5S|3.334;Sch 160|2.624;XXS|2.300"},
    {"4", "4", "Sch 40, STD, Sch 40S|4.026;XS, Sch 80, Sch 80S|3.826;Sch 10, Sch 10S|4.260;"
     "Sch 5, Sch 5S|4.334;Sch 120|3.624;Sch 160|3.438;XXS|3.152"},
    {"5", "5", "Sch 40, STD, Sch 40S|5.047;XS, Sch 80, Sch 80S|4.813;Sch 10, Sch 10S|5.295;"
     "Sch 5, Sch 5S|5.345;Sch 120|4.563;Sch 160|4.313;XXS|4.063"},
    {"6", "6", "Sch 40, STD, Sch 40S|6.065;XS, Sch 80, Sch 80S|5.761;Sch 10, Sch 10S|6.357;"
     "Sch 5, Sch 5S|6.407;Sch 120|5.501;Sch 160 5.187|5.189;XXS|4.897"},
    {"8", "8", "Sch 40, STD, Sch 40S|7.981;XS, Sch 80, Sch 80S|7.625;Sch 10, Sch 10S|8.329;"
     "Sch 5, Sch 5S|8.407;Sch 20|8.125;Sch 30|8.071;Sch 60|7.813;Sch 100|7.437;Sch 120|7.187;"
     "Sch 140|7.001;Sch 160|6.813;XXS|6.875"},
    {"10", "10", "Sch 40, STD, Sch 40S|10.020;Sch 80|9.562;XS, Sch 80S|9.750;Sch 10, Sch 10S|10.420;"
     "Sch 5, Sch 5S|10.482;Sch 20|10.250;Sch 30|10.136;Sch 60|9.750;Sch 100|9.312;Sch 120|9.062;"
     "Sch 140|8.750;Sch 160|8.500;XXS|8.750"},
    {"12", "12", "Sch 40|11.938;STD, Sch 40S|12.000;Sch 80|11.374;XS, Sch 80S|11.750;"
     "Sch 10, Sch 10S|12.390;Sch 5, Sch 5S|12.438;Sch 20|12.250;Sch 30|12.090;Sch 60|11.626;"
     "Sch 100|11.062;Sch 120|10.750;Sch 140|10.500;Sch 160|10.126;XXS|10.750"},
    {"14", "14", "Sch 40|13.124;STD|13.250;Sch 80|12.500;XS|13.000;Sch 10|13.500;Sch 10S|13.624;"
     "Sch 5S|13.688;Sch 20|13.376;Sch 30|13.250;Sch 60|12.812;Sch 100|12.124;Sch 120|11.814;"
     "Sch 140|11.500;Sch 160|11.188"},
    {"16", "16", "Sch 40|15.000;STD|15.250;Sch 80|14.312;XS|15.000;Sch 10|15.500;Sch 10S|15.624;"
     "Sch 5S|15.670;Sch 20|15.376;Sch 30|15.250;Sch 60|14.688;Sch 100|13.938;Sch 120|13.564;"
     "Sch 140|13.124;Sch 160|12.812"},
    {"18", "18", "Sch 40|16.876;STD|17.250;Sch 80|16.124;XS|17.000;Sch 10|17.500;Sch 10S|17.624;"
     "Sch 5S|17.670;Sch 20|17.376;Sch 30|17.124;Sch 60|16.500;Sch 100|15.688;Sch 120|15.250;"
     "Sch 140|14.876;Sch 160|14.438"},
    {"20", "20", "Sch 40|18.812;STD|19.250;Sch 80|17.938;XS|19.000;Sch 10|19.500;Sch 10S|19.564;"
     "Sch 5S|19.624;Sch 20|19.250;Sch 30|19.000;Sch 60|18.376;Sch 100|17.438;Sch 120|17.000;"
     "Sch 140|16.500;Sch 160|16.062"},
    {"22", "22", "STD, Sch 20|21.250;Sch 80|19.750;XS, Sch 30|21.000;Sch 10|21.500;Sch 60|20.250;"
     "Sch 100|19.250;Sch 120|18.750;Sch 140|18.250;Sch 160|17.750"},
    {"24", "24", "Sch 40|22.624;STD|23.250;Sch 80|21.562;XS|23.000;Sch 10, Sch 10S|23.500;Sch 5S|23.564;"
     "Sch 20|23.250;Sch 30|22.876;Sch 60|22.062;Sch 100|20.938;Sch 120|20.376;Sch 140|19.876;"
     "Sch 160|19.312"},
    {"26", "26", "XS, Sch 20|25.000;STD|25.250;Sch 10|25.376"},
    {"30", "30", "XS, Sch 20|29.000;STD|29.250;Sch 10|29.376;Sch 30|28.750"},
    {"34", "34", "XS, Sch 20|33.000;STD|33.250;Sch 10|33.376;Sch 30|32.750"},
    {"36", "36", "XS, Sch 20|35.000;STD|35.250;Sch 10|35.376;Sch 30|34.750;Sch 40|34.500"},
    {"42", "42", "XS|41.000;STD|41.250"},
};

}  // namespace

// Lets List travel through a test data column. The macro has to stand at global scope, hence after
// the unnamed namespace, and before the first addColumn<List>.
Q_DECLARE_METATYPE(List)

class TestUnits : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs these slots by name: it calls the one ending in _data first, then runs its
    // partner once for each row that was added. Renaming one of a pair without the other breaks
    // the link.
    void catalogues_data();
    void catalogues();
    void factorsReadTheSameInBothLocales();
    void preferredRows_data();
    void preferredRows();
    void fillListReplacesTheRows();
    void nominalSizeRows_data();
    void nominalSizeRows();
    void scheduleRows_data();
    void scheduleRows();
    void wholeScheduleTable_data();
    void wholeScheduleTable();
    void unknownSizeAndUnit();
};

// The tables here give no locale, although it is the first column; LocaleRows supplies it. The
// arguments after the name must therefore follow the order of the remaining columns.
void TestUnits::catalogues_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<List>("list");
    QTest::addColumn<QString>("expected");  // English form; factors localized

    // Each text has the form that Flatten produces. The blank in "Cubic Meters =264.172" belongs
    // to the row text and must stay, as fillListReplacesTheRows looks the row up with it.
    const struct {
        const char* name;
        List list;
        const char* rows;
    } lists[] = {
        {"liquid flow", List::LiquidFlow,
         "Gallons=1 / V|Imperial Gallons=1.20095 / V|Barrels=42 / V|Dekaliters=2.64172 / V|"
         "Liters=0.264172 / V|Cubic Meters =264.172 / V|Grams=0.000264717 / M|Kilograms=0.2647168 / M|"
         "Tons=240.147 / M|Pounds=0.120074 / M|Metric Tons=264.762 / M|Long Tons=268.965 / M|"
         "Cubic Centimeters=0.000264172 / V"},
        {"steam flow", List::SteamFlow, "Pounds=1 / M|Kilograms=2.204614 / M"},
        // The last three are computed in single precision and stored with seven digits.
        {"gas flow", List::GasFlow,
         "Standard Cubic Feet=1 / V|Pounds=13.10249 / M|Kilograms=28.88056 / M|Standard Cubic Meters=35.31466 / V"},
        {"time", List::Time, "Minute=1|Hour=60|Day=1440|Second=0.0166667"},
        {"differential pressure", List::DeltaP,
         "Inches Water=1|Inches of Mercury=13.5962|PSI=27.7|mm of Water=0.03937|mm of Mercury=0.53528|"
         "bar=401.75|mbar=0.40175|kPa=4.0175|Pa=0.0040175"},
        {"pressure", List::Press,
         "PSI=1|kg/cm2=14.22334|kPa=0.1450378|bar=14.5039|mm of Mercury=0.019324|Pa=0.0001450377|"
         "mbar=0.0145038|inches of W.C=0.0361011"},
        {"density", List::Density, "lb/cubic foot=1|kg/cubic meter=0.06242798"},
        {"pipe ID and bore", List::PipeID,
         "Inches=1 / Inches|Millimeters=0.03937008 / Millimeters|Centimeters=0.3937008 / Centimeters"},
    };
    for (const auto& l : lists)
        LocaleRows(l.name, l.list, QString::fromLatin1(l.rows));
}

void TestUnits::catalogues()
{
    QFETCH(QLocale, locale);
    QFETCH(List, list);
    QFETCH(QString, expected);
    ScopedLocale guard(locale);
    // Only the factors are localized: "inches of W.C" keeps its point.
    QStringList rows = expected.split(u'|');
    // Rewrites each expected row in place: "Pounds=13.10249 / M" is cut at "=", its elements are
    // split at " / ", the factor becomes "13,10249" in a comma locale, and the parts are joined
    // again. A row without a second element, such as "Hour=60", still has element 0, because split
    // returns at least one part.
    for (QString& row : rows) {
        const qsizetype eq = row.indexOf(u'=');
        QStringList elements = row.mid(eq + 1).split(u" / "_s);
        elements[0] = Loc(elements[0]);
        row = row.left(eq + 1) + elements.join(u" / "_s);
    }
    QCOMPARE(Flatten(CatalogueOf(list)), rows.join(u'|'));
}

// A factor stored as "13,10249" in a comma locale is the same single as "13.10249" in a point
// locale, so a case gives the same result in both.
void TestUnits::factorsReadTheSameInBothLocales()
{
    const List lists[] = {List::LiquidFlow, List::SteamFlow, List::GasFlow, List::Time,
                          List::DeltaP,     List::Press,     List::Density, List::PipeID};
    // The two lists run in parallel: both passes visit the catalogues and their rows in the same
    // order, so equal positions hold the same factor.
    QList<float> english, german;
    for (auto [locale, values] : {std::pair{enUS, &english}, std::pair{deDE, &german}}) {
        // The guard lives for one pass, so the catalogue texts are fetched and read back under the
        // same locale.
        ScopedLocale guard(locale);
        for (List list : lists) {
            for (const CatalogueRow& row : CatalogueOf(list)) {
                float value = 0;
                QVERIFY2(ReadSingle(row.entry.at(0), value), qPrintable(row.text));
                *values << value;
            }
        }
    }
    // 13 liquid, 2 steam, 4 gas, 4 time, 9 differential pressure, 8 pressure, 2 density and 3 pipe
    // rows make 45. Without this count, empty catalogues would pass the loop below.
    QCOMPARE(english.size(), 45);
    for (qsizetype i = 0; i < english.size(); ++i)
        QVERIFY2(Same(english[i], german[i]), qPrintable(QString::number(i)));
}

void TestUnits::preferredRows_data()
{
    QTest::addColumn<QString>("flowType");
    QTest::addColumn<QString>("currentTime");
    QTest::addColumn<QString>("flowUnit");
    QTest::addColumn<int>("flowIndex");
    QTest::addColumn<QString>("timeUnit");
    QTest::addColumn<int>("timeIndex");
    // In the liquid, steam and gas rows the current time unit differs from the expected one, so
    // they pass only if the flow type overrides it.
    QTest::newRow("liquid") << u"L"_s << u"Hour"_s << u"Gallons"_s << 0 << u"Minute"_s << 0;
    QTest::newRow("steam") << u"S"_s << u"Minute"_s << u"Pounds"_s << 0 << u"Hour"_s << 1;
    QTest::newRow("gas") << u"G"_s << u"Minute"_s << u"Standard Cubic Feet"_s << 0 << u"Day"_s << 2;
    // A type outside L, S and G takes row 0 of the flow list and leaves the time unit alone:
    // Second stays selected, at row 3.
    QTest::newRow("other type keeps the time unit") << u"X"_s << u"Second"_s << QString() << 0 << u"Second"_s << 3;
}

void TestUnits::preferredRows()
{
    QFETCH(QString, flowType);
    QFETCH(QString, currentTime);
    QFETCH(QString, flowUnit);
    QFETCH(int, flowIndex);
    QFETCH(QString, timeUnit);
    QFETCH(int, timeIndex);
    ComboBox flowCombo{ControlId::cboFlowUnit}, timeCombo{ControlId::cboTimeUnit};
    UnitList flowList, timeList;
    // One optional fluid drives both lists, so the catalogue and the preferred name handed to
    // FillList always belong to the same flow type.
    const std::optional<Fluid> fluid = FluidOf(flowType);
    QCOMPARE(PreferredFlowUnit(fluid), flowUnit);
    QCOMPARE(FillList(flowCombo, flowList, FlowUnitCatalogue(fluid), PreferredFlowUnit(fluid)), flowIndex);
    QCOMPARE(PreferredTimeUnit(fluid, currentTime), timeUnit);
    QCOMPARE(FillList(timeCombo, timeList, TimeUnitCatalogue(), PreferredTimeUnit(fluid, currentTime)),
             timeIndex);
    // Ties the returned index to the combo box: the row at that index must carry the preferred
    // name, not just have the expected number.
    QCOMPARE(timeCombo.rows.at(timeIndex), timeUnit);
}

// One combo box and one list are filled again and again, from gas (4 rows) to liquid (13) to steam
// (2). Exact sizes after a refill show that old rows are gone; appending would give more than 13
// after the liquid fills.
void TestUnits::fillListReplacesTheRows()
{
    ComboBox combo{ControlId::cboFlowUnit};
    UnitList list;
    const Catalogue& liquid = FlowUnitCatalogue(Fluid::Liquid);
    QCOMPARE(FillList(combo, list, FlowUnitCatalogue(Fluid::Gas), u"Pounds"_s), 1);
    // The row text ends in a blank: without it nothing matches and row 0 is taken.
    QCOMPARE(FillList(combo, list, liquid, u"Cubic Meters"_s), 0);
    QCOMPARE(FillList(combo, list, liquid, u"Cubic Meters "_s), 5);
    // The match is case-sensitive: "kilograms" finds nothing and falls back to row 0, while
    // "Kilograms" gives row 7.
    QCOMPARE(FillList(combo, list, liquid, u"kilograms"_s), 0);
    QCOMPARE(FillList(combo, list, liquid, u"Kilograms"_s), 7);
    QCOMPARE(combo.rows.size(), 13);
    QCOMPARE(list.size(), 13);
    // The combo box and the unit list must stay in step, so index 7 has to lead to the factor and
    // basis of Kilograms in the list as well.
    QCOMPARE(list.at(7), (UnitEntry{Loc(u"0.2647168"_s), u"M"_s}));
    QCOMPARE(FillList(combo, list, FlowUnitCatalogue(Fluid::Steam), u"Kilograms"_s), 1);
    QCOMPARE(combo.rows, (QStringList{u"Pounds"_s, u"Kilograms"_s}));
    QCOMPARE(list.size(), 2);
}

// The text follows the chosen unit but the key stays in inches: the 2-inch row reads "50.8" in
// millimeters (2 / 0.03937008) and "5.1" in centimeters (5.08 to one decimal), and its key is "2"
// in both. Later lookups by key therefore do not depend on the unit.
void TestUnits::nominalSizeRows_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("unit");  // row of the pipe ID unit list
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("text");  // English form
    QTest::addColumn<QString>("key");

    const struct {
        const char* name;
        int unit;
        int row;
        const char* text;
        const char* key;
    } rows[] = {
        {"inches: first row", 0, 0, "1/2", "0.5"},
        {"inches: fractional size", 0, 3, "1-1/2", "1.5"},
        {"inches: 2-1/2 key", 0, 5, "2-1/2", "2.5"},
        {"inches: start-up size", 0, 4, "2", "2"},
        {"inches: 26 is followed by 30", 0, 20, "30", "30"},
        {"inches: last row", 0, 23, "42", "42"},
        {"millimeters: 2-inch", 1, 4, "50.8", "2"},
        {"millimeters: 1/2-inch", 1, 0, "12.7", "0.5"},
        {"millimeters: 42-inch grouped", 1, 23, "1,066.8", "42"},
        {"centimeters: 2-inch", 2, 4, "5.1", "2"},
        {"centimeters: 42-inch", 2, 23, "106.7", "42"},
    };
    for (const auto& r : rows)
        LocaleRows(r.name, r.unit, r.row, QString::fromLatin1(r.text), QString::fromLatin1(r.key));
}

void TestUnits::nominalSizeRows()
{
    QFETCH(QLocale, locale);
    QFETCH(int, unit);
    QFETCH(int, row);
    QFETCH(QString, text);
    QFETCH(QString, key);
    ScopedLocale guard(locale);
    // The factor text comes from the catalogue in the current locale, so it has to be read after
    // the guard is set.
    const float factor = ToSingle(PipeIDUnitCatalogue().at(unit).entry.at(0));
    const Catalogue rows = NomSizeRows(factor);
    QCOMPARE(rows.size(), 24);
    QCOMPARE(rows.at(row).text, Loc(text));
    // The key is localized like the text, so 1/2-inch pipe has "0,5" in a comma locale. PipeIDRows
    // is given the key in this form.
    QCOMPARE(rows.at(row).entry, UnitEntry{Loc(key)});
}

void TestUnits::scheduleRows_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("size");
    QTest::addColumn<int>("row");
    // The braces tell Expand which figures to localize. "Sch 160 5.187" has none around its
    // figure, so that designation keeps its point in each locale.
    QTest::addColumn<QString>("text");  // numbers in braces, English form
    QTest::addColumn<QString>("diameter");

    // The size column holds the inch text and the diameter column inches, whatever the unit; only
    // the figure in parentheses is converted. 2.067 / 0.03937008 gives 52.50 mm, and 9.750 /
    // 0.3937008 lies just under 24.765 and shows as 24.76 cm. The user-entered row follows the
    // last schedule row: index 6 for 1/2-inch pipe with its six rows, index 2 for 42-inch pipe
    // with two.
    const struct {
        const char* name;
        int unit;
        const char* size;
        int row;
        const char* text;
        const char* diameter;
    } rows[] = {
        {"inches: start-up pipe", 0, "2", 0, "{2.067}\"  Sch 40, STD, Sch 40S", "2.067"},
        {"millimeters: start-up pipe", 1, "2", 0, "{2.067}\"  ({52.50} mm)  Sch 40, STD, Sch 40S", "2.067"},
        {"centimeters: start-up pipe", 2, "2", 0, "{2.067}\"  ({5.25} cm)  Sch 40, STD, Sch 40S", "2.067"},
        {"millimeters: 1/2-inch keeps the inch diameter", 1, "1/2", 0,
         "{0.622}\"  ({15.80} mm)  Sch 40, STD, Sch 40S", "0.622"},
        {"inches: designation with a figure", 0, "6", 5, "{5.189}\"  Sch 160 5.187", "5.189"},
        {"millimeters: 42-inch grouped", 1, "42", 1, "{41.250}\"  ({1,047.75} mm)  STD", "41.250"},
        {"centimeters: 10-inch row with a repeated diameter", 2, "10", 7, "{9.750}\"  ({24.76} cm)  Sch 60",
         "9.750"},
        {"inches: user-entered row last", 0, "1/2", 6, "Other (User Entered)", "0"},
        {"millimeters: user-entered row has no unit text", 1, "42", 2, "Other (User Entered)", "0"},
    };
    for (const auto& r : rows)
        LocaleRows(r.name, r.unit, QString::fromLatin1(r.size), r.row, QString::fromLatin1(r.text),
                   QString::fromLatin1(r.diameter));
}

void TestUnits::scheduleRows()
{
    QFETCH(QLocale, locale);
    QFETCH(int, unit);
    QFETCH(QString, size);
    QFETCH(int, row);
    QFETCH(QString, text);
    QFETCH(QString, diameter);
    ScopedLocale guard(locale);
    const CatalogueRow& unitRow = PipeIDUnitCatalogue().at(unit);
    const float factor = ToSingle(unitRow.entry.at(0));
    // Goes from the size text to the key through the list: "1/2" is row 0, whose entry holds "0.5"
    // in the form of the current locale. The row order does not change with the unit, so the index
    // fits the list built with any factor.
    const QString key = NomSizeRows(factor).at(NomSizeIndex(size)).entry.at(0);
    Catalogue rows;
    // The unit is passed twice, as the factor that converts the diameter and as the name from
    // element 1 of the same catalogue row. The two must come from one row to agree.
    QCOMPARE(PipeIDRows(key, factor, unitRow.entry.at(1), rows), PipeRowsResult::Ok);
    QCOMPARE(rows.at(row).text, Expand(text));
    QCOMPARE(rows.at(row).entry, UnitEntry{Loc(diameter)});
}

void TestUnits::wholeScheduleTable_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("en") << enUS;
    QTest::newRow("de") << deDE;
}

// Every nominal size in list order, and every schedule row of it with its designation and
// inside diameter, then the user-entered row: 24 sizes and 198 schedule rows.
void TestUnits::wholeScheduleTable()
{
    QFETCH(QLocale, locale);
    ScopedLocale guard(locale);
    // Factor 1 means inches, where the list shows fraction texts such as "1-1/2" instead of
    // converted decimals.
    const Catalogue sizes = NomSizeRows(1.0f);
    // Checked before the loop, because the loop runs over the size list and uses the same index
    // into ScheduleTable, which has no bounds check.
    QCOMPARE(sizes.size(), qsizetype(std::size(ScheduleTable)));
    int scheduleRows = 0;
    for (int i = 0; i < sizes.size(); ++i) {
        const TabledSize& tabled = ScheduleTable[i];
        const QString size = QString::fromLatin1(tabled.size);
        QCOMPARE(sizes.at(i).text, size);
        QCOMPARE(sizes.at(i).entry.at(0), Loc(QString::fromLatin1(tabled.key)));
        // NomSizeIndex must undo the list order: the text found at row i has to lead back to i.
        QCOMPARE(NomSizeIndex(size), i);

        Catalogue rows;
        QCOMPARE(PipeIDRows(sizes.at(i).entry.at(0), 1.0f, u"Inches"_s, rows), PipeRowsResult::Ok);
        const QStringList expected = QString::fromLatin1(tabled.rows).split(u';');
        // The extra row is the user-entered one, so 1/2-inch pipe with six schedule rows gives
        // seven.
        QCOMPARE(rows.size(), expected.size() + 1);
        QStringList designations;
        for (int k = 0; k < expected.size(); ++k) {
            const QStringList parts = expected[k].split(u'|');
            const QString diameter = Loc(parts[1]);
            // In inches the text has no converted figure: the diameter, an inch mark, two blanks
            // and the designation, as in 0.622"  Sch 40, STD, Sch 40S. The diameter is localized
            // here and in the entry, the designation is left as tabled.
            QCOMPARE(rows.at(k).text, diameter + u"\"  "_s + parts[0]);
            QCOMPARE(rows.at(k).entry, UnitEntry{diameter});
            designations << parts[0];
        }
        QCOMPARE(rows.last().text, u"Other (User Entered)"_s);
        QCOMPARE(rows.last().entry, UnitEntry{u"0"_s});
        // ScheduleDesignations takes the inch text, not the key, and must list the same
        // designations in row order without the user-entered row.
        QCOMPARE(ScheduleDesignations(size), designations);
        scheduleRows += int(expected.size());
    }
    // The total guards the table in this file as well: a row dropped both here and in the program
    // would pass each comparison above but not this sum.
    QCOMPARE(scheduleRows, 198);
    // The schedule data of 28-inch pipe is kept but not offered.
    QCOMPARE(NomSizeIndex(u"28"), -1);
    QVERIFY(ScheduleDesignations(u"28").isEmpty());
}

void TestUnits::unknownSizeAndUnit()
{
    // Starts with a leftover row, so the check for an empty list proves that a failed call clears
    // the old contents and does not merely add nothing.
    Catalogue rows{{u"stale"_s, UnitEntry{u"1"_s}}};
    QCOMPARE(PipeIDRows(u"7", 1.0f, u"Inches", rows), PipeRowsResult::UnknownSize);
    QVERIFY(rows.isEmpty());
    // 2 is a known size, so the unit alone causes this failure; the call before it paired a known
    // unit with an unknown size. Each result thus comes from one wrong argument.
    QCOMPARE(PipeIDRows(u"2", 12.0f, u"Feet", rows), PipeRowsResult::UnknownUnit);
    QVERIFY(rows.isEmpty());
}

// Runs the tests under a QCoreApplication, so they need no display; the ComboBox used here is
// filled without any GUI application.
QTEST_GUILESS_MAIN(TestUnits)
#include "TestUnits.moc"
