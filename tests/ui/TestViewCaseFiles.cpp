// The case files on screen: the title names the open file with Qt's modified marker, the close
// box keeps a window whose unsaved changes the user kept, the Recent Cases submenu lists the
// files, the row chooser lists a file's rows and gives back the one picked, and the command
// line's case arguments.

#include "ViewTest.h"

#include "cases/CaseDocument.h"
#include "ui/CommandLine.h"
#include "ui/Settings.h"
#include "ui/frmCaseRowsDialog.h"
#include "ui/frmMethodSheetView.h"

#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QSettings>
#include <QTableView>

using namespace borewise;
using namespace borewise::test;

namespace {

// Answers the questions a CaseDocument would otherwise put to the user, from fields the test sets
// beforehand, so no dialog stops the run. SetRecentFiles writes the same list RecentFiles returns:
// a save made through the document shows up when the menu is next filled, and a test can also
// replace the list directly.
class ScriptedCaseFiles : public cases::CasePlatform {
public:
    QString OpenFileName(const QString&) override { return QString(); }
    QString SaveFileName(const QString&) override { return saveName; }
    Answer AskSaveChanges(const QString&) override { return answer; }
    int ChooseRow(const cases::CaseBook&, const QString&) override { return 0; }
    QStringList RecentFiles() override { return recent; }
    void SetRecentFiles(const QStringList& files) override { recent = files; }
    QString saveName;
    QStringList recent;
    // Cancel unless a test sets otherwise, so a question nobody scripted refuses the action and
    // the unsaved changes stay.
    Answer answer = Answer::Cancel;
};

}  // namespace

// Qt Test runs each private slot as one test; caseArguments_data is not a test itself but supplies
// the rows caseArguments is run with, paired by the _data ending.
class TestViewCaseFiles : public QObject {
    Q_OBJECT

private slots:
    void titleAndRecentCases();
    void rowChooser();
    void caseArguments_data();
    void caseArguments();
    void settingsFile();
};

void TestViewCaseFiles::titleAndRecentCases()
{
    ShownWindow w;
    ScriptedCaseFiles files;
    // Declared after the form's owner and the scripted answers, so it is destroyed before both.
    cases::CaseDocument document(w.form, files);
    // The window existed before the document did, so it is refreshed by hand before its title and
    // menu are read.
    w.view->Refresh();
    QCOMPARE(w.view->windowTitle(), u"Tarvell Borewise"_s);
    QVERIFY(!w.view->Action(ControlId::mnuRecentCases)->isEnabled());

    files.saveName = w.dir.filePath(u"plate 7.csv"_s);
    QTest::keyClick(w.view.get(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(QFile::exists(files.saveName));
    // windowTitle() gives the raw text, where [*] is only the place Qt puts its marker; whether
    // the marker shows depends on isWindowModified(), hence the separate check.
    QCOMPARE(w.view->windowTitle(), u"Tarvell Borewise - plate 7.csv[*]"_s);
    QVERIFY(!w.view->isWindowModified());
    TypeInto(w, ControlId::txtDeltaP, u"100");
    QVERIFY(w.view->isWindowModified());
    QTest::keyClick(w.view.get(), Qt::Key_S, Qt::ControlModifier);
    QVERIFY(!w.view->isWindowModified());
    // A figure typed on the method sheet is the case's: the title marks it at once.
    QTest::keyClick(w.view.get(), Qt::Key_F2);
    QCoreApplication::processEvents();
    QVERIFY(w.view->MethodSheet());
    auto* kappa = w.view->MethodSheet()->findChild<QLineEdit*>(u"txtKappa"_s);
    QVERIFY(kappa);
    kappa->setFocus();
    QTest::keyClicks(kappa, u"1"_s);
    QCOMPARE(w.form.sheetFigures.kappa, u"1"_s);
    QVERIFY(w.view->isWindowModified());
    // Back to the figures as saved, the mark goes again: it follows the difference from the saved
    // case, not the fact that a key was pressed.
    QTest::keyClick(kappa, Qt::Key_Backspace);
    QVERIFY(!w.view->isWindowModified());
    w.view->MethodSheet()->close();

    QAction* recent = w.view->Action(ControlId::mnuRecentCases);
    QVERIFY(recent->isEnabled());
    QVERIFY(recent->menu());
    // The submenu is filled when it is about to show. Emitting the signal runs that filling
    // without popping the menu up, and has to be repeated after the list changes.
    emit recent->menu()->aboutToShow();
    QCOMPARE(recent->menu()->actions().size(), 1);
    QVERIFY(recent->menu()->actions().first()->text().endsWith(u"plate 7.csv"_s));
    // Ten entries kept by an older version: eight listed, numbered 1 to 8, an "&" shown as one.
    files.recent.clear();
    for (int i = 0; i < 10; ++i)
        files.recent << w.dir.filePath(i == 0 ? u"a&b, c.csv"_s : u"c%1.csv"_s.arg(i));
    emit recent->menu()->aboutToShow();
    const QList<QAction*> items = recent->menu()->actions();
    QCOMPARE(items.size(), 8);
    // In a menu text a single & marks the access key, so the one in the file name has to be
    // doubled: a&b, c.csv is listed as a&&b, c.csv.
    QCOMPARE(items.first()->text(), u"&1 "_s + QDir::toNativeSeparators(w.dir.filePath(u"a&&b, c.csv"_s)));
    // The eighth entry has index 7, so it is c7.csv; c8.csv and c9.csv are left out.
    QCOMPARE(items.last()->text(), u"&8 "_s + QDir::toNativeSeparators(w.dir.filePath(u"c7.csv"_s)));

    // The close box with unsaved changes, answered Cancel: the window stays.
    TypeInto(w, ControlId::txtDeltaP, u"120");
    files.answer = cases::CasePlatform::Answer::Cancel;
    QVERIFY(!w.view->close());
    QVERIFY(w.view->isVisible());
    // The question went through the scripted AskSaveChanges, not through a message box of the
    // window's own platform.
    QVERIFY(w.platform.boxes.isEmpty());
}

void TestViewCaseFiles::rowChooser()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"plates.csv"_s);
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("tag,flow_type,calculate,dp,beta\nA,gas,flow,100,0.5\nB,liquid,beta,50,\n");
    // Closed before reading, so that the buffered text is on disk when ReadCaseFile opens the path
    // itself.
    f.close();
    cases::CaseBook book;
    QString error;
    QVERIFY(cases::ReadCaseFile(path, book, error));
    ui::frmCaseRowsDialog chooser(book, u"plates.csv"_s);
    chooser.show();
    QTableView* grid = chooser.findChild<QTableView*>(u"grdRows"_s);
    QVERIFY(grid);
    QCOMPARE(grid->model()->rowCount(), 2);
    QCOMPARE(grid->model()->headerData(1, Qt::Horizontal).toString(), u"Tag"_s);
    QCOMPARE(grid->model()->index(1, 1).data().toString(), u"B"_s);
    QCOMPARE(grid->model()->index(1, 2).data().toString(), u"liquid"_s);
    // The fifth column joins a row's figures into one text: row A has dp 100 and beta 0.5.
    QCOMPARE(grid->model()->index(0, 4).data().toString(), u"dp 100, beta 0.5"_s);
    // Rows count from 0, and the first is already chosen before any key is pressed.
    QCOMPARE(chooser.Row(), 0);
    grid->selectRow(1);
    QTest::keyClick(grid, Qt::Key_Return);
    QCOMPARE(chooser.result(), int(QDialog::Accepted));
    QCOMPARE(chooser.Row(), 1);

    // Escape opens nothing; a double click opens the row clicked.
    ui::frmCaseRowsDialog cancelled(book, u"plates.csv"_s);
    cancelled.show();
    QTest::keyClick(cancelled.Grid(), Qt::Key_Escape);
    QCOMPARE(cancelled.result(), int(QDialog::Rejected));
    ui::frmCaseRowsDialog clicked(book, u"plates.csv"_s);
    clicked.show();
    QTableView* list = clicked.Grid();
    // visualRect gives viewport coordinates, and an item view takes its mouse events on the
    // viewport, so the clicks below are sent there and not to the table itself.
    const QPoint at = list->visualRect(list->model()->index(1, 1)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QCOMPARE(clicked.result(), int(QDialog::Accepted));
    QCOMPARE(clicked.Row(), 1);
    QCOMPARE(clicked.windowTitle(), u"Open Case - plates.csv"_s);
}

void TestViewCaseFiles::caseArguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("row");
    // The first argument is the program's own name, so this row stands for a start without any
    // case.
    QTest::newRow("none") << QStringList{u"borewise"_s} << true << QString() << QString();
    QTest::newRow("file") << QStringList{u"borewise"_s, u"a.csv"_s} << true << u"a.csv"_s << QString();
    QTest::newRow("file and row") << QStringList{u"borewise"_s, u"a.csv"_s, u"--row"_s, u"FT-1"_s} << true
                                  << u"a.csv"_s << u"FT-1"_s;
    // The option is taken in both spellings, --row FT-1 and --row=FT-1, and on either side of the
    // file.
    QTest::newRow("row before file") << QStringList{u"borewise"_s, u"--row=FT-1"_s, u"a.csv"_s} << true
                                     << u"a.csv"_s << u"FT-1"_s;
    QTest::newRow("row without file") << QStringList{u"borewise"_s, u"--row"_s, u"FT-1"_s} << false << QString()
                                      << QString();
    QTest::newRow("two files") << QStringList{u"borewise"_s, u"a.csv"_s, u"b.csv"_s} << false << QString()
                               << QString();
    QTest::newRow("unknown option") << QStringList{u"borewise"_s, u"--colour"_s} << false << QString() << QString();
}

void TestViewCaseFiles::caseArguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, ok);
    ui::CaseArguments open;
    QString error;
    QCOMPARE(ui::ReadCaseArguments(arguments, open, error), ok);
    QCOMPARE(error.isEmpty(), ok);
    // After a refusal only the error text is checked; what is left in open is not compared.
    if (ok) {
        QFETCH(QString, file);
        QFETCH(QString, row);
        QCOMPARE(open.file, file);
        QCOMPARE(open.row, row);
        // QCOMPARE takes a null and an empty QString as equal, so this check is what tells a row
        // never given from one given as empty text.
        QCOMPARE(open.row.isNull(), row.isNull());
    }
}

// One settings file, named after the program; the entries of the file earlier versions kept
// the recent cases in are carried over into it once.
void TestViewCaseFiles::settingsFile()
{
    QTemporaryDir config;
    // Has to come before the first QSettings object, since the path applies only to those created
    // later.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config.path());
    const QStringList old{u"/cases/a.csv"_s, u"/cases/b.csv"_s};
    // Each unnamed QSettings lives for this one statement, and its destructor writes the value out
    // before the carry-over runs.
    QSettings(u"Tarvell"_s, u"Borewise"_s).setValue(u"RecentCases"_s, old);
    QSettings(u"borewise"_s, u"borewise"_s).setValue(u"pdf/lastFolder"_s, u"/reports"_s);
    ui::UseProgramSettings();
    // A QSettings built without names uses the application's, so the lines from here on read the
    // file UseProgramSettings set up.
    QCOMPARE(QSettings().fileName(), config.filePath(u"borewise/borewise.conf"_s));
    QCOMPARE(QSettings().value(u"RecentCases"_s).toStringList(), old);
    QCOMPARE(QSettings().value(u"pdf/lastFolder"_s).toString(), u"/reports"_s);
    QSettings().setValue(u"RecentCases"_s, QStringList{u"/cases/c.csv"_s});
    // A second start: the newer list must survive, though the earlier file held a.csv and b.csv.
    ui::UseProgramSettings();
    QCOMPARE(QSettings().value(u"RecentCases"_s).toStringList(), QStringList{u"/cases/c.csv"_s});
}

QTEST_MAIN(TestViewCaseFiles)
#include "TestViewCaseFiles.moc"
