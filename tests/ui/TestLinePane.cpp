// The read-only pane of lines as a key rewrites it: after lines are rewritten in place, what the
// screen shows is, to the pixel, what a pane given the new lines from the start shows; and a
// changed line repaints its own rectangle, not the pane.

#include "ui/DialogFont.h"
#include "ui/LinePane.h"

#include <QPaintEvent>
#include <QScreen>
#include <QtTest>

using namespace borewise::ui;
using namespace Qt::StringLiterals;

namespace {

// A pane as the method sheet has it: 8-point Courier New, wrapped at the pane's width.
struct Pane {
    LinePane pane;
    explicit Pane(const QStringList& lines)
    {
        pane.setReadOnly(true);
        pane.setLineWrapMode(QPlainTextEdit::WidgetWidth);
        pane.setFont(QFont(u"Courier New"_s, 8));
        pane.setFixedSize(260, 200);
        pane.ShowLines(lines);
        pane.show();
        if (!QTest::qWaitForWindowExposed(&pane))
            qWarning("pane not exposed");
        QCoreApplication::processEvents();
    }
    // What the screen shows of the pane: its window's backing store, as painted so far.
    QImage OnScreen() const
    {
        return pane.screen()->grabWindow(pane.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    }
};

// Records the region of each paint the pane's viewport gets.
class Paints : public QObject {
public:
    QList<QRegion> regions;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            regions << static_cast<QPaintEvent*>(event)->region();
        return false;
    }
};

const QStringList Sheet{
    u"beta = 0.5, q_m = 2.40178 kg/s, dp = 24,884 Pa"_s,
    u"rho1 = 999.0075 kg/m³"_s,
    u"Re_D = 4 q_m ÷ (π μ D) = 58,246.42"_s,
    u"C = 0.6093702"_s,
    u""_s,
    u"  = 0.60937 × 1.0328 × 1 × 0.785398 × (0.0262509 m)²"_s,
    u"Result: 38.10682 Gallons/Minute"_s,
};

QStringList With(QStringList lines, std::initializer_list<std::pair<int, QString>> changes)
{
    for (const auto& [at, text] : changes)
        lines[at] = text;
    return lines;
}

}  // namespace

class TestLinePane : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { InstallDialogFont(); }
    void rewrittenLinesShowAsWritten_data();
    void rewrittenLinesShowAsWritten();
    void aChangedLineRepaintsItself();
};

void TestLinePane::rewrittenLinesShowAsWritten_data()
{
    QTest::addColumn<QStringList>("after");
    QTest::newRow("figures at the ends of lines, longer and shorter") << With(
        Sheet, {{0, u"beta = 0.5, q_m = 7.581407 kg/s, dp = 250,084.2 Pa"_s}, {6, u"Result: 1.2 Gallons/Minute"_s}});
    QTest::newRow("first and last lines")
        << With(Sheet, {{0, u"beta = 0.6"_s}, {6, u"Result: 120.2871 Gallons/Minute"_s}});
    QTest::newRow("a line that now wraps, and one that no longer does")
        << With(Sheet, {{1, u"rho1 = 999.0075 kg/m³, as the calculator used it, from the specific gravity typed"_s},
                        {5, u"  = 0.6 × 1.03"_s}});
    QTest::newRow("an empty line written, a line emptied")
        << With(Sheet, {{4, u"q_ISO through the same bore and dp"_s}, {3, u""_s}});
    QTest::newRow("one line more") << QStringList(Sheet) + QStringList{u"Limits of use:"_s};
    QTest::newRow("one line fewer") << Sheet.mid(1);
}

void TestLinePane::rewrittenLinesShowAsWritten()
{
    QFETCH(QStringList, after);
    Pane rewritten(Sheet);
    rewritten.pane.ShowLines(after);
    QCoreApplication::processEvents();
    QCOMPARE(rewritten.pane.toPlainText(), after.join(u'\n'));

    Pane fresh(after);
    QCOMPARE(rewritten.OnScreen(), fresh.OnScreen());
    // And so does the pane painted whole again (its layout, not only its last paint).
    rewritten.pane.viewport()->repaint();
    QCOMPARE(rewritten.OnScreen(), fresh.OnScreen());
}

// A line's figure rewritten repaints about that line's height, not the pane; two lines apart
// repaint two rectangles.
void TestLinePane::aChangedLineRepaintsItself()
{
    Pane p(Sheet);
    Paints paints;
    p.pane.viewport()->installEventFilter(&paints);
    const int line = p.pane.fontMetrics().lineSpacing();

    const QStringList once = With(Sheet, {{3, u"C = 0.6067569"_s}});
    p.pane.ShowLines(once);
    QCoreApplication::processEvents();
    QCOMPARE(paints.regions.size(), 1);
    QVERIFY2(paints.regions[0].boundingRect().height() <= line + 4,
             qPrintable(QString::number(paints.regions[0].boundingRect().height())));

    paints.regions.clear();
    p.pane.ShowLines(With(once, {{1, u"rho1 = 998 kg/m³"_s}, {6, u"Result: 1 Gallons/Minute"_s}}));
    QCoreApplication::processEvents();
    QCOMPARE(paints.regions.size(), 1);
    QCOMPARE(paints.regions[0].rectCount(), 2);
}

QTEST_MAIN(TestLinePane)
#include "TestLinePane.moc"
