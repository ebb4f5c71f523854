#pragma once
// A frame with a caption, drawn as the design lays frames out: the border line runs through
// the middle of the caption, which sits on it at the left, so the controls placed near the
// frame's top keep clear of the line.

#include <QGroupBox>

namespace borewise::ui {

class FrameBox : public QGroupBox {
    Q_OBJECT
public:
    using QGroupBox::QGroupBox;

    // Where the caption is drawn; empty without a caption.
    QRect CaptionRect() const;
    static constexpr int CaptionFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic | Qt::TextSingleLine;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace borewise::ui
