// A case saved by the window is sized by the batch tool to the window's own result, beta, bore
// and message, and opens again in the window where it was: for every flow type, mode, option,
// unit kind and a user-entered pipe, in a point and a comma locale.

#include "batch/BatchRow.h"
#include "cases/CaseDocument.h"
#include "tests/batch/BatchTestFiles.h"
#include "tests/form/FormTest.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <functional>

using namespace borewise;
using namespace borewise::batch;
using namespace borewise::cases;
using namespace borewise::test;
using namespace Qt::StringLiterals;

namespace {

using Drive = std::function<void(frmBorewise&, FakePlatform&)>;

// One way to fill in a fresh form. The name labels the test row; drive makes the choices and
// entries, and gets the platform too because some choices ask for an input.
struct Case {
    const char* name;
    Drive drive;
};

// Types `english` (a number written with a point) into a field in the locale's format.
void Type(frmBorewise& form, TextField& field, QStringView english)
{
    // TypeInto gets the locale's form of the number. Moving the focus to no control then ends the
    // entry, so the next step does not start with this field still being edited.
    TypeInto(form, field.id, english);
    form.SetFocus(ControlId::None);
}

// Pastes a text into a field as it stands: what the key filter would not let through.
void Paste(frmBorewise& form, TextField& field, const QString& text)
{
    // The field needs the focus before the edit, and loses it afterwards as it does in Type.
    form.SetFocus(field.id);
    form.UserEdit(field, text);
    form.SetFocus(ControlId::None);
}

// Finds the first flow unit whose second list column is the given kind, or -1. The list is read as
// it stands at the call, so a case picks its flow type first.
int KindRow(const frmBorewise& form, const char* kind)
{
    for (int i = 0; i < form.FlowUnitList.size(); ++i) {
        if (form.FlowUnitList[i].value(1) == QLatin1StringView(kind))
            return i;
    }
    return -1;
}

// Compares with the spaces around the row text removed. A text that is not in the list stops the
// whole program, so a case cannot go on with a wrong unit.
int Row(const ComboBox& combo, QStringView text)
{
    for (int i = 0; i < combo.rows.size(); ++i) {
        if (combo.rows[i].trimmed() == text)
            return i;
    }
    qFatal("no row %s", qPrintable(text.toString()));
}

// The temperature, pressure and gravity that several gas cases share. The caller adds the mode and
// the other inputs.
void GasBasics(frmBorewise& form)
{
    Type(form, form.txtTf, u"60");
    Type(form, form.txtPf, u"100");
    Type(form, form.txtGasSGb, u"1");
}

// Built on first use and then shared, so an index stays valid between the data function and the
// test. The order of steps inside a drive matters: flow type and units come before the numbers
// that depend on them.
const QList<Case>& Cases()
{
    static const QList<Case> cases{
        {"gas flow, start-up choices",
         [](frmBorewise& f, FakePlatform&) {
             f.Select(f.optCalcFR);
             Type(f, f.txtDeltaP, u"100");
             Type(f, f.txtBeta, u"0.5");
             GasBasics(f);
         }},
        {"gas dp, Celsius, absolute, Zf, other units",
         [](frmBorewise& f, FakePlatform&) {
             f.Select(f.optCalcDP);
             f.Select(f.optDegC);
             f.Select(f.optPabsolute);
             f.Select(f.optCompZf);
             f.Select(f.cboFlowUnit, 2);
             f.Select(f.cboTimeUnit, 1);
             f.Select(f.cboPressUnit, 1);
             f.Select(f.cboDeltaPunit, 2);
             Type(f, f.txtFlow, u"5000");
             Type(f, f.txtBeta, u"0.55");
             Type(f, f.txtTf, u"20.5");
             Type(f, f.txtPf, u"150");
             Type(f, f.txtGasSGb, u"0.65");
             Type(f, f.txtZf, u"0.95");
         }},
        {"gas beta, density correction, mass flow unit",
         [](frmBorewise& f, FakePlatform&) {
             // No mode is selected here or in the liquid beta case, so both run in the mode a
             // fresh form starts with.
             Type(f, f.txtGasSGb, u"0.6");
             f.Select(f.optCompDensity);
             f.Select(f.cboFlowUnit, KindRow(f, "M"));
             f.Select(f.cboZfDensityUnit, 1);
             Type(f, f.txtFlow, u"1500");
             Type(f, f.txtDeltaP, u"80");
             Type(f, f.txtTf, u"70");
             Type(f, f.txtPf, u"250");
             Type(f, f.txtZf, u"0.5");
         }},
        {"liquid flow, specific gravity entered",
         [](frmBorewise& f, FakePlatform&) {
             f.Select(f.optLiquid);
             f.Select(f.optCalcFR);
             Type(f, f.txtDeltaP, u"50");
             Type(f, f.txtBeta, u"0.6");
             Type(f, f.txtSGf, u"0.9");
             Type(f, f.txtSGb, u"1");
         }},
        {"liquid beta, specific gravity from density",
         [](frmBorewise& f, FakePlatform&) {
             f.Select(f.optLiquid);
             f.Select(f.optSgCalc);
             f.Select(f.cboDensityUnit, 1);
             Type(f, f.txtDensity, u"980.5");
             Type(f, f.txtSGb, u"1");
             Type(f, f.txtFlow, u"100");
             Type(f, f.txtDeltaP, u"100");
         }},
        {"liquid dp, mass flow unit",
         [](frmBorewise& f, FakePlatform&) {
             f.Select(f.optLiquid);
             f.Select(f.optCalcDP);
             f.Select(f.cboFlowUnit, KindRow(f, "M"));
             Type(f, f.txtSGf, u"1.02");
             Type(f, f.txtFlow, u"2000");
             Type(f, f.txtBeta, u"0.45");
         }},
        {"steam dp, saturated, table density",
         [](frmBorewise& f, FakePlatform&) {
             f.Select(f.optSteam);
             f.Select(f.optCalcDP);
             f.Select(f.optSaturated);
             f.Select(f.optSteamTbl);
             Type(f, f.txtPf, u"100");
             Type(f, f.txtFlow, u"1000");
             Type(f, f.txtBeta, u"0.5");
         }},
        {"steam flow, superheated, density entered, bore typed",
         [](frmBorewise& f, FakePlatform&) {
             f.Select(f.optSteam);
             f.Select(f.optCalcFR);
             f.Select(f.optSuperheated);
             f.Select(f.optSteamUser);
             f.Select(f.cboDensityUnit, 1);
             f.Select(f.cboPressUnit, 2);
             Type(f, f.txtDensity, u"4.8");
             Type(f, f.txtPf, u"1200");
             Type(f, f.txtDeltaP, u"80");
             Type(f, f.txtOriBoreDia, u"1");
         }},
        {"user-entered pipe in millimetres, bore typed",
         [](frmBorewise& f, FakePlatform& p) {
             f.Select(f.optCalcFR);
             f.Select(f.cboPipeIDUnit, Row(f.cboPipeIDUnit, u"Millimeters"));
             f.Select(f.cboNomSize, 5);
             // The answer is queued before the last pipe row is selected, because that choice asks
             // for the diameter at once. The unit was set earlier, so 100.5 is taken as
             // millimetres.
             p.inputAnswers << Loc(u"100.5");
             f.Select(f.cboPipeID, int(f.cboPipeID.rows.size()) - 1);
             Type(f, f.txtOriBoreDia, u"50");
             Type(f, f.txtDeltaP, u"120");
             GasBasics(f);
         }},
        {"user-entered pipe in inches",
         [](frmBorewise& f, FakePlatform& p) {
             MakeLiquid(f);
             f.Select(f.optCalcFR);
             p.inputAnswers << Loc(u"3.5");
             f.Select(f.cboPipeID, int(f.cboPipeID.rows.size()) - 1);
             Type(f, f.txtBeta, u"0.4");
             Type(f, f.txtDeltaP, u"25");
         }},
        {"bore in millimetres on an inch pipe",
         [](frmBorewise& f, FakePlatform&) {
             f.Select(f.optCalcDP);
             // The pipe stays in inches while the bore is given in millimetres: 25 mm is about
             // 0.984 inch. The row has to carry both units.
             f.Select(f.cboOriBoreUnit, Row(f.cboOriBoreUnit, u"Millimeters"));
             Type(f, f.txtOriBoreDia, u"25");
             Type(f, f.txtFlow, u"9000");
             GasBasics(f);
         }},
        {"8-inch pipe with the plate deflection warning",
         [](frmBorewise& f, FakePlatform&) {
             f.Select(f.optCalcFR);
             f.Select(f.cboNomSize, NomSizeIndex(u"8"));
             f.Select(f.cboPipeID, 2);
             Type(f, f.txtDeltaP, u"200");
             Type(f, f.txtBeta, u"0.5");
             GasBasics(f);
         }},
        {"beta outside the standard range",
         [](frmBorewise& f, FakePlatform&) {
             f.Select(f.optCalcDP);
             Type(f, f.txtFlow, u"20000");
             Type(f, f.txtBeta, u"0.7");
             GasBasics(f);
         }},
        {"missing data: a message, no result",
         [](frmBorewise& f, FakePlatform&) {
             // Pressure and gas gravity are not typed, so the window can only show a message. The
             // saved row must bring the batch tool to the same one.
             f.Select(f.optCalcFR);
             Type(f, f.txtDeltaP, u"100");
             Type(f, f.txtBeta, u"0.5");
             Type(f, f.txtTf, u"60");
         }},
        {"a grouped number and a text that is no number, pasted",
         [](frmBorewise& f, FakePlatform&) {
             f.Select(f.optCalcDP);
             // The grouping comma and the word below reach the fields only by pasting. The saved
             // row must still be accepted without an error and lead to the window's own message.
             Paste(f, f.txtFlow, Loc(u"12,345.5"));
             Type(f, f.txtBeta, u"0.5");
             Paste(f, f.txtTf, u"warm"_s);
             Type(f, f.txtPf, u"100");
             Type(f, f.txtGasSGb, u"1");
         }},
        {"a flow result that becomes an input",
         [](frmBorewise& f, FakePlatform&) {
             f.Select(f.optCalcFR);
             Type(f, f.txtDeltaP, u"100");
             Type(f, f.txtBeta, u"0.5");
             GasBasics(f);
             // The flow just calculated stays in its field and turns into the input for dp. Nobody
             // typed it, yet the row has to save it; the new beta then gives a different dp.
             f.Select(f.optCalcDP);
             Type(f, f.txtBeta, u"0.6");
         }},
    };
    return cases;
}

// The result, beta, bore and message a window shows.
struct Shown {
    QString result, beta, bore, message;
};

Shown ShownBy(const frmBorewise& f)
{
    // The field that holds the result depends on the mode. When beta is calculated, result and
    // beta are the same text.
    const QString& result = f.optCalcFR.value ? f.txtFlow.text : f.optCalcDP.value ? f.txtDeltaP.text : f.txtBeta.text;
    return {result, f.txtBeta.text, f.txtOriBoreDia.text, f.lblMsg.caption};
}

// A window's text as the batch tool writes it: every number of the locale's format with a
// decimal point and a grouping comma. Texts of fixed wording ("0.15 to 0.67") are no
// number of a comma locale and stay as they are.
QString PointForm(const QString& text)
{
    if (!UsesDecimalComma())
        return text;
    // A match starts and ends with a digit, so punctuation after a number stays outside: in
    // "12,5." only 12,5 is taken.
    static const QRegularExpression number(u"\\d(?:[\\d.,]*\\d)?"_s);
    QString out;
    qsizetype at = 0;
    for (const QRegularExpressionMatch& m : number.globalMatch(text)) {
        out += text.mid(at, m.capturedStart() - at);
        QString token = m.captured();
        bool ok = false;
        // Uses the default locale, so the text has to be converted while the locale that produced
        // it is still set.
        QLocale().toDouble(token, &ok);
        if (ok) {
            for (QChar& c : token)
                c = c == u'.' ? u',' : c == u',' ? u'.' : c;
        }
        out += token;
        at = m.capturedEnd();
    }
    // Adds the text after the last match; without any match that is the whole text.
    return out + text.mid(at);
}

Shown PointForm(const Shown& s)
{
    return {PointForm(s.result), PointForm(s.beta), PointForm(s.bore), PointForm(s.message)};
}

// The window after a case was entered, with the file it saves.
struct Saved {
    Shown shown;
    std::vector<std::string> cells;
};

// Works in the locale that is set at the call, so the caller's ScopedLocale has to be alive.
// Nothing is written to disk: the cells are what a case file would hold.
Saved EnterAndSave(const Case& c)
{
    FreshForm w;
    c.drive(w.form, w.platform);
    // Ends the last entry before the texts and cells are read, also for a drive whose final step
    // is not a typed one.
    w.form.SetFocus(ControlId::None);
    // The comma and the quotes force the tag to be quoted and escaped in the file. The umlaut in
    // the customer name does the same service for the text encoding.
    w.form.CustTag = u"FT-101, \"north\""_s;
    w.form.Cust1 = u"Müller Gas"_s;
    return {ShownBy(w.form), CaseCells(w.form)};
}

Shown FromBatch(const RowOutput& out) { return {out.result, out.beta, out.bore, out.message}; }

// A failed QCOMPARE returns only from this helper. The failure is recorded, but the calling test
// goes on with its next line.
void CompareShown(const Shown& actual, const Shown& expected)
{
    QCOMPARE(actual.result, expected.result);
    QCOMPARE(actual.beta, expected.beta);
    QCOMPARE(actual.bore, expected.bore);
    QCOMPARE(actual.message, expected.message);
}

// Any name other than de_DE gives the English locale.
const QLocale& LocaleNamed(const QString& name) { return name == u"de_DE" ? deDE : enUS; }

}  // namespace

class TestCaseRoundTrip : public QObject {
    Q_OBJECT

private slots:
    void saveSizeOpen_data();
    void saveSizeOpen();
    void batchTool();
    void everyUnitRowOpensAgain();
};

void TestCaseRoundTrip::saveSizeOpen_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("locale");
    // Every case runs once per locale, and the locale in the row name tells the two apart.
    for (const char* locale : {"en_US", "de_DE"}) {
        for (int i = 0; i < Cases().size(); ++i)
            QTest::addRow("%s, %s", Cases()[i].name, locale) << i << QString::fromLatin1(locale);
    }
}

// Saved in either locale, the case is the same row; the batch tool sizes it to what the window
// shows, and it opens into a window that shows it again and saves the same row.
void TestCaseRoundTrip::saveSizeOpen()
{
    QFETCH(int, index);
    QFETCH(QString, locale);
    const Case& c = Cases()[index];

    Saved english;
    {
        // The reference row is made in an inner block, so its locale ends before the tested one is
        // set.
        ScopedLocale scope(enUS);
        english = EnterAndSave(c);
    }
    ScopedLocale scope(LocaleNamed(locale));
    const Saved saved = EnterAndSave(c);
    // The cells must not depend on the locale: 0.5 typed as 0,5 in the German window is saved as
    // the same text.
    QVERIFY(saved.cells == english.cells);
    // Guards the comparisons below, which would also pass if both sides showed nothing.
    QVERIFY(!saved.shown.message.isEmpty() || !saved.shown.result.isEmpty());

    const QByteArray file = CaseFileText({saved.cells});
    const auto records = CsvRecords(file);
    // The header and the one row.
    QCOMPARE(records.size(), std::size_t(2));
    Header header;
    QString error;
    QVERIFY(header.Parse(records[0], error));
    RowOutput out;
    {
        // The row is sized in the English locale whatever the window used. The block ends before
        // PointForm is called, which needs the window's locale to know whether to swap the
        // symbols.
        ScopedLocale batch(enUS);
        out = RunRow(header, records[1]);
    }
    QCOMPARE(out.error, QString());
    QCOMPARE(out.tag, u"FT-101, \"north\""_s);
    CompareShown(FromBatch(out), PointForm(saved.shown));

    QTemporaryDir dir;
    const QString path = dir.filePath(u"case.csv"_s);
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(file);
    // Closing writes out the buffered bytes; ReadCaseFile opens the file by its path and would
    // otherwise find it incomplete.
    f.close();
    CaseBook book;
    QVERIFY2(ReadCaseFile(path, book, error), qPrintable(error));
    FreshForm opened;
    // An empty text means that the row was opened without a refusal.
    QCOMPARE(OpenCaseRow(opened.form, book, 0), QString());
    // Both windows ran in the same locale, so their texts are compared without PointForm.
    CompareShown(ShownBy(opened.form), saved.shown);
    QCOMPARE(opened.form.CustTag, u"FT-101, \"north\""_s);
    QCOMPARE(opened.form.Cust1, u"Müller Gas"_s);
    // Closes the circle: the cells of the opened window equal those it was opened from.
    QVERIFY(CaseCells(opened.form) == saved.cells);
}

// The saved rows of every case in both locales, run through borewise-batch itself.
void TestCaseRoundTrip::batchTool()
{
    std::vector<std::vector<std::string>> rows;
    QList<Shown> expected;
    for (const QLocale& locale : {enUS, deDE}) {
        // Lives for the whole inner loop, since both the entry and PointForm depend on the locale.
        ScopedLocale scope(locale);
        for (const Case& c : Cases()) {
            const Saved saved = EnterAndSave(c);
            rows.push_back(saved.cells);
            expected << PointForm(saved.shown);
        }
    }
    QTemporaryDir dir;
    const QString path = WriteInputFile(dir, CaseFileText(rows), u"cases.csv"_s);

    QProcess tool;
    // BATCH_TOOL is a macro with the path of the program, set by the build. All rows go through a
    // single run.
    tool.start(QStringLiteral(BATCH_TOOL), {path});
    QVERIFY(tool.waitForFinished(60000));
    const auto output = CsvRecords(tool.readAllStandardOutput());
    // One output record per case, in the order of the input, after a header record.
    QCOMPARE(output.size(), rows.size() + 1);
    int cells = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& r = output[i + 1];
        // The tenth output cell holds the error and must be empty. The second to fifth are result,
        // beta, bore and message, in the order of Shown.
        QCOMPARE(QString::fromStdString(r[9]), QString());
        const Shown got{QString::fromStdString(r[1]), QString::fromStdString(r[2]), QString::fromStdString(r[3]),
                        QString::fromStdString(r[4])};
        CompareShown(got, expected[qsizetype(i)]);
        // Four cells per row: sixteen cases in two locales make 32 rows and 128 cells.
        cells += 4;
    }
    qInfo("%zu cases saved and sized by borewise-batch, %d cells compared, 0 differences", rows.size(), cells);
}

// Every row of every unit list the batch row names by its text opens at the same row again.
void TestCaseRoundTrip::everyUnitRowOpensAgain()
{
    struct Unit {
        // A pointer to the member, not to one combo box, so the same list can be reached in the
        // window that saves and in the one that opens.
        ComboBox frmBorewise::*combo;
        Drive setUp;
    };
    const Drive none = [](frmBorewise&, FakePlatform&) {};
    // The setup brings the form into the state in which the list is tested. The flow unit list
    // appears three times, once for each flow type.
    const QList<Unit> units{
        {&frmBorewise::cboFlowUnit, none},
        {&frmBorewise::cboFlowUnit, [](frmBorewise& f, FakePlatform&) { f.Select(f.optLiquid); }},
        {&frmBorewise::cboFlowUnit, [](frmBorewise& f, FakePlatform&) { f.Select(f.optSteam); }},
        {&frmBorewise::cboTimeUnit, none},
        {&frmBorewise::cboDeltaPunit, none},
        {&frmBorewise::cboPressUnit, none},
        {&frmBorewise::cboDensityUnit, [](frmBorewise& f, FakePlatform&) { f.Select(f.optSteam); }},
        {&frmBorewise::cboZfDensityUnit, [](frmBorewise& f, FakePlatform&) { f.Select(f.optCompDensity); }},
        {&frmBorewise::cboPipeIDUnit, none},
        {&frmBorewise::cboOriBoreUnit, none},
        {&frmBorewise::cboNomSize, none},
        {&frmBorewise::cboPipeID, [](frmBorewise& f, FakePlatform&) { f.Select(f.cboNomSize, 10); }},
    };
    QTemporaryDir dir;
    const QString path = dir.filePath(u"unit.csv"_s);
    for (const Unit& unit : units) {
        FreshForm w;
        unit.setUp(w.form, w.platform);
        // The last pipe row asks for a diameter instead of naming a listed pipe, so it is left out
        // here; the user-entered pipe cases cover it.
        const int rows = int((w.form.*unit.combo).rows.size()) - (unit.combo == &frmBorewise::cboPipeID ? 1 : 0);
        for (int row = 0; row < rows; ++row) {
            w.form.Select(w.form.*unit.combo, row);
            QFile f(path);
            // The same file is used for every unit row; truncating it removes the previous
            // content.
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(CaseFileText({CaseCells(w.form)}));
            f.close();
            CaseBook book;
            QString error;
            QVERIFY2(ReadCaseFile(path, book, error), qPrintable(error));
            // A fresh window for each row, so the index found below comes from the file and not
            // from an earlier round.
            FreshForm opened;
            QCOMPARE(OpenCaseRow(opened.form, book, 0), QString());
            QCOMPARE((opened.form.*unit.combo).index, row);
        }
    }
}

QTEST_GUILESS_MAIN(TestCaseRoundTrip)
#include "TestCaseRoundTrip.moc"
