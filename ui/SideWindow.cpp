#include "ui/SideWindow.h"

#include "core/Platform.h"
#include "form/Design.h"
#include "form/SideWindowPlace.h"
#include "ui/frmBorewiseView.h"

#include <QMenuBar>
#include <QWidget>

namespace borewise::ui {

namespace {

// What of the calculator is to stay in sight, in its frame's coordinates.
CalculatorInSight InSight(frmBorewiseView& calculator)
{
    const QPoint inFrame = calculator.geometry().topLeft() - calculator.frameGeometry().topLeft();
    CalculatorInSight keep;
    for (const ControlId id : {ControlId::fraFlowrate, ControlId::fraDeltaP, ControlId::fraBeta,
                               ControlId::fraOriBoreDiameter, ControlId::lblMsg, ControlId::cmdPrint,
                               ControlId::cmdExit, ControlId::fraCalcOptions, ControlId::fraFlowType})
        if (const QWidget* w = calculator.Widget(id); w && w->isVisible())
            keep.results.append(QRect(w->mapTo(&calculator, QPoint(0, 0)) + inFrame, w->size()));
    keep.chrome.append(QRect(0, 0, calculator.frameGeometry().width(), inFrame.y()));
    if (const QMenuBar* menu = calculator.menuBar())
        keep.chrome.append(menu->geometry().translated(inFrame));
    return keep;
}

}  // namespace

void OpenBeside(QWidget& side, frmBorewiseView& calculator, Platform& platform)
{
    // Windows are placed by their inner geometry: a window manager tells a new window's frame
    // only some time after it is shown, and a move by the frame's corner before then puts the
    // title bar off the screen. The side window gets the calculator's decoration.
    const QRect frame = calculator.frameGeometry();
    const QPoint inFrame = calculator.geometry().topLeft() - frame.topLeft();
    const QSize decoration = frame.size() - calculator.size();
    side.show();
    const SideWindowPlaces places = PlaceSideWindow(frame, side.size() + decoration, platform.AvailableArea(),
                                                    InSight(calculator));
    if (places.calculator != frame.topLeft())
        calculator.setGeometry(QRect(places.calculator + inFrame, calculator.size()));
    side.setGeometry(QRect(places.side + inFrame, side.size()));
    side.raise();
    side.activateWindow();
}

}  // namespace borewise::ui
