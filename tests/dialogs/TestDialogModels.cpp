// The start-up window and the About box without widgets: the wait on a scripted clock, the
// program folder, the pictures that cannot be read, and the About box's text.

#include "core/Version.h"
#include "form/AboutBox.h"
#include "form/DialogLayout.h"
#include "form/Pictures.h"
#include "form/frmSplash.h"
#include "tests/support/FakePlatform.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace borewise;
using namespace borewise::test;
using namespace Qt::StringLiterals;

class TestDialogModels : public QObject {
    Q_OBJECT
private slots:
    void waitRule_data();
    void waitRule();
    void waitOnScriptedClock_data();
    void waitOnScriptedClock();
    void appPath_data();
    void appPath();
    void activationNamesPicturesOnce();
    void unreadablePicturesToldOnce();
    void aboutBoxTwiceShowsSameText();
    void aboutBoxLines();
    void versionShownIsTheProjects();
};

void TestDialogModels::waitRule_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("second");
    QTest::addColumn<bool>("over");
    QTest::newRow("58 -> 0: two seconds on") << 58 << 0 << false;
    QTest::newRow("58 -> 1: three on, over the minute") << 58 << 1 << true;
    QTest::newRow("10 -> 12") << 10 << 12 << false;
    QTest::newRow("10 -> 13") << 10 << 13 << true;
    QTest::newRow("same second") << 30 << 30 << false;
    QTest::newRow("0 -> 59: missed readings still end it") << 0 << 59 << true;
    QTest::newRow("59 -> 2") << 59 << 2 << true;
}

void TestDialogModels::waitRule()
{
    QFETCH(int, start);
    QFETCH(int, second);
    QFETCH(bool, over);
    QCOMPARE(SplashWaitOver(start, second), over);
}

void TestDialogModels::waitOnScriptedClock_data()
{
    QTest::addColumn<QList<int>>("clock");  // the first reading starts the wait
    QTest::addColumn<int>("endsAt");        // the reading that ends it
    QTest::newRow("started at 58, ends at 1") << QList<int>{58, 58, 59, 59, 0, 0, 1, 1} << 1;
    QTest::newRow("started at 10, ends at 13") << QList<int>{10, 11, 11, 12, 12, 13, 14} << 13;
}

void TestDialogModels::waitOnScriptedClock()
{
    QFETCH(QList<int>, clock);
    QFETCH(int, endsAt);
    FakePlatform platform;
    CalculatorState state;
    frmSplash splash(state, platform);
    QVERIFY(!splash.WaitOver());  // not started
    platform.seconds = clock.first();
    splash.StartWait();
    int endedAt = -1;
    for (int i = 1; i < clock.size(); ++i) {
        platform.seconds = clock.at(i);
        if (splash.WaitOver()) {
            endedAt = clock.at(i);
            break;
        }
    }
    QCOMPARE(endedAt, endsAt);
    // Once over it stays over, whatever the clock says next.
    platform.seconds = clock.first();
    QVERIFY(splash.WaitOver());
}

void TestDialogModels::appPath_data()
{
    QTest::addColumn<QStringList>("inProgram");  // pictures in the program folder
    QTest::addColumn<QStringList>("inData");     // pictures in the installed data folder
    QTest::addColumn<QString>("chosen");         // "program" or "data"
    const QStringList both{TarvellLogoFile, OmbrixLogoFile};
    QTest::newRow("build tree: beside the program") << both << both << u"program"_s;
    QTest::newRow("installed: none beside the program") << QStringList() << both << u"data"_s;
    QTest::newRow("one beside, both installed") << QStringList{OmbrixLogoFile} << both << u"data"_s;
    QTest::newRow("one beside, none installed") << QStringList{TarvellLogoFile} << QStringList() << u"program"_s;
    QTest::newRow("none anywhere: where they belong") << QStringList() << QStringList() << u"data"_s;
}

void TestDialogModels::appPath()
{
    QFETCH(QStringList, inProgram);
    QFETCH(QStringList, inData);
    QFETCH(QString, chosen);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString program = root.filePath(u"bin"_s), data = root.filePath(u"share/borewise"_s);
    const QString missing = root.filePath(u"nowhere"_s);
    QVERIFY(QDir().mkpath(program) && QDir().mkpath(data));
    for (const QString& f : inProgram)
        QVERIFY(QFile(program + u'/' + f).open(QIODevice::WriteOnly));
    for (const QString& f : inData)
        QVERIFY(QFile(data + u'/' + f).open(QIODevice::WriteOnly));

    FakePlatform platform;
    CalculatorState state;
    frmSplash splash(state, platform);
    splash.Form_Load(program, {missing, data});
    QCOMPARE(state.AppPath, (chosen == u"program" ? program : data) + u'/');
}

void TestDialogModels::activationNamesPicturesOnce()
{
    FakePlatform platform;
    CalculatorState state;
    frmSplash splash(state, platform);
    state.AppPath = u"/opt/bw/"_s;
    QVERIFY(splash.Form_Activate());
    QCOMPARE(splash.imgTarvellLogo, u"/opt/bw/TarvellLogo.jpg"_s);
    QCOMPARE(splash.imgOmbrixLogo, u"/opt/bw/OmbrixLogo.jpg"_s);
    QVERIFY(!splash.Form_Activate());
}

void TestDialogModels::unreadablePicturesToldOnce()
{
    FakePlatform platform;
    PictureNotices notices;
    const QString tarvell = u"/opt/bw/TarvellLogo.jpg"_s, ombrix = u"/opt/bw/OmbrixLogo.jpg"_s;

    // The start-up window finds both unreadable: one message naming both and their folder.
    notices.Tell(platform, {tarvell, ombrix});
    QCOMPARE(platform.boxes.size(), 1);
    const ShownBox box = platform.boxes.first();
    QVERIFY(box.text.contains(u"\"TarvellLogo.jpg\" from the folder /opt/bw/"_s));
    QVERIFY(box.text.contains(u"\"OmbrixLogo.jpg\" from the folder /opt/bw/"_s));
    QCOMPARE(box.buttons, MsgButtons::Ok);
    QCOMPARE(box.icon, MsgIcon::Exclamation);

    // The main window then fails on the maker's logo again: nothing more is said.
    notices.Tell(platform, {tarvell});
    notices.Tell(platform, {});
    QCOMPARE(platform.boxes.size(), 1);

    // A file not told before is, on its own.
    notices.Tell(platform, {tarvell, u"/srv/TarvellLogo.jpg"_s});
    QCOMPARE(platform.boxes.size(), 2);
    QCOMPARE(platform.boxes.last().text,
             u"Could not read the picture \"TarvellLogo.jpg\" from the folder /srv/.\nThe program goes on without it."_s);
}

void TestDialogModels::aboutBoxTwiceShowsSameText()
{
    AboutBox first;
    QVERIFY(!first.Loaded());
    first.Form_Load();
    QVERIFY(first.Loaded());
    QStringList shown;
    for (const AboutLine& line : AboutLines())
        shown << first.Caption(QString::fromLatin1(line.label));
    first.cmdExit_Click();
    QVERIFY(!first.Loaded());

    AboutBox second;  // loaded afresh at each opening
    second.Form_Load();
    QStringList again;
    for (const AboutLine& line : AboutLines())
        again << second.Caption(QString::fromLatin1(line.label));
    QCOMPARE(again, shown);
    QCOMPARE(shown.size(), 17);
    QVERIFY(!shown.contains(QString()));
    QCOMPARE(shown.first(), u"The Borewise is made available from Tarvell Flow Instruments."_s);
    QCOMPARE(shown.at(1),
             u"to assist in the calculation of orifice diameters.  For a given set of input variables, the"_s);
    // Label17's caption is the design's, not loading's.
    QCOMPARE(second.Caption(u"Label17"_s), QString());
    QCOMPARE(FindControl(AboutBoxDesign(), u"Label17")->caption, u"Tarvell Borewise        Version 3.0"_s);
}

void TestDialogModels::aboutBoxLines()
{
    // Lines of a paragraph 240 apart, a paragraph break 360; five paragraphs, then the web site.
    const std::vector<AboutLine>& lines = AboutLines();
    int breaks = 0;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const int step = lines[i].top - lines[i - 1].top;
        QVERIFY2(step == 240 || step == 360, lines[i].label);
        breaks += step == 360;
    }
    QCOMPARE(breaks, 4);
    // Every line sits in Frame1 at the first line's left edge and width, inside the frame.
    const ControlDesign* frame = FindControl(AboutBoxDesign(), u"Frame1");
    const ControlDesign* first = FindControl(AboutBoxDesign(), QString::fromLatin1(lines.front().label));
    QVERIFY(frame && first);
    for (const AboutLine& line : lines) {
        const ControlDesign* label = FindControl(AboutBoxDesign(), QString::fromLatin1(line.label));
        QVERIFY2(label && QByteArray(label->parent) == "Frame1", line.label);
        QCOMPARE(label->geometry.left, first->geometry.left);
        QCOMPARE(label->geometry.width, first->geometry.width);
        QCOMPARE(label->geometry.top, line.top);
        QVERIFY(label->geometry.left + label->geometry.width <= frame->geometry.width);
        QVERIFY(label->geometry.top + label->geometry.height <= frame->geometry.height);
    }
}

// The start-up window and the About box show the major and minor parts of the one project
// version that the package and the command lines give in full.
void TestDialogModels::versionShownIsTheProjects()
{
    const QStringList parts = QStringLiteral(BOREWISE_VERSION).split(u'.');
    QCOMPARE(parts.size(), 3);
    const QString shortVersion = parts.at(0) + u'.' + parts.at(1);
    QCOMPARE(QStringLiteral(BOREWISE_VERSION_SHORT), shortVersion);
    QCOMPARE(FindControl(SplashDesign(), u"Label2")->caption, u"Version: "_s + shortVersion);
    QCOMPARE(FindControl(AboutBoxDesign(), u"Label17")->caption, u"Tarvell Borewise        Version "_s + shortVersion);
}

QTEST_GUILESS_MAIN(TestDialogModels)
#include "TestDialogModels.moc"
