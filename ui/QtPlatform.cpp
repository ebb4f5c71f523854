#include "ui/QtPlatform.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QScreen>
#include <QTime>

#include <cstdio>
#include <cstdlib>

namespace borewise::ui {

QString QtPlatform::BoxText(const QString& text)
{
    QString shown = text;
    shown.replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
    shown.replace(u'\r', u'\n');
    return shown;
}

int QtPlatform::MessageBox(const QString& text, const QString& title, MsgIcon icon, MsgButtons buttons)
{
    QMessageBox::Icon qtIcon = QMessageBox::NoIcon;
    switch (icon) {
    case MsgIcon::None: break;
    case MsgIcon::Critical: qtIcon = QMessageBox::Critical; break;
    case MsgIcon::Exclamation: qtIcon = QMessageBox::Warning; break;
    case MsgIcon::Information: qtIcon = QMessageBox::Information; break;
    }
    const QMessageBox::StandardButtons qtButtons =
        buttons == MsgButtons::OkCancel ? QMessageBox::Ok | QMessageBox::Cancel : QMessageBox::Ok;
    QMessageBox box(qtIcon, title, BoxText(text), qtButtons, window_);
    box.setObjectName(QStringLiteral("MessageBox"));
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Ok);
    if (buttons == MsgButtons::OkCancel)
        box.setEscapeButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Ok ? MsgOk : MsgCancel;
}

QString QtPlatform::InputBox(const QString& prompt, const QString& title, const QString& defaultAnswer)
{
    QInputDialog box(window_);
    box.setObjectName(QStringLiteral("InputBox"));
    box.setWindowTitle(title);
    box.setLabelText(prompt);
    box.setTextValue(defaultAnswer);
    box.setInputMode(QInputDialog::TextInput);
    return box.exec() == QDialog::Accepted ? box.textValue() : QString();
}

QDate QtPlatform::Today() { return QDate::currentDate(); }

int QtPlatform::SecondsOfMinute() { return QTime::currentTime().second(); }

QSize QtPlatform::ScreenSize()
{
    const QScreen* screen = window_ ? window_->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->size() : QSize(800, 600);
}

void QtPlatform::ExitProgram(int code)
{
    // Ends at once, as the calculator promises: no handler runs after this, and nothing is
    // kept that closing could save.
    std::fflush(nullptr);
    std::exit(code);
}

}  // namespace borewise::ui
