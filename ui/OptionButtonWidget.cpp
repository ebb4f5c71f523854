#include "ui/OptionButtonWidget.h"

#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>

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

void OptionButtonWidget::checkStateSet()
{
    QRadioButton::checkStateSet();
    KeepTabOnSelection();
}

void OptionButtonWidget::focusInEvent(QFocusEvent* event)
{
    // Qt hands the Tab key to the option that has the focus; it stays with the selected one.
    QRadioButton::focusInEvent(event);
    KeepTabOnSelection();
}

void OptionButtonWidget::KeepTabOnSelection()
{
    // The options of one container are one group. The window briefly lifts a group's
    // exclusiveness to clear its selection, so it is not asked here.
    if (!parentWidget())
        return;
    QList<OptionButtonWidget*> group;
    for (QObject* child : parentWidget()->children()) {
        auto* option = qobject_cast<OptionButtonWidget*>(child);
        // Options that take no focus at all stay so.
        if (option && option->focusPolicy() != Qt::NoFocus)
            group << option;
    }
    const bool selected = std::any_of(group.begin(), group.end(), [](auto* o) { return o->isChecked(); });
    for (OptionButtonWidget* option : group) {
        const Qt::FocusPolicy policy = !selected || option->isChecked() ? Qt::StrongFocus : Qt::ClickFocus;
        if (option->focusPolicy() != policy)
            option->setFocusPolicy(policy);
    }
}

}  // namespace borewise::ui
