#include "ui/OptionButtonWidget.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace borewise::ui {

QRect OptionButtonWidget::IndicatorRect() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    const QRect indicator = style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, this);
    // Some options are lower than the style's indicator: it is drawn smaller, whole, rather
    // than with its top and bottom cut off.
    if (indicator.height() <= height())
        return indicator;
    const int side = height();
    return QRect(indicator.left(), 0, side, side);
}

QRect OptionButtonWidget::CaptionRect() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    const QRect indicator = IndicatorRect();
    const int gap = style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, &option, this);
    return QRect(indicator.right() + 1 + gap, 0, width() - indicator.right() - 1 - gap, height());
}

void OptionButtonWidget::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.rect = IndicatorRect();
    painter.drawPrimitive(QStyle::PE_IndicatorRadioButton, option);

    const QRect caption = CaptionRect();
    painter.drawItemText(caption, CaptionFlags, palette(), isEnabled(), text(), QPalette::WindowText);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = painter.boundingRect(caption, CaptionFlags, text()).adjusted(-1, 0, 1, 0) & rect();
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

bool OptionButtonWidget::hitButton(const QPoint& pos) const { return rect().contains(pos); }

}  // namespace borewise::ui
