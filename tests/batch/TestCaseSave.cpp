// Saving a case into the file it came from changes nothing the user did not change: saved
// unchanged, the file is byte for byte what it was; saved after one change, only the changed
// cells differ. A file changed behind the window's back is not written over, a save that would
// make the file too large to open again is refused, and files that are not regular files are
// refused at once.

#include "batch/BatchRow.h"
#include "batch/MethodSheetColumns.h"
#include "cases/CsvReader.h"
#include "form/frmMethodSheet.h"
#include "tests/batch/CaseWindow.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>

#include <chrono>

using namespace borewise;
using namespace borewise::cases;
using namespace borewise::test;
using namespace Qt::StringLiterals;

namespace {

// The one-column file of the large cases: `rows` rows "r0", "r1", ... under the header "tag",
// padded with blanks in the last tag to `size` bytes.
QByteArray OneColumnFile(qint64 size)
{
    QByteArray bytes = "tag\n";
    bytes.reserve(size);
    for (int r = 0; bytes.size() + 12 < size; ++r)
        bytes += 'r' + QByteArray::number(r) + '\n';
    bytes += QByteArray(size - bytes.size() - 1, ' ') + '\n';
    return bytes;
}

// `bytes` with the first `from` after `after` made `to`.
QByteArray Replaced(QByteArray bytes, const QByteArray& after, const QByteArray& from, const QByteArray& to)
{
    const qsizetype at = bytes.indexOf(from, bytes.indexOf(after) + after.size());
    bytes.replace(at, from.size(), to);
    return bytes;
}

const QByteArray GasRow = "tag,flow_type,calculate,dp,beta,temperature,pressure,gas_sg\n";

}  // namespace

class TestCaseSave : public QObject {
    Q_OBJECT

private slots:
    void init() { dir_ = std::make_unique<QTemporaryDir>(); }
    void roundTrip_data();
    void roundTrip();
    void atTheLimit();
    void rowsThatStayRows();
    void changedBehindTheWindow();
    void notFiles();
    void sheetFigures();
    void tagsAsShown();

private:
    QString Path(const char* name) const { return dir_->filePath(QString::fromLatin1(name)); }
    std::unique_ptr<QTemporaryDir> dir_;
};

void TestCaseSave::roundTrip_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QByteArray>("changed");  // after the differential pressure typed as 75

    const QByteArray sheet = "tag,flow_type,calculate,dp,beta,temperature,pressure,gas_sg,viscosity_cp,"
                             "isentropic_exponent\nA,gas,flow,100,0.5,60,100,1,2.5,1.4\n";
    QTest::newRow("one row with the method sheet columns")
        << sheet << QString() << Replaced(sheet, "flow,", "100", "75");
    // A liquid in flow mode uses no flow (its result), density, temperature or pressure.
    const QByteArray unused = "tag,flow_type,calculate,flow,dp,beta,sg_flowing,sg_base,density,temperature,"
                              "pressure\nA,liquid,flow,999,100,0.5,1,1,62.4,60,100\n";
    QTest::newRow("cells the case does not use") << unused << QString() << Replaced(unused, "999,", "100", "75");
    const QByteArray crlf = "\xef\xbb\xbftag,flow_type,calculate,dp,beta,temperature,pressure,gas_sg\r\n"
                            "A,gas,flow,100,0.5,60,100,1\r\nB,gas,flow,50,0.4,60,100,1\r\n";
    QTest::newRow("CRLF and a byte order mark") << crlf << u"A"_s << Replaced(crlf, "A,gas,flow,", "100", "75");
    const QByteArray quoted = "tag,customer,flow_type,calculate,dp,beta,temperature,pressure,gas_sg\n"
                              "\"A\",\"two\nlines, \"\"quoted\"\"\",gas,flow,100,0.5,60,100,1";
    QTest::newRow("quoted cells, one with a line break, no last line end")
        << quoted << QString() << Replaced(quoted, "flow,", "100", "75");
    const QByteArray spelling = "tag,flow_type,calculate,dp,beta,schedule,pipe_id,pipe_id_unit,temperature,"
                                "pressure,gas_sg\nA,gas,flow,100,0.5,Other (User Entered),52.5,Millimeters,60,100,1\n";
    QTest::newRow("a number's own spelling") << spelling << QString() << Replaced(spelling, "flow,", "100", "75");
    const QByteArray several = GasRow
                               + "A,gas,flow,100,0.5,60,100,1\nB,gas,flow,100,0.4,60,100,1\n"
                                 "C,\"bad\xff\",flow,100,0.5,60,100,1\n";
    QTest::newRow("the middle row of three, one not UTF-8")
        << several << u"B"_s << Replaced(several, "B,gas,flow,", "100", "75");
    // Typing the differential pressure adds its column; the other rows stay shorter.
    const QByteArray large = OneColumnFile(MaxCaseFileBytes - 64);
    QByteArray grown = Replaced(large, "\nr3", "\n", ",75\n");
    grown.insert(3, ",dp");
    QTest::newRow("64 MiB of one column") << large << u"r3"_s << grown;
}

void TestCaseSave::roundTrip()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, tag);
    QFETCH(QByteArray, changed);
    const QString path = Path("case.csv");
    Write(path, bytes);
    Window w;
    QVERIFY(w.document.Open(path, tag));
    QVERIFY(!w.document.Modified());
    QVERIFY(w.document.Save());
    QCOMPARE(Read(path), bytes);

    TypeInto(w.form, ControlId::txtDeltaP, u"75");
    QVERIFY(w.document.Modified());
    QVERIFY(w.document.Save());
    QVERIFY(!w.document.Modified());
    const QByteArray saved = Read(path);
    QCOMPARE(saved.size(), changed.size());
    QVERIFY(saved == changed);
    // Saved again from the new state, and opened again where it was.
    QVERIFY(w.document.Save());
    QVERIFY(Read(path) == changed);
    Window again;
    QVERIFY(again.document.Open(path, tag));
    QCOMPARE(again.form.txtDeltaP.text, u"75"_s);
    QVERIFY(CaseCells(again.form) == CaseCells(w.form));
}

// A change that would take the file past what Open Case opens is refused before anything is
// written.
void TestCaseSave::atTheLimit()
{
    const QString path = Path("full.csv");
    const QByteArray bytes = OneColumnFile(MaxCaseFileBytes);
    Write(path, bytes);
    Window w;
    QVERIFY(w.document.Open(path, u"r1"_s));
    TypeInto(w.form, ControlId::txtDeltaP, u"75");
    QVERIFY(!w.document.Save());
    QCOMPARE(LastBox(w.platform),
             u"The case was not saved: full.csv would be larger than 64 MiB, which Open Case does not open."_s);
    QVERIFY(Read(path) == bytes);
    QVERIFY(w.document.Modified());
}

// A row whose one cell is cleared stays a row; a column is not appended to a file with a row
// longer than its header, whose extra cell the column would take.
void TestCaseSave::rowsThatStayRows()
{
    const QString path = Path("tags.csv");
    Write(path, "tag\nA\nB\n");
    Window w;
    QVERIFY(w.document.Open(path, u"A"_s));
    w.form.CustTag.clear();
    QVERIFY(w.document.Save());
    QCOMPARE(Read(path), QByteArray("tag\n\"\"\nB\n"));

    const QByteArray longer = "tag,dp\nA,100\nB,100,7\n";
    Write(path, longer);
    QVERIFY(w.document.Open(path, u"A"_s));
    w.form.Cust1 = u"customer"_s;
    QVERIFY(!w.document.Save());
    QVERIFY2(LastBox(w.platform).contains(u"a row of the file has more cells than its header"_s),
             qPrintable(LastBox(w.platform)));
    QCOMPARE(Read(path), longer);
}

// Rows added, the case's row edited, or the file touched behind the window's back: the save is
// refused with the reason, the file is left alone, and Save As is offered.
void TestCaseSave::changedBehindTheWindow()
{
    const QByteArray one = GasRow + "A,gas,flow,100,0.5,60,100,1\n";
    const struct {
        const char* name;
        QByteArray now;
        bool sameTime;
    } changes[] = {
        {"two rows added", one + "B,gas,flow,50,0.4,60,100,1\nC,gas,flow,50,0.4,60,100,1\n", false},
        {"the row edited, same size and time", GasRow + "A,gas,flow,101,0.5,60,100,1\n", true},
        {"touched only", one, false},
    };
    for (const auto& change : changes) {
        const QString path = Path("case.csv");
        Write(path, one);
        Window w;
        QVERIFY(w.document.Open(path));
        struct stat before { };
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &before), 0);
        Write(path, change.now);
        const timespec times[2] = {before.st_atim,
                                   change.sameTime ? before.st_mtim : timespec{before.st_mtim.tv_sec + 5, 0}};
        QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
        TypeInto(w.form, ControlId::txtDeltaP, u"75");
        QVERIFY2(!w.document.Save(), change.name);
        QVERIFY2(LastBox(w.platform).startsWith(u"case.csv has changed since the case was opened"_s), change.name);
        QCOMPARE(w.files.suggestions, QStringList{QFileInfo(path).absoluteFilePath()});
        QVERIFY2(Read(path) == change.now, change.name);
    }
}

// A FIFO without a writer, a folder and a device are refused at once, as a file to open and as
// an entry of Recent Cases.
void TestCaseSave::notFiles()
{
    const QString fifo = Path("f.csv");
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    for (const QString& path : {fifo, dir_->path(), u"/dev/zero"_s}) {
        Window w;
        const auto start = std::chrono::steady_clock::now();
        QVERIFY(!w.document.Open(path));
        QVERIFY2(LastBox(w.platform).endsWith(u": it is not a file"_s), qPrintable(LastBox(w.platform)));
        w.files.recent = {path};
        w.document.mnuRecentCase_Click(path);
        QCOMPARE(LastBox(w.platform), path + u"\nis not a file; it has been taken off the recent cases."_s);
        QVERIFY(w.files.recent.isEmpty());
        QVERIFY(std::chrono::steady_clock::now() - start < std::chrono::seconds(5));
    }
}

// The sheet's figures come from the case's columns, go back into them, and give the figures the
// batch tool gives for the same file.
void TestCaseSave::sheetFigures()
{
    const QString path = Path("sheet.csv");
    const QByteArray bytes = "tag,flow_type,calculate,flow,flow_unit,beta,viscosity_cp,sg_flowing,sg_base\n"
                             "L,liquid,dp,300,Gallons,0.5,2.5,1,1\n";
    Write(path, bytes);
    Window w;
    QVERIFY(w.document.Open(path));
    frmMethodSheet sheet(w.form);
    QCOMPARE(sheet.txtViscosity.text, Loc(u"2.5"));
    QCOMPARE(sheet.comparison().viscosity, 2.5);
    QVERIFY(!sheet.comparison().defaultViscosity);

    // The batch tool's figures for the same row.
    std::string methodSheet;
    {
        ScopedLocale batch(enUS);
        batch::SetMethodSheetColumns(true);
        CsvReader reader(std::string_view(bytes.constData(), std::size_t(bytes.size())));
        Header header;
        QString error;
        std::vector<std::string> record;
        QVERIFY(ReadHeader(reader, header, error));
        QVERIFY(reader.Next(record));
        methodSheet = batch::RunRow(header, record).methodSheet;
        batch::SetMethodSheetColumns(false);
    }
    const QStringList cells = QString::fromStdString(methodSheet).split(u',');
    const QStringList names = QString::fromLatin1(batch::MethodSheetHeader).split(u',');
    QCOMPARE(cells.size(), names.size());
    const auto cell = [&](const char* name) { return cells[names.indexOf(QLatin1StringView(name))]; };
    QCOMPARE(cell("iso_viscosity_mpa_s"), u"2.5"_s);
    QCOMPARE(cell("iso_difference_pct").toDouble(),
             QString::number(sheet.comparison().differencePct, 'g', 12).toDouble());

    // A figure typed on the sheet changes the case and is saved in its column.
    sheet.SetSelection(sheet.txtKappa, 0, 0);
    sheet.Type(sheet.txtKappa, Loc(u"1.4"));
    QCOMPARE(w.form.sheetFigures.kappa, Loc(u"1.4"));
    QVERIFY(w.document.Modified());
    QVERIFY(w.document.Save());
    QCOMPARE(Read(path),
             "tag,flow_type,calculate,flow,flow_unit,beta,viscosity_cp,sg_flowing,sg_base,isentropic_exponent\n"
             "L,liquid,dp,300,Gallons,0.5,2.5,1,1,1.4\n");

    // Another case opened while the sheet is open comes into its fields.
    const QString other = Path("other.csv");
    Write(other, "tag,flow_type,calculate,beta,viscosity_cp\nG,gas,flow,0.5,0.02\n");
    QVERIFY(w.document.Open(other));
    sheet.Refresh();
    QCOMPARE(sheet.txtViscosity.text, Loc(u"0.02"));
    QCOMPARE(sheet.txtKappa.text, QString());
    // Save As writes the sheet's columns only when they hold a figure.
    w.form.sheetFigures = {};
    w.files.saveName = Path("new.csv");
    QVERIFY(w.document.SaveAs());
    QVERIFY(!Read(w.files.saveName).contains("viscosity_cp"));
}

// A tag matches without its surrounding blanks; a tag several rows share opens the first and
// says where the others are.
void TestCaseSave::tagsAsShown()
{
    const QString path = Path("tags.csv");
    Write(path, GasRow
                    + "\"  spaced  \",gas,flow,100,0.5,60,100,1\nD,gas,flow,50,0.4,60,100,1\n"
                      "D ,gas,flow,60,0.4,60,100,1\nD,gas,flow,70,0.4,60,100,1\n");
    Window w;
    QVERIFY(w.document.Open(path, u"spaced"_s));
    QCOMPARE(w.form.txtDeltaP.text, u"100"_s);
    QCOMPARE(w.platform.boxes.size(), 0);
    QVERIFY(w.document.Open(path, u"D"_s));
    QCOMPARE(w.form.txtDeltaP.text, u"50"_s);
    QCOMPARE(LastBox(w.platform),
             u"tags.csv has 3 rows tagged 'D'. The row on line 3 is open; the others are on lines 4, 5."_s);
}

QTEST_GUILESS_MAIN(TestCaseSave)
#include "TestCaseSave.moc"
