// The report page as drawing steps: the lines each state of the window prints, the fonts and
// positions around them, and the impossible states that end the program instead.

#include "report/ReportPage.h"
#include "tests/form/FormTest.h"

#include <QtTest>

#include <optional>

using namespace borewise;
using namespace borewise::test;
using namespace Qt::StringLiterals;

using Setup = void (*)(frmBorewise&);
// Lets a table column carry a plain function pointer. The rows pass lambdas without captures and
// turn them into pointers with the unary plus, so a setup cannot hold on to anything from the
// table function and gets everything through its form argument.
Q_DECLARE_METATYPE(Setup)

class TestReportPage : public QObject {
    Q_OBJECT
private slots:
    void lines_data();
    void lines();
    void layoutSteps();
    void origin();
    void finalLineDate_data();
    void finalLineDate();
    void fatal_data();
    void fatal();
    void pdfName();
};

namespace {

// A fixed date keeps the expected texts stable. Day and month are different single digits, so
// swapped parts or a missing leading zero would show in "05 Mar 2002" and "2002-03-05".
const QDate PrintDate{2002, 3, 5};

QString Spaces(int n) { return QString(n, u' '); }

// A label, the value ending in column 40, and the suffix.
QString Row(const QString& label, const QString& value, const QString& suffix = {})
{
    // "Pipe Diameter" has 13 characters and "2.067" has 5, so 22 blanks go between them. If label
    // and value together exceed 40, the count turns negative, QString yields no blanks, and the
    // value simply runs on past the column.
    return label + Spaces(40 - int(label.size()) - int(value.size())) + value + suffix;
}

// The state of a finished case as the window shows it; the page reads the window and
// recalculates nothing, so the fields are written directly.
void Fields(frmBorewise& f, QStringView flow, QStringView deltaP, QStringView beta, QStringView bore)
{
    f.txtFlow.text = Loc(flow);
    f.txtDeltaP.text = Loc(deltaP);
    f.txtBeta.text = Loc(beta);
    f.txtOriBoreDia.text = Loc(bore);
    // The base state prints no warnings. A setup that wants one must therefore set the caption or
    // show the frame after calling Liquid, Steam or Gas, or it is wiped here.
    f.lblMsg.caption.clear();
    f.fraPlateThicknessWarning.visible = false;
    f.fraZfCompWarning.visible = false;
}

void Liquid(frmBorewise& f)
{
    // The selection comes first because it goes through the form. Whatever it does to the fields,
    // the direct writes below have the last word.
    f.Select(f.optLiquid);
    Fields(f, u"1234.5", u"100", u"0.5", u"1.034");
    f.txtSGf.text = Loc(u"0.95");
    f.txtSGb.text = Loc(u"1");
}

void Steam(frmBorewise& f, bool saturated, bool table)
{
    f.Select(f.optSteam);
    Fields(f, u"5000", u"50", u"0.6", u"1.24");
    f.txtPf.text = Loc(u"150");
    f.txtDensity.text = Loc(u"0.3633");
    // These writes bypass Select, so both buttons of each pair are set by hand to leave exactly
    // one of them on.
    f.optSaturated.value = saturated;
    f.optSuperheated.value = !saturated;
    f.optSteamTbl.value = table;
    f.optSteamUser.value = !table;
}

void Gas(frmBorewise& f)
{
    // Nothing is selected here: a fresh form already stands on gas, as the title checked in
    // layoutSteps shows. Calling this after Liquid or Steam would leave the other flow type in
    // place.
    Fields(f, u"25000", u"80", u"0.45", u"0.930");
    f.txtTf.text = Loc(u"70");
    f.txtPf.text = Loc(u"300");
    f.txtGasSGb.text = Loc(u"0.65");
}

const QString PlateLine = u"Warning: Orifice plate deflection should be checked."_s;
const QString BetaRangeMsg = u"Warning: Beta value exceeds standard range (0.15 to 0.67)."_s;
// Both wordings are padded to 64 characters so that the closing asterisk keeps its column: "will"
// is one letter longer than "may" and is followed by one blank fewer.
const QString BoxMay = u"  *          correction may result in erroneous computations.  *"_s;
const QString BoxWill = u"  *          correction will result in erroneous computations. *"_s;
const QString BoxEdge = u"  **************************************************************"_s;

}  // namespace

// Each row pairs a setup with what the page must and must not print. Loc in the expected lines is
// evaluated while the table is built, before lines() switches the locale, whereas Loc inside a
// setup runs after the switch. Rows that force a locale therefore spell their expected numbers out
// instead of using Loc.
void TestReportPage::lines_data()
{
    QTest::addColumn<std::optional<QLocale>>("locale");  // none: the locale the test runs in
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QStringList>("block");   // consecutive printed lines
    QTest::addColumn<QStringList>("absent");  // no printed line starts with one of these

    const std::optional<QLocale> running;
    const QString base = u"Base Specific Gravity"_s;

    // The flow line is written with a literal count, which pins the column independently of Row: 9
    // characters of label, 23 blanks and 8 of value make 40.
    QTest::newRow("flow rate 1234.5 gpm: 23 blanks before the grouped value")
        << running << Setup(+[](frmBorewise& f) { Liquid(f); })
        << QStringList{u"Flow Rate"_s + Spaces(23) + Loc(u"1,234.50") + u" Gallons/Minute"_s,
                       Row(u"Differential Pressure"_s, Loc(u"100.00"), u" Inches Water"_s),
                       Row(base, Loc(u"1.00")), Row(u"Flowing Specific Gravity"_s, Loc(u"0.95")), QString()}
        << QStringList{u"Operating Density"_s, u"Compressibility"_s};
    // Density prints with three decimals, so 59.3 becomes 59.300, while the gravity is still the
    // text Liquid put in its field, now marked as calculated.
    QTest::newRow("liquid from density: calculated gravity and the density row")
        << running << Setup(+[](frmBorewise& f) {
               Liquid(f);
               f.optSgCalc.value = true;
               f.optSgUser.value = false;
               f.txtDensity.text = Loc(u"59.3");
           })
        << QStringList{Row(u"Flowing Specific Gravity"_s, Loc(u"0.95"), u" (Calculated from Density)"_s),
                       Row(u"Operating Density"_s, Loc(u"59.300"), u" lb/cubic foot"_s)}
        << QStringList{};
    // The unit is changed through Select, so the form reacts as it does to a user's choice. The
    // base gravity field still holds a value, and only the mass unit keeps its row off the page.
    QTest::newRow("liquid with a mass unit: no base gravity row")
        << running << Setup(+[](frmBorewise& f) {
               Liquid(f);
               f.Select(f.cboFlowUnit, RowOf(f.cboFlowUnit, u"Pounds"_s));
           })
        << QStringList{Row(u"Flowing Specific Gravity"_s, Loc(u"0.95")), QString()} << QStringList{base};
    // Grouping and decimals stay as for a positive value, and the closing parenthesis, not the
    // last digit, stands in column 40.
    QTest::newRow("negative value in parentheses")
        << running << Setup(+[](frmBorewise& f) {
               Liquid(f);
               f.txtDeltaP.text = Loc(u"-1234.5");
           })
        << QStringList{Row(u"Differential Pressure"_s, Loc(u"(1,234.50)"), u" Inches Water"_s)} << QStringList{};

    // The label has 7 characters including its indent, then come 26 blanks and the 7 of "1.00000",
    // so the factor ends in column 40 like other values and "(assumed)" follows as a suffix.
    QTest::newRow("Zf assumed, point locale")
        << std::optional(enUS) << Setup(+[](frmBorewise& f) { Gas(f); })
        << QStringList{Row(u"Operating Temperature"_s, u"70.00"_s, u" Deg F"_s),
                       Row(u"Operating Pressure"_s, u"300.00"_s, u" PSI (gauge)"_s), Row(base, u"0.65"_s),
                       u"Compressibility Factor:"_s,
                       u"     Zf"_s + Spaces(26) + u"1.00000 (assumed)"_s, QString()}
        << QStringList{u"  ***"_s};
    QTest::newRow("Zf assumed, comma locale")
        << std::optional(deDE) << Setup(+[](frmBorewise& f) { Gas(f); })
        << QStringList{u"Compressibility Factor:"_s, u"     Zf"_s + Spaces(26) + u"1,00000 (assumed)"_s} << QStringList{};
    // Here the gravity field itself is hidden by a direct write, which is enough to drop its row.
    // The typed 0.9731 gains a fifth decimal.
    QTest::newRow("gas: Zf typed, degrees C, absolute, gravity field hidden")
        << running << Setup(+[](frmBorewise& f) {
               Gas(f);
               f.optCompCorrNone.value = false;
               f.optCompZf.value = true;
               f.txtZf.text = Loc(u"0.9731");
               f.optDegC.value = true;
               f.optDegF.value = false;
               f.optPabsolute.value = true;
               f.optPgauge.value = false;
               f.txtGasSGb.visible = false;
           })
        << QStringList{Row(u"Operating Temperature"_s, Loc(u"70.00"), u" Deg C"_s),
                       Row(u"Operating Pressure"_s, Loc(u"300.00"), u" PSI (absolute)"_s),
                       u"Compressibility Factor:"_s, Row(u"     Zf"_s, Loc(u"0.97310"))}
        << QStringList{base};
    // Unlike the row above, this one lets the form do the hiding, through two Select calls. The
    // block has the compressibility heading directly after the pressure, so no row of any kind may
    // stand between them.
    QTest::newRow("gas: gravity frame hidden by a mass flow with the density: no gravity row")
        << running << Setup(+[](frmBorewise& f) {
               Gas(f);
               f.Select(f.optCompDensity);
               f.txtZf.text = Loc(u"1.6");
               f.Select(f.cboFlowUnit, RowOf(f.cboFlowUnit, u"Pounds"_s));
           })
        << QStringList{Row(u"Operating Pressure"_s, Loc(u"300.00"), u" PSI (gauge)"_s), u"Compressibility Factor:"_s}
        << QStringList{base};
    // With the density correction chosen, txtZf holds a density instead of a factor: 1.6 prints as
    // 1.600 with its unit, and no Zf row appears.
    QTest::newRow("gas: operating density correction")
        << running << Setup(+[](frmBorewise& f) {
               Gas(f);
               f.optCompCorrNone.value = false;
               f.optCompDensity.value = true;
               f.txtZf.text = Loc(u"1.6");
           })
        << QStringList{u"Compressibility Factor:"_s,
                       Row(u"     Operating Density"_s, Loc(u"1.600"), u" lb/cubic foot"_s)}
        << QStringList{u"     Zf"_s};

    // A tag alone is enough to bring up the customer section. The first line then prints its label
    // with nothing after it, while an empty second line is left out altogether.
    QTest::newRow("customer: empty first and second line")
        << running << Setup(+[](frmBorewise& f) {
               Liquid(f);
               f.CustTag = u"FE-101"_s;
           })
        << QStringList{QString(), u"Customer: "_s, u"     Tag: FE-101"_s, QString()} << QStringList{};
    // A second line of blanks counts as empty, so the tag follows the first line directly. The tag
    // label prints even without a tag.
    QTest::newRow("customer: second line of blanks only")
        << running << Setup(+[](frmBorewise& f) {
               Liquid(f);
               f.Cust1 = u"Northfield Water"_s;
               f.Cust2 = u"   "_s;
           })
        << QStringList{u"Customer: Northfield Water"_s, u"     Tag: "_s} << QStringList{};
    // The 10 blanks match the width of "Customer: ", which puts the second line under the name.
    // Its own leading blank is kept, so the text starts one column further in.
    QTest::newRow("customer: second line under the first")
        << running << Setup(+[](frmBorewise& f) {
               Liquid(f);
               f.Cust1 = u"Northfield Water"_s;
               f.Cust2 = u" Plant 4"_s;
           })
        << QStringList{u"Customer: Northfield Water"_s, Spaces(10) + u" Plant 4"_s, u"     Tag: "_s} << QStringList{};

    // The remark starts in column 42, under the unit of the density row, because unit suffixes
    // open with a blank after the value's column 40. The density 0.3633 is cut to three decimals.
    QTest::newRow("steam: saturated, from the table")
        << running << Setup(+[](frmBorewise& f) { Steam(f, true, true); })
        << QStringList{Row(u"Operating Density"_s, Loc(u"0.363"), u" lb/cubic foot"_s),
                       Spaces(41) + u"(Saturated - from ASME table)"_s,
                       Row(u"Operating Pressure"_s, Loc(u"150.00"), u" PSI (gauge)"_s), QString()}
        << QStringList{base, u"Compressibility"_s};
    QTest::newRow("steam: saturated, typed density")
        << running << Setup(+[](frmBorewise& f) { Steam(f, true, false); })
        << QStringList{Spaces(41) + u"(Saturated)"_s} << QStringList{};
    QTest::newRow("steam: superheated")
        << running << Setup(+[](frmBorewise& f) { Steam(f, false, false); })
        << QStringList{Spaces(41) + u"(Superheated)"_s} << QStringList{};

    QTest::newRow("pipe, bore and beta lines")
        << running << Setup(+[](frmBorewise& f) { Liquid(f); })
        << QStringList{QString(), Row(u"Pipe Diameter"_s, Loc(u"2.067"), u" Inches"_s),
                       Row(u"Bore Diameter (approximate)"_s, Loc(u"1.034"), u" Inches"_s),
                       Row(u"Beta (approximate)"_s, Loc(u"0.50000"))}
        << QStringList{u"Warning"_s};
    // 2.067 inches is 52.50 millimetres; inches print with three decimals, millimetres with two.
    // The unit is selected before Liquid so that Liquid's field values and cleared warnings stand
    // at the end.
    QTest::newRow("pipe diameter in millimetres from the schedule row")
        << running << Setup(+[](frmBorewise& f) {
               f.Select(f.cboPipeIDUnit, 1);
               Liquid(f);
           })
        << QStringList{Row(u"Pipe Diameter"_s, Loc(u"52.50"), u" Millimeters"_s)} << QStringList{};
    // The order matters: the unit comes first so that the diameter is entered in centimetres, and
    // the answer is queued before the last row is selected, since that selection asks for it.
    QTest::newRow("pipe diameter in centimetres, user entered")
        << running << Setup(+[](frmBorewise& f) {
               f.Select(f.cboPipeIDUnit, 2);
               static_cast<FakePlatform&>(f.platform()).inputAnswers = {Loc(u"10.5")};
               f.Select(f.cboPipeID, int(f.cboPipeID.rows.size()) - 1);
               Liquid(f);
           })
        << QStringList{Row(u"Pipe Diameter (User Entered)"_s, Loc(u"10.50"), u" Centimeters"_s)} << QStringList{};

    // The range message is printed word for word from lblMsg and the plate line from its frame's
    // visibility. They share a single empty line, so neither may add one of its own when the other
    // is present.
    QTest::newRow("beta range warning and plate line: one empty line before both")
        << running << Setup(+[](frmBorewise& f) {
               Liquid(f);
               f.txtBeta.text = Loc(u"0.7");
               f.lblMsg.caption = BetaRangeMsg;
               f.fraPlateThicknessWarning.visible = true;
           })
        << QStringList{Row(u"Beta (approximate)"_s, Loc(u"0.70000")), QString(), BetaRangeMsg, PlateLine}
        << QStringList{};
    QTest::newRow("plate line alone: one empty line before it")
        << running << Setup(+[](frmBorewise& f) {
               Liquid(f);
               f.fraPlateThicknessWarning.visible = true;
           })
        << QStringList{Row(u"Beta (approximate)"_s, Loc(u"0.50000")), QString(), PlateLine} << QStringList{};

    // The frame's colour alone picks the wording: yellow gives "may" here and red gives "will" in
    // the next row, with the same field values in both.
    QTest::newRow("compressibility box, yellow frame: may")
        << running << Setup(+[](frmBorewise& f) {
               Gas(f);
               f.fraZfCompWarning.visible = true;
               f.fraZfCompWarning.back = Colour::Yellow;
           })
        << QStringList{Row(u"Beta (approximate)"_s, Loc(u"0.45000")), QString(), BoxEdge,
                       u"  * WARNING: A compressibility correction factor has not been  *"_s,
                       u"  *          entered.  At this pressure, no compressibility    *"_s, BoxMay, BoxEdge}
        << QStringList{BoxWill};
    QTest::newRow("compressibility box, red frame: will")
        << running << Setup(+[](frmBorewise& f) {
               Gas(f);
               f.fraZfCompWarning.visible = true;
               f.fraZfCompWarning.back = Colour::Red;
           })
        << QStringList{BoxWill, BoxEdge} << QStringList{BoxMay};
    // The empty block expects no particular line; this row tests only that the box is missing,
    // since a visible frame must not count outside gas.
    QTest::newRow("compressibility frame shown for steam: no box")
        << running << Setup(+[](frmBorewise& f) {
               Steam(f, false, false);
               f.fraZfCompWarning.visible = true;
           })
        << QStringList{} << QStringList{u"  ***"_s};
}

void TestReportPage::lines()
{
    QFETCH(std::optional<QLocale>, locale);
    QFETCH(Setup, setup);
    QFETCH(QStringList, block);
    QFETCH(QStringList, absent);

    // Without a locale of its own the row keeps the current default. The guard must come before
    // the form and the setup, because both the typed texts and the printed numbers depend on the
    // locale.
    ScopedLocale guard(locale.value_or(QLocale()));
    FreshForm fresh;
    setup(fresh.form);
    const QStringList texts = BuildReportPage(fresh.form, fresh.platform, fresh.form.logoPath, PrintDate).Texts();

    // The bar at the end of each line makes trailing blanks visible in a failure message, as after
    // an empty tag.
    const auto shown = [&] { return u"\n"_s + texts.join(u"|\n"_s); };
    // An empty block counts as found. Otherwise a window of the block's length slides over the
    // page, and all its lines must match in one place, so extra or missing lines between them fail
    // the row.
    bool found = block.isEmpty();
    for (qsizetype i = 0; !found && i + block.size() <= texts.size(); ++i)
        found = texts.mid(i, block.size()) == block;
    QVERIFY2(found, qPrintable(u"expected consecutive lines\n"_s + block.join(u"|\n"_s) + u"|\nin"_s + shown()));
    for (const QString& start : absent)
        for (const QString& text : texts)
            QVERIFY2(!text.startsWith(start), qPrintable(start + u" printed:"_s + shown()));
    // A fatal state announces itself in a message box, so a quiet platform shows that the page was
    // built without one.
    QVERIFY2(fresh.platform.boxes.isEmpty(), "a message box was shown");
}

void TestReportPage::layoutSteps()
{
    FreshForm fresh;
    Gas(fresh.form);
    // The warning box makes the body longer, which gives the fixed position of the notes something
    // to withstand.
    fresh.form.fraZfCompWarning.visible = true;
    const ReportPage page = BuildReportPage(fresh.form, fresh.platform, u"/opt/logo.jpg"_s, PrintDate);
    const QList<DrawStep>& steps = page.steps;
    using K = DrawStep::Kind;

    // Font, origin, position and logo come first, then three empty lines and the title.
    QCOMPARE(steps.size() > 8, true);
    // The fixed indexes rely on the size check above: a failed QCOMPARE leaves the function before
    // any of them is used.
    QCOMPARE(steps[0].kind, K::Font);
    QCOMPARE(steps[0].font, (ReportFont{u"Courier New"_s, 12, true, false}));
    QCOMPARE(steps[1].kind, K::MoveOrigin);
    QCOMPARE(steps[2].kind, K::MoveTo);
    QCOMPARE(steps[2].at, QPointF(0, 0));
    QCOMPARE(steps[3].kind, K::Picture);
    QCOMPARE(steps[3].text, u"/opt/logo.jpg"_s);
    const QList<ReportLine> lines = page.Lines();
    QCOMPARE(page.Texts().mid(0, 4),
             (QStringList{{}, {}, {}, u"Orifice calculation for Bore size - Flange Taps - Gas"_s}));

    // The notes start at 8000 in 10-point italic, however long the body is.
    qsizetype notes = -1;
    for (qsizetype i = 0; i < steps.size(); ++i)
        if (steps[i].kind == K::MoveTo && steps[i].at == QPointF(0, ReportNotesTop))
            notes = i;
    // Beyond 3 means that the move was found at all, as -1 marks none, and that it comes after the
    // opening steps, which contain a MoveTo themselves.
    QVERIFY(notes > 3);
    QCOMPARE(steps[notes + 1].font, (ReportFont{u"Courier New"_s, 10, false, true}));
    QCOMPARE(steps[notes + 2].kind, K::Text);
    QVERIFY(steps[notes + 2].text.startsWith(u"Note: Values for the beta ratio are approximate"_s));

    // Contact block in 8 points: the first office in bold runs on into its telephone numbers in
    // regular type on the same line; then two empty lines and the final line in 10-point bold.
    qsizetype joined = -1;
    // Keeps the last text step that does not end its line. The steps after it must then be a font
    // change and more text, which is how one printed line gets two typefaces.
    for (qsizetype i = notes; i < steps.size(); ++i)
        if (steps[i].kind == K::Text && !steps[i].endLine)
            joined = i;
    QVERIFY(joined > notes);
    QCOMPARE(steps[joined].font, (ReportFont{u"Courier New"_s, 8, true, false}));
    QCOMPARE(steps[joined + 1].font, (ReportFont{u"Courier New"_s, 8, false, false}));
    QCOMPARE(steps[joined + 2].kind, K::Text);
    const ReportLine last = lines.last();
    QCOMPARE(last.font, (ReportFont{u"Courier New"_s, 10, true, false}));
    QCOMPARE(lines[lines.size() - 2].text, QString());
    QCOMPARE(lines[lines.size() - 3].text, QString());
    QCOMPARE(steps.last().kind, K::Text);

    // The maker is fictional and its address a reserved example domain.
    QVERIFY(last.text.contains(u"www.example.com"_s));
}

void TestReportPage::origin()
{
    // Letter and A4 in 1/1440 inch, kept in single precision.
    const QPointF letter = ReportOrigin(12240, 15840), a4 = ReportOrigin(11906, 16838);
    // The origin is 6 % of the width and 4.5 % of the height: 12240 x 0.06 = 734.4 and 15840 x
    // 0.045 = 712.8. QPointF holds doubles, so a value rounded to single precision would differ
    // from 734.4 in its far digits; narrowing it to float makes the comparison exact.
    QCOMPARE(float(letter.x()), 734.4f);
    QCOMPARE(float(letter.y()), 712.8f);
    QCOMPARE(float(a4.x()), 714.36f);
    QCOMPARE(float(a4.y()), 757.71f);
}

void TestReportPage::finalLineDate_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("ending");
    QTest::newRow("English month names") << enUS << u" 05 Mar 2002"_s;
    // The German short name has four letters, so cutting month names to three would fail here.
    QTest::newRow("German month names") << deDE << u" 05 März 2002"_s;
}

void TestReportPage::finalLineDate()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, ending);
    ScopedLocale guard(locale);
    FreshForm fresh;
    Liquid(fresh.form);
    // The date closes the last line of the page, so only that line's ending is compared.
    const QString last = BuildReportPage(fresh.form, fresh.platform, {}, PrintDate).Texts().last();
    QVERIFY2(last.endsWith(ending), qPrintable(last));
}

void TestReportPage::fatal_data()
{
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QString>("reason");
    QTest::newRow("no calculation mode") << Setup(+[](frmBorewise& f) {
        f.optCalcBeta.value = false;
    }) << u"Calculation type not selected"_s;
    QTest::newRow("unknown flow type") << Setup(+[](frmBorewise& f) { f.FlowType = std::nullopt; })
                                       << u"Orifice type not specified"_s;
    // Renames the unit in the list entry that is currently selected, so the page meets a name it
    // does not know while the selection itself stays valid.
    QTest::newRow("unknown pipe ID unit") << Setup(+[](frmBorewise& f) {
        f.PipeIDUnitList[f.cboPipeIDUnit.index][1] = u"Furlongs"_s;
    }) << u"Unrecognized pipe ID unit for 'User Entered' pipe ID"_s;
}

void TestReportPage::fatal()
{
    QFETCH(Setup, setup);
    QFETCH(QString, reason);
    FreshForm fresh;
    Gas(fresh.form);
    // Gas first fills in a page that could be printed, which leaves the setup's single change as
    // the only cause of the fatal end.
    setup(fresh.form);
    bool ended = false;
    // The end of the program reaches the test as an exception, so the run can go on and look at
    // the box that was shown before it.
    try {
        BuildReportPage(fresh.form, fresh.platform, {}, PrintDate);
    } catch (const ProgramEnded&) {
        ended = true;
    }
    QVERIFY(ended);
    QCOMPARE(fresh.platform.boxes.size(), 1);
    QCOMPARE(fresh.platform.boxes[0].title, u"Fatal Error"_s);
    QVERIFY(fresh.platform.boxes[0].text.contains(reason));
}

void TestReportPage::pdfName()
{
    FreshForm fresh;
    QCOMPARE(ReportPdfName(fresh.form, PrintDate), u"Borewise report 2002-03-05.pdf"_s);
    fresh.form.CustTag = u"  FE-101/A: line 4 "_s;
    QCOMPARE(ReportPdfName(fresh.form, PrintDate), u"Borewise report FE-101_A_ line 4 2002-03-05.pdf"_s);
}

// No GUI application is needed, because the page is built as a list of steps and never drawn here.
QTEST_GUILESS_MAIN(TestReportPage)
#include "TestReportPage.moc"
