#pragma once
// An option button whose caption wraps at word boundaries within the button and is centred
// vertically beside the indicator, as the design lays its options out ("Calculate
// Differential Pressure" takes three lines). The whole button takes the click. Tab enters a group
// of options on its selected one (the arrow keys move within the group); a group without a
// selection is entered on its first.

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
    void checkStateSet() override;
    void focusInEvent(QFocusEvent* event) override;

private:
    // Gives the Tab key to the selected option of this option's group only.
    void KeepTabOnSelection();
};

}  // namespace borewise::ui
