// Where a side window goes beside the calculator, over screens of the usual sizes: beside it
// (right, else left) where there is room, the calculator moved as little as it must where both
// fit, and on a screen too small for both, an overlap as small as can be that leaves the
// results and buttons, then the title and menu bar, in sight.

#include "form/SideWindowPlace.h"

#include <QtTest>

using namespace borewise;

namespace {

// The calculator's frame under a light window manager (Openbox): 625 x 450 pixels with its
// title bar, the method sheet's 762 x 431, and what of the calculator is kept in sight.
const QSize Calculator(625, 450);
const QSize Sheet(762, 431);
const CalculatorInSight InSight{{QRect(117, 250, 393, 49), QRect(117, 306, 393, 49), QRect(117, 362, 97, 49),
                                 QRect(213, 362, 297, 49), QRect(13, 416, 497, 21), QRect(525, 368, 89, 32),
                                 QRect(525, 408, 89, 30), QRect(13, 250, 101, 161), QRect(525, 202, 89, 161)},
                                {QRect(0, 0, 625, 20), QRect(1, 20, 623, 18)}};

qint64 Covered(const QRect& side, const QRect& calculator, const QList<QRect>& parts)
{
    qint64 covered = 0;
    for (const QRect& part : parts) {
        const QRect r = side.intersected(part.translated(calculator.topLeft()));
        covered += r.isEmpty() ? 0 : qint64(r.width()) * r.height();
    }
    return covered;
}

}  // namespace

class TestSideWindowPlace : public QObject {
    Q_OBJECT
private slots:
    void place_data();
    void place();
};

void TestSideWindowPlace::place_data()
{
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QPoint>("calculator");  // where the calculator's frame stands
    QTest::addColumn<QPoint>("movedTo");     // and where it is to go
    QTest::addColumn<QPoint>("side");
    QTest::addColumn<qint64>("overlap");  // of the two frames, in square pixels
    QTest::addColumn<qint64>("results");  // of the results and buttons covered
    QTest::newRow("1920x1080, centred: the calculator moves left")
        << QRect(0, 0, 1920, 1080) << QPoint(647, 315) << QPoint(533, 315) << QPoint(1158, 315) << qint64(0)
        << qint64(0);
    QTest::newRow("1920x1080, room on the right") << QRect(0, 0, 1920, 1080) << QPoint(100, 200) << QPoint(100, 200)
                                                  << QPoint(725, 200) << qint64(0) << qint64(0);
    QTest::newRow("1920x1080, room on the left only")
        << QRect(0, 0, 1920, 1080) << QPoint(1200, 200) << QPoint(1200, 200) << QPoint(438, 200) << qint64(0)
        << qint64(0);
    QTest::newRow("2560x1440, centred: room on the right")
        << QRect(0, 0, 2560, 1440) << QPoint(967, 495) << QPoint(967, 495) << QPoint(1592, 495) << qint64(0)
        << qint64(0);
    QTest::newRow("1600x900, panel on top: the calculator moves left")
        << QRect(0, 32, 1600, 868) << QPoint(487, 225) << QPoint(213, 225) << QPoint(838, 225) << qint64(0)
        << qint64(0);
    QTest::newRow("1440x900, dock on the left: one above the other")
        << QRect(64, 0, 1376, 900) << QPoint(407, 225) << QPoint(407, 19) << QPoint(407, 469) << qint64(0) << qint64(0);
    QTest::newRow("1366x768: corners overlap, over the title bar's end")
        << QRect(0, 0, 1366, 768) << QPoint(370, 159) << QPoint(0, 318) << QPoint(604, 0) << qint64(2373) << qint64(0);
    QTest::newRow("1280x800: corners overlap, over the title bar's end")
        << QRect(0, 0, 1280, 800) << QPoint(327, 175) << QPoint(0, 350) << QPoint(518, 0) << qint64(8667) << qint64(0);
    QTest::newRow("1280x1024: one above the other") << QRect(0, 0, 1280, 1024) << QPoint(327, 287) << QPoint(327, 143)
                                                    << QPoint(327, 593) << qint64(0) << qint64(0);
    QTest::newRow("1080x1920 portrait: below, nothing moves")
        << QRect(0, 0, 1080, 1920) << QPoint(227, 735) << QPoint(227, 735) << QPoint(227, 1185) << qint64(0)
        << qint64(0);
    QTest::newRow("1024x768: over the top right, not the results")
        << QRect(0, 0, 1024, 768) << QPoint(199, 159) << QPoint(0, 318) << QPoint(262, 0) << qint64(41019) << qint64(0);
    QTest::newRow("800x600: too small to keep the results clear")
        << QRect(0, 0, 800, 600) << QPoint(87, 75) << QPoint(175, 150) << QPoint(0, 0) << qint64(164947)
        << qint64(20212);
    QTest::newRow("640x480: smaller than the sheet")
        << QRect(0, 0, 640, 480) << QPoint(7, 15) << QPoint(7, 30) << QPoint(0, 0) << qint64(250625) << qint64(86308);
}

void TestSideWindowPlace::place()
{
    QFETCH(QRect, area);
    QFETCH(QPoint, calculator);
    QFETCH(QPoint, movedTo);
    QFETCH(QPoint, side);
    QFETCH(qint64, overlap);
    QFETCH(qint64, results);
    const SideWindowPlaces places = PlaceSideWindow(QRect(calculator, Calculator), Sheet, area, InSight);
    const QRect main(places.calculator, Calculator), sheet(places.side, Sheet);
    QCOMPARE(places.calculator, movedTo);
    QCOMPARE(places.side, side);
    QCOMPARE(Covered(sheet, main, {QRect(QPoint(0, 0), Calculator)}), overlap);
    QCOMPARE(Covered(sheet, main, InSight.results), results);
    QVERIFY(area.contains(main));
    QVERIFY(area.contains(sheet) || area.width() < Sheet.width() || area.height() < Sheet.height());
}

QTEST_APPLESS_MAIN(TestSideWindowPlace)
#include "TestSideWindowPlace.moc"
