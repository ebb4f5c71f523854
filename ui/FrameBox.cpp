#include "ui/FrameBox.h"

#include <QStylePainter>
#include <qdrawutil.h>

namespace borewise::ui {

namespace {
// The caption's distance from the frame's left edge, and the gap the line leaves on each side of it.
constexpr int CaptionLeft = 6;
constexpr int CaptionGap = 2;
}  // namespace

QRect FrameBox::CaptionRect() const
{
    if (title().isEmpty())
        return {};
    const QFontMetrics fm(font());
    const int wide = fm.horizontalAdvance(QString(title()).remove(u'&'));
    return QRect(CaptionLeft, 0, std::min(wide, width() - CaptionLeft), fm.height());
}

void FrameBox::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    // The line leaves a gap for the caption, which lies on whatever is behind the frame.
    const QRect caption = CaptionRect();
    if (!caption.isEmpty())
        painter.setClipRegion(QRegion(rect()) - caption.adjusted(-CaptionGap, 0, CaptionGap, 0));
    // An etched line: the styles' own group box frames leave a caption's height above the line.
    qDrawShadeRect(&painter, rect().adjusted(0, fontMetrics().height() / 2, 0, 0), palette(), true, 1, 0);
    if (caption.isEmpty())
        return;
    painter.setClipping(false);
    painter.drawItemText(caption, CaptionFlags, palette(), isEnabled(), title(), QPalette::WindowText);
}

}  // namespace borewise::ui
