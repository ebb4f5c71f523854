#pragma once
// What the program asks of its surroundings: message and input boxes, the clock, the screen,
// the About box and ending the program. The window gives the real ones; tests and the batch
// tool script the answers and see a fatal error without the process ending. Printing has its
// own interface next to the window model (form/PrintPlatform.h).

#include <QDate>
#include <QRect>
#include <QSize>
#include <QString>

#include <cstdint>

namespace borewise {

enum class MsgIcon { None, Critical, Exclamation, Information };
enum class MsgButtons { Ok, OkCancel };

// A message box's style as the shared variable MsgStyle keeps it: the code of its buttons plus
// the code of its icon (OK and Cancel with the critical icon: 1 + 16 = 17).
constexpr std::int16_t MsgStyleOf(MsgIcon icon, MsgButtons buttons)
{
    const int iconCode = icon == MsgIcon::Critical      ? 16
                         : icon == MsgIcon::Exclamation ? 48
                         : icon == MsgIcon::Information ? 64
                                                        : 0;
    return std::int16_t(iconCode + (buttons == MsgButtons::OkCancel ? 1 : 0));
}

// Answers of a message box.
constexpr int MsgOk = 1;
constexpr int MsgCancel = 2;

class Platform {
public:
    virtual ~Platform() = default;
    // Shows a modal message box; returns MsgOk or MsgCancel.
    virtual int MessageBox(const QString& text, const QString& title, MsgIcon icon, MsgButtons buttons) = 0;
    // Shows a modal input box; returns the text typed, or "" on Cancel.
    virtual QString InputBox(const QString& prompt, const QString& title, const QString& defaultAnswer) = 0;
    virtual QDate Today() = 0;
    virtual int SecondsOfMinute() = 0;
    // Screen size in pixels.
    virtual QSize ScreenSize() = 0;
    // The part of the calculator's screen that windows may take (without panels and docks),
    // in screen pixels.
    virtual QRect AvailableArea() { return QRect(QPoint(0, 0), ScreenSize()); }
    // Shows the About box modally; returns when it is closed.
    virtual void ShowAbout() {}
    // Opens a local file in the desktop's program for its kind (a web page in the browser);
    // false when none could be started.
    virtual bool OpenDocument(const QString& path)
    {
        Q_UNUSED(path);
        return false;
    }
    // Ends the program at once; no handler of the program runs after it.
    [[noreturn]] virtual void ExitProgram(int code) = 0;
};

}  // namespace borewise
