#pragma once
// An option button whose caption wraps at word boundaries within the button and is centred
// vertically beside the indicator, as the design lays its options out ("Calculate
// Differential Pressure" takes three lines). The whole button takes the click.

#include <QRadioButton>

namespace borewise::ui {

class OptionButtonWidget : public QRadioButton {
    Q_OBJECT
public:
    using QRadioButton::QRadioButton;

    // Where the indicator is drawn: the style's, fitted into the button's height.
    QRect IndicatorRect() const;
    // Where the caption is drawn, and the flags it is drawn with.
    QRect CaptionRect() const;
    static constexpr int CaptionFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;
};

}  // namespace borewise::ui
