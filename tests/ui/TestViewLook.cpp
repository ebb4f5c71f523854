// How the window looks: built from the design, every caption fitting its control in the
// substitute font, and (with BOREWISE_SHOTS set to a folder) a picture of each flow type in
// each mode for a person to look at.

#include "tests/ui/ViewTest.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTextLayout>

#include "ui/DesktopIdentity.h"
#include "ui/FrameBox.h"
#include "ui/OptionButtonWidget.h"

#include <climits>
#include <cmath>

using namespace borewise;
using namespace borewise::test;
using namespace Qt::StringLiterals;

class TestViewLook : public QObject {
    Q_OBJECT
private slots:
    void captionsFit();
    void screenshots();
    void windowIcon();
};

namespace {

// The room a caption laid out in `room` leaves inside `visible`: how many pixels stay free
// beside its widest line and above or below its ink, laid out as Qt draws it (word-wrapped
// where the control wraps, blanks at the line ends taking no room). Negative: the caption is
// cut.
struct Room {
    int wide, high;
};

Room RoomLeft(const QFont& font, const QRect& room, const QRect& visible, const QString& text, int flags)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(flags & Qt::TextWordWrap ? QTextOption::WordWrap : QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal height = 0;
    QList<QTextLine> lines;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(room.width());
        line.setPosition(QPointF(0, height));
        height += line.height();
        lines << line;
    }
    layout.endLayout();

    const QFontMetricsF fm(font);
    const qreal top = flags & Qt::AlignVCenter ? (room.height() - height) / 2 : 0;
    qreal left = room.right() + 1, right = room.left(), inkTop = room.bottom() + 1, inkBottom = room.top();
    for (const QTextLine& line : lines) {
        const QString part = text.mid(line.textStart(), line.textLength()).trimmed();
        if (part.isEmpty())
            continue;
        const qreal width = fm.horizontalAdvance(part);
        const qreal start = flags & Qt::AlignRight    ? room.right() + 1 - width
                            : flags & Qt::AlignHCenter ? room.left() + (room.width() - width) / 2
                                                       : room.left();
        left = std::min(left, start);
        right = std::max(right, start + width);
        const QRectF ink = fm.tightBoundingRect(part);  // relative to the baseline
        const qreal baseline = room.top() + top + line.y() + line.ascent();
        inkTop = std::min(inkTop, baseline + ink.top());
        inkBottom = std::max(inkBottom, baseline + ink.bottom());
    }
    // Free width: what is left on both sides together, or the overhang on the side that is cut.
    const qreal before = left - visible.left(), after = visible.right() + 1 - right;
    const qreal wide = before < 0 || after < 0 ? std::min(before, after) : before + after;
    const qreal high = std::min(inkTop - visible.top(), visible.bottom() + 1 - inkBottom);
    return {int(std::floor(wide)), int(std::floor(high))};
}

}  // namespace

void TestViewLook::captionsFit()
{
    // Every caption drawn whole inside its control in the substitute font. The smallest
    // margins are printed, so that a change of font shows how much room is left.
    ShownWindow w;
    Room least{INT_MAX, INT_MAX};
    QString narrowest, lowest;
    int checked = 0;
    for (const ControlDesign& d : DesignTable()) {
        QWidget* widget = w.view->Widget(d.id);
        QRect room;
        int flags = Qt::AlignLeft | Qt::AlignVCenter;
        QString text;
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            // The message line is as wide as the longest message; the tests of the messages
            // hold it.
            if (d.id == ControlId::lblMsg)
                continue;
            room = label->contentsRect();
            flags = int(label->alignment()) | Qt::TextWordWrap;
            text = label->text();
        } else if (auto* option = qobject_cast<ui::OptionButtonWidget*>(widget)) {
            room = option->CaptionRect();
            flags = ui::OptionButtonWidget::CaptionFlags;
            text = option->text();
        } else if (auto* box = qobject_cast<QGroupBox*>(widget)) {
            const QRect label = static_cast<ui::FrameBox*>(box)->CaptionRect();
            room = QRect(label.left(), label.top(), box->width() - label.left(), label.height());
            text = box->title();
        } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
            const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
            room = button->rect().adjusted(margin, 0, -margin, 0);
            text = button->text();
        } else {
            continue;
        }
        ++checked;
        // A control reaching past its container is cut there (lblSteamTbl overhangs its
        // borderless frame at the bottom).
        const QWidget* parent = widget->parentWidget();
        const QRect visible = room & QRect(widget->mapFrom(parent, QPoint(0, 0)), parent->size());
        const Room left = RoomLeft(widget->font(), room, visible, text, flags);
        QVERIFY2(left.wide >= 0, qPrintable(widget->objectName() + u" is too narrow by "_s + QString::number(-left.wide)));
        QVERIFY2(left.high >= 0, qPrintable(widget->objectName() + u" is too low by "_s + QString::number(-left.high)));
        if (left.wide < least.wide) {
            least.wide = left.wide;
            narrowest = widget->objectName();
        }
        if (left.high < least.high) {
            least.high = left.high;
            lowest = widget->objectName();
        }
    }
    // 18 labels, 19 options, 13 frames with a caption, 2 buttons.
    QCOMPARE(checked, 52);
    qInfo("smallest margin: %d px beside the caption of %s, %d px above or below that of %s", least.wide,
          qPrintable(narrowest), least.high, qPrintable(lowest));
}

void TestViewLook::screenshots()
{
    const QString dir = qEnvironmentVariable("BOREWISE_SHOTS");
    if (dir.isEmpty())
        QSKIP("BOREWISE_SHOTS not set");
    ShownWindow w;
    const struct {
        OptionButton& type;
        const char* name;
    } types[] = {{w.form.optGas, "gas"}, {w.form.optLiquid, "liquid"}, {w.form.optSteam, "steam"}};
    const struct {
        OptionButton& mode;
        const char* name;
    } modes[] = {{w.form.optCalcBeta, "beta"}, {w.form.optCalcFR, "flow"}, {w.form.optCalcDP, "dp"}};
    for (const auto& t : types) {
        for (const auto& m : modes) {
            QTest::mouseClick(w.view->Widget(t.type.id), Qt::LeftButton);
            QTest::mouseClick(w.view->Widget(m.mode.id), Qt::LeftButton);
            QCoreApplication::processEvents();
            w.view->grab().save(dir + u'/' + QLatin1String(t.name) + u'-' + QLatin1String(m.name) + u".png"_s);
        }
    }
    // The overlays: the compressibility warning over the density entry (gas above 400 psig),
    // the plate deflection warning (8-inch pipe, 150 inches of water and more) and the mask
    // over the nominal size of a user-entered pipe.
    Click(w, ControlId::optGas);
    Click(w, ControlId::optCalcFR);
    TypeInto(w, ControlId::txtPf, u"500");
    auto* size = w.widget<QComboBox>(ControlId::cboNomSize);
    size->setFocus(Qt::TabFocusReason);
    while (w.form.NomSizeList.value(w.form.cboNomSize.index).value(0) != u"8"_s && size->currentIndex() + 1 < size->count())
        QTest::keyClick(size, Qt::Key_Down);
    TypeInto(w, ControlId::txtDeltaP, u"200");
    w.view->grab().save(dir + u"/warnings.png"_s);
    w.platform.inputAnswers << Loc(u"7.5");
    auto* pipe = w.widget<QComboBox>(ControlId::cboPipeID);
    pipe->setFocus(Qt::TabFocusReason);
    QTest::keyClick(pipe, Qt::Key_End);
    QCoreApplication::processEvents();
    w.view->grab().save(dir + u"/user-pipe.png"_s);
}

// Without the icon in the theme, the window icon comes from the files installed below the
// program's own prefix, and else from the pictures next to the program (the build tree).
void TestViewLook::windowIcon()
{
    QTemporaryDir prefix;
    QVERIFY(QDir(prefix.path()).mkpath(u"bin"_s));
    const QString bin = prefix.filePath(u"bin"_s);
    QVERIFY(ui::ApplicationIcon(bin).availableSizes().isEmpty());
    QImage picture(24, 24, QImage::Format_ARGB32);
    picture.fill(Qt::darkBlue);
    QVERIFY(picture.save(bin + u"/borewise-24.png"_s));
    QCOMPARE(ui::ApplicationIcon(bin).availableSizes(), QList<QSize>{QSize(24, 24)});
    QVERIFY(QDir(prefix.path()).mkpath(u"share/icons/hicolor/48x48/apps"_s));
    picture = picture.scaled(48, 48);
    QVERIFY(picture.save(prefix.filePath(u"share/icons/hicolor/48x48/apps/borewise.png"_s)));
    QCOMPARE(ui::ApplicationIcon(bin).availableSizes(), QList<QSize>{QSize(48, 48)});
}

QTEST_MAIN(TestViewLook)
#include "TestViewLook.moc"
