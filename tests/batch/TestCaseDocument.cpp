// The case file of a window: opening a file of one or several rows, refusing a file or a row
// that cannot be opened, the title and modified marker, the question about unsaved changes on
// exit, saving that fails without harm, and the recent cases.

#include "tests/batch/CaseWindow.h"
#include "tests/support/SmallDisk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

using namespace borewise;
using namespace borewise::cases;
using namespace borewise::test;
using namespace Qt::StringLiterals;

namespace {

// Eight columns, closed by a line end so that rows can be appended directly. A row in the tests
// puts its cells in this order, and the refusal of a nine-cell row quotes the count of 8.
const QByteArray GasHeader = "tag,flow_type,calculate,dp,beta,temperature,pressure,gas_sg\n";

}  // namespace

class TestCaseDocument : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init before every test function and every data row. Replacing the pointer
    // deletes the previous directory with its files, so case.csv of one row cannot be met by the
    // next.
    void init() { dir_ = std::make_unique<QTemporaryDir>(); }
    void openOneRow();
    void openSeveralRows();
    void openByTag();
    void refused_data();
    void refused();
    void refusedRowLeavesWindow();
    void titleAndModified();
    void exitQuestion_data();
    void exitQuestion();
    void closeBoxCancelled();
    void saveIntoRowOfSeveral();
    void saveInTheFilesDialect();
    void saveFailureKeepsOldFile();
    void recentCases();

private:
    // Only builds the path and creates nothing, so a test can also name a file or folder that does
    // not exist.
    QString Path(const char* name) const { return dir_->filePath(QString::fromLatin1(name)); }
    std::unique_ptr<QTemporaryDir> dir_;
};

void TestCaseDocument::openOneRow()
{
    const QString path = Path("one.csv");
    const QByteArray bytes = GasHeader + "FT-1,gas,flow,100,0.5,60,100,1\n";
    Write(path, bytes);
    // Taken after the file is written, so the comparison at the end would show a rewrite even if
    // it left the same bytes.
    const QDateTime written = QFileInfo(path).lastModified();
    Window w;
    QVERIFY(w.document.Open(path));
    // A file with a single row opens without the row chooser; zero means it was not shown.
    QCOMPARE(w.files.chooserRows, 0);
    // The row has no flow cell. The figure is a result, so it proves that opening a case also
    // sizes it.
    QCOMPARE(w.form.txtFlow.text, Loc(u"570,361"));
    QCOMPARE(w.form.CustTag, u"FT-1"_s);
    QCOMPARE(w.document.Title(), u"Tarvell Borewise - one.csv"_s);
    QVERIFY(!w.document.Modified());
    QCOMPARE(w.files.recent, QStringList{path});
    // Opening only reads.
    QCOMPARE(Read(path), bytes);
    QCOMPARE(QFileInfo(path).lastModified(), written);
}

void TestCaseDocument::openSeveralRows()
{
    const QString path = Path("plates.csv");
    // The third row ends after three of the eight cells. It still counts as a row in the chooser,
    // which is why three rows are expected below.
    Write(path, GasHeader + "A,gas,flow,100,0.5,60,100,1\nB,gas,flow,50,0.4,60,100,1\nC,liquid,beta\n");
    Window w;
    // With -1 the chooser gives no row: Open returns false and the window gets no case file.
    w.files.pick = -1;
    QVERIFY(!w.document.Open(path));
    QCOMPARE(w.files.chooserRows, 3);
    QCOMPARE(w.document.FilePath(), QString());
    // The pick counts from zero, so 1 is the row tagged B.
    w.files.pick = 1;
    QVERIFY(w.document.Open(path));
    QCOMPARE(w.form.CustTag, u"B"_s);
    QCOMPARE(w.form.txtDeltaP.text, u"50"_s);
    QCOMPARE(w.form.txtBeta.text, Loc(u"0.4"));

    // The summary is made from the book alone, without a window. Its values keep the decimal point
    // of the file, so the expected text is not put through Loc as the window's beta is.
    CaseBook book;
    QString error;
    QVERIFY(ReadCaseFile(path, book, error));
    const CaseSummary b = Summary(book, 1);
    QCOMPARE(b.tag, u"B"_s);
    QCOMPARE(b.flowType, u"gas"_s);
    QCOMPARE(b.mode, u"flow"_s);
    QCOMPARE(b.values, u"dp 50, beta 0.4"_s);
    QCOMPARE(b.line, 3);
}

void TestCaseDocument::openByTag()
{
    const QString path = Path("plates.csv");
    Write(path, GasHeader + "A,gas,flow,100,0.5,60,100,1\nB,gas,flow,50,0.4,60,100,1\n");
    Window w;
    // A tag picks the row by itself, so the chooser stays closed although the file has two rows.
    QVERIFY(w.document.Open(path, u"B"_s));
    QCOMPARE(w.files.chooserRows, 0);
    QCOMPARE(w.form.txtDeltaP.text, u"50"_s);
    // An unknown tag does not fall back to the chooser; Open fails and the box names the tag.
    QVERIFY(!w.document.Open(path, u"Z"_s));
    QCOMPARE(LastBox(w.platform), u"plates.csv has no row tagged 'Z'."_s);
}

void TestCaseDocument::refused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("box");
    QTest::newRow("empty file") << QByteArray() << u"Cannot open case.csv: line 1: no header row"_s;
    QTest::newRow("header only") << GasHeader << u"Cannot open case.csv: it has a header and no rows"_s;
    // The little-endian byte order mark. The loop then adds a zero byte after each ASCII
    // character, which turns the header into valid UTF-16 text.
    QByteArray utf16 = "\xff\xfe";
    for (const char c : GasHeader)
        utf16 += QByteArray(1, c) + '\0';
    QTest::newRow("UTF-16") << utf16 << u"Cannot open case.csv: line 1: the file is UTF-16"_s;
    QTest::newRow("unknown column") << QByteArray("tag,colour\nA,red\n")
                                    << u"Cannot open case.csv: line 1: unknown column 'colour'"_s;
    // The quotes keep 1,000 together as one cell. The row therefore has its eight cells and is
    // refused for the number, not for the cell count.
    QTest::newRow("error row")
        << QByteArray(GasHeader + "A,gas,flow,\"1,000\",0.5,60,100,1\n")
        << u"Row 1 of case.csv (line 2) cannot be opened:\ndp: '1,000' has a comma: numbers are written with a "
           "decimal point and no digit grouping"_s;
    QTest::newRow("row with more cells than the header")
        << QByteArray(GasHeader + "A,gas,flow,100,0.5,60,100,1,9\n")
        << u"Row 1 of case.csv (line 2) cannot be opened:\nthe row has 9 cells, the header 8"_s;
}

// Each refusal is told in a box that starts with the reason; the window keeps no case file.
void TestCaseDocument::refused()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, box);
    const QString path = Path("case.csv");
    Write(path, bytes);
    Window w;
    QVERIFY(!w.document.Open(path));
    QVERIFY2(LastBox(w.platform).startsWith(box), qPrintable(LastBox(w.platform)));
    QCOMPARE(w.platform.boxes.last().title, u"Open Case"_s);
    QCOMPARE(w.document.FilePath(), QString());
    // A file that was refused must not be offered among the recent cases.
    QCOMPARE(w.files.recent, QStringList());
    QCOMPARE(Read(path), bytes);
}

// A good case is opened and edited first, then two files are refused in different ways: one for a
// cell in its row, one for its size before any row matters. Neither may change the cells, the path
// or the modified state.
void TestCaseDocument::refusedRowLeavesWindow()
{
    const QString good = Path("good.csv"), bad = Path("bad.csv"), big = Path("big.csv");
    Write(good, GasHeader + "A,gas,flow,100,0.5,60,100,1\n");
    Write(bad, GasHeader + "B,gas,sideways,100,0.5,60,100,1\n");
    QFile huge(big);
    QVERIFY(huge.open(QIODevice::WriteOnly));
    // One byte over the limit is the smallest size to be refused. Resizing sets the length without
    // the test having to write the content.
    QVERIFY(huge.resize(MaxCaseFileBytes + 1));
    huge.close();
    Window w;
    QVERIFY(w.document.Open(good));
    // The unsaved edit makes the check sharper: a refused file that reset the window would lose
    // the 90 or clear the modified marker.
    TypeInto(w.form, ControlId::txtDeltaP, u"90");
    const std::vector<std::string> before = CaseCells(w.form);
    QVERIFY(!w.document.Open(bad));
    QVERIFY(LastBox(w.platform).contains(u"calculate: 'sideways' is not one of flow, dp, beta"_s));
    QVERIFY(!w.document.Open(big));
    QCOMPARE(LastBox(w.platform), u"Cannot open big.csv: it is larger than 64 MiB"_s);
    QVERIFY(CaseCells(w.form) == before);
    QCOMPARE(w.document.FilePath(), QFileInfo(good).absoluteFilePath());
    QVERIFY(w.document.Modified());
}

void TestCaseDocument::titleAndModified()
{
    Window w;
    // Without a case file the title is empty and nothing counts as modified.
    QCOMPARE(w.document.Title(), QString());
    QVERIFY(!w.document.Modified());
    w.files.saveName = Path("new.csv");
    TypeInto(w.form, ControlId::txtDeltaP, u"100");
    // A slash cannot stand in a file name, so the suggested name has a hyphen in its place: PT-7/B
    // becomes PT-7-B.csv.
    w.form.CustTag = u"PT-7/B"_s;
    // The window has no file yet, so Save has to ask for a name, which the suggestion on the next
    // line shows.
    QVERIFY(w.document.Save());
    QCOMPARE(w.files.suggestions.last(), QDir::home().filePath(u"PT-7-B.csv"_s));
    QCOMPARE(w.document.Title(), u"Tarvell Borewise - new.csv"_s);
    QVERIFY(!w.document.Modified());
    TypeInto(w.form, ControlId::txtDeltaP, u"101");
    QVERIFY(w.document.Modified());
    // Modified follows the content, not the act of editing: going from 100 to 101 and back to the
    // saved 100 clears it again.
    TypeInto(w.form, ControlId::txtDeltaP, u"100");
    QVERIFY(!w.document.Modified());
    // Set directly, without typing into a field, and still seen as a change.
    w.form.Cust2 = u"second line"_s;
    QVERIFY(w.document.Modified());
    QVERIFY(w.document.Save());
    QVERIFY(!w.document.Modified());
    QVERIFY(Read(w.files.saveName).contains(",second line,"));
}

void TestCaseDocument::exitQuestion_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("ends");
    QTest::addColumn<QByteArray>("file");
    // The dp cell with its unit cell behind it. The test saves 90 and then types 100, so the file
    // shows 100 only if the answer wrote the change; the commas keep the match to whole cells.
    const QByteArray changed = ",100,Inches Water,";
    QTest::newRow("Save") << int(CasePlatform::Answer::Save) << true << changed;
    QTest::newRow("Discard") << int(CasePlatform::Answer::Discard) << true << QByteArray(",90,Inches Water,");
    QTest::newRow("Cancel") << int(CasePlatform::Answer::Cancel) << false << QByteArray(",90,Inches Water,");
}

// With unsaved changes Exit first asks; Save and Discard go on to the exit confirmation, Cancel
// stays. Without a case file, or without changes, Exit asks only its own question.
void TestCaseDocument::exitQuestion()
{
    QFETCH(int, answer);
    QFETCH(bool, ends);
    QFETCH(QByteArray, file);
    const QString path = Path("case.csv");
    Window w;
    w.files.saveName = path;
    TypeInto(w.form, ControlId::txtDeltaP, u"90");
    TypeInto(w.form, ControlId::txtBeta, u"0.5");
    // Gives the window a case file holding 90. The 100 typed next is then the unsaved change that
    // Exit asks about.
    QVERIFY(w.document.SaveAs());
    TypeInto(w.form, ControlId::txtDeltaP, u"100");
    w.files.answer = CasePlatform::Answer(answer);
    bool ended = false;
    // The end of the program reaches the test as a ProgramEnded exception. A return without it
    // means that the window stayed open.
    try {
        w.form.cmdExit_Click();
    } catch (const ProgramEnded&) {
        ended = true;
    }
    QCOMPARE(w.files.questions, QStringList{u"Save changes to case.csv?"_s});
    QCOMPARE(ended, ends);
    // Cancel has to stop before the confirmation box; the other two answers must reach it.
    QCOMPARE(w.platform.BoxTitles().contains(u"Program Termination"_s), ends);
    QVERIFY(Read(path).contains(file));

    Window plain;
    // Cancelling the confirmation lets mnuExit_Click return, so the boxes can be checked
    // afterwards.
    plain.platform.boxAnswers << MsgCancel;
    plain.form.mnuExit_Click();
    QCOMPARE(plain.files.questions, QStringList());
    QCOMPARE(plain.platform.BoxTitles(), QStringList{u"Program Termination"_s});
}

// The close box takes the same question through Form_Unload. After Cancel it returns normally and
// the window can be closed again; with Discard the second attempt ends the program.
void TestCaseDocument::closeBoxCancelled()
{
    Window w;
    w.files.saveName = Path("case.csv");
    QVERIFY(w.document.SaveAs());
    TypeInto(w.form, ControlId::txtDeltaP, u"100");
    w.files.answer = CasePlatform::Answer::Cancel;
    w.form.Form_Unload();
    QCOMPARE(w.files.questions.size(), 1);
    w.files.answer = CasePlatform::Answer::Discard;
    QVERIFY_THROWS_EXCEPTION(ProgramEnded, w.form.Form_Unload());
}

// Saving a case opened from a file of several rows writes its row and keeps the others.
void TestCaseDocument::saveIntoRowOfSeveral()
{
    const QString path = Path("plates.csv");
    // The extra column goes in front of the shared header, so each row starts with a viscosity
    // cell, empty in the last. The quoted tag contains a comma, which the rewritten file must
    // quote again to keep the cells in place.
    Write(path, "viscosity_cp," + GasHeader
                    + "0.011,A,gas,flow,100,0.5,60,100,1\n0.012,B,gas,flow,50,0.4,60,100,1\n,\"C, last\",liquid,beta\n");
    Window w;
    w.files.pick = 1;
    QVERIFY(w.document.Open(path));
    TypeInto(w.form, ControlId::txtDeltaP, u"75");
    QVERIFY(w.document.Save());
    CaseBook book;
    QString error;
    QVERIFY2(ReadCaseFile(path, book, error), qPrintable(error));
    QCOMPARE(book.size(), std::size_t(3));
    QCOMPARE(book.Cell(0, Column::tag), u"A"_s);
    QCOMPARE(book.Cell(0, Column::dp), u"100"_s);
    QCOMPARE(book.Cell(1, Column::dp), u"75"_s);
    QCOMPARE(book.Cell(2, Column::tag), u"C, last"_s);
    QCOMPARE(book.Cell(2, Column::flow_type), u"liquid"_s);
    // A column the case does not save keeps its cells, in the case's row too.
    QCOMPARE(book.Cell(0, Column::viscosity_cp), u"0.011"_s);
    QCOMPARE(book.Cell(1, Column::viscosity_cp), u"0.012"_s);

    // A file changed behind the window's back is not written over.
    Write(path, GasHeader + "A,gas,flow,100,0.5,60,100,1\n");
    // Gives Save a new value to write. It must fail all the same, because the file now has one row
    // where the case was opened from the second of three.
    TypeInto(w.form, ControlId::txtDeltaP, u"76");
    QVERIFY(!w.document.Save());
    QVERIFY(LastBox(w.platform).startsWith(u"plates.csv has changed since the case was opened"_s));
    QCOMPARE(Read(path), GasHeader + "A,gas,flow,100,0.5,60,100,1\n");
}

// A file of a decimal-comma spreadsheet (';' between cells, every text quoted) opens with its
// numbers read right, and saving writes the changed cells in its dialect, the rest as it was.
void TestCaseDocument::saveInTheFilesDialect()
{
    const QString path = Path("german.csv");
    const QByteArray header = "\"tag\";\"flow_type\";\"calculate\";\"dp\";\"beta\";\"temperature\";\"pressure\";"
                              "\"gas_sg\"\n";
    // With ';' between the cells, 0,4 is a single cell holding a decimal number. This row is not
    // opened, so its bytes must come back exactly.
    const QByteArray other = "\"B\";\"gas\";\"flow\";50;0,4;60;100;1\n";
    Write(path, header + "\"A\";\"gas\";\"flow\";100;0,5;60;100;0,65\n" + other);
    // The window's own numbers in its locale's decimal symbol.
    const auto shown = [](QString number) { return number.replace(u'.', QLocale().decimalPoint()); };
    Window w;
    w.files.pick = 0;
    QVERIFY(w.document.Open(path));
    QCOMPARE(w.form.txtBeta.text, shown(u"0.5"_s));
    QCOMPARE(w.form.txtGasSGb.text, shown(u"0.65"_s));
    QVERIFY2(!w.form.txtFlow.text.isEmpty(), qPrintable(w.form.lblMsg.caption));
    TypeInto(w.form, ControlId::txtDeltaP, u"76");
    TypeInto(w.form, ControlId::txtBeta, u"0.45");
    QVERIFY(w.document.Save());
    // The whole file is compared. Only 100 became 76 and 0,5 became 0,45; the quotes, the
    // untouched 0,65 and the other row are as before.
    QCOMPARE(Read(path), header + "\"A\";\"gas\";\"flow\";76;0,45;60;100;0,65\n" + other);
    // Read again, it is the same case.
    Window again;
    again.files.pick = 0;
    QVERIFY(again.document.Open(path));
    QCOMPARE(again.form.txtBeta.text, shown(u"0.45"_s));
    // The flow is calculated anew in the second window, so equal texts show that the inputs were
    // read back with the same values.
    QCOMPARE(again.form.txtFlow.text, w.form.txtFlow.text);

    // Saved as a file of its own, the case keeps the dialect.
    w.files.saveName = Path("german2.csv");
    QVERIFY(w.document.SaveAs());
    const QList<QByteArray> lines = Read(w.files.saveName).split('\n');
    // The new file gets the full column list, not the eight columns of the opened one. The
    // separator and the decimal comma carry over.
    QVERIFY2(lines[0].startsWith("tag;customer;customer2;flow_type;calculate;"), lines[0].constData());
    QVERIFY2(lines[1].contains(";76;") && lines[1].contains(";0,45;") && lines[1].contains(";0,65;"),
             lines[1].constData());
}

void TestCaseDocument::saveFailureKeepsOldFile()
{
    Window w;
    // The folder does not exist, so the file cannot be created. The failed save must set neither
    // the path nor a recent entry.
    w.files.saveName = Path("missing/case.csv");
    QVERIFY(!w.document.SaveAs());
    QVERIFY(LastBox(w.platform).startsWith(u"The case could not be saved to case.csv:\n"_s));
    QCOMPARE(w.document.FilePath(), QString());
    QCOMPARE(w.files.recent, QStringList());

    SmallDisk disk(8);
    // The rest needs a disk that can really fill up. Where none can be mounted the test is
    // skipped, after the checks above have run.
    if (!disk.isMounted())
        QSKIP("no small disk to fill");
    const QString path = disk.filePath(u"case.csv"_s);
    Write(path, "old");
    w.files.saveName = path;
    w.form.CustTag = QString(60, u'x');
    // The long customer text makes the case too big for the disk, so writing fails for lack of
    // space while the old file is there.
    w.form.Cust1 = QString(20000, u'y');
    QVERIFY(!w.document.SaveAs());
    QVERIFY(LastBox(w.platform).contains(u"No space left on device"_s));
    QCOMPARE(Read(path), QByteArray("old"));
    // The old file must be the only entry: a partly written file may not stay behind either.
    QCOMPARE(disk.entries(), QStringList{u"case.csv"_s});
}

void TestCaseDocument::recentCases()
{
    Window w;
    // Ten files go through a list that holds eight, the newest first. It ends as c9 down to c2,
    // which still includes the c5 and c3 used below.
    for (int i = 0; i < 10; ++i) {
        const QString path = dir_->filePath(u"c%1.csv"_s.arg(i));
        Write(path, GasHeader + "A,gas,flow,100,0.5,60,100,1\n");
        QVERIFY(w.document.Open(path));
    }
    QCOMPARE(w.files.recent.size(), CaseDocument::MaxRecent);
    QCOMPARE(w.files.recent.first(), Path("c9.csv"));
    QVERIFY(QFile::remove(Path("c5.csv")));
    // The file is gone, so the click tells the user and drops the entry. The open case stays c9.
    w.document.mnuRecentCase_Click(Path("c5.csv"));
    QVERIFY(LastBox(w.platform).startsWith(Path("c5.csv")));
    QCOMPARE(w.platform.boxes.last().title, u"Recent Cases"_s);
    QVERIFY(!w.files.recent.contains(Path("c5.csv")));
    QCOMPARE(w.files.recent.size(), CaseDocument::MaxRecent - 1);
    QCOMPARE(w.document.FilePath(), Path("c9.csv"));
    // Opening a case already in the list moves it to the front.
    w.document.mnuRecentCase_Click(Path("c3.csv"));
    QCOMPARE(w.document.FilePath(), Path("c3.csv"));
    QCOMPARE(w.files.recent.first(), Path("c3.csv"));

    // Ten entries left by an earlier version: eight shown, eight kept once the list changes.
    w.files.recent.clear();
    // Filled directly, past the limit that Open keeps. None of these files exists.
    for (int i = 0; i < 10; ++i)
        w.files.recent << Path("gone.csv") + QString::number(i);
    QCOMPARE(w.document.RecentFiles().size(), CaseDocument::MaxRecent);
    // The click drops the first entry because its file is not there. Nine are left, and storing
    // the list cuts them to eight.
    w.document.mnuRecentCase_Click(w.files.recent.first());
    QCOMPARE(w.files.recent.size(), CaseDocument::MaxRecent);
}

// Runs on a QCoreApplication, so no display is needed. The moc output is included below because
// the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestCaseDocument)
#include "TestCaseDocument.moc"
