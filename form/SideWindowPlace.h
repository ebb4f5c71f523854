#pragma once
// Where a side window of the calculator (the method sheet, and every other window that opens
// from it and stays beside it) goes on the screen, and whether the calculator has to make room.
//
// Beside the calculator where the screen has room for it, on the right, else on the left;
// otherwise the calculator moves as little as it must so that both fit on the screen's
// available area; and only where the area is too small for both side by side (or one above
// the other) do they overlap, as little as they can, keeping the calculator's results and
// buttons (first of all) and its title and menu bar in sight.

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace borewise {

// The parts of the calculator a side window should not cover, as rectangles in the
// calculator's frame (0, 0 is the frame's top-left corner), in pixels.
struct CalculatorInSight {
    QList<QRect> results;  // the result fields, the message line and the buttons
    QList<QRect> chrome;   // the title bar and the menu bar
};

// The top-left corners of both frames, in screen pixels.
struct SideWindowPlaces {
    QPoint calculator;
    QPoint side;
};

// `calculator`: the calculator's frame where it stands; `side`: the side window's frame size;
// `area`: the screen's available area (without panels), all in screen pixels. A window larger
// than the area keeps its top-left corner inside it.
SideWindowPlaces PlaceSideWindow(const QRect& calculator, const QSize& side, const QRect& area,
                                 const CalculatorInSight& keep);

}  // namespace borewise
