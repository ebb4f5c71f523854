#include "form/SideWindowPlace.h"

#include <algorithm>
#include <cstdlib>
#include <tuple>

namespace borewise {

namespace {

// `at`, moved as little as needed for `size` pixels from it to lie between `low` and `high`
// (inclusive); `low` when they cannot.
int Clamp(int at, int size, int low, int high) { return std::max(low, std::min(at, high + 1 - size)); }

qint64 Area(const QRect& r) { return r.isEmpty() ? 0 : qint64(r.width()) * r.height(); }

qint64 Covered(const QRect& side, const QRect& calculator, const QList<QRect>& parts)
{
    qint64 covered = 0;
    for (const QRect& part : parts)
        covered += Area(side.intersected(part.translated(calculator.topLeft())));
    return covered;
}

}  // namespace

SideWindowPlaces PlaceSideWindow(const QRect& calculator, const QSize& side, const QRect& area,
                                 const CalculatorInSight& keep)
{
    const QSize main = calculator.size();
    auto mainX = [&](int x) { return Clamp(x, main.width(), area.left(), area.right()); };
    auto mainY = [&](int y) { return Clamp(y, main.height(), area.top(), area.bottom()); };
    auto sideX = [&](int x) { return Clamp(x, side.width(), area.left(), area.right()); };
    auto sideY = [&](int y) { return Clamp(y, side.height(), area.top(), area.bottom()); };

    // Where the calculator may go: where it stands (inside the area), moved just far enough
    // for the side window to fit on its right, left, below or above, and against the area's
    // edges.
    const QPoint here(mainX(calculator.left()), mainY(calculator.top()));
    QList<QPoint> mains{here,
                        {mainX(std::min(here.x(), area.right() + 1 - side.width() - main.width())), here.y()},
                        {mainX(std::max(here.x(), area.left() + side.width())), here.y()},
                        {here.x(), mainY(std::min(here.y(), area.bottom() + 1 - side.height() - main.height()))},
                        {here.x(), mainY(std::max(here.y(), area.top() + side.height()))}};
    for (const int x : {here.x(), mainX(area.left()), mainX(area.right())})
        for (const int y : {here.y(), mainY(area.top()), mainY(area.bottom())})
            mains.append({x, y});

    // The best by, in turn: results covered, title and menu covered, any of the calculator
    // covered, how far the calculator moved, and the order tried (right before left).
    using Score = std::tuple<qint64, qint64, qint64, int, int>;
    Score best{-1, 0, 0, 0, 0};
    SideWindowPlaces places{here, here};
    int order = 0;
    for (const QPoint& m : mains) {
        const QRect placed(m, main);
        // Beside it on the right, on the left, below and above, edges level; then against the
        // calculator's and the area's edges.
        QList<QPoint> sides{{sideX(placed.right() + 1), sideY(placed.top())},
                            {sideX(placed.left() - side.width()), sideY(placed.top())},
                            {sideX(placed.left()), sideY(placed.bottom() + 1)},
                            {sideX(placed.left()), sideY(placed.top() - side.height())}};
        for (const int y : {placed.top(), placed.bottom() + 1, placed.top() - side.height(), area.top(), area.bottom()})
            for (const int x :
                 {placed.right() + 1, placed.left() - side.width(), placed.left(), area.left(), area.right()})
                sides.append({sideX(x), sideY(y)});
        const int moved = std::abs(m.x() - calculator.left()) + std::abs(m.y() - calculator.top());
        for (const QPoint& at : sides) {
            const QRect s(at, side);
            const Score score{Covered(s, placed, keep.results), Covered(s, placed, keep.chrome),
                              Area(s.intersected(placed)), moved, order++};
            if (std::get<0>(best) < 0 || score < best) {
                best = score;
                places = {m, at};
            }
        }
    }
    return places;
}

}  // namespace borewise
