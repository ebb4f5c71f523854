// Where the Help menu finds the user guide: beside the program (the build tree), else in the
// data folder of the program's own prefix; nothing when neither holds it.

#include "ui/UserGuide.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

class TestUserGuide : public QObject {
    Q_OBJECT
private slots:
    void found_data();
    void found();
};

void TestUserGuide::found_data()
{
    QTest::addColumn<QStringList>("guides");  // the guide files made below the prefix
    QTest::addColumn<QString>("expected");    // the one found, or empty
    QTest::newRow("installed") << QStringList{u"share/borewise"_s} << u"share/borewise"_s;
    QTest::newRow("beside the program first") << QStringList{u"bin"_s, u"share/borewise"_s} << u"bin"_s;
    QTest::newRow("none") << QStringList{} << QString();
    QTest::newRow("a folder of that name is no guide") << QStringList{u"bin/user-guide.html"_s} << QString();
}

void TestUserGuide::found()
{
    QFETCH(QStringList, guides);
    QFETCH(QString, expected);
    QTemporaryDir prefix;
    const QDir root(prefix.path());
    QVERIFY(root.mkpath(u"bin"_s));
    for (const QString& folder : guides) {
        QVERIFY(root.mkpath(folder));
        QFile guide(root.filePath(folder + u"/user-guide.html"_s));
        if (!folder.endsWith(u".html"_s))
            QVERIFY(guide.open(QIODevice::WriteOnly) && guide.write("<html></html>") > 0);
    }
    const QString path = borewise::ui::UserGuidePath(root.filePath(u"bin"_s));
    QCOMPARE(path, expected.isEmpty() ? QString() : root.filePath(expected + u"/user-guide.html"_s));
    QVERIFY(borewise::ui::UserGuideNotShown(path).contains(expected.isEmpty() ? u"user-guide.html"_s : path));
}

QTEST_GUILESS_MAIN(TestUserGuide)
#include "TestUserGuide.moc"
