#pragma once
// The start-up window on screen: frameless, white, centred, with the two logos, the product
// name and the version. Once it is first on screen it runs the model's activation: the logos
// are read from the program folder and painted, the user is told once about a logo that could
// not be read, and the wait starts. A timer then asks the model about the clock, so the program sleeps while
// it waits; when the wait is over the window emits waitOver() and the caller hands over to the
// main window.

#include "form/frmSplash.h"
#include "ui/Bind.h"

#include <QTimer>
#include <QWidget>

#include <memory>

namespace borewise {
class PictureNotices;
}

namespace borewise::ui {

class frmSplashView : public QWidget {
    Q_OBJECT
public:
    frmSplashView(frmSplash& form, Platform& platform, PictureNotices& notices);

    // How often the wait looks at the clock, in milliseconds.
    static constexpr int ClockLookMs = 50;

signals:
    // The wait is over: load the main window, close this one, show the main window.
    void waitOver();
    // The window has been painted with its pictures.
    void painted();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Form_Activate();
    void LookAtClock();

    frmSplash& form_;
    Platform& platform_;
    PictureNotices& notices_;
    QTimer clock_;
    bool exposed_ = false;
    std::unique_ptr<Binding> binding_;
};

}  // namespace borewise::ui
