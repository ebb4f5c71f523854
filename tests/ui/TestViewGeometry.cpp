// Where things are drawn, for each flow type in each mode, and with both warnings and the
// nominal size mask up: every shown control draws inside its container (an option's indicator
// whole), a frame's caption is clear of what the frame holds, and no two shown controls draw
// over each other, except the covers laid over others on purpose (the nominal size mask, the
// two warning frames, the silver panels behind the options).

#include "tests/ui/ViewTest.h"

#include "ui/FrameBox.h"
#include "ui/OptionButtonWidget.h"

#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>

using namespace borewise;
using namespace borewise::test;
using namespace Qt::StringLiterals;

namespace {

// Overlaps up to this many pixels are two frame edges meeting (the design lets some neighbours
// share their edge line).
constexpr int EdgeShare = 1;

bool Shown(const QWidget* w) { return w && w->isVisible(); }

// The part of a widget that paints something, in its own coordinates: for a transparent label,
// an unfilled option and a borderless frame, the box around the pixels it draws itself (its text,
// indicator, contents); the whole rectangle for the rest.
QRect Painted(QWidget* w)
{
    const bool see = qobject_cast<QLabel*>(w) || qobject_cast<ui::OptionButtonWidget*>(w)
                     || (qobject_cast<QFrame*>(w) && !qobject_cast<QGroupBox*>(w)
                         && static_cast<QFrame*>(w)->frameShape() == QFrame::NoFrame);
    if (!see || w->autoFillBackground())
        return w->rect();
    QImage ink(w->size(), QImage::Format_ARGB32);
    ink.fill(Qt::transparent);
    w->render(&ink, QPoint(), QRegion(), QWidget::DrawChildren);
    int left = ink.width(), top = ink.height(), right = -1, bottom = -1;
    for (int y = 0; y < ink.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(ink.constScanLine(y));
        for (int x = 0; x < ink.width(); ++x) {
            if (qAlpha(line[x]) == 0)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

QString NameOf(const QWidget* w) { return w->objectName(); }

const ControlDesign* DesignOf(const QWidget* w) { return FindControl(frmBorewiseDesign(), w->objectName()); }

// A cover laid over its neighbours on purpose, or a control lying on a background panel.
bool MayCover(const ShownWindow& w, const QWidget* top, const QWidget* under)
{
    if (const ControlDesign* panel = DesignOf(under); panel && panel->decoration)
        return under->geometry().contains(top->geometry());
    const ControlDesign* d = DesignOf(top);
    if (!d)
        return false;
    switch (d->id) {
    case ControlId::txtMaskNomSize: return under == w.view->Widget(ControlId::cboNomSize);
    case ControlId::fraZfCompWarning:
    case ControlId::fraPlateThicknessWarning: return true;
    default: return false;
    }
}

}  // namespace

class TestViewGeometry : public QObject {
    Q_OBJECT
private slots:
    void nothingOverlaps_data();
    void nothingOverlaps();
    void smallScreenKeepsWindowReachable();
};

void TestViewGeometry::nothingOverlaps_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("warnings");
    const std::pair<const char*, ControlId> types[] = {
        {"liquid", ControlId::optLiquid}, {"steam", ControlId::optSteam}, {"gas", ControlId::optGas}};
    const std::pair<const char*, ControlId> modes[] = {
        {"flow", ControlId::optCalcFR}, {"dp", ControlId::optCalcDP}, {"beta", ControlId::optCalcBeta}};
    for (const auto& [typeName, type] : types) {
        for (const auto& [modeName, mode] : modes) {
            QTest::addRow("%s, %s", typeName, modeName) << int(type) << int(mode) << false;
        }
    }
    // Gas at 500 PSI without a compressibility correction and a plate in 8-inch pipe at 200
    // inches of water: both warning frames up; then a pipe ID of the user's own.
    QTest::addRow("gas, flow, both warnings, user pipe") << int(ControlId::optGas) << int(ControlId::optCalcFR) << true;
}

void TestViewGeometry::nothingOverlaps()
{
    QFETCH(int, type);
    QFETCH(int, mode);
    QFETCH(bool, warnings);
    ShownWindow w;
    Click(w, ControlId(type));
    Click(w, ControlId(mode));
    if (warnings) {
        auto* size = w.widget<QComboBox>(ControlId::cboNomSize);
        const int eight = size->findText(u"8"_s);
        QVERIFY(eight >= 0);
        size->setFocus();
        QTest::keyClick(size, Qt::Key_Home);
        for (int i = 0; i < eight; ++i)
            QTest::keyClick(size, Qt::Key_Down);
        TypeInto(w, ControlId::txtPf, u"500");
        TypeInto(w, ControlId::txtDeltaP, u"200");
        QVERIFY(Shown(w.widget(ControlId::fraZfCompWarning)));
        QVERIFY(Shown(w.widget(ControlId::fraPlateThicknessWarning)));
        // A pipe ID of the user's own: the mask covers the nominal size.
        w.platform.inputAnswers << Loc(u"7.5");
        auto* pipe = w.widget<QComboBox>(ControlId::cboPipeID);
        pipe->setFocus();
        QTest::keyClick(pipe, Qt::Key_End);
        QCoreApplication::processEvents();
        QVERIFY(Shown(w.widget(ControlId::txtMaskNomSize)));
    }

    auto* tab = w.widget<QTabWidget>(ControlId::tabOrifice);
    const int belowTabs = tab->tabBar()->geometry().bottom() + 1;
    for (const ControlDesign& d : DesignTable()) {
        QWidget* widget = w.view->Widget(d.id);
        if (!Shown(widget))
            continue;
        const QWidget* parent = widget->parentWidget();
        const QString name = NameOf(widget);
        // What it draws is inside its container (a control may reach past its container where it
        // draws nothing there).
        const QRect painted = Painted(widget).translated(widget->pos());
        QVERIFY2(painted.isEmpty() || parent->rect().contains(painted),
                 qPrintable(name + u" leaves "_s + NameOf(parent)));
        if (parent == tab)
            QVERIFY2(widget->y() >= belowTabs, qPrintable(name + u" under the tab"_s));

        if (auto* option = qobject_cast<ui::OptionButtonWidget*>(widget))
            QVERIFY2(option->rect().contains(option->IndicatorRect()), qPrintable(name + u" indicator cut"_s));

        // A frame's caption is clear of what the frame holds.
        if (auto* box = qobject_cast<QGroupBox*>(widget)) {
            const QRect title = static_cast<ui::FrameBox*>(box)->CaptionRect();
            for (QWidget* child : box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (Shown(child) && child->property("borewiseControl").isValid()) {
                    const QRect both = title & Painted(child).translated(child->pos());
                    QVERIFY2(both.isEmpty(), qPrintable(NameOf(child) + u" under the caption of "_s + name));
                }
            }
        }
    }

    // Siblings do not paint over each other; a later sibling lies on top of an earlier one.
    int pairs = 0;
    for (const ControlDesign& a : DesignTable()) {
        QWidget* under = w.view->Widget(a.id);
        if (!Shown(under))
            continue;
        const QRect underRect = Painted(under).translated(under->pos());
        for (QWidget* sibling : under->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (sibling == under || !Shown(sibling) || !sibling->property("borewiseControl").isValid())
                continue;
            const QWidgetList order = under->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
            if (order.indexOf(sibling) < order.indexOf(under))
                continue;
            ++pairs;
            const QRect both = underRect & Painted(sibling).translated(sibling->pos());
            if (both.width() <= EdgeShare || both.height() <= EdgeShare)
                continue;
            QVERIFY2(MayCover(w, sibling, under), qPrintable(NameOf(sibling) + u" over "_s + NameOf(under)));
        }
    }
    QVERIFY(pairs > 100);
}

// On a screen smaller than the window its top-left corner, title bar and menus stay on the
// screen, where the user can reach them.
void TestViewGeometry::smallScreenKeepsWindowReachable()
{
    for (const QSize screen : {QSize(320, 240), QSize(512, 384)}) {
        ShownWindow w(true, screen);
        QCOMPARE(w.view->pos(), QPoint(0, 0));
    }
}

QTEST_MAIN(TestViewGeometry)
#include "TestViewGeometry.moc"
