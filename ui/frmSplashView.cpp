#include "ui/frmSplashView.h"

#include "form/Pictures.h"
#include "ui/WindowBuilder.h"

#include <QLabel>
#include <QPainter>

namespace borewise::ui {

frmSplashView::frmSplashView(frmSplash& form, Platform& platform, PictureNotices& notices)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint), form_(form), platform_(platform), notices_(notices)
{
    binding_ = Bind(BuildWindow(*this, form_.Form()), form_);
    // The name for window lists and tools; the window itself has no title bar.
    setWindowTitle(QStringLiteral("Borewise"));
    const QSize screen = platform_.ScreenSize();
    move((screen.width() - width()) / 2, (screen.height() - height()) / 2);

    clock_.setInterval(ClockLookMs);
    connect(&clock_, &QTimer::timeout, this, &frmSplashView::LookAtClock);
}

void frmSplashView::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    // A thin grey line round the white window: the fixed border of a window without a title bar.
    QPainter painter(this);
    painter.setPen(QColor(128, 128, 128));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    if (!exposed_) {
        // The first paint means the window is on screen: activation runs right after it.
        exposed_ = true;
        QTimer::singleShot(0, this, &frmSplashView::Form_Activate);
    }
}

void frmSplashView::Form_Activate()
{
    if (!form_.Form_Activate())
        return;
    QStringList unreadable;
    const auto show = [&](const char* name, const QString& file) {
        const QImage picture = ReadPicture(file);
        if (picture.isNull())
            unreadable << file;
        if (auto* image = findChild<QLabel*>(QString::fromLatin1(name)))
            ShowPicture(*image, picture);
    };
    show("imgTarvellLogo", form_.imgTarvellLogo);
    show("imgOmbrixLogo", form_.imgOmbrixLogo);
    repaint();
    emit painted();
    // Told before the wait starts, so that the wait never ends under the message.
    notices_.Tell(platform_, unreadable);
    form_.StartWait();
    clock_.start();
}

void frmSplashView::LookAtClock()
{
    if (!form_.WaitOver())
        return;
    clock_.stop();
    emit waitOver();
}

}  // namespace borewise::ui
