#pragma once
// Opening a side window of the calculator (the method sheet and the other windows that stay
// beside it): placed by form/SideWindowPlace.h, the calculator moved when it has to make room.

class QWidget;

namespace borewise {
class Platform;
}

namespace borewise::ui {

class frmBorewiseView;

// Shows `side` beside `calculator` on the screen's available area that `platform` gives,
// raised and active.
void OpenBeside(QWidget& side, frmBorewiseView& calculator, Platform& platform);

}  // namespace borewise::ui
