// How the window looks: built from the design, every caption fitting its control in the
// substitute font, and (with BOREWISE_SHOTS set to a folder) a picture of each flow type in
// each mode for a person to look at.

#include "tests/ui/ViewTest.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionGroupBox>
#include <QTextLayout>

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
};

namespace {

// The room a caption leaves in its control: how many pixels of the control stay free beside
// its widest line and above or below its ink, laid out as Qt draws it (word-wrapped where the
// control wraps, blanks at the line ends taking no room). Negative: the caption is cut.
struct Room {
    int wide, high;
};

Room RoomLeft(const QFont& font, const QRect& room, const QString& text, int flags)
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
    qreal widest = 0, inkTop = room.height(), inkBottom = 0;
    for (const QTextLine& line : lines) {
        const QString part = text.mid(line.textStart(), line.textLength()).trimmed();
        if (part.isEmpty())
            continue;
        widest = std::max(widest, fm.horizontalAdvance(part));
        const QRectF ink = fm.tightBoundingRect(part);  // relative to the baseline
        const qreal baseline = top + line.y() + line.ascent();
        inkTop = std::min(inkTop, baseline + ink.top());
        inkBottom = std::max(inkBottom, baseline + ink.bottom());
    }
    return {int(std::floor(room.width() - widest)), int(std::floor(std::min(inkTop, room.height() - inkBottom)))};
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
            QStyleOptionGroupBox opt;
            opt.initFrom(box);
            opt.text = box->title();
            opt.subControls = QStyle::SC_GroupBoxLabel;
            const QRect label = box->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, box);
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
        const Room left = RoomLeft(widget->font(), room, text, flags);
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
}

QTEST_MAIN(TestViewLook)
#include "TestViewLook.moc"
