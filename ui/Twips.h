#pragma once
// Layout units (1/1440 inch) to logical pixels, in the one place the window converts them.
// Qt's high-DPI scaling turns logical pixels into device pixels, so the whole window scales
// uniformly with the screen.

#include "core/CalculatorState.h"

#include <QRect>

namespace borewise::ui {

constexpr int ToPixels(int twips) { return (twips + TwipsPerPixel / 2) / TwipsPerPixel; }

inline QRect ToPixels(const Rect& r)
{
    return QRect(ToPixels(r.left), ToPixels(r.top), ToPixels(r.width), ToPixels(r.height));
}

}  // namespace borewise::ui
