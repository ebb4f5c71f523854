// The fluid side of a recalculation: the steam table look-up into the density field, the
// calculated specific gravity of a liquid, the gas compressibility warning, and the three
// fluid data checks with every stage and message.

#include "fluids/DataChecks.h"
#include "fluids/FluidProperties.h"
#include "fluids/SteamTable.h"
#include "tests/engine/EngineTest.h"

#include <QTest>

#include <map>

using namespace borewise;
using namespace borewise::test;
using namespace Qt::StringLiterals;

namespace {

// Runs the one data check that fits the fluid of the case, so the tests below can treat the three
// checks alike. The fluid comes from the state the Case was built with. A fluid that is neither
// liquid nor steam ends in the gas check, so a new fluid needs its own branch here or its rows
// would be judged by the gas rules.
Check RunCheck(Case& c)
{
    CalculatorState& s = c.state;
    if (s.FlowType == Fluid::Liquid)
        return DataChkLiquid(s);
    if (s.FlowType == Fluid::Steam)
        return DataChkSteam(s);
    // The gas check takes the platform of the case as well as its state; the other two work on the
    // state alone.
    return DataChkGas(s, c.platform);
}

}  // namespace

// Qt Test runs the private slots in order of declaration. A slot ending in _data is not a test
// itself: it fills the table for the slot of the same name without the ending, which then runs
// once for each row. Rename both together, or the test loses its rows. The tests build their own
// Case and share no members, so no test depends on what an earlier one left behind.
class TestFluids : public QObject {
    Q_OBJECT

private slots:
    void steamTableIsTheTabledOne();
    void steamDensity_data();
    void steamDensity();
    void steamDensityOutsideTheTable_data();
    void steamDensityOutsideTheTable();
    void steamDensityWithoutAPressure_data();
    void steamDensityWithoutAPressure();
    void calculatedSpecificGravity_data();
    void calculatedSpecificGravity();
    void compressibilityWarning_data();
    void compressibilityWarning();
    void dataChecks_data();
    void dataChecks();
    void validDataIsStored_data();
    void validDataIsStored();
    void invalidDataStoresNothing_data();
    void invalidDataStoresNothing();
};

// The table runs from 0 to 3000 psig in strictly increasing pressure, holds the rows it is
// known by (the dip at 68 psig among them), and every row looked up at its own pressure shows
// its density with five decimals.
void TestFluids::steamTableIsTheTabledOne()
{
    // The end rows are checked by themselves because they are the limits which the out-of-range
    // messages quote, 0 and 3000 psig.
    const auto& table = SteamDensityTable();
    QCOMPARE(table.front().psig, 0);
    QCOMPARE(table.back().psig, 3000);
    // Starts at 1 because each row is compared with the one before it. The comparison is strict,
    // so a pressure entered twice fails too; two rows at one pressure would leave an interval of
    // width zero to interpolate in.
    for (std::size_t i = 1; i < table.size(); ++i)
        QVERIFY2(table[i - 1].psig < table[i].psig, qPrintable(QString::number(table[i].psig)));
    // Density is not tested for rising order, since the column really falls once: 0.18649 at 67
    // psig, 0.18264 at 68, then 0.19079 at 69. Pinning these three rows keeps the dip from being
    // smoothed away.
    const std::map<int, const char*> known = {
        {0, "0.03738"}, {67, "0.18649"}, {68, "0.18264"}, {69, "0.19079"}, {100, "0.25704"},
        {500, "1.11007"}, {2000, "5.37915"}, {3000, "11.86182"},
    };
    // Counts the pinned rows that were met. The loop compares just the rows it finds, so without
    // the count a table that had lost its 68 psig row would pass. Pressures are already known to
    // be distinct, so no pinned row can be counted twice.
    std::size_t found = 0;
    for (const SteamRow& row : table) {
        if (const auto k = known.find(row.psig); k != known.end()) {
            // Compares the density as text, not as a number, so a changed or dropped trailing
            // digit also shows.
            QCOMPARE(QLatin1StringView(row.density), QLatin1StringView(k->second));
            ++found;
        }
    }
    QCOMPARE(found, known.size());

    // The whole table is read in both locales, because the pressure goes in as field text and the
    // density comes out as field text, each with the decimal separator of the locale.
    for (const auto& [locale, tag] : {std::pair{enUS, "en"}, std::pair{deDE, "de"}}) {
        ScopedLocale guard(locale);
        // One case serves all rows of a locale. Each look-up has to replace the density left by
        // the row before, so a look-up that wrote nothing would be caught at the next row with a
        // different density.
        Case c(u"S"_s, u"optSteamTbl"_s);
        for (const SteamRow& row : table) {
            // Table pressures are whole numbers and are written without group separators, so the
            // same text, such as 3000, reads alike in both locales.
            c.state.txtPf.text = QString::number(row.psig);
            QVERIFY(CalcSteamDensity(c.state));
            QString expected = QString::fromLatin1(row.density);
            // Fills the table text up to the five decimals the field shows. For "0.25" the size is
            // 4 and the point is at 1, which leaves 4 - 1 - 1 = 2 decimals, so three zeros are
            // added. The count relies on a point being in the text: without one indexOf gives -1
            // and the zeros would be added to the whole number.
            while (expected.size() - expected.indexOf(u'.') - 1 < 5)
                expected += u'0';
            QCOMPARE(c.state.txtDensity.text, Loc(expected));
        }
    }
}

void TestFluids::steamDensity_data()
{
    // The locale column comes first and is filled by LocaleRows, so the values passed to
    // LocaleRows start with the second column. Their order and types must follow the columns
    // declared here.
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("settings");
    QTest::addColumn<QString>("density");  // English form

    // Between two rows the density is interpolated linearly. Half way from 67 to 68 psig, (0.18649
    // + 0.18264) / 2 = 0.184565 shows as 0.18457. Pressures are brought to psig first: 14.7
    // absolute is 0, 3014.7 absolute is 3000, and 10 bar is 145.039. The result is then converted
    // to the density unit: 0.25704 / 0.06242798 = 4.11738 kg per cubic meter.
    const struct {
        const char* name;
        const char* settings;
        const char* density;
    } rows[] = {
        {"lowest row", "txtPf=0", "0.03738"},
        {"highest row", "txtPf=3000", "11.86182"},
        {"100 psig", "txtPf=100", "0.25704"},
        {"between 100 and 105 psig", "txtPf=101", "0.25917"},
        {"nearest row above the pressure", "txtPf=104", "0.26554"},
        {"half way between two rows", "txtPf=102.5", "0.26235"},
        {"nearest row above, between 2500 and 3000 psig", "txtPf=2900", "11.03615"},
        {"half way between 2500 and 3000 psig", "txtPf=2750", "9.79764"},
        {"where the column falls, 67 to 68 psig", "txtPf=67.5", "0.18457"},
        {"atmospheric pressure absolute is 0 psig", "txtPf=14.7; optPabsolute", "0.03738"},
        {"highest row given absolute", "txtPf=3014.7; optPabsolute", "11.86182"},
        {"pressure in bar", "txtPf=10; cboPressUnit=3", "0.35237"},
        {"pressure in kPa", "txtPf=689.4757; cboPressUnit=2", "0.25704"},
        {"density in kg/cubic meter", "txtPf=100; cboDensityUnit=1", "4.11738"},
    };
    for (const auto& r : rows)
        LocaleRows(r.name, QString::fromLatin1(r.settings), QString::fromLatin1(r.density));
}

void TestFluids::steamDensity()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, settings);
    QFETCH(QString, density);
    // The guard has to stand before the case is built, so that the field texts are set up, read
    // and written under the same locale.
    ScopedLocale guard(locale);
    Case c(u"S"_s, u"optSteamTbl; optCalcFR; txtFlow=5; "_s + settings);
    // An old caption on yellow is planted so that the two checks on lblMsg prove that a successful
    // look-up clears it. On a fresh state they could pass without the routine touching the label.
    c.state.lblMsg.caption = u"stale"_s;
    c.state.lblMsg.back = Colour::Yellow;
    QVERIFY(CalcSteamDensity(c.state));
    QCOMPARE(c.state.txtDensity.text, Loc(density));
    QCOMPARE(c.state.lblMsg.caption, QString());
    QCOMPARE(c.state.lblMsg.back, Colour::LightGrey);
    // Flow rate is the computed quantity in this mode. A look-up that succeeds leaves that result
    // in place, whereas one outside the table empties it.
    QCOMPARE(c.state.txtFlow.text, Loc(u"5"_s));
}

void TestFluids::steamDensityOutsideTheTable_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("settings");
    QTest::addColumn<QString>("message");  // numbers in braces, English form

    // The rows hold references to these two texts, so they must be declared before the array and
    // live as long as it does.
    const QString below = u"The Op. Pressure is below the steam table mimimum: "_s;
    const QString above = u"The Op. Pressure exceeds the steam table maximum: "_s;
    // The number in the message is the limit of the table, not the pressure entered, and it is
    // given in the unit and the gauge or absolute sense of the entry. The upper limit in absolute
    // terms is 3000 + 14.7 = 3014.7, shown without decimals as 3,015. In bar the limits are 3000 /
    // 14.5039 = 206.8 gauge and 14.7 / 14.5039 = 1.014 absolute.
    const struct {
        const char* name;
        const char* settings;
        const QString& lead;
        const char* rest;
    } rows[] = {
        {"below, gauge", "txtPf=-1", below, "{0.0} PSI (gauge)"},
        {"below, absolute", "txtPf=10; optPabsolute", below, "{14.70} PSI (absolute)"},
        {"above, gauge", "txtPf=3001", above, "{3,000} PSI (gauge)"},
        {"above, absolute", "txtPf=3020; optPabsolute", above, "{3,015} PSI (absolute)"},
        {"below, in bar", "txtPf=-1; cboPressUnit=3", below, "{0.0} bar (gauge)"},
        {"below, in bar absolute", "txtPf=0.5; cboPressUnit=3; optPabsolute", below, "{1.014} bar (absolute)"},
        {"above, in bar", "txtPf=300; cboPressUnit=3", above, "{206.8} bar (gauge)"},
    };
    for (const auto& r : rows)
        LocaleRows(r.name, QString::fromLatin1(r.settings), r.lead + QString::fromLatin1(r.rest));
}

// The message stays in lblMsg on yellow, the density field and the result field of the mode
// are emptied.
void TestFluids::steamDensityOutsideTheTable()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, settings);
    QFETCH(QString, message);
    ScopedLocale guard(locale);
    // All three fields start filled, so that emptying can be seen. The mode computes the pressure
    // drop, so txtDeltaP is the result to be emptied, while txtFlow is an input here and must
    // survive.
    Case c(u"S"_s, u"optSteamTbl; optCalcDP; txtDensity=0.2; txtDeltaP=50; txtFlow=5; "_s + settings);
    // False means that the pressure was a number but lies outside the table. A missing or
    // unreadable pressure gives true, as the next test shows.
    QVERIFY(!CalcSteamDensity(c.state));
    QCOMPARE(c.state.lblMsg.caption, Expand(message));
    QCOMPARE(c.state.Msg, Expand(message));
    QCOMPARE(c.state.lblMsg.back, Colour::Yellow);
    QCOMPARE(c.state.txtDensity.text, QString());
    QCOMPARE(c.state.txtDeltaP.text, QString());
    QCOMPARE(c.state.txtFlow.text, Loc(u"5"_s));
}

void TestFluids::steamDensityWithoutAPressure_data()
{
    // There is no locale column, because none of these texts depends on a decimal separator.
    QTest::addColumn<QString>("pressure");
    QTest::newRow("empty") << QString();
    QTest::newRow("not numeric") << u"abc"_s;
    QTest::newRow("blank") << u" "_s;
}

void TestFluids::steamDensityWithoutAPressure()
{
    QFETCH(QString, pressure);
    Case c(u"S"_s, u"optSteamTbl; optCalcBeta; txtBeta=0.5; txtDensity=0.2"_s);
    // Written straight into the field instead of through the settings text, so that the blank
    // arrives exactly as it stands in the row.
    c.state.txtPf.text = pressure;
    c.state.lblMsg.caption = u"stale"_s;
    c.state.lblMsg.back = Colour::Yellow;
    // With no usable pressure there is nothing to warn about: the look-up returns true and clears
    // the old message. It still empties the density of 0.2, which would otherwise pass for the
    // density at a pressure no longer there. The result of the mode, here txtBeta, stays.
    QVERIFY(CalcSteamDensity(c.state));
    QCOMPARE(c.state.txtDensity.text, QString());
    QCOMPARE(c.state.lblMsg.caption, QString());
    QCOMPARE(c.state.lblMsg.back, Colour::LightGrey);
    QCOMPARE(c.state.txtBeta.text, Loc(u"0.5"_s));
}

void TestFluids::calculatedSpecificGravity_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("settings");
    QTest::addColumn<QString>("sgf");  // English form

    // The gravity is the density in pounds per cubic foot over 62.366. 1000 kg per cubic meter is
    // 62.42798, which gives 1.0010. For 100000 the exact quotient is 1603.43777 and would read
    // .4378, but the nearest single is 1603.437744 and reads .4377. A density of 0.001 gives
    // 0.000016, which shows as 0.0000, while a density that is zero, negative or unreadable
    // empties the field.
    const struct {
        const char* name;
        const char* settings;
        const char* sgf;
    } rows[] = {
        {"water", "txtDensity=62.366", "1.0000"},
        {"water in kg/cubic meter", "txtDensity=1000; cboDensityUnit=1", "1.0010"},
        {"grouped when large", "txtDensity=100000", "1,603.4377"},
        {"so small it reads zero", "txtDensity=0.001", "0.0000"},
        {"zero density", "txtDensity=0", ""},
        {"negative density", "txtDensity=-1", ""},
        {"not numeric", "txtDensity=abc", ""},
        {"empty", "", ""},
    };
    for (const auto& r : rows)
        LocaleRows(r.name, QString::fromLatin1(r.settings), QString::fromLatin1(r.sgf));
}

void TestFluids::calculatedSpecificGravity()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, settings);
    QFETCH(QString, sgf);
    ScopedLocale guard(locale);
    // txtSGf starts at 0.5, so the rows that expect an empty field prove that an old gravity is
    // removed when no new one can be calculated.
    Case c(u"L"_s, u"optSgCalc; txtSGf=0.5; "_s + settings);
    CalcSGf(c.state);
    QCOMPARE(c.state.txtSGf.text, Loc(sgf));
}

void TestFluids::compressibilityWarning_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("settings");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<Colour>("back");
    QTest::addColumn<QString>("caption");

    // Held by reference in the rows below, so both texts must outlive the array.
    const QString may = u"may result in erroneous computations."_s;
    const QString will = u"will result in erroneous computations."_s;
    // Both limits are exclusive and apply to gauge pressure in PSI: exactly 200 shows nothing,
    // exactly 400 is still yellow. 414.9 absolute is 400.2 gauge and therefore red; 14 bar is 14 x
    // 14.5039 = 203.05 and therefore yellow. Once a density or Zf correction is chosen, even 500
    // psig gives no warning. In rows that are not shown, the colour and caption are fillers.
    const struct {
        const char* name;
        const char* settings;
        bool shown;
        Colour back;
        const QString& caption;
    } rows[] = {
        {"200 psig is still fine", "txtPf=200", false, Colour::Yellow, may},
        {"above 200 psig", "txtPf=200.1", true, Colour::Yellow, may},
        {"400 psig is still yellow", "txtPf=400", true, Colour::Yellow, may},
        {"above 400 psig", "txtPf=400.1", true, Colour::Red, will},
        {"214.7 absolute is 200 psig", "txtPf=214.7; optPabsolute", false, Colour::Yellow, may},
        {"above 400 psig given absolute", "txtPf=414.9; optPabsolute", true, Colour::Red, will},
        {"14 bar is 203 psig", "txtPf=14; cboPressUnit=3", true, Colour::Yellow, may},
        {"empty pressure", "", false, Colour::Yellow, may},
        {"not numeric", "txtPf=abc", false, Colour::Yellow, may},
        {"density correction", "txtPf=500; optCompDensity", false, Colour::Yellow, may},
        {"Zf correction", "txtPf=500; optCompZf", false, Colour::Yellow, may},
    };
    for (const auto& r : rows)
        LocaleRows(r.name, QString::fromLatin1(r.settings), r.shown, r.back, r.caption);
}

void TestFluids::compressibilityWarning()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, settings);
    QFETCH(bool, shown);
    QFETCH(Colour, back);
    QFETCH(QString, caption);
    ScopedLocale guard(locale);
    Case c(u"G"_s, settings);
    // Start from the other band, so that each row shows a change.
    c.state.fraZfCompWarning.visible = !shown;
    // Red is planted where yellow is expected and yellow where red is, so a check that set the
    // visibility but forgot the colour would fail.
    c.state.fraZfCompWarning.back = back == Colour::Red ? Colour::Yellow : Colour::Red;
    ZfCompWarningCheck(c.state);
    QCOMPARE(c.state.fraZfCompWarning.visible, shown);
    // Colour and caption are compared for a visible frame alone, since nobody sees them on a
    // hidden one and the rows make no claim about them.
    if (shown) {
        QCOMPARE(c.state.fraZfCompWarning.back, back);
        QCOMPARE(c.state.lbl2ZfCompWarning.caption, caption);
    }
}

void TestFluids::dataChecks_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("flowType");
    QTest::addColumn<QString>("settings");
    QTest::addColumn<QString>("message");  // "" when valid; numbers in braces, English form

    // The stages run in the order missing, not numeric, out of range, and the first that finds
    // something gives the message. With "abc" as flowing gravity and no base gravity, just the
    // missing one is reported. The first two stages list all fields concerned. In the range stage
    // the liquid check joins both names, while steam and gas stop at the first bad field, density
    // before pressure for steam and base gravity before Zf for gas.
    const struct {
        const char* name;
        const char* flowType;
        // A focus setting makes the check look at that field first, with a message naming it
        // alone. If the field is empty or valid, the general stages follow as usual. A routine
        // named in the settings, such as CalcSGf or CalcSteamDensity, stands after the fields it
        // reads, because it has to work on the values already set.
        const char* settings;
        // A gauge pressure must lie above -14.7 PSI, and the limit is quoted in the unit of the
        // field: -14.7 / 14.5039 = -1.0135 bar, so -1.1 bar is refused. An absolute pressure must
        // be above 0. With the steam table as source this rule comes before the table limits, so
        // -14.7 gets the pressure message although it is below the table as well.
        const char* message;
    } rows[] = {
        // --- liquid
        {"liquid: valid", "L", "txtSGf=0.998; txtSGb=1", ""},
        {"liquid: both missing", "L", "",
         "Incomplete fluid data (Flowing Specific Gravity, Base Specific Gravity)."},
        {"liquid: base missing", "L", "txtSGf=1", "Incomplete fluid data (Base Specific Gravity)."},
        {"liquid: density is the source when calculated", "L", "optSgCalc",
         "Incomplete fluid data (Operating Density, Base Specific Gravity)."},
        {"liquid: hidden base not required", "L", "hide=txtSGb", "Incomplete fluid data (Flowing Specific Gravity)."},
        {"liquid: hidden base not checked", "L", "hide=txtSGb; txtSGf=1; txtSGb=0", ""},
        {"liquid: missing reported before non-numeric", "L", "txtSGf=abc",
         "Incomplete fluid data (Base Specific Gravity)."},
        {"liquid: both non-numeric", "L", "txtSGf=abc; txtSGb=x",
         "Non-Numeric fluid data (Flowing Specific Gravity, Base Specific Gravity)."},
        {"liquid: infinity is not a number", "L", "txtSGf=inf; txtSGb=1",
         "Non-Numeric fluid data (Flowing Specific Gravity)."},
        {"liquid: both zero", "L", "txtSGf=0; txtSGb=0",
         "Flowing Specific Gravity, Base Specific Gravity must be greater than 0."},
        {"liquid: negative flowing", "L", "txtSGf=-1; txtSGb=1", "Flowing Specific Gravity must be greater than 0."},
        {"liquid: negative density", "L", "optSgCalc; txtDensity=-5; txtSGb=1; CalcSGf",
         "Operating Density must be greater than 0."},
        {"liquid: calculated", "L", "optSgCalc; txtDensity=62.366; txtSGb=1; CalcSGf", ""},
        {"liquid: calculated and grouped", "L", "optSgCalc; txtDensity=100000; txtSGb=1; CalcSGf", ""},
        // A density whose gravity reads 0.0000 with four decimals is refused like a typed 0.
        {"liquid: calculated gravity reads zero", "L", "optSgCalc; txtDensity=0.001; txtSGb=1; CalcSGf",
         "Flowing Specific Gravity must be greater than 0."},
        {"liquid: calculated gravity zero and base zero", "L", "optSgCalc; txtDensity=0.001; txtSGb=0; CalcSGf",
         "Flowing Specific Gravity, Base Specific Gravity must be greater than 0."},
        {"liquid: focus, not numeric", "L", "focus=txtSGf; txtSGf=1a; txtSGb=1",
         "Non-Numeric Flowing Specific Gravity"},
        {"liquid: focus, zero base", "L", "focus=txtSGb; txtSGf=1; txtSGb=0",
         "Base Specific Gravity must be greater than 0."},
        {"liquid: focus, negative density", "L", "optSgCalc; focus=txtDensity; txtDensity=-1",
         "Operating Density must be greater than 0."},
        {"liquid: focus on an empty field", "L", "focus=txtSGb; txtSGf=1",
         "Incomplete fluid data (Base Specific Gravity)."},
        {"liquid: focus on a valid field, the others still checked", "L", "focus=txtSGf; txtSGf=1",
         "Incomplete fluid data (Base Specific Gravity)."},
        {"liquid: focus on a valid field, range still checked", "L", "focus=txtSGb; txtSGf=0; txtSGb=1",
         "Flowing Specific Gravity must be greater than 0."},

        // --- steam
        {"steam: valid", "S", "txtDensity=0.25704; txtPf=100", ""},
        {"steam: both missing", "S", "", "Incomplete fluid data (Operating Density, Operating Pressure)."},
        {"steam: table source needs only the pressure", "S", "optSteamTbl",
         "Incomplete fluid data (Operating Pressure)."},
        {"steam: focus on the empty pressure", "S", "optSteamTbl; focus=txtPf",
         "Incomplete fluid data (Operating Pressure)."},
        {"steam: both non-numeric", "S", "txtDensity=abc; txtPf=1,2,3",
         "Non-Numeric fluid data (Operating Density, Operating Pressure)."},
        {"steam: density before pressure", "S", "txtDensity=0; txtPf=-20", "Operating Density must be greater than 0."},
        {"steam: gauge -14.7 refused", "S", "txtDensity=1; txtPf=-14.7",
         "Operating Pressure must be greater than {-14.7000} PSI."},
        {"steam: gauge just above -14.7 accepted", "S", "txtDensity=1; txtPf=-14.69", ""},
        {"steam: limit in the pressure unit", "S", "txtDensity=1; txtPf=-1.1; cboPressUnit=3",
         "Operating Pressure must be greater than {-1.0135} bar."},
        {"steam: absolute 0", "S", "txtDensity=1; txtPf=0; optPabsolute",
         "Operating Pressure must be greater than 0."},
        {"steam: focus, absolute 0 without a period", "S", "txtDensity=1; txtPf=0; optPabsolute; focus=txtPf",
         "Operating Pressure must be greater than 0"},
        {"steam: focus, gauge limit", "S", "txtDensity=1; txtPf=-15; focus=txtPf",
         "Operating Pressure must be greater than {-14.7000} PSI."},
        {"steam: focus, not numeric pressure", "S", "txtPf=1e39; focus=txtPf", "Non-Numeric Operating Pressure"},
        {"steam: focus, zero density", "S", "txtDensity=0; txtPf=100; focus=txtDensity",
         "Operating Density must be greater than 0."},
        {"steam: focus on a valid density, pressure missing", "S", "txtDensity=1; focus=txtDensity",
         "Incomplete fluid data (Operating Pressure)."},
        {"steam: table, above the table", "S", "optSteamTbl; txtPf=3001; CalcSteamDensity",
         "The Operating Pressure must not exceed steam table limits."},
        {"steam: table, below the table", "S", "optSteamTbl; txtPf=-1; CalcSteamDensity",
         "The Operating Pressure must not exceed steam table limits."},
        {"steam: table, pressure rule first", "S", "optSteamTbl; txtPf=-14.7; CalcSteamDensity",
         "Operating Pressure must be greater than {-14.7000} PSI."},
        {"steam: table, focus on a valid pressure outside the table", "S",
         "optSteamTbl; txtPf=3001; CalcSteamDensity; focus=txtPf",
         "The Operating Pressure must not exceed steam table limits."},
        {"steam: table, inside", "S", "optSteamTbl; txtPf=100; CalcSteamDensity", ""},

        // --- gas
        {"gas: valid", "G", "txtTf=60; txtPf=100; txtGasSGb=0.6", ""},
        {"gas: all missing, no correction", "G", "",
         "Incomplete fluid data (Op. Temperature, Op. Pressure, Base Specific Gravity)."},
        {"gas: all missing, Zf", "G", "optCompZf",
         "Incomplete fluid data (Op. Temperature, Op. Pressure, Base Specific Gravity, Zf)."},
        {"gas: all missing, density", "G", "optCompDensity",
         "Incomplete fluid data (Op. Temperature, Op. Pressure, Base Specific Gravity, Density)."},
        {"gas: base gravity required with a mass unit while its frame is shown", "G",
         "optCompDensity; cboFlowUnit=1; txtTf=60; txtPf=100; txtZf=0.5",
         "Incomplete fluid data (Base Specific Gravity)."},
        {"gas: hidden gravity frame, gravity not required", "G",
         "optCompDensity; cboFlowUnit=1; hide=fraGasSG; txtTf=60; txtPf=100; txtZf=0.5", ""},
        {"gas: hidden gravity frame, a gravity left in it not checked", "G",
         "optCompDensity; cboFlowUnit=1; hide=fraGasSG; txtTf=60; txtPf=100; txtZf=0.5; txtGasSGb=0; focus=txtGasSGb",
         ""},
        {"gas: hidden gravity frame, still missing data named", "G", "optCompDensity; cboFlowUnit=1; hide=fraGasSG",
         "Incomplete fluid data (Op. Temperature, Op. Pressure, Density)."},
        {"gas: focus, letter in the pressure", "G", "focus=txtPf; txtPf=a", "Non-Numeric Op. Pressure"},
        {"gas: letter in the pressure, focus elsewhere", "G", "txtTf=60; txtPf=a; txtGasSGb=1; focus=txtFlow",
         "Non-Numeric fluid data (Op. Pressure)."},
        {"gas: letter in the pressure, focus on a valid field", "G", "txtTf=60; txtPf=a; txtGasSGb=1; focus=txtTf",
         "Non-Numeric fluid data (Op. Pressure)."},
        {"gas: base gravity before Zf", "G", "optCompZf; txtTf=60; txtPf=100; txtGasSGb=0; txtZf=0",
         "Base Specific Gravity must be greater than 0."},
        {"gas: Zf zero", "G", "optCompZf; txtTf=60; txtPf=100; txtGasSGb=1; txtZf=0", "Zf must be greater than 0."},
        {"gas: density negative", "G", "optCompDensity; txtTf=60; txtPf=100; txtGasSGb=1; txtZf=-1",
         "Density must be greater than 0."},
        {"gas: hidden correction field not checked", "G", "txtTf=60; txtPf=100; txtGasSGb=1; txtZf=0", ""},
        {"gas: gauge -14.7 refused", "G", "txtTf=60; txtPf=-14.7; txtGasSGb=1",
         "Op. Pressure must be greater than {-14.7000} PSI."},
        {"gas: absolute 0", "G", "txtTf=60; txtPf=0; optPabsolute; txtGasSGb=1",
         "Op. Pressure must be greater than 0."},
        {"gas: focus, absolute 0", "G", "txtTf=60; txtPf=0; optPabsolute; txtGasSGb=1; focus=txtPf",
         "Op. Pressure must be greater than 0"},
        {"gas: negative °F accepted", "G", "txtTf=-40; txtPf=100; txtGasSGb=1", ""},
        {"gas: negative °C accepted", "G", "txtTf=-40; optDegC; txtPf=100; txtGasSGb=1", ""},
        {"gas: focus, temperature only tested for a number", "G", "focus=txtTf; txtTf=-500; txtPf=100; txtGasSGb=1",
         ""},
        {"gas: focus, temperature not numeric", "G", "focus=txtTf; txtTf=6o", "Non-Numeric Op. Temperature"},
        {"gas: focus, base gravity zero", "G", "focus=txtGasSGb; txtGasSGb=0",
         "Base Specific Gravity must be greater than 0."},
        {"gas: focus, Zf zero", "G", "optCompZf; focus=txtZf; txtZf=0", "Zf must be greater than 0."},
        {"gas: focus, density not numeric", "G", "optCompDensity; focus=txtZf; txtZf=x", "Non-Numeric Density"},
    };
    // The flow type is passed as a value of the row, so one test function covers all three fluids.
    // The correction field txtZf is called Zf or Density in the messages, depending on the
    // correction chosen, and is ignored when none is.
    for (const auto& r : rows)
        LocaleRows(r.name, QString::fromLatin1(r.flowType), QString::fromLatin1(r.settings),
                   QString::fromUtf8(r.message));
}

void TestFluids::dataChecks()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, flowType);
    QFETCH(QString, settings);
    QFETCH(QString, message);
    ScopedLocale guard(locale);
    Case c(flowType, settings);
    // Planted so that a valid case has to clear the caption, not merely leave it alone.
    c.state.lblMsg.caption = u"stale"_s;
    const Check result = RunCheck(c);
    QCOMPARE(c.state.Msg, Expand(message));
    QCOMPARE(c.state.lblMsg.caption, Expand(message));
    // The empty message doubles as the mark of a valid row, so the return value, the caption and
    // the colour are all derived from one column and cannot contradict each other in the table.
    QCOMPARE(result, message.isEmpty() ? Check::Valid : Check::Invalid);
    QCOMPARE(c.state.lblMsg.back, message.isEmpty() ? Colour::LightGrey : Colour::Yellow);
}

void TestFluids::validDataIsStored_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("flowType");
    QTest::addColumn<QString>("settings");
    // Expected module variables; NAN where the check leaves the variable alone.
    QTest::addColumn<float>("SGf");
    QTest::addColumn<float>("SGb");
    QTest::addColumn<float>("Tf");
    QTest::addColumn<float>("Pf");
    QTest::addColumn<float>("Density");
    QTest::addColumn<float>("Zf");

    // Not-a-number can stand for "unchanged" because no valid field text yields it;
    // validDataIsStored turns it into the sentinel.
    const float kept = NAN;
    // The factor is read once, under a temporary English locale, because its text has a decimal
    // point. In German a point separates groups, and "0.06242798" would not be a number. The inner
    // braces end the guard before any rows are added.
    float kgPerM3;  // the factor text read back: the same single in both locales
    {
        ScopedLocale english(enUS);
        kgPerM3 = ToSingle(u"0.06242798");
    }
    const float bar = 14.5039f;
    LocaleRows("liquid", u"L"_s, u"txtSGf=0.998; txtSGb=1.02"_s, 0.998f, 1.02f, kept, kept, kept, kept);
    LocaleRows("liquid, base hidden", u"L"_s, u"txtSGf=0.998; txtSGb=1.02; hide=txtSGb"_s, 0.998f, kept, kept,
               kept, kept, kept);
    // The check stores the gravity as the field shows it, not the value behind it. 1 kg per cubic
    // meter is 0.06242798 / 62.366 = 0.001001, the field shows 0.0010, and 0.001 is what is
    // expected in SGf.
    LocaleRows("liquid, calculated gravity as shown", u"L"_s,
               u"optSgCalc; txtDensity=1; cboDensityUnit=1; txtSGb=1; CalcSGf"_s, 0.001f, 1.0f, kept, kept, kept, kept);
    // The product is formed in double and rounded to single once. Multiplying two singles directly
    // could differ in the last bit, and the comparison is meant to notice that. The pressure of 2
    // bar becomes 29.0078 PSI.
    LocaleRows("steam, units converted", u"S"_s, u"txtDensity=4.1; cboDensityUnit=1; txtPf=2; cboPressUnit=3"_s,
               kept, kept, kept, 2 * bar, Sng(double(4.1f) * double(kgPerM3)), kept);
    // An absolute pressure is stored without taking off the atmosphere: 50 stays 50 and does not
    // become 35.3.
    LocaleRows("steam, absolute kept as entered", u"S"_s, u"txtDensity=1; txtPf=50; optPabsolute"_s, kept, kept,
               kept, 50.0f, 1.0f, kept);
    LocaleRows("gas, °F, no correction", u"G"_s, u"txtTf=60.5; txtPf=100; txtGasSGb=0.6"_s, kept, 0.6f, 60.5f,
               100.0f, kept, kept);
    // 9/5 x 20 + 32 = 68, so Tf holds Fahrenheit whatever scale was entered.
    LocaleRows("gas, °C converted", u"G"_s, u"txtTf=20; optDegC; txtPf=100; txtGasSGb=0.6"_s, kept, 0.6f, 68.0f,
               100.0f, kept, kept);
    // This row and the next two show where the one field txtZf goes: into Zf with the Zf
    // correction, and into Density, after unit conversion, with the density correction. The other
    // variable is left alone.
    LocaleRows("gas, Zf", u"G"_s, u"optCompZf; txtZf=0.9; txtTf=60; txtPf=100; txtGasSGb=0.6"_s, kept, 0.6f, 60.0f,
               100.0f, kept, 0.9f);
    LocaleRows("gas, density in kg/cubic meter", u"G"_s,
               u"optCompDensity; txtZf=4.1; cboZfDensityUnit=1; txtTf=60; txtPf=2; cboPressUnit=3; txtGasSGb=0.6"_s,
               kept, 0.6f, 60.0f, 2 * bar, Sng(double(4.1f) * double(kgPerM3)), kept);
    // txtGasSGb holds a good 0.6, yet SGb must keep its old value: with the frame hidden, the
    // field is neither checked nor stored.
    LocaleRows("gas, gravity frame hidden: gravity kept", u"G"_s,
               u"optCompDensity; cboFlowUnit=1; hide=fraGasSG; txtZf=4.1; txtTf=60; txtPf=100; txtGasSGb=0.6"_s,
               kept, kept, 60.0f, 100.0f, 4.1f, kept);
}

void TestFluids::validDataIsStored()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, flowType);
    QFETCH(QString, settings);
    QFETCH(float, SGf);
    QFETCH(float, SGb);
    QFETCH(float, Tf);
    QFETCH(float, Pf);
    QFETCH(float, Density);
    QFETCH(float, Zf);
    ScopedLocale guard(locale);
    Case c(flowType, settings);
    CalculatorState& s = c.state;
    // No row stores a negative value, so the sentinel cannot be mistaken for a result. It goes
    // into all eight variables before the check runs, which makes any unexpected write visible.
    const float sentinel = -123.0f;
    s.SGf = s.SGb = s.Tf = s.Tb = s.Pf = s.Patm = s.Density = s.Zf = sentinel;
    QCOMPARE(RunCheck(c), Check::Valid);
    // Turns the "unchanged" mark into the sentinel and compares. isnan is needed because
    // not-a-number is unequal even to itself. The variable name goes into the failure text, since
    // all comparisons share this one line and the line number would not tell them apart.
    const auto expect = [&](float actual, float expected, const char* name) {
        const float want = std::isnan(expected) ? sentinel : expected;
        // Nine significant digits are enough to tell any two singles apart, so the text shows even
        // a difference in the last bit.
        QVERIFY2(Same(actual, want), qPrintable(QString::fromLatin1(name) + u": "_s + QString::number(actual, 'g', 9)));
    };
    expect(s.SGf, SGf, "SGf");
    expect(s.SGb, SGb, "SGb");
    expect(s.Tf, Tf, "Tf");
    expect(s.Pf, Pf, "Pf");
    expect(s.Density, Density, "Density");
    expect(s.Zf, Zf, "Zf");
    // Steam and gas also set the atmosphere, gas the base temperature.
    expect(s.Patm, flowType == u"L" ? NAN : 14.7f, "Patm");
    expect(s.Tb, flowType == u"G" ? 60.0f : NAN, "Tb");
}

void TestFluids::invalidDataStoresNothing_data()
{
    QTest::addColumn<QString>("flowType");
    QTest::addColumn<QString>("settings");
    // In each row a single value is bad and the others would be accepted: the base gravity for
    // liquid, the pressure for steam, Zf for gas. A check that stored each value as soon as it had
    // passed would leave a trace in these rows; storing has to wait until all fields are accepted.
    QTest::newRow("liquid") << u"L"_s << u"txtSGf=0.998; txtSGb=0"_s;
    QTest::newRow("steam") << u"S"_s << u"txtDensity=0.5; txtPf=-20"_s;
    QTest::newRow("gas") << u"G"_s << u"optCompZf; txtZf=0; txtTf=60; txtPf=100; txtGasSGb=0.6"_s;
}

void TestFluids::invalidDataStoresNothing()
{
    QFETCH(QString, flowType);
    QFETCH(QString, settings);
    Case c(flowType, settings);
    CalculatorState& s = c.state;
    // Covers all eight variables, also those which the fluid at hand does not use.
    s.SGf = s.SGb = s.Tf = s.Tb = s.Pf = s.Patm = s.Density = s.Zf = -123.0f;
    QCOMPARE(RunCheck(c), Check::Invalid);
    for (float v : {s.SGf, s.SGb, s.Tf, s.Tb, s.Pf, s.Patm, s.Density, s.Zf})
        QCOMPARE(v, -123.0f);
}

// Supplies main with a QCoreApplication, so the tests run without a display. The moc file is
// included below because the class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_GUILESS_MAIN(TestFluids)
#include "TestFluids.moc"
